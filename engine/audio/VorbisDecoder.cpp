/*
 * Decodes Vorbis from memory in two steps: the codec gives 16-bit PCM at the file's own rate and
 * channel count, and an SDL audio stream turns it into stereo floats at the output rate. Open
 * checks the file and sets both up; Read drains the converter and feeds it from the codec only
 * when it has nothing to give. SeekFrame moves the codec, replaces the converter and leaves a
 * count of frames for Read to drop. The codec reaches the bytes through callbacks that keep their
 * place in State.
 */
#include "engine/audio/VorbisDecoder.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace Engine {

namespace {
// Bytes of 16-bit PCM asked of the codec at a time.
constexpr int kPcmBytes = 4096;
// One output frame is 8 bytes, left and right; sizes passed to and from the converter are in
// bytes.
constexpr int kFrameBytes = 2 * static_cast<int>(sizeof(float));

std::string CodecError(long code) {
    switch (code) {
        case OV_HOLE: return "a page is missing or damaged";
        case OV_EREAD: return "the data could not be read";
        case OV_EFAULT: return "the decoder failed";
        case OV_EIMPL: return "it uses a feature the decoder lacks";
        case OV_EINVAL: return "the position is past its end";
        case OV_ENOTVORBIS: return "it is not Vorbis audio";
        case OV_EBADHEADER: return "its headers are damaged";
        case OV_EVERSION: return "its Vorbis version is unknown";
        case OV_EBADLINK: return "a link of the stream is damaged";
        case OV_ENOSEEK: return "it cannot be searched";
        default: return "error " + std::to_string(code);
    }
}
// A whole stream ends with a complete page marked as its last; a file cut anywhere does not.
bool EndsWithItsLastPage(const std::string& bytes) {
    // The largest page Ogg allows: a 27-byte header, 255 segment sizes and 255 segments of 255
    // bytes, 65307 in all. A page that reaches the end of the file cannot begin earlier than this,
    // so the search goes no further back.
    constexpr std::size_t kMaxPage = 27 + 255 + 255 * 255;
    const std::size_t from = bytes.size() > kMaxPage ? bytes.size() - kMaxPage : 0;
    for (std::size_t at = bytes.rfind("OggS"); at != std::string::npos && at >= from;
         at = at == 0 ? std::string::npos : bytes.rfind("OggS", at - 1)) {
        if (at + 27 > bytes.size()) continue;
        const std::size_t segments = static_cast<unsigned char>(bytes[at + 26]);
        if (at + 27 + segments > bytes.size()) continue;
        std::size_t body = 0;
        for (std::size_t k = 0; k < segments; ++k) body += static_cast<unsigned char>(bytes[at + 27 + k]);
        // The page must end exactly where the file does, which also rules out an "OggS" that
        // merely occurs inside a page's data. With two segments of 255 and 10 bytes the page takes
        // 27 + 2 + 265 = 294 bytes.
        if (at + 27 + segments + body != bytes.size()) continue;
        // This bit of the header's flags marks the last page of a stream.
        return (static_cast<unsigned char>(bytes[at + 5]) & 0x04) != 0;
    }
    return false;
}
}  // namespace

// The codec keeps the address of this object for its callbacks, so it must stay where it was made
// for as long as the file is open; moving the unique_ptr that owns it does not disturb that.
struct VorbisDecoder::State {
    std::shared_ptr<const std::string> bytes;
    std::size_t at = 0;  // where the codec reads next
    OggVorbis_File file{};
    bool fileOpen = false;
    SDL_AudioStream* convert = nullptr;
    int rate = 0;
    int sourceRate = 0;
    int channels = 0;
    bool flushed = false;      // the codec gave its last frame and the converter was flushed
    std::uint64_t skip = 0;    // output frames to drop after a seek, to land on the frame asked for
    char pcm[kPcmBytes];

    ~State() {
        if (convert) SDL_FreeAudioStream(convert);
        // The codec is cleared only after a successful open. It happens before the members go, so
        // the bytes outlive it.
        if (fileOpen) ov_clear(&file);
    }

    static std::size_t ReadBytes(void* to, std::size_t size, std::size_t count, void* self) {
        auto* s = static_cast<State*>(self);
        if (size == 0) return 0;
        const std::size_t left = s->bytes->size() - s->at;
        // Counts whole items as fread does: asked for 10 items of 4 bytes with 11 bytes left, it
        // gives 2. At the end it gives 0.
        const std::size_t n = std::min(count, left / size);
        std::memcpy(to, s->bytes->data() + s->at, n * size);
        s->at += n * size;
        return n;
    }
    static int SeekBytes(void* self, ogg_int64_t offset, int whence) {
        auto* s = static_cast<State*>(self);
        const auto size = static_cast<ogg_int64_t>(s->bytes->size());
        ogg_int64_t to = offset;
        if (whence == SEEK_CUR) to += static_cast<ogg_int64_t>(s->at);
        if (whence == SEEK_END) to += size;
        // Standing right at the end is allowed, as the codec seeks there to learn the length. A
        // refused seek leaves the position alone.
        if (to < 0 || to > size) return -1;
        s->at = static_cast<std::size_t>(to);
        return 0;
    }
    static long TellBytes(void* self) { return static_cast<long>(static_cast<State*>(self)->at); }

