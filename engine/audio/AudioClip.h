#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/DataAsset.h"

namespace Engine {

class ClipStreamer;

// A sound: a WAV or OGG file under Data/, loaded once per resource path and shared. Its length is
// read from the file itself, so it is known with or without a sound device; the samples are only
// decoded when a real device plays it: a short clip whole, once, a long Vorbis one (music) as it
// plays, from its file kept compressed in memory.
class AudioClip : public DataAsset {
public:
    // "Audio/SFX/Click" finds Data/Audio/SFX/Click.ogg or .wav. A missing or broken file is reported
    // and gives none. When a JSON asset {"type": "AudioClip"} stands at the same path (so that other
    // assets can name the sound in their fields), that asset is the clip.
    static AudioClip* Load(const std::string& resourcePath);

    // Seconds at pitch 1.
    float GetLength() const { return length_; }
    int GetFrequency() const { return frequency_; }
    int GetChannels() const { return channels_; }
    const std::string& FilePath() const { return file_; }
    bool IsValid() const { return !file_.empty(); }

    // A JSON stand-in reads the sound file at its own resource path.
    void OnCreated() override;

    // Interleaved stereo floats at the device's rate, decoded at first use; shared with the voices
    // that play them, so they stay valid while a voice runs even if the clip goes.
    using Samples = std::shared_ptr<const std::vector<float>>;
    Samples DecodedSamples();

    // Vorbis clips longer than this stream: decoded whole, a minute of music would hold tens of MB.
    static constexpr float kStreamedAboveSeconds = 5.0f;
    bool IsStreamed() const { return vorbis_ && length_ > kStreamedAboveSeconds; }
    // A decoder of its own for one voice, at the device's rate; none (reported once per clip) when
    // the file cannot be read or decoded.
    std::unique_ptr<ClipStreamer> OpenStream(int rate);

private:
    bool ReadFile(const std::string& file);

    std::string file_;
    float length_ = 0.0f;
    int frequency_ = 0;
    int channels_ = 0;
    bool vorbis_ = false;
    Samples decoded_;
    std::shared_ptr<const std::string> encoded_;
    bool decodeFailed_ = false;
};

}  // namespace Engine
