/*
 * Checks the story record by itself, without a world: how codes become a kind and a background,
 * that a clone shares no text with its source, and that saved fields read back the same. Codes
 * arrive by two routes, the constructor and content JSON, and each has its own table of cases. On
 * both routes an unknown code leaves NOT_SET, and the JSON route also hands back its errors.
 */
#include <gtest/gtest.h>

#include "progression/story/StoryData.h"

namespace {

using Vornel::Story::BGType;
using Vornel::Story::StoryData;
using Vornel::Story::StoryType;

TEST(StoryData, TextCodesAreExactAndOnlyTwoStaffNeedsAPerson) {
    struct Case {
        const char* type;
        const char* bg;
        StoryType storyType;
        BGType background;
        bool needsPerson;
    };
    // The two codes are read independently: "solo" fails for its lower case, yet CULTUREDISH
    // beside it still gives a background.
    const Case cases[] = {
        {"SOLO", "LAB", StoryType::Solo, BGType::Lab, false},
        {"TWOSTAFF", "OFFICE", StoryType::TwoStaff, BGType::Office, true},
        {"JOURNAL", "STUDYDESK", StoryType::Journal, BGType::StudyDesk, false},
        {"NEWS", "OVERVIEW", StoryType::News, BGType::Overview, false},
        {"ONSCREEN_SOLO", "STAFFROOM", StoryType::OnScreenSolo, BGType::StaffRoom, false},
        {"solo", "CULTUREDISH", StoryType::NOT_SET, BGType::CultureDish, false},
        {"", "lab", StoryType::NOT_SET, BGType::NOT_SET, false},
    };
    for (const Case& c : cases) {
        const StoryData story(c.type, c.bg, {"line"});
        EXPECT_EQ(story.storyType, c.storyType) << c.type;
        EXPECT_EQ(story.backgroundType, c.background) << c.bg;
        EXPECT_EQ(story.requiresStaffMember, c.needsPerson) << c.type;
        // This flag is on even for kinds that need nobody, so it cannot be used to tell whether a
        // person is needed.
        EXPECT_TRUE(story.requiresRandomStaffMember);
        EXPECT_FALSE(story.withPrincipalInvestigator || story.forceRemainOpen || story.shouldBlockInteraction);
    }
}

TEST(StoryData, CloneIsIndependentOfItsSource) {
    const StoryData source("TWOSTAFF", "LAB", {"Hello <NAME>", "Hi"});
    StoryData clone = source.Clone();
    // Changing the clone's line would show up in the source if the two shared their text.
    clone.storyText[0] = "Hello Ada";
    EXPECT_EQ(source.storyText[0], "Hello <NAME>");
    EXPECT_EQ(clone.storyText.size(), 2u);
}

TEST(StoryData, SavedFieldsReadBack) {
    StoryData story("NEWS", "OVERVIEW", {"Sub-heading", "Article", "Quote"});
    // Set to true because a fresh story has false: a field left out of the saving would otherwise
    // pass unnoticed. The kind and background differ from their defaults for the same reason.
    story.forceRemainOpen = true;
    Engine::Json json;
    auto writer = Engine::FieldVisitor::Writer(json);
    // The same VisitFields serves both directions, so writing and reading cannot disagree about
    // the set of fields.
    story.VisitFields(writer);
    StoryData read;
    auto reader = Engine::FieldVisitor::Reader(json);
    read.VisitFields(reader);
    EXPECT_TRUE(reader.Errors().empty());
    EXPECT_EQ(read.storyType, StoryType::News);
    EXPECT_EQ(read.backgroundType, BGType::Overview);
    EXPECT_TRUE(read.forceRemainOpen);
    EXPECT_EQ(read.storyText, story.storyText);
}

}  // namespace

namespace {

// Our content files name a kind and a background by the spreadsheet's codes; numbers still read.
TEST(StoryData, ContentFilesNameKindAndBackgroundByCodeOrNumber) {
    struct Case {
        const char* json;
        StoryType storyType;
        BGType background;
        std::size_t errors;
    };
    const Case cases[] = {
        {R"({"storyType":"TWOSTAFF","backgroundType":"STAFFROOM"})", StoryType::TwoStaff, BGType::StaffRoom, 0},
        {R"({"storyType":"ONSCREEN_SOLO","backgroundType":"CULTUREDISH"})", StoryType::OnScreenSolo, BGType::CultureDish, 0},
        // No code names a collaboration offer: such stories give the number.
        {R"({"storyType":5,"backgroundType":"OFFICE"})", StoryType::CollaborationOffer, BGType::Office, 0},
        // Codes are exact, and no code stands for "not set": a bad one is reported and changes nothing.
        {R"({"storyType":"twostaff","backgroundType":"NOT_SET"})", StoryType::NOT_SET, BGType::NOT_SET, 2},
    };
    for (const Case& c : cases) {
        // A new story for each case, so a code that changes nothing leaves NOT_SET and not the
        // value of the case before. In the last row both fields are bad, and each adds one error.
        StoryData story;
        EXPECT_EQ(Engine::Fields::Overwrite(story, c.json).size(), c.errors) << c.json;
        EXPECT_EQ(story.storyType, c.storyType) << c.json;
        EXPECT_EQ(story.backgroundType, c.background) << c.json;
    }
}

}  // namespace
