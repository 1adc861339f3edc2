#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Rate, channels and length of a sound file, read from its headers without decoding it.
struct AudioFileInfo {
    int frequency = 0;
    int channels = 0;
    double length = 0.0;  // seconds

    // By extension: ".wav" (PCM RIFF) or ".ogg" (Vorbis). Gives none with the reason in error.
    static std::optional<AudioFileInfo> Read(const std::string& file, std::string& error);
    // The whole file, or at least every chunk up to the data chunk's header, and the file's size.
    static std::optional<AudioFileInfo> ParseWav(std::string_view bytes, std::size_t fileSize, std::string& error);
    // The first and the last pages of the stream (both may be the whole file).
    static std::optional<AudioFileInfo> ParseOgg(std::string_view head, std::string_view tail, std::string& error);
};

}  // namespace Engine
