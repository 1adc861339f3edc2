// The paged tutorial popup: its pages and buttons, its callbacks (each runs once, none is lost when
// popups come one after another) and a picture of it over the lab for a person to look at.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/UnattendedRun.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "gameui/GameUiKit.h"
#include "support/ConsoleCapture.h"
#include "support/Pictures.h"
#include "support/TestWorld.h"
#include "tutorial/TutorialPopUp.h"
#include "tutorial/TutorialTemplates.h"

namespace {

using Vornel::Tutorial::TutorialPageObjects;
using Vornel::Tutorial::TutorialPopUp;
using Vornel::Tutorial::TutorialPopUpSettings;
using Vornel::Tutorial::TutorialTemplates;
using Log = std::vector<std::string>;

// Opens popups on the game's own canvas template, with settings built in code. Callbacks write to
// a log, so a test can tell which ran, how often and in what order.
class TutorialPopUpTest : public ::testing::Test {
protected:
    // The template is instantiated and given a frame before its instance is looked up. A failed
    // assert here keeps the test body from running with a null popup.
    void SetUp() override {
        tw.World().Instantiate(TutorialTemplates::kPopUpCanvas);
        tw.Step();
        ASSERT_TRUE(TutorialPopUp::Exist());
        popUp = TutorialPopUp::instance.Get();
    }
    // Makes a new asset with one numbered point on each page: "Three" with 3 pages gives "Three
    // point 1" to "Three point 3". Zero pages gives a popup that cannot be shown. No page gets a
    // picture.
    TutorialPopUpSettings* Settings(const std::string& name, int pages) {
        auto* settings = Engine::Assets::Create<TutorialPopUpSettings>(name);
        settings->title = name;
        for (int i = 0; i < pages; ++i) {
            TutorialPageObjects page;
            page.bulletPoints = {name + " point " + std::to_string(i + 1)};
            settings->pages.push_back(page);
        }
        return settings;
    }
    // Copies the word, since the callback runs long after the argument is gone.
    std::function<void()> Note(const std::string& what) {
        return [this, what] { log.push_back(what); };
    }
    // Which of previous, next and continue show.
    std::string Buttons() const {
        // The names "previous" and "next" carry a trailing space and "continue" does not, so the
        // expected strings must keep theirs.
        std::string shown;
        if (popUp->previousButton->IsActiveSelf()) shown += "previous ";
        if (popUp->nextButton->IsActiveSelf()) shown += "next ";
        if (popUp->continueButton->IsActiveSelf()) shown += "continue";
        return shown;
    }

