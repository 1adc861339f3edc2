/*
 * Works out a sound's rate, channels and duration from a bounded part of its bytes, without
 * decoding. Read picks a parser by extension and hands it the first 64 KiB, plus the last 64 KiB
 * for Ogg; the parsers open no file and work on views alone. A WAV's length comes from its data
 * size over its frame size, an Ogg's from a sample position near its end. A failure gives an empty
 * optional and a reason in error.
 */
#include "engine/audio/AudioFileInfo.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>

namespace Engine {

namespace {
// Enough for the headers of any file we ship; the rest of a file is never read here.
constexpr std::size_t kProbeBytes = 64 * 1024;

// Built by shifts, so the host's byte order and alignment don't matter: 44 AC 00 00 gives 44100.
// The cast to unsigned char keeps a byte of 0x80 or more from spreading its sign over the higher
// bits. The caller makes sure that four bytes exist at the offset.
std::uint32_t Le32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t Le16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}
std::uint64_t Le64(std::string_view b, std::size_t at) {
    return static_cast<std::uint64_t>(Le32(b, at)) | static_cast<std::uint64_t>(Le32(b, at + 4)) << 32;
}

std::string Lower(std::string s) {
    // tolower is undefined for negative values, hence the unsigned char parameter.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool ReadRange(std::ifstream& in, std::uint64_t offset, std::size_t count, std::string& out) {
    out.assign(count, '\0');
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(out.data(), static_cast<std::streamsize>(count));
    out.resize(static_cast<std::size_t>(std::max<std::streamsize>(0, in.gcount())));
    // A short read sets the fail bit, which would make the next seek on this stream fail. Read
    // ignores the result because the parsers check sizes themselves.
    in.clear();
    return out.size() == count;
}
}  // namespace

std::optional<AudioFileInfo> AudioFileInfo::ParseWav(std::string_view bytes, std::size_t fileSize, std::string& error) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        error = "not a RIFF WAVE file";
        return std::nullopt;
    }
    AudioFileInfo info;
    std::uint16_t blockAlign = 0;
    bool haveFormat = false;
    std::size_t at = 12;
    // Only a chunk's 8-byte header must lie in the view; the data chunk's body may run far past
    // it.
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint64_t size = Le32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > bytes.size()) {
                error = "format chunk is cut short";
                return std::nullopt;
            }
            // Channels sit at offset 2, the rate at 4 and the bytes per frame at 12. A rate too
            // large for int turns negative and is refused at the data chunk.
            info.channels = Le16(bytes, body + 2);
            info.frequency = static_cast<int>(Le32(bytes, body + 4));
            blockAlign = Le16(bytes, body + 12);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                error = "data comes before the format chunk";
                return std::nullopt;
            }
            // Rate and frame size are divisors below, so zero must not get past here.
            if (info.channels <= 0 || info.frequency <= 0 || blockAlign == 0) {
                error = "format chunk has no channels, rate or frame size";
                return std::nullopt;
            }
            // Streamed writers leave the size open; the file's end is the data's end then.
            const std::uint64_t available = fileSize > body ? fileSize - body : 0;
            const std::uint64_t dataBytes = std::min(size, available);
            // The whole-number division drops an incomplete last frame: 176402 bytes of 4-byte
            // frames are 44100 frames, exactly one second at 44100 Hz.
            info.length = static_cast<double>(dataBytes / blockAlign) / info.frequency;
            return info;
        }
        // Chunks are padded to an even size, so one of 5 bytes moves on by 6. The cap avoids
        // overflow with a huge size and still lands past the view's end, which ends the loop.
        at = body + static_cast<std::size_t>(std::min<std::uint64_t>(size + (size & 1), bytes.size()));
    }
    error = haveFormat ? "no data chunk" : "no format chunk";
    return std::nullopt;
}

std::optional<AudioFileInfo> AudioFileInfo::ParseOgg(std::string_view head, std::string_view tail, std::string& error) {
    if (head.size() < 27 || head.substr(0, 4) != "OggS") {
        error = "not an Ogg stream";
        return std::nullopt;
    }
    // The identification header: packet type 1, "vorbis", version, channels, rate.
    static constexpr std::string_view kVorbis("\x01vorbis", 7);
    const std::size_t id = head.find(kVorbis);
    // The bytes read below reach from offset 11 (after the 7-byte signature and 4-byte version) to
    // 15, so 16 must be there.
    if (id == std::string_view::npos || id + 16 > head.size()) {
        error = "no Vorbis identification header";
        return std::nullopt;
    }
    AudioFileInfo info;
    info.channels = static_cast<unsigned char>(head[id + 11]);
    info.frequency = static_cast<int>(Le32(head, id + 12));
    if (info.channels <= 0 || info.frequency <= 0) {
        error = "Vorbis header has no channels or rate";
        return std::nullopt;
    }
    // The last page with a granule position holds the stream's sample count.
    for (std::size_t at = tail.rfind("OggS"); at != std::string_view::npos; at = at == 0 ? std::string_view::npos : tail.rfind("OggS", at - 1)) {
        // "OggS" can turn up by chance in sound data or be cut off at the end of the view. Such a
        // match is skipped for the one before it; a match at 0 ends the search, as at - 1 would
        // wrap.
        if (at + 27 > tail.size() || tail[at + 4] != 0) continue;
        const std::uint64_t granule = Le64(tail, at + 6);
        // All ones means that no packet ends on this page, so it has no position to give.
        if (granule == ~std::uint64_t{0}) continue;
        info.length = static_cast<double>(granule) / info.frequency;
        return info;
    }
    error = "no page with a sample position";
    return std::nullopt;
}

std::optional<AudioFileInfo> AudioFileInfo::Read(const std::string& file, std::string& error) {
    try {
        std::error_code ec;
        // With an error code a missing file is reported without throwing; the try block covers
        // path conversion and allocation.
        const auto size = std::filesystem::file_size(file, ec);
        if (ec) {
            error = "cannot read the file: " + ec.message();
            return std::nullopt;
        }
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            error = "cannot open the file";
            return std::nullopt;
        }
        std::string head;
        ReadRange(in, 0, static_cast<std::size_t>(std::min<std::uintmax_t>(size, kProbeBytes)), head);
        const std::string ext = Lower(std::filesystem::path(file).extension().string());
        // The real file size goes along because head may end long before the data does.
        if (ext == ".wav") return ParseWav(head, static_cast<std::size_t>(size), error);
        if (ext == ".ogg") {
            std::string tail;
            const std::uintmax_t tailBytes = std::min<std::uintmax_t>(size, kProbeBytes);
            // A file under 64 KiB is read whole both times, and the offset can't drop below zero.
            ReadRange(in, size - tailBytes, static_cast<std::size_t>(tailBytes), tail);
            return ParseOgg(head, tail, error);
        }
        error = "unsupported sound file type '" + ext + "'";
    } catch (const std::exception& e) {
        error = e.what();
    }
    return std::nullopt;
}

}  // namespace Engine
