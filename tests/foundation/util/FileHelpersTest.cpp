/*
 * Exercises two readers of small data files: one that picks a float out of a text file by its
 * label, and one that saves and loads objects as JSON. Both work on files inside the test world's
 * data folder. Failures are checked twice, by the returned value and by the message left in the
 * captured console.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/data/Files.h"
#include "foundation/util/JsonLoader.h"
#include "foundation/util/LoadFromFile.h"
#include "support/ConsoleCapture.h"
#include "support/TestWorld.h"

namespace {

struct Record : Engine::Serializable {
    void VisitFields(Engine::FieldVisitor& v) override {
        v("name", name);
        v("speed", speed);
    }
    std::string name{};
    float speed = 0.0f;
};
// Serializable but without any fields, which the saver reports as a failed conversion.
struct Empty : Engine::Serializable {};
struct NotSerializable {
    int x = 1;
};

TEST(LoadFromFileTest, ReadsTheNumberAfterTheFirstColonOfTheFirstMatchingLine) {
    Testing::TestWorld tw;
    Testing::ConsoleCapture console;
    const std::string file = tw.DataDir() + "/tuning.txt";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything reads it. The content mixes line endings, repeats speed, and has one line
    // without a colon and one without a number.
    std::ofstream(file) << "gravity: 9.81\r\nspeed: 2.5\nspeed: 7\nsize 3\nname: fast\n";
    struct Case {
        const char* id;
        float value;
    };
    // The first speed line wins, so 2.5 and not 7. Every failed lookup returns -1, which a caller
    // cannot tell from a stored -1.
    for (const Case& c : {Case{"speed", 2.5f}, Case{"gravity", 9.81f}, Case{"missing", -1.0f},
                          Case{"name", -1.0f}, Case{"size 3", -1.0f}}) {
        SCOPED_TRACE(c.id);
        EXPECT_FLOAT_EQ(Qev::LoadFromFile::LoadFloat(file, c.id), c.value);
    }
    EXPECT_EQ(console.Count("Read this string from file:  2.5", Engine::ConsoleEntry::Log), 1u);
    EXPECT_EQ(console.Count("Not a number"), 2u);
    EXPECT_FLOAT_EQ(Qev::LoadFromFile::LoadFloat(tw.DataDir() + "/nowhere.txt", "speed"), -1.0f);
    EXPECT_EQ(console.Count("Could not open"), 1u);
}

TEST(JsonLoaderTest, SavesAndLoadsThroughTheFieldsAndRefusesWhatItCannot) {
    Testing::TestWorld tw;
    Testing::ConsoleCapture console;
    const std::string file = tw.DataDir() + "/record.json";
    Record saved;
    saved.name = "Stem";
    saved.speed = 1.5f;
    ASSERT_TRUE(Qev::JsonLoader::SaveObjectToJson(&saved, file, false));
    std::unique_ptr<Record> loaded;
    ASSERT_TRUE(Qev::JsonLoader::LoadJsonObjectFromFile(loaded, file));
    EXPECT_EQ(loaded->name, "Stem");
    EXPECT_EQ(loaded->speed, 1.5f);

    NotSerializable plain;
    EXPECT_FALSE(Qev::JsonLoader::SaveObjectToJson(&plain, file));
    EXPECT_EQ(console.Count("Object is not set to be serialized"), 1u);
    Empty empty;
    EXPECT_FALSE(Qev::JsonLoader::SaveObjectToJson(&empty, file));
    EXPECT_EQ(console.Count("Object was not converted to json correctly"), 1u);
    // A folder in the way of the file: it cannot be written.
    ASSERT_TRUE(Engine::Files::CreateDirectories(tw.DataDir() + "/taken.json"));
    EXPECT_FALSE(Qev::JsonLoader::SaveObjectToJson(&saved, tw.DataDir() + "/taken.json"));
    EXPECT_EQ(console.Count("Could not write the json file"), 1u);

    // Loaded still owns the record from above; a failed parse must clear it and not leave the old
    // object in place.
    EXPECT_FALSE(Qev::JsonLoader::ObjectFromJson(loaded, ""));
    EXPECT_EQ(loaded, nullptr);
    EXPECT_FALSE(Qev::JsonLoader::LoadJsonObjectFromFile(loaded, tw.DataDir() + "/nowhere.json"));
    EXPECT_FALSE(Qev::JsonLoader::ObjectFromJson(loaded, "not json"));
    EXPECT_EQ(loaded, nullptr);
}

}  // namespace
