/*
 * Checks how sound clips are found, loaded and measured. The clip tests write small files into a
 * temporary asset root, point the world at it and then load by path, looking at the returned
 * pointer and the captured reports. The header tests skip the asset store and give byte strings
 * built here to the WAV and Ogg parsers, so each length or refusal can be worked out from the
 * numbers in the test. Two further tests read Ogg files from disk.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "TestSounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFileInfo.h"
#include "engine/data/Assets.h"
#include "support/ReportCapture.h"
#include "support/TestWorld.h"

namespace {

using AudioTests::PutLe;
using Engine::AudioClip;
using Engine::AudioFileInfo;

class AudioClipTest : public ::testing::Test {
protected:
    // Called after a test has written its files, and again when it adds more.
    void UseRoot() { tw.UseAssetRoot(root); }

    Testing::TestWorld tw;
    // Must stay below tw, since its initialiser asks the world for its data directory.
    std::string root = tw.DataDir() + "/assets";
};

TEST_F(AudioClipTest, LoadsOncePerPathInAnySpelling) {
    // The arguments are rate, channels and sample frames: 11025 frames at 22050 per second last
    // 0.5 s, whatever the channel count.
    AudioTests::WriteFile(root + "/Audio/SFX/Click.wav", AudioTests::WavBytes(22050, 2, 11025));
    UseRoot();
    AudioClip* clip = AudioClip::Load("Audio/SFX/Click");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->GetName(), "Click");
    EXPECT_FLOAT_EQ(clip->GetLength(), 0.5f);
    EXPECT_EQ(clip->GetFrequency(), 22050);
    EXPECT_EQ(clip->GetChannels(), 2);
    // A leading Data folder, backslashes and lower case all lead to the same clip object, not to a
    // second load.
    EXPECT_EQ(AudioClip::Load("Data\\audio\\sfx\\click"), clip);

    // The store forgets everything when cleared; the next load reads the file again.
    Engine::Ref<AudioClip> ref(clip);
    // After this clip is a dangling pointer and must not be used. The Ref notices and turns empty,
    // which is why it was taken beforehand.
    Engine::Assets::UnloadAll();
    EXPECT_FALSE(ref);
    AudioClip* again = AudioClip::Load("Audio/SFX/Click");
    ASSERT_NE(again, nullptr);
    EXPECT_FLOAT_EQ(again->GetLength(), 0.5f);
}

TEST_F(AudioClipTest, MissingAndBrokenFilesGiveNone) {
    // Has the RIFF and WAVE marks, so it gets past the first check and fails for want of a format
    // chunk.
    AudioTests::WriteFile(root + "/Audio/Broken.wav", "RIFF....WAVEjunk");
    AudioTests::WriteFile(root + "/Audio/Text.ogg", "not a sound at all");
    UseRoot();
    Testing::ReportCapture reports;
    EXPECT_EQ(AudioClip::Load("Audio/Nothing"), nullptr);
    EXPECT_TRUE(reports.Has("No sound file (.ogg or .wav) at 'Audio/Nothing'", Engine::Severity::Error));
    EXPECT_EQ(AudioClip::Load("Audio/Broken"), nullptr);
    EXPECT_TRUE(reports.Has("Broken.wav' cannot be used: no format chunk", Engine::Severity::Error));
    EXPECT_EQ(AudioClip::Load("Audio/Text"), nullptr);
    EXPECT_TRUE(reports.Has("not an Ogg stream", Engine::Severity::Error));
}

TEST_F(AudioClipTest, JsonStandInNamesTheSoundBesideIt) {
    AudioTests::WriteFile(root + "/Audio/Music/Theme.ogg", "garbage, never read");
    AudioTests::WriteFile(root + "/Audio/Music/Theme.wav", AudioTests::WavBytes(8000, 1, 16000));
    AudioTests::WriteFile(root + "/Audio/Music/Theme.json", R"({"type": "AudioClip"})");
    AudioTests::WriteFile(root + "/Audio/Lonely.json", R"({"type": "AudioClip"})");
    UseRoot();
    Testing::ReportCapture reports;
    // The OGG comes first and is broken; the stand-in reports it and is no clip.
    EXPECT_EQ(AudioClip::Load("Audio/Music/Theme"), nullptr);
    EXPECT_TRUE(reports.Has("Theme.ogg"));
    EXPECT_EQ(AudioClip::Load("Audio/Lonely"), nullptr);
    EXPECT_TRUE(reports.Has("has no sound file"));

    AudioTests::WriteFile(root + "/Audio/Good.wav", AudioTests::WavBytes(8000, 1, 8000));
    AudioTests::WriteFile(root + "/Audio/Good.json", R"({"type": "AudioClip"})");
    // The root is set again because the two Good files were written after the first call.
    UseRoot();
    AudioClip* good = AudioClip::Load("Audio/Good");
    ASSERT_NE(good, nullptr);
    // The typed loader and the general asset store hand out the same object.
    EXPECT_EQ(good, Engine::Assets::Load<AudioClip>("Audio/Good"));
    EXPECT_FLOAT_EQ(good->GetLength(), 1.0f);
}

// ---------------------------------------------------------------- WAV headers

struct WavCase {
    const char* name;
    std::string bytes;
    std::size_t fileSize;  // 0: the bytes' size
    double length;         // below 0: refused
    const char* error;
};
void PrintTo(const WavCase& c, std::ostream* out) { *out << c.name; }

class WavHeaders : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavHeaders, LengthOrReason) {
    const WavCase& c = GetParam();
    std::string error;
    // The file size is passed apart from the bytes, since the parser may be given only the head of
    // a longer file.
    auto info = AudioFileInfo::ParseWav(c.bytes, c.fileSize ? c.fileSize : c.bytes.size(), error);
    if (c.length < 0) {
        EXPECT_FALSE(info);
        EXPECT_EQ(error, c.error);
        return;
    }
    ASSERT_TRUE(info) << error;
    EXPECT_DOUBLE_EQ(info->length, c.length);
}

// The size field says 3 and leaves out the pad byte, so a reader must move on by 4. Otherwise it
// would look for the next chunk one byte too early.
std::string OddChunk() {
    std::string chunk = "LIST";
    PutLe(chunk, 3, 4);
    chunk += "abc";
    chunk += '\0';  // the pad byte of an odd-sized chunk
    return chunk;
}

// The first chunk is data, with no format before it to say how long a sample is, so no length can
// be worked out.
std::string DataBeforeFormat() {
    std::string out = "RIFF";
    PutLe(out, 100, 4);
    out += "WAVEdata";
    PutLe(out, 4, 4);
    out += "abcd";
    return out;
}

// Samples take two bytes here. SizeFromHeader keeps just the 44 header bytes but gives a file size
// of 44 + 16000: 8000 mono samples at 8000 per second, so 1.0 s. NoData is cut at 36 bytes, just
// before the data chunk's header.
INSTANTIATE_TEST_SUITE_P(
    Files, WavHeaders,
    ::testing::Values(WavCase{"MonoHalfSecond", AudioTests::WavBytes(8000, 1, 4000), 0, 0.5, ""},
                      WavCase{"StereoQuarter", AudioTests::WavBytes(44100, 2, 11025), 0, 0.25, ""},
                      WavCase{"OddChunkBeforeData", AudioTests::WavBytes(8000, 1, 8000, -1, OddChunk()), 0, 1.0, ""},
                      // A streamed file's open size is cut at the end of the file.
                      WavCase{"OpenDataSize", AudioTests::WavBytes(8000, 1, 2000, 0xFFFFFFFF), 0, 0.25, ""},
                      // Only the head was read; the file is longer.
                      WavCase{"SizeFromHeader", AudioTests::WavBytes(8000, 1, 8000).substr(0, 44), 44 + 16000, 1.0, ""},
                      WavCase{"NotRiff", std::string("OggS............"), 0, -1, "not a RIFF WAVE file"},
                      WavCase{"DataFirst", DataBeforeFormat(), 0, -1, "data comes before the format chunk"},
                      WavCase{"NoData", AudioTests::WavBytes(8000, 1, 0).substr(0, 36), 0, -1, "no data chunk"}));

// ---------------------------------------------------------------- OGG headers

std::string OggPage(std::uint64_t granule, const std::string& body) {
    std::string page = "OggS";
    page.push_back('\0');  // version
    page.push_back('\0');  // header type
    // PutLe is given 32 bits at a time, so the 64-bit position is written as its low half and then
    // its high half.
    PutLe(page, static_cast<std::uint32_t>(granule), 4);
    PutLe(page, static_cast<std::uint32_t>(granule >> 32), 4);
    PutLe(page, 1234, 4);  // serial
    PutLe(page, 0, 4);     // sequence
    PutLe(page, 0, 4);     // checksum (not checked)
    page.push_back('\x01');
    page.push_back(static_cast<char>(body.size()));
    return page + body;
}

std::string VorbisIdentification(int channels, std::uint32_t rate) {
    // The explicit length of 7 covers the type byte and the six letters. With the fields below the
    // packet comes to 30 bytes.
    std::string packet("\x01vorbis", 7);
    PutLe(packet, 0, 4);
    packet.push_back(static_cast<char>(channels));
    PutLe(packet, rate, 4);
    packet.append(14, '\0');
    return packet;
}

TEST(OggHeaders, LengthFromTheLastPositionedPage) {
    const std::string first = OggPage(0, VorbisIdentification(2, 44100));
    const std::string audio = OggPage(44100, "x") + OggPage(88200 + 22050, "y");
    // A last page that ends no packet carries no position and is passed over.
    const std::string open = OggPage(~std::uint64_t{0}, "z");
    const std::string stream = first + audio + open;
    std::string error;
    auto info = AudioFileInfo::ParseOgg(stream, stream, error);
    ASSERT_TRUE(info) << error;
    EXPECT_EQ(info->channels, 2);
    EXPECT_EQ(info->frequency, 44100);
    // The last real position is 88200 + 22050 = 110250 samples, and at 44100 per second that is
    // 2.5 s.
    EXPECT_DOUBLE_EQ(info->length, 2.5);

    // The first argument is the head and the second the tail. A good tail does not make up for a
    // head that is not Vorbis, and a good head does not help when the tail has no position.
    EXPECT_FALSE(AudioFileInfo::ParseOgg(OggPage(0, "opus, not vorbis"), stream, error));
    EXPECT_EQ(error, "no Vorbis identification header");
    EXPECT_FALSE(AudioFileInfo::ParseOgg(first, open, error));
    EXPECT_EQ(error, "no page with a sample position");
}

TEST(OggHeaders, EncodedFileGivesItsLength) {
    std::string error;
    auto info = AudioFileInfo::Read(std::string(VORNEL_TEST_ASSETS) + "/audio/Beep.ogg", error);
    ASSERT_TRUE(info) << error;
    EXPECT_EQ(info->frequency, 22050);
    EXPECT_EQ(info->channels, 1);
    EXPECT_NEAR(info->length, 0.25, 1e-3);
}

TEST(OggHeaders, ReadsOnlyTheHeadAndTailOfAFile) {
    Testing::TestWorld tw;
    const std::string file = tw.DataDir() + "/Long.ogg";
    // Far more than the probed bytes lie between the first and the last page.
    const std::string middle(300 * 1024, '\x55');
    AudioTests::WriteFile(file, OggPage(0, VorbisIdentification(1, 48000)) + middle + OggPage(48000 * 7, "e"));
    std::string error;
    auto info = AudioFileInfo::Read(file, error);
    ASSERT_TRUE(info) << error;
    EXPECT_DOUBLE_EQ(info->length, 7.0);
}

}  // namespace
