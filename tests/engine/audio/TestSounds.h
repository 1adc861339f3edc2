#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace AudioTests {

inline void PutLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A 16-bit PCM WAV of the given frames of silence; dataSizeField overrides the size written in the
// data chunk (streamed files leave it open).
inline std::string WavBytes(int rate, int channels, std::uint32_t frames, std::int64_t dataSizeField = -1,
                            const std::string& chunksBeforeData = {}) {
    const std::uint32_t blockAlign = static_cast<std::uint32_t>(channels) * 2;
    const std::uint32_t dataBytes = frames * blockAlign;
    std::string out = "RIFF";
    PutLe(out, 4 + 24 + static_cast<std::uint32_t>(chunksBeforeData.size()) + 8 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    PutLe(out, static_cast<std::uint32_t>(channels), 2);
    PutLe(out, static_cast<std::uint32_t>(rate), 4);
    PutLe(out, static_cast<std::uint32_t>(rate) * blockAlign, 4);
    PutLe(out, blockAlign, 2);
    PutLe(out, 16, 2);
    out += chunksBeforeData;
    out += "data";
    PutLe(out, dataSizeField >= 0 ? static_cast<std::uint32_t>(dataSizeField) : dataBytes, 4);
    out.append(dataBytes, '\0');
    return out;
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A mono 8 kHz clip of the given length under root/<name>.wav.
inline void WriteWav(const std::string& root, const std::string& name, double seconds) {
    WriteFile(root + "/" + name + ".wav", WavBytes(8000, 1, static_cast<std::uint32_t>(seconds * 8000 + 0.5)));
}

}  // namespace AudioTests
