#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

// The frames of a long clip decoded a little ahead of where a voice plays it: a ring of interleaved
// stereo floats, filled in play order by the clip's streamer and read by the mixer. The decoder wraps
// to the clip's start at its end whether or not the voice loops, and marks where each pass ends, so
// the reader decides at the end as it would with the whole clip. Not locked itself: the sound
// device guards it with its own lock, the one the audio thread mixes under.
class StreamedSamples {
public:
    explicit StreamedSamples(std::size_t capacityFrames);

    // ---- the streamer's side
    std::size_t Room() const { return capacity_ - Buffered(); }
    // Bumped by every seek: frames decoded for an older one are dropped.
    std::uint64_t Epoch() const { return epoch_; }
    // The clip frame the reader wants next after the latest seek.
    std::uint64_t SeekTarget() const { return seekTarget_; }
    void Append(const float* frames, std::size_t count);
    // The next frame appended is the clip's first again. False when too many passes are buffered;
    // the streamer tries again later.
    bool EndPass();
    // Nothing more will come (the file broke); the reader plays out what it has.
    void Fail() { failed_ = true; }
    bool Failed() const { return failed_; }

    // ---- the mixer's side
    // From the clip frame (a fraction carried over): what was buffered goes.
    void Seek(double frame);
    std::size_t Buffered() const { return static_cast<std::size_t>(written_ - read_); }
    // Frame `ahead` of the read head (below Buffered()): left and right.
    const float* Frame(std::size_t ahead) const { return &frames_[2 * ((read_ + ahead) % capacity_)]; }
    // The frame `ahead` of the read head starts a new pass (the one before ends the clip).
    bool PassStartsAt(std::size_t ahead) const {
        return passEnds_ > 0 && passEnd_[passHead_] == read_ + ahead;
    }
    // Moves the read head on by whole frames (at most Buffered()); how many pass ends it crossed.
    int Consume(std::size_t frames);
    // The read position's fraction of a frame past the read head.
    double fraction = 0.0;

private:
    std::size_t capacity_;
    std::vector<float> frames_;
    std::uint64_t read_ = 0;
    std::uint64_t written_ = 0;
    static constexpr std::size_t kMaxPasses = 8;
    std::array<std::uint64_t, kMaxPasses> passEnd_{};
    std::size_t passHead_ = 0;
    std::size_t passEnds_ = 0;
    std::uint64_t epoch_ = 0;
    std::uint64_t seekTarget_ = 0;
    bool failed_ = false;
};

}  // namespace Engine
