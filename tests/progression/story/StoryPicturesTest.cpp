// Frames of the story views over a lab, drawn in software at the reference size and written as
// PNGs for a person to look at (into VORNEL_PICTURE_DIR, else story-pictures/ beside the test
// program, in the build folder): a two-person dialogue with portraits, a newspaper page, a journal
// page and an on-screen line. The checks make sure each frame shows what it must.
#include <gtest/gtest.h>

#include <string>

#include "StoryFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "gameui/GameUiKit.h"
#include "gameui/Theme.h"
#include "staff/character/CharacterVisual.h"
#include "staff/character/StaffCharacterTemplate.h"
#include "support/Pictures.h"
#include "support/ReportCapture.h"
#include "tutorial/states/WelcomeToLabState.h"

namespace {

using namespace StoryTesting;
namespace Theme = Vornel::UI::Theme;
using Kit = Vornel::UI::GameUiKit;

class StoryPictures : public StoryTest {
protected:
    // GTEST_SKIP returns from this method, so on a machine without the software renderer neither
    // the base set-up nor the lab is reached and the test body is not run. The renderer has to be
    // chosen before anything is built, because the pixel positions in the tests count on a frame
    // of 1080 by 1920.
    void SetUp() override {
        if (!Engine::RenderSystem::Of(tw.World()).UseSoftwareRenderer(1080, 1920)) GTEST_SKIP() << "no software renderer";
        // Pictures are taken on request, so the many stepped frames between them need no drawing.
        Engine::RenderSystem::Of(tw.World()).SetDrawEveryFrame(false);
        StoryTest::SetUp();
        BuildLab();
        tw.Step(2);
    }
    // Sprites are made over textures, so they are unloaded first. The floor's own texture belongs
    // to the fixture and is destroyed only after this has run.
    void TearDown() override {
        Engine::Sprite::UnloadAll();
        Engine::Texture::UnloadAll();
    }

    // The lab behind the stories: its wall and floor, three of the staff at work, and the HUD's bar.
    void BuildLab() {
        Engine::World& world = tw.World();
        Engine::Node* cameraNode = world.CreateNode("Main Camera");
        cameraNode->GetTransform().SetPosition({0.0f, 1.4f, -10.0f});
        auto* camera = cameraNode->AddComponent<Engine::Camera>();
        camera->orthographicSize = 4.6f;
        camera->backgroundColor = Theme::kLabWall;
        // The floor sits at depth 5 and the staff at 0, with the camera at -10, so the floor is
        // the farther of the two and the staff stand in front of it.
        Engine::Node* floor = world.CreateNode("Floor");
        floor->GetTransform().SetPosition({0.0f, -2.4f, 5.0f});
        floor->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        // The sprite is given a plain pointer to this texture, so the fixture keeps ownership for
        // the whole test. Four pixels at 4/8 = 0.5 pixels per unit spread the flat colour over 8
        // units.
        floorTexture = std::make_unique<Engine::Texture>(Engine::PixelImage(4, 4, Theme::kLabFloor));
        floor->AddComponent<Engine::SpriteRenderer>()->sprite =
            Engine::Sprite::Create(floorTexture.get(), {}, {0.5f, 0.5f}, 4.0f / 8.0f);
        const char* cast[] = {"STAFF_PriyaNatarajan", "STAFF_KwameAsante", "STAFF_SofiaMarchetti"};
        for (int i = 0; i < 3; ++i) {
            Engine::Node* member = world.Instantiate(Vornel::Staff::StaffCharacterTemplate::TEMPLATE_NAME);
            // The three stand at x = -1.8, 0 and 1.8. The remainder lifts only the middle one, to
            // y = 0.1 against -0.2 for the others, so they don't stand in a straight row.
            member->GetTransform().SetPosition({-1.8f + 1.8f * static_cast<float>(i), -0.2f + 0.3f * static_cast<float>(i % 2), 0.0f});
            member->GetComponent<Vornel::Staff::CharacterVisual>()->StaffMember(Member(cast[i]));
        }
        Engine::Node* hud = world.CreateNode("Hud");
        // The local variable hides the member of the same name, so this-> is needed for HideHud to
        // reach the node later.
        this->hud = hud;
        Engine::RectTransform::Of(*hud);
        hud->AddComponent<Engine::Canvas>()->referenceResolution = Theme::kReferenceResolution;
        Kit::Panel bar = Kit::MakePanel(*hud, "Bar", {984.0f, 136.0f}, {0.0f, 840.0f});
        const Vornel::UI::IconKind icons[] = {Vornel::UI::IconKind::Grant, Vornel::UI::IconKind::Reputation,
                                              Vornel::UI::IconKind::Feed};
        const char* values[] = {"1,250", "42%", "18"};
        for (int i = 0; i < 3; ++i) {
            // Each value has a slot 300 wide, centred at -300, 0 and 300. In the middle slot the
            // icon spans -110 to -30 and the text starts at -20, leaving a gap of 10.
            const float x = -300.0f + 300.0f * static_cast<float>(i);
            Kit::Icon(bar.body->GetNode(), icons[i], {x - 70.0f, 0.0f}, 80.0f);
            Engine::Text* value = Kit::Label(bar.body->GetNode(), "Value", values[i], Vornel::UI::TextStyle::Label, Theme::kInk,
                                             Engine::TextAlignment::MiddleLeft);
            value->fontStyle = Engine::FontStyle::Bold;
            // The pivot is at the left edge, so the text grows rightwards from beside its icon
            // whatever its length.
            value->GetRectTransform().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.5f}, {x - 20.0f, 0.0f}, {170.0f, 60.0f});
        }
    }

    // A failed ASSERT leaves only this helper, so the calling test still goes on to its own
    // checks.
    void Save(const std::string& name) { ASSERT_TRUE(Testing::SavePicture(tw.World(), "story-pictures", name)) << name; }
    Engine::Color PixelAt(int x, int y) { return Testing::FramePixel(tw.World(), x, y); }

    // Stories that take the screen slide the HUD away.
    void HideHud() { hud->SetActive(false); }

    std::unique_ptr<Engine::Texture> floorTexture{};
    // Owned by the world, not the fixture. It is null until BuildLab has run, so HideHud must come
    // after it.
    Engine::Node* hud = nullptr;
};

