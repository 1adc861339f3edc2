/*
 * Finds sound files, reads their length and format up front, and leaves decoding until a voice
 * needs it. Load gives the clip for a path, either from a JSON asset or straight from the sound
 * file; both ways end in ReadFile, which fills in the file's details. Playing then goes through
 * DecodedSamples for a whole clip or OpenStream for one decoded as it plays. Both need the path
 * ReadFile stored, and they share one failure flag, so a clip that failed in either is not tried
 * again.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/audio/AudioFileInfo.h"
#include "engine/audio/ClipStreamer.h"
#include "engine/audio/VorbisDecoder.h"
#include "engine/core/Console.h"
#include "engine/data/Assets.h"

namespace Engine {

ENGINE_REGISTER_ASSET(AudioClip);
// Other assets name sounds by path; the sound file alone is enough.
static const bool audioFilesAreClips = [] {
    Assets::RegisterFileType(".ogg", "AudioClip");
    Assets::RegisterFileType(".wav", "AudioClip");
    return true;
}();

namespace {
const std::vector<std::string>& SoundExtensions() {
    static const std::vector<std::string> extensions{".ogg", ".wav"};
    return extensions;
}

// Clips made straight from sound files, by normalised resource path. Those that come from a JSON
// asset are not entered here.
std::map<std::string, Ref<AudioClip>>& LoadedFromFiles() {
    static std::map<std::string, Ref<AudioClip>> loaded;
    return loaded;
}
}  // namespace

AudioClip* AudioClip::Load(const std::string& resourcePath) {
    if (!Assets::FindFile(resourcePath, {".json"}).empty()) {
        AudioClip* clip = Assets::Load<AudioClip>(resourcePath);
        // The asset can exist while its sound file is missing or broken; such a clip has no file
        // path and counts as none.
        return clip && clip->IsValid() ? clip : nullptr;
    }
    const std::string key = Assets::Normalise(resourcePath);
    auto& loaded = LoadedFromFiles();
    if (auto it = loaded.find(key); it != loaded.end()) {
        // The store drops every asset when it is cleared; a clip from before reads as none then.
        if (AudioClip* clip = it->second.Get()) return clip;
        // The entry points at a clip that is gone, so the file is looked up and read afresh below.
        loaded.erase(it);
    }
    const std::string file = Assets::FindFile(resourcePath, SoundExtensions());
    if (file.empty()) {
        Report::Send(Severity::Error, "No sound file (.ogg or .wav) at '" + resourcePath + "'");
        return nullptr;
    }
    // The clip is named after the file without its extension: "Click.ogg" gives "Click".
    AudioClip* clip = Assets::Create<AudioClip>(std::filesystem::path(file).stem().string());
    // A clip that fails is not remembered, so the next Load of the path tries the file again.
    if (!clip->ReadFile(file)) return nullptr;
    loaded[key] = clip;
    return clip;
}

void AudioClip::OnCreated() {
    // Without a resource path there is nothing to search for; Load calls ReadFile itself on the
    // clips it creates from plain files.
    if (ResourcePath().empty()) return;
    const std::string file = Assets::FindFile(ResourcePath(), SoundExtensions());
    if (file.empty()) {
        Report::Send(Severity::Error, "Audio clip '" + ResourcePath() + "' has no sound file (.ogg or .wav) beside it");
        return;
    }
    ReadFile(file);
}

bool AudioClip::ReadFile(const std::string& file) {
    std::string error;
    auto info = AudioFileInfo::Read(file, error);
    if (!info) {
        Report::Send(Severity::Error, "Sound file '" + file + "' cannot be used: " + error);
        return false;
    }
    // Set only once the file's details have been read, since a non-empty path is what makes the
    // clip valid.
    file_ = file;
    length_ = static_cast<float>(info->length);
    frequency_ = info->frequency;
    channels_ = info->channels;
    std::string extension = std::filesystem::path(file).extension().string();
    // Makes ".OGG" count as Vorbis too. The cast to unsigned char is needed because tolower is
    // undefined for negative values.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    vorbis_ = extension == ".ogg";
    return true;
}

// Gives null on failure. Call it with the device open: Mix_QuerySpec returns 0 otherwise, and the
// failure is kept.
AudioClip::Samples AudioClip::DecodedSamples() {
    if (decoded_ || decodeFailed_ || file_.empty()) return decoded_;
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // The device was opened as stereo 32-bit float, and chunks arrive in the device's format.
    if (!Mix_QuerySpec(&frequency, &format, &channels) || format != AUDIO_F32SYS || channels != 2) {
        decodeFailed_ = true;
        return decoded_;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file_.c_str());
    if (!chunk) {
        decodeFailed_ = true;
        Report::Send(Severity::Error, "Sound file '" + file_ + "' could not be decoded: " + Mix_GetError());
        return decoded_;
    }
    // alen counts bytes: one second of stereo floats at 48000 Hz is 384000 bytes, so 96000 floats.
    const std::size_t floats = chunk->alen / sizeof(float);
    auto samples = std::make_shared<std::vector<float>>(floats);
    std::memcpy(samples->data(), chunk->abuf, floats * sizeof(float));
    // The samples are a copy of their own by now, so they do not depend on SDL_mixer's memory.
    Mix_FreeChunk(chunk);
    decoded_ = std::move(samples);
    return decoded_;
}

std::unique_ptr<ClipStreamer> AudioClip::OpenStream(int rate) {
    if (decodeFailed_ || !vorbis_ || file_.empty()) return nullptr;
    // Setting the flag makes later calls return at the top, which keeps the report to one per
    // clip.
    auto fail = [&](const std::string& why) {
        decodeFailed_ = true;
        Report::Send(Severity::Error, "Sound file '" + file_ + "' cannot be played: " + why);
        return nullptr;
    };
    // Only the first voice reads the file. Later ones get a new decoder over the same compressed
    // bytes, so each keeps its own position.
    if (!encoded_) {
        std::ifstream in(file_, std::ios::binary);
        if (!in) return fail("it cannot be opened");
        auto bytes = std::make_shared<std::string>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad()) return fail("it cannot be read");
        encoded_ = std::move(bytes);
    }
    std::string error;
    auto decoder = VorbisDecoder::Open(encoded_, rate, error);
    if (!decoder) return fail(error);
    return std::make_unique<ClipStreamer>(std::move(decoder), file_);
}

}  // namespace Engine