    Testing::ConsoleCapture console{};
    Testing::TestWorld tw{};
    TutorialPopUp* popUp = nullptr;
    Log log{};
};

TEST_F(TutorialPopUpTest, PagesShowTheirPointsAndTheButtonsThatLeadOn) {
    EXPECT_FALSE(popUp->fadeImage->IsEnabled()) << "closed at start";
    popUp->OpenPopUp(Settings("One", 1), {});
    EXPECT_EQ(popUp->title->text, "One");
    // The escaped bytes are the bullet sign in UTF-8. A line break follows the point even when it
    // is the only one.
    EXPECT_EQ(popUp->bulletPoints->text, "\xE2\x80\xA2 One point 1\n");
    EXPECT_EQ(Buttons(), "continue");
    EXPECT_TRUE(popUp->fadeImage->IsEnabled());
    popUp->ClosePopUp();

    popUp->OpenPopUp(Settings("Three", 3), {});
    // The first page has no way back, and the last offers continue in place of next.
    const std::string expected[] = {"next ", "previous next ", "previous continue"};
    for (int page = 0; page < 3; ++page) {
        EXPECT_EQ(popUp->currentPage, page);
        EXPECT_EQ(Buttons(), expected[page]) << page;
        // Also called on the last page, where it must change nothing.
        popUp->NextPage();
    }
    EXPECT_EQ(popUp->currentPage, 2) << "no page past the last";
    // Three steps back from page 2 give 1, 0 and 0: the last call must stop at the first page.
    popUp->PreviousPage();
    popUp->PreviousPage();
    popUp->PreviousPage();
    EXPECT_EQ(popUp->currentPage, 0);
    EXPECT_EQ(popUp->bulletPoints->text, "\xE2\x80\xA2 Three point 1\n");
}

TEST_F(TutorialPopUpTest, APageWithoutAPictureKeepsThePictureBefore) {
    TutorialPopUpSettings* settings = Settings("Pictures", 2);
    Engine::Texture texture(Engine::PixelImage(4, 4, Engine::Color::White()));
    Engine::Sprite* sprite = Engine::Sprite::Create(&texture, {}, {0.5f, 0.5f}, 100.0f);
    settings->pages[0].image = sprite;
    popUp->OpenPopUp(settings, {});
    EXPECT_EQ(popUp->mainImage->sprite.Get(), sprite);
    // The second page has no image, so the sprite of the first must still be in place.
    popUp->NextPage();
    EXPECT_EQ(popUp->mainImage->sprite.Get(), sprite);
}

// Neither call opens anything, and both callbacks run inside OpenPopUp, before any frame is
// stepped. Whoever waits on a callback is therefore not left hanging by missing settings.
TEST_F(TutorialPopUpTest, WhatCannotBeShownGoesOnAtOnce) {
    popUp->OpenPopUp(nullptr, Note("none"));
    popUp->OpenPopUp(Settings("Empty", 0), Note("empty"));
    EXPECT_EQ(log, (Log{"none", "empty"}));
    EXPECT_FALSE(popUp->IsOpen());
    // Two calls were made but only one of them writes this line.
    EXPECT_EQ(console.Count("Tutorial object was null invoking close action and stopping"), 1u);
}

// The second popup is asked for while the first is on its second page, so it must neither replace
// the first nor turn its page back. Closing the first runs its callback and brings up the second
// in the same call; the third close finds nothing open and must run nothing.
TEST_F(TutorialPopUpTest, EachCallbackRunsOnceAndNoneIsLostWhenPopUpsComeTogether) {
    TutorialPopUpSettings* first = Settings("First", 2);
    TutorialPopUpSettings* second = Settings("Second", 1);
    popUp->OpenPopUp(first, Note("first"));
    popUp->NextPage();
    popUp->OpenPopUp(second, Note("second"));
    EXPECT_EQ(popUp->settings.Get(), first) << "a different one waits its turn";
    EXPECT_EQ(popUp->currentPage, 1);
    popUp->ClosePopUp();
    EXPECT_EQ(log, (Log{"first"}));
    EXPECT_EQ(popUp->settings.Get(), second);
    EXPECT_TRUE(popUp->fadeImage->IsEnabled()) << "the next one keeps the grey";
    popUp->ClosePopUp();
    popUp->ClosePopUp();
    EXPECT_EQ(log, (Log{"first", "second"})) << "a second press runs nothing again";
    EXPECT_FALSE(popUp->fadeImage->IsEnabled());
}

// The same settings object is what makes it the same popup: it starts over and does not join the
// queue. Both callbacks note the same word, so the log shows that one of them ran, not which.
TEST_F(TutorialPopUpTest, AskingAgainForTheOneShowingReplacesIt) {
    TutorialPopUpSettings* lesson = Settings("Lesson", 2);
    popUp->OpenPopUp(lesson, Note("once"));
    popUp->NextPage();
    popUp->OpenPopUp(lesson, Note("once"));
    EXPECT_EQ(popUp->currentPage, 0) << "shown again from its first page";
    EXPECT_EQ(popUp->WaitingCount(), 0u);
    popUp->ClosePopUp();
    EXPECT_EQ(log, (Log{"once"}));
    EXPECT_FALSE(popUp->IsOpen());
}

TEST_F(TutorialPopUpTest, APopUpOpenedByTheCallbackStaysUp) {
    TutorialPopUpSettings* ending = Settings("Ending", 1);
    // The new popup is opened from inside ClosePopUp, while the old one is still being closed.
    popUp->OpenPopUp(Settings("Lesson", 1), [&] { popUp->OpenPopUp(ending, Note("ending")); });
    popUp->ClosePopUp();
    // Thirty frames are half a second at the default step, time for the closing animation to end
    // and hide the node if it were going to.
    tw.Step(30);
    EXPECT_TRUE(popUp->IsOpen());
    EXPECT_EQ(popUp->settings.Get(), ending);
    EXPECT_TRUE(popUp->fadeImage->IsEnabled());
    EXPECT_TRUE(popUp->anim->GetNode().IsActiveSelf()) << "the close that followed did not hide it";
    popUp->ClosePopUp();
    tw.Step(30);
    // The lesson's own callback notes nothing, so only the ending's word is here.
    EXPECT_EQ(log, (Log{"ending"}));
    EXPECT_FALSE(popUp->anim->GetNode().IsActiveSelf());
}

TEST_F(TutorialPopUpTest, UnwatchedItClosesByItself) {
    Engine::UnattendedRun::Mark(tw.World());
    popUp->OpenPopUp(Settings("First", 3), Note("first"));
    popUp->OpenPopUp(Settings("Second", 1), Note("second"));
    // One wait for each popup plus a little slack. The first has three pages, so a wait for each
    // page would overrun this time and fail the test.
    tw.StepSeconds(TutorialPopUp::UNATTENDED_SECONDS * 2.0 + 0.2);
    EXPECT_EQ(log, (Log{"first", "second"}));
}

// Every popup of the game, each page with its own picture, drawn for a person to look at.
TEST(TutorialPopUpPicture, EveryPopUpOfTheGame) {
    Testing::TestWorld tw;
    Testing::ConsoleCapture console;
    // Without the software renderer the checks on the popups still run; only the pictures are left
    // out.
    const bool draw = Engine::RenderSystem::Of(tw.World()).UseSoftwareRenderer(1080, 1920);
    // Drawing stays off because several hundred frames are stepped here and one per page is kept.
    if (draw) Engine::RenderSystem::Of(tw.World()).SetDrawEveryFrame(false);
    tw.World().Instantiate(TutorialTemplates::kPopUpCanvas);
    tw.Step();
    const auto all = Engine::Assets::LoadAll<TutorialPopUpSettings>("Tutorial/PopUps");
    // Without a lower bound, a folder that loads nothing would let the loop below pass without
    // checking a single popup.
    EXPECT_GE(all.size(), 21u);
    for (TutorialPopUpSettings* settings : all) {
        SCOPED_TRACE(settings->GetName());
        // A popup without pages would not open, so the test stops here.
        ASSERT_FALSE(settings->pages.empty());
        EXPECT_FALSE(settings->title.empty());
        TutorialPopUp::instance->OpenPopUp(settings, {});
        for (std::size_t page = 0; page < settings->pages.size(); ++page) {
            EXPECT_TRUE(settings->pages[page].image) << "page " << page << " has its own picture";
            EXPECT_FALSE(settings->pages[page].bulletPoints.empty());
            // OpenPopUp already shows page 0, so turning starts with the second.
            if (page > 0) TutorialPopUp::instance->NextPage();
            // About 24 frames, so that the popup has settled before its picture is taken.
            tw.StepSeconds(0.4);
            if (draw) {
                // Only the frame kept is drawn.
                Engine::RenderSystem::Of(tw.World()).SetDrawEveryFrame(true);
                tw.Step();
                Engine::RenderSystem::Of(tw.World()).SetDrawEveryFrame(false);
            }
            if (draw)
                EXPECT_TRUE(Testing::SavePicture(tw.World(), "ui-pictures",
                                                 "tutorial_" + settings->GetName() + "_" + std::to_string(page + 1) + ".png"));
        }
        // Closed so that the next popup opens at once and does not wait behind this one.
        TutorialPopUp::instance->ClosePopUp();
    }
    // Relies on the order of ConsoleEntry: Warning and the kinds after it fail the test, each line
    // as its own failure.
    for (const auto& [kind, line] : console.lines)
        if (kind >= Engine::ConsoleEntry::Warning) ADD_FAILURE() << line;
    // Sprites are made over textures, so they are unloaded first.
    Engine::Sprite::UnloadAll();
    Engine::Texture::UnloadAll();
}

}  // namespace
