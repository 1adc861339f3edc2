#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioClip.h"

namespace AudioManagerTests {

// A silent mono 8 kHz WAV of the given length at root/Audio/Test/<name>.wav; the asset store
// must be pointed at root afterwards, then the clip loads as "Audio/Test/<name>".
inline void WriteClip(const std::string& root, const std::string& name, double seconds) {
    auto put = [](std::string& out, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    const std::uint32_t rate = 8000;
    const auto dataBytes = static_cast<std::uint32_t>(seconds * rate + 0.5) * 2;
    std::string wav = "RIFF";
    put(wav, 36 + dataBytes, 4);
    wav += "WAVEfmt ";
    put(wav, 16, 4);
    put(wav, 1, 2);
    put(wav, 1, 2);
    put(wav, rate, 4);
    put(wav, rate * 2, 4);
    put(wav, 2, 2);
    put(wav, 16, 2);
    wav += "data";
    put(wav, dataBytes, 4);
    wav.append(dataBytes, '\0');
    const std::string path = root + "/Audio/Test/" + name + ".wav";
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary).write(wav.data(), static_cast<std::streamsize>(wav.size()));
}

inline Engine::AudioClip* LoadClip(const std::string& name) { return Engine::AudioClip::Load("Audio/Test/" + name); }

}  // namespace AudioManagerTests