TEST_F(StoryPictures, ATwoPersonDialogueWithPortraits) {
    // Listening starts before the story's data is loaded, so problems in loading count as well as
    // those in playing.
    Testing::ReportCapture reports;
    // The new lab's own welcome, as the tutorial plays it.
    const auto* step = Engine::Assets::Load<Vornel::Tutorial::WelcomeToLabState>("Tutorial/TUT_WelcomeToLabState");
    ASSERT_NE(step, nullptr);
    const StoryData& welcome = step->welcomeToLab;
    HideHud();
    stories->InitStory(welcome, false, {}, 0.0f);
    tw.StepSeconds(1.0);
    Tap();
    tw.StepSeconds(0.5);
    Tap();
    tw.StepSeconds(1.0);
    // The first line comes up by itself once the view is ready and each of the two taps adds one,
    // which makes three.
    ASSERT_EQ(ShownLines().size(), 3u);
    Save("story_1_dialogue.png");
    // The greyed lab in a corner.
    EXPECT_LT(PixelAt(10, 400).r, Theme::kLabWall.r * 0.7f);
    // The welcome's length is content that may change, so the loop taps until the dialogue says it
    // is complete. The limit of 6 turns a dialogue that never completes into a failure at the
    // assertion below instead of an endless loop.
    for (int tap = 0; tap < 6 && !Dialogue()->hasBeenCompleted; ++tap) {
        Tap();
        tw.StepSeconds(0.4);
    }
    ASSERT_TRUE(Dialogue()->hasBeenCompleted);
    tw.StepSeconds(0.5);
    Save("story_1b_dialogue_read.png");
    // The continue button's teal in the middle of the bottom.
    const Engine::Color next = PixelAt(540, 120);
    EXPECT_NEAR(next.g, Theme::kPrimary.g, 0.05f);
    EXPECT_EQ(reports.Problems(), 0u);
}

TEST_F(StoryPictures, ANewspaperPage) {
    Testing::ReportCapture reports;
    HideHud();
    // The order of the strings matters: the headline comes first, then the article, then the
    // quote.
    stories->InitStory(Story(StoryType::News, {"Student keeps lab cells thriving",
                                               "A summer project in the Halvorsen lab ends with the healthiest cultures "
                                               "the lab has seen in years.",
                                               "Feed them first, always."}, BGType::Overview),
                       false, {}, 0.0f);
    tw.StepSeconds(1.0);
    Save("story_2_newspaper.png");
    EXPECT_GT(PixelAt(540, 1650).r, 0.9f) << "the page is white below its quote";
    EXPECT_EQ(reports.Problems(), 0u);
}

TEST_F(StoryPictures, AJournalPage) {
    Testing::ReportCapture reports;
    HideHud();
    // A journal page takes no quote, so a headline and an article are enough here.
    stories->InitStory(Story(StoryType::Journal,
                             {"Guiding stem cells towards liver fates",
                              "Robin Ashdown and colleagues report a gentler recipe that turns more stem cells into "
                              "working liver cells."}, BGType::StudyDesk),
                       false, {}, 0.0f);
    tw.StepSeconds(1.0);
    Save("story_3_journal.png");
    EXPECT_EQ(reports.Problems(), 0u);
}

TEST_F(StoryPictures, AnOnScreenLineOverTheRunningLab) {
    Testing::ReportCapture reports;
    StoryData tired = Story(StoryType::OnScreenSolo, {"I can barely hold a pipette. I'm off to the staff room for a while.",
                                                      "Back soon!"});
    // The flag and the staff member are both set before InitStory, which is handed the finished
    // story. The HUD stays on in this test, since this kind of story leaves the lab in view.
    tired.requiresStaffMember = true;
    tired.requiredStaffMember = Member("STAFF_KwameAsante");
    stories->InitStory(tired, false, {}, 0.0f);
    tw.StepSeconds(1.0);
    Save("story_4_on_screen.png");
    EXPECT_FALSE(IsGrey()) << "the lab runs on behind the box";
    EXPECT_EQ(reports.Problems(), 0u);
}

}  // namespace
