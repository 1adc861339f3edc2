/*
 * Builds a small lab world for story tests and gives them helpers to make stories, touch the
 * screen and read back what shows. The constructor sets up rendering, screen and touch; SetUp then
 * adds the canvas, clock, music, staff manager and story manager in that order. Tests call
 * InitStory through the stories pointer and look at the outcome through helpers that ask the
 * manager for its current view each time. The components belong to the world, so the pointers to
 * them last only as long as it does.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/input/Input.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lab/actions/GeneratedAction.h"
#include "lab/clock/DaySimulator.h"
#include "gameui/BGFadeMangager.h"
#include "gameui/GameUiTemplates.h"
#include "progression/story/BaseStoryController.h"
#include "progression/story/StoryManager.h"
#include "progression/story/StoryTemplates.h"
#include "progression/story/TwoStaffStoryBuilder.h"
#include "shell/audio/BackingTrackManager.h"
#include "staff/character/StaffDialogueRenderer.h"
#include "staff/roster/StaffManager.h"
#include "staff/roster/StaffMemberDataAsset.h"
#include "support/ConsoleCapture.h"
#include "support/TestWorld.h"

namespace StoryTesting {

using Vornel::Story::BGType;
using Vornel::Story::StoryData;
using Vornel::Story::StoryManager;
using Vornel::Story::StoryType;

// The lab as far as a story needs it: the UI canvas with its grey fade, the day clock, the music,
// a staff manager that knows the player (Robin Ashdown) and the lab's principal investigator
// (Ingrid Halvorsen), and the story manager with the game's views drawing on the canvas.
class StoryTest : public ::testing::Test {
protected:
    // A phone's screen at the reference size, touched through the event system.
    StoryTest() {
        // The renderer and the screen are given the same size, so layout and touch points share
        // one set of coordinates: x = 540 in Tap is the middle of the 1080 width.
        Engine::RenderSystem::Of(tw.World()).SetRenderer(std::make_unique<Engine::NullRenderer>(glm::ivec2{1080, 1920}));
        Engine::Screen::SetSize(1080, 1920);
        Engine::EventSystem::Install(tw.World());
        tw.UseInput();
    }

    void SetUp() override {
        Engine::World& world = tw.World();
        // The canvas is made before the story manager, whose viewLayerPath names a layer beneath
        // it.
        world.Instantiate(Vornel::UI::GameUiTemplates::kGameUiCanvas);
        clock = world.CreateNode("DaySimulator")->AddComponentWith<Vornel::DaySimulator>([](Vornel::DaySimulator& c) {
            c.doNotDestoryOnLoad = false;
            c.timeBetweenObjectUpdates = 0.0008f;
        });
        Engine::Node* music = world.CreateNode("Music");
        music->AddComponentWith<Vornel::BackingTrackManager>(
            [](Vornel::BackingTrackManager& m) { m.audioMixer = Engine::AudioMixer::Default()->FindGroup("Music"); });
        // Both people are loaded before the staff manager is added, because its set-up function
        // copies these pointers.
        player = Member("STAFF_Player");
        pi = Member("STAFF_PrincipalInvestigator");
        staff = world.CreateNode("StaffManager")->AddComponentWith<Vornel::Staff::StaffManager>([&](auto& s) {
            s.doNotDestoryOnLoad = false;
            s.userStaffCharacter = player;
            s.originalPI = pi;
        });
        closeMenu = Engine::Assets::Load<Vornel::GeneratedAction>("GeneratedActions/GA_CLOSE_MENU");
        stories = world.CreateNode("StoryManager")->AddComponentWith<StoryManager>([&](StoryManager& s) {
            s.doNotDestoryOnLoad = false;
            s.viewLayerPath = std::string(Vornel::UI::GameUiTemplates::kGameUiCanvas) + "/" +
                              Vornel::UI::GameUiTemplates::kMenuLayer;
            Vornel::Story::StoryTemplates::UseTheGameViews(s);
            s.closeMenuAction = closeMenu;
        });
        // Two frames pass before a test body begins, so the new components have been through their
        // first updates.
        tw.Step(2);
    }

    static Vornel::Staff::StaffMemberDataAsset* Member(const std::string& name) {
        return Engine::Assets::Load<Vornel::Staff::StaffMemberDataAsset>(Vornel::Staff::StaffMemberDataAsset::DATA_LOCATION + name);
    }

    static StoryData Story(StoryType type, std::vector<std::string> lines, BGType background = BGType::Lab) {
        // The story names no person. A test that needs one sets the fields on the returned value
        // before passing it to InitStory.
        return StoryData(false, true, false, nullptr, type, background, false, false, std::move(lines));
    }

    Vornel::Story::BaseStoryController* View() const { return stories->builder.Get(); }
    Vornel::Story::TwoStaffStoryBuilder* Dialogue() const {
        // Null both when no view is up and when the view is of another type, so callers must check
        // it.
        return dynamic_cast<Vornel::Story::TwoStaffStoryBuilder*>(stories->builder.Get());
    }
    // The texts of the dialogue's bubbles that are showing, in order.
    std::vector<std::string> ShownLines() const {
        // The list is empty for other views as well as for a dialogue that shows nothing yet. A
        // match with an expected line therefore also proves that a dialogue is on screen. Bubbles
        // that exist but are switched off are passed over.
        std::vector<std::string> lines;
        if (auto* dialogue = Dialogue())
            for (auto& bubble : dialogue->bubbleList)
                if (bubble && bubble->IsActiveSelf())
                    lines.push_back(bubble->Find(Vornel::Story::TwoStaffStoryBuilder::BUBBLE_TEXT_PATH)
                                        ->GetComponent<Engine::Text>()
                                        ->text);
        return lines;
    }
    bool IsGrey() const {
        // Any alpha above zero counts, even in the middle of a fade, so tests let time pass before
        // they ask.
        return Vornel::UI::BGFadeMangager::Exist() && Vornel::UI::BGFadeMangager::instance->backgroundImage->color.a > 0.0f;
    }
    // A tap anywhere: the views go on at any touch.
    void Tap() { tw.Tap({540.0f, 1200.0f}); }
    // A tap on the middle of an element.
    void TapOn(const Engine::Node& node) {
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (100, 200) and
        // (300, 400) give (200, 300).
        const auto corners = Engine::RectTransform::Of(const_cast<Engine::Node&>(node)).GetWorldCorners();
        tw.Tap(Engine::Input::ToWindowPoint((glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f));
    }
    // Steps until no story plays, at most the seconds given.
    void StepUntilNoStory(double seconds = 3.0) {
        // Returns at once if nothing plays, and gives up quietly at the limit, so a test that
        // depends on the story being over has to check that itself.
        for (double t = 0.0; stories->IsStoryBeingPlayed() && t < seconds; t += tw.FrameDelta()) tw.Step();
    }
    float Now() const { return clock->CurrentDayTime(); }

    Testing::ConsoleCapture console{};
    Testing::TestWorld tw{};
    Vornel::DaySimulator* clock = nullptr;
    Vornel::Staff::StaffManager* staff = nullptr;
    Vornel::Staff::StaffMemberDataAsset* player = nullptr;
    Vornel::Staff::StaffMemberDataAsset* pi = nullptr;
    Vornel::GeneratedAction* closeMenu = nullptr;
    StoryManager* stories = nullptr;
};

}  // namespace StoryTesting