    // Starts with an empty converter, so no input or resampling history from before a seek can
    // leak into what follows. On failure the pointer is null, and Read then answers -1.
    bool NewConverter(std::string& error) {
        if (convert) SDL_FreeAudioStream(convert);
        convert = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(channels), sourceRate, AUDIO_F32SYS, 2, rate);
        flushed = false;
        if (!convert) error = std::string("the sound converter could not be made: ") + SDL_GetError();
        return convert != nullptr;
    }
};

VorbisDecoder::VorbisDecoder(std::unique_ptr<State> state) : state_(std::move(state)) {}
VorbisDecoder::~VorbisDecoder() = default;

std::unique_ptr<VorbisDecoder> VorbisDecoder::Open(std::shared_ptr<const std::string> bytes, int rate, std::string& error) {
    if (!bytes || rate <= 0) {
        error = "nothing to decode";
        return nullptr;
    }
    // The codec would play a cut-off file up to the cut and stop, with no word of it.
    if (!EndsWithItsLastPage(*bytes)) {
        error = "it is cut short (its last page is missing or incomplete)";
        return nullptr;
    }
    auto state = std::make_unique<State>();
    state->bytes = std::move(bytes);
    state->rate = rate;
    const ov_callbacks callbacks{&State::ReadBytes, &State::SeekBytes, nullptr, &State::TellBytes};
    // Opening already reads and seeks through the callbacks, so the bytes must be in place by now.
    // There is no close callback because State owns the bytes.
    if (const int code = ov_open_callbacks(state.get(), &state->file, nullptr, 0, callbacks); code != 0) {
        error = CodecError(code);
        return nullptr;
    }
    state->fileOpen = true;
    const vorbis_info* info = ov_info(&state->file, -1);
    // SDL converts these channel counts to stereo.
    if (!info || info->rate <= 0 || info->rate > 384000 || !(info->channels == 1 || info->channels == 2 ||
                                                              info->channels == 4 || info->channels == 6)) {
        error = "its rate or channel count cannot be played";
        return nullptr;
    }
    state->sourceRate = static_cast<int>(info->rate);
    state->channels = info->channels;
    if (!state->NewConverter(error)) return nullptr;
    return std::unique_ptr<VorbisDecoder>(new VorbisDecoder(std::move(state)));
}

// Returns as soon as it has at least one frame, so a short count does not mean the end; only 0
// does.
int VorbisDecoder::Read(float* out, int frames) {
    State& s = *state_;
    if (frames <= 0 || !s.convert) return frames == 0 ? 0 : -1;
    while (true) {
        const int got = SDL_AudioStreamGet(s.convert, out, frames * kFrameBytes);
        if (got < 0) {
            error_ = std::string("the sound converter failed: ") + SDL_GetError();
            return -1;
        }
        int have = got / kFrameBytes;
        if (have > 0 && s.skip > 0) {
            // A skip may span several rounds: with 700 to drop and 512 at hand, all 512 go and 188
            // remain for the next round.
            const int dropped = static_cast<int>(std::min<std::uint64_t>(s.skip, static_cast<std::uint64_t>(have)));
            s.skip -= static_cast<std::uint64_t>(dropped);
            std::memmove(out, out + 2 * dropped, static_cast<std::size_t>(have - dropped) * kFrameBytes);
            have -= dropped;
        }
        if (have > 0) return have;
        if (got > 0) continue;
        if (s.flushed) return 0;
        int section = 0;
        const long pcm = ov_read(&s.file, s.pcm, kPcmBytes, SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0, 2, 1, &section);
        if (pcm < 0) {
            error_ = CodecError(pcm);
            return -1;
        }
        if (pcm == 0) {
            // The resampler holds back some frames until it is told that no more input comes. The
            // flag lets the loop fetch those and then end, instead of asking the codec again.
            SDL_AudioStreamFlush(s.convert);
            s.flushed = true;
            continue;
        }
        const vorbis_info* info = ov_info(&s.file, section);
        // A file may chain streams of different formats, but the converter was made for the first
        // one's.
        if (!info || info->rate != s.sourceRate || info->channels != s.channels) {
            error_ = "its rate or channel count changes part of the way through";
            return -1;
        }
        if (SDL_AudioStreamPut(s.convert, s.pcm, static_cast<int>(pcm)) != 0) {
            error_ = std::string("the sound converter failed: ") + SDL_GetError();
            return -1;
        }
    }
}

bool VorbisDecoder::SeekFrame(std::uint64_t frame) {
    State& s = *state_;
    // The codec's frame at or just before the one asked for; the converter's frames from there on
    // up to it are dropped.
    const auto source = static_cast<ogg_int64_t>(static_cast<long double>(frame) * s.sourceRate / s.rate);
    if (const int code = ov_pcm_seek(&s.file, source); code != 0) {
        error_ = CodecError(code);
        return false;
    }
    if (!s.NewConverter(error_)) return false;
    const long double lands = static_cast<long double>(source) * s.rate / s.sourceRate;
    // Asked for frame 1000 at 48000 Hz from a 44100 Hz file, the codec goes to 918 (918.75 cut
    // down). That is output frame 999.18, so one frame is dropped. For frame 0 nothing is.
    s.skip = static_cast<std::uint64_t>(std::max<long double>(0.0L, std::round(static_cast<long double>(frame) - lands)));
    return true;
}

}  // namespace Engine
