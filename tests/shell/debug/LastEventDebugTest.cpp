/*
 * Checks that a tap on a button puts the name of that button's node on a debug label. The tap goes
 * through the world's real input path to the custom input module, and the label is updated during
 * the step after it.
 */
#include "shell/debug/LastEventDebug.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/debug/StandaloneInputModuleCustom.h"
#include "support/TestWorld.h"

namespace {

TEST(LastEventDebugTest, NamesWhatTheLeftButtonLastPressed) {
    Testing::TestWorld tw;
    tw.UseInput();
    Engine::Node* canvas = tw.World().CreateNode("Canvas");
    Engine::RectTransform::Of(*canvas);
    canvas->AddComponent<Engine::Canvas>();
    Engine::Node* target = canvas->AddChild("FeedButton");
    Engine::RectTransform::Of(*target).Stretch();
    target->AddComponent<Engine::Image>();
    target->AddComponent<Engine::Button>();
    Engine::Node* panel = canvas->AddChild("Debug");
    Engine::RectTransform::Of(*panel);
    panel->AddComponent<StandaloneInputModuleCustom>();
    auto* label = panel->AddComponent<Engine::Text>();
    // Keeps the label from catching the press itself, which would hide the button behind it.
    label->raycastTarget = false;
    panel->AddComponentWith<LastEventDebug>([&](LastEventDebug& d) { d.text = label; });
    tw.Step();
    EXPECT_EQ(label->GetText(), "") << "nothing pressed yet";
    // The button is stretched over the whole canvas, so the exact point does not matter as long as
    // it lies inside.
    tw.Tap({200.0f, 300.0f});
    tw.Step();
    EXPECT_EQ(label->GetText(), "FeedButton");
}

}  // namespace
