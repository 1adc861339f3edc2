#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

// A Vorbis file held in memory, decoded a piece at a time into interleaved stereo floats at the
// given rate. Each frame is what SDL2_mixer's whole decode of the file gives (16-bit PCM from the
// codec, then SDL's converter), so a streamed clip sounds as a decoded one. One thread at a time.
class VorbisDecoder {
public:
    // None, with the reason in error, when the bytes are not a Vorbis stream it can play.
    static std::unique_ptr<VorbisDecoder> Open(std::shared_ptr<const std::string> bytes, int rate, std::string& error);
    ~VorbisDecoder();
    VorbisDecoder(const VorbisDecoder&) = delete;
    VorbisDecoder& operator=(const VorbisDecoder&) = delete;

    // Up to `frames` frames into out (2 floats each): how many, 0 once the stream has ended, -1 when
    // it cannot go on (a broken or cut-off page; Error() says what).
    int Read(float* out, int frames);
    // From the output frame on, at the decoder's rate; 0 starts over exactly as a fresh decoder
    // would. False past the end or on a broken stream (Error() says what).
    bool SeekFrame(std::uint64_t frame);
    const std::string& Error() const { return error_; }

private:
    struct State;
    explicit VorbisDecoder(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
    std::string error_;
};

}  // namespace Engine
