#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/StreamedSamples.h"
#include "engine/audio/VorbisDecoder.h"

namespace Engine {

// Keeps a streamed voice's ring filled from its decoder, a piece at a time on the game thread, so
// the audio thread only ever copies decoded frames. A file that breaks part of the way is reported
// once; its voice plays out what was decoded and goes silent.
class ClipStreamer {
public:
    // About 1.4 s at 48 kHz: the game thread may stall that long without a gap in the music.
    static constexpr std::size_t kRingFrames = 65536;
    static constexpr int kPieceFrames = 2048;

    // `file` names the sound in a report.
    ClipStreamer(std::unique_ptr<VorbisDecoder> decoder, std::string file, std::size_t ringFrames = kRingFrames);

    const std::shared_ptr<StreamedSamples>& Samples() const { return ring_; }
    // Decodes until the ring is full, from wherever the ring was last sought to. `lock` guards the
    // ring against the mixing thread; it is held only to hand decoded frames over.
    void TopUp(std::mutex& lock);
    bool Failed() const { return failed_; }

private:
    void Fail(const std::string& why, std::mutex& lock);

    std::unique_ptr<VorbisDecoder> decoder_;
    std::string file_;
    std::shared_ptr<StreamedSamples> ring_;
    std::size_t ringFrames_;
    std::vector<float> piece_;
    std::uint64_t epoch_ = 0;       // the ring's seek the decoder stands at
    bool passEndDue_ = false;       // the decoder is back at the start; the ring is yet to hear of it
    bool passHasFrames_ = false;    // a pass that gives nothing would wrap for ever
    bool failed_ = false;
};

}  // namespace Engine
