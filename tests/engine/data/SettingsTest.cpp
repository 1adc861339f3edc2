/*
 * Checks that settings survive a restart only once saved, that getters fall back when a key is
 * missing or has another type, and that an unreadable file costs the values but not the ability to
 * save. Restarting the test world makes the settings come from disk again, which separates stored
 * values from those merely in memory.
 */
#include "engine/data/Settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/data/Fields.h"
#include "engine/data/Files.h"
#include "support/ReportCapture.h"
#include "support/TestWorld.h"

namespace {

using Engine::Settings;

// Compares floats by bit pattern, since -0.0f == 0.0f would hide a lost sign. memcpy reads the
// bits without breaking aliasing rules.
std::uint32_t Bits(float f) {
    std::uint32_t b = 0;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

class SettingsTest : public ::testing::Test {
protected:
    Testing::TestWorld tw;
};

TEST_F(SettingsTest, SavedValuesComeBackAfterARestart) {
    Settings::SetInt("quality", 2);
    Settings::SetFloat("volume", 0.1f);
    Settings::SetFloat("pan", -0.0f);
    Settings::SetString("player", "Dr. Ada \"Cells\" Ünver");
    Settings::SetInt("gone", 1);
    Settings::DeleteKey("gone");
    ASSERT_TRUE(Settings::Save());
    Settings::SetInt("unsaved", 5);

    tw.Restart();
    EXPECT_EQ(Settings::GetInt("quality"), 2);
    EXPECT_EQ(Bits(Settings::GetFloat("volume")), Bits(0.1f));
    EXPECT_EQ(Bits(Settings::GetFloat("pan")), Bits(-0.0f));
    EXPECT_EQ(Settings::GetString("player"), "Dr. Ada \"Cells\" Ünver");
    EXPECT_FALSE(Settings::HasKey("gone"));
    EXPECT_FALSE(Settings::HasKey("unsaved")) << "only what was saved survives a restart";
}

TEST_F(SettingsTest, MissingOrMistypedKeysGiveTheFallback) {
    Settings::SetString("name", "x");
    EXPECT_EQ(Settings::GetInt("name", 7), 7);
    EXPECT_FLOAT_EQ(Settings::GetFloat("name", 0.5f), 0.5f);
    EXPECT_EQ(Settings::GetString("nothing", "dflt"), "dflt");
    Settings::SetInt("whole", 3);
    // A whole number is no mismatch for a float getter: it is converted, so 3 reads as 3.0.
    EXPECT_FLOAT_EQ(Settings::GetFloat("whole"), 3.0f);
    Settings::DeleteAll();
    EXPECT_FALSE(Settings::HasKey("name"));
}

// The parameter is the entire content of the settings file.
class BrokenSettings : public SettingsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BrokenSettings, FallBackToDefaults) {
    // Written past Settings, straight to its path; the restart then makes it load the bad content.
    ASSERT_TRUE(Engine::Files::WriteAtomic(Settings::FilePath(), GetParam()));
    Testing::ReportCapture reports;
    tw.Restart();
    EXPECT_EQ(Settings::GetInt("quality", 3), 3);
    EXPECT_FALSE(Settings::HasKey("quality"));
    EXPECT_TRUE(reports.Has("broken", Engine::Severity::Error));

    Settings::SetInt("quality", 1);
    // A broken file must not block saving: the new save replaces it and loads normally.
    ASSERT_TRUE(Settings::Save());
    tw.Restart();
    EXPECT_EQ(Settings::GetInt("quality"), 1);
}

// Covers both text that does not parse, such as an object cut off before its brace, and valid JSON
// whose top level is not an object.
INSTANTIATE_TEST_SUITE_P(Files, BrokenSettings, ::testing::Values("{\"quality\": 2", "", "[1, 2]", "\"text\"", "\xff\xfe"));

}  // namespace
