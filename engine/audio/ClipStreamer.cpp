/*
 * Decodes a Vorbis file piece by piece into a ring of samples, ahead of its playback. Each TopUp
 * call first takes up a pending seek, then decodes until the ring is full. The caller's mutex
 * guards the ring and is held only for short ring calls, not while decoding or seeking. Since a
 * seek can arrive in between, the ring's epoch is compared again before anything is written.
 */
#include "engine/audio/ClipStreamer.h"

#include <algorithm>

#include "engine/core/Console.h"

namespace Engine {

ClipStreamer::ClipStreamer(std::unique_ptr<VorbisDecoder> decoder, std::string file, std::size_t ringFrames)
    : decoder_(std::move(decoder)),
      file_(std::move(file)),
      ring_(std::make_shared<StreamedSamples>(ringFrames)),
      ringFrames_(std::max<std::size_t>(ringFrames, 2)),
      piece_(2 * static_cast<std::size_t>(kPieceFrames)) {}

// Takes the lock itself, so callers must not hold it. failed_ makes later TopUp calls return at
// once, so the error is reported once.
void ClipStreamer::Fail(const std::string& why, std::mutex& lock) {
    failed_ = true;
    Report::Send(Severity::Error, "Sound file '" + file_ + "' stops playing: " + why);
    std::lock_guard guard(lock);
    ring_->Fail();
}

void ClipStreamer::TopUp(std::mutex& lock) {
    if (failed_ || !decoder_) return;
    const std::size_t piece = std::min<std::size_t>(kPieceFrames, ringFrames_);
    // Enough rounds to fill an empty ring and mark every pass end it can hold.
    const std::size_t rounds = 2 * (ringFrames_ / piece + 1) + 32;
    // The cap keeps a call finite when passes are very short: a ring of eight pieces allows 2 × 9
    // + 32 = 50 rounds.
    for (std::size_t round = 0; round < rounds; ++round) {
        std::uint64_t epoch = 0;
        std::uint64_t target = 0;
        std::size_t room = 0;
        {
            std::lock_guard guard(lock);
            epoch = ring_->Epoch();
            target = ring_->SeekTarget();
            room = ring_->Room();
        }
        if (epoch != epoch_) {
            epoch_ = epoch;
            passEndDue_ = false;
            // A seek to the exact end reads nothing although the clip has sound, so a start past
            // frame 0 counts as having frames.
            passHasFrames_ = target > 0;
            if (!decoder_->SeekFrame(target)) {
                // Past its end: the clip ends there, or starts over for a voice that loops.
                if (!decoder_->SeekFrame(0)) return Fail(decoder_->Error(), lock);
                passEndDue_ = true;
                passHasFrames_ = false;
            }
        }
        // The end mark must enter the ring before samples of the next pass. If it doesn't fit,
        // passEndDue_ stays set and the next call tries again.
        if (passEndDue_) {
            std::lock_guard guard(lock);
            if (ring_->Epoch() != epoch_) continue;
            // The mixer is many short passes behind; later.
            if (!ring_->EndPass()) return;
            passEndDue_ = false;
            continue;
        }
        if (room == 0) return;
        const int got = decoder_->Read(piece_.data(), static_cast<int>(std::min(room, piece)));
        if (got < 0) return Fail(decoder_->Error(), lock);
        if (got == 0) {
            // Without this an empty file would rewind and mark pass ends over and over.
            if (!passHasFrames_) return Fail("it holds no sound", lock);
            if (!decoder_->SeekFrame(0)) return Fail(decoder_->Error(), lock);
            passEndDue_ = true;
            passHasFrames_ = false;
            continue;
        }
        passHasFrames_ = true;
        std::lock_guard guard(lock);
        // A piece decoded before a seek is dropped; the next round moves the decoder to the new
        // target.
        if (ring_->Epoch() == epoch_) ring_->Append(piece_.data(), static_cast<std::size_t>(got));
    }
}

}  // namespace Engine
