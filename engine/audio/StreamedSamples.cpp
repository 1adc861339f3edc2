/*
 * Addresses the ring by two running frame counts, read and written, that never wrap themselves;
 * just the index into the buffer is taken modulo the capacity. Append moves the written count,
 * Consume moves the read count and retires the pass ends it reaches, and Seek empties the ring by
 * bringing the one up to the other.
 */
#include "engine/audio/StreamedSamples.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {

StreamedSamples::StreamedSamples(std::size_t capacityFrames)
    : capacity_(std::max<std::size_t>(capacityFrames, 2)), frames_(2 * capacity_) {}

void StreamedSamples::Append(const float* frames, std::size_t count) {
    count = std::min(count, Room());
    // In at most two pieces: up to the ring's end, then from its start.
    const std::size_t at = static_cast<std::size_t>(written_ % capacity_);
    // With a capacity of 8 and 6 frames written so far, appending 5 puts 2 at the end and 3 at the
    // start.
    const std::size_t first = std::min(count, capacity_ - at);
    std::memcpy(&frames_[2 * at], frames, first * 2 * sizeof(float));
    std::memcpy(frames_.data(), frames + 2 * first, (count - first) * 2 * sizeof(float));
    written_ += count;
}

bool StreamedSamples::EndPass() {
    if (passEnds_ == kMaxPasses) return false;
    passEnd_[(passHead_ + passEnds_) % kMaxPasses] = written_;
    ++passEnds_;
    return true;
}

void StreamedSamples::Seek(double frame) {
    frame = std::max(0.0, frame);
    const double whole = std::floor(frame);
    read_ = written_;
    passEnds_ = 0;
    fraction = frame - whole;
    seekTarget_ = static_cast<std::uint64_t>(whole);
    ++epoch_;
}

int StreamedSamples::Consume(std::size_t frames) {
    frames = std::min(frames, Buffered());
    read_ += frames;
    int crossed = 0;
    // An end equal to the new read head is crossed too, as the next frame then belongs to a new
    // pass.
    while (passEnds_ > 0 && passEnd_[passHead_] <= read_) {
        passHead_ = (passHead_ + 1) % kMaxPasses;
        --passEnds_;
        ++crossed;
    }
    return crossed;
}

}  // namespace Engine
