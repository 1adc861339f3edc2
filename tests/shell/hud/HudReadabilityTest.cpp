// The HUD's numbers where a player reads them: nothing of the HUD is drawn over a readout, and it
// stands out from what is drawn behind it (a contrast ratio of at least 4.5, as for body text).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameui/Theme.h"
#include "shell/hud/GrantAndRepUI.h"
#include "shell/hud/LabStatsUI.h"
#include "shell/hud/LabUIManager.h"
#include "support/ConsoleCapture.h"
#include "support/LabOpening.h"
#include "support/TestWorld.h"

namespace {

using Engine::Node;
using Vornel::Lab::LabUIManager;

// An axis-aligned rectangle used for both checks. Overlaps is strict, so two boxes that only share
// an edge do not overlap, while Contains counts its edges as inside. A default box is the single
// point at the origin.
struct Box {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    bool Overlaps(const Box& o) const { return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    glm::vec2 Middle() const { return (min + max) * 0.5f; }
};

// Starts from an inside-out box, so the first corner replaces both ends and the rest widen it; a
// rotated rect yields the box that encloses it. A node without a RectTransform yields the default
// box, not the inside-out one.
Box BoxOf(const Node& node) {
    const auto* rect = node.GetComponent<Engine::RectTransform>();
    Box box{glm::vec2(1e9f), glm::vec2(-1e9f)};
    if (rect == nullptr) return {};
    for (const glm::vec3& corner : rect->GetWorldCorners()) {
        box.min = glm::min(box.min, glm::vec2(corner));
        box.max = glm::max(box.max, glm::vec2(corner));
    }
    return box;
}

float AlphaOf(const Engine::Graphic& graphic) {
    float alpha = graphic.color.a;
    for (const Node* n = &graphic.GetNode(); n != nullptr; n = n->Parent())
        if (const auto* group = n->GetComponent<Engine::CanvasGroup>()) alpha *= group->alpha;
    return alpha;
}

// Every graphic of the canvas in the order it is drawn: a node's own, then its children's.
void InDrawOrder(const Node& node, std::vector<const Engine::Graphic*>& out) {
    // An inactive node ends the walk here, so its whole subtree stays out of the list.
    if (!node.IsActiveSelf()) return;
    // The search covers the whole subtree, so the node comparison keeps only this node's own
    // graphics; without it a child's graphic would be listed again for each ancestor, and out of
    // draw order.
    for (const Engine::Graphic* g : node.GetComponentsInChildren<Engine::Graphic>(false))
        if (&g->GetNode() == &node && g->IsEnabled()) out.push_back(g);
    for (std::size_t i = 0; i < node.ChildCount(); ++i) InDrawOrder(*node.GetChild(i), out);
}

// A node counts as within itself.
bool IsWithin(const Node& node, const Node& ancestor) {
    for (const Node* n = &node; n != nullptr; n = n->Parent())
        if (n == &ancestor) return true;
    return false;
}

// Channels are linearised before they are weighted, which puts black at 0 and white at 1. Alpha is
// ignored, so callers pass colours that are already blended or opaque.
double Luminance(Engine::Color c) {
    auto channel = [](float v) { return v <= 0.03928f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// The brighter colour goes on top, so the order of the arguments does not matter. White on black
// gives (1 + 0.05) / (0 + 0.05) = 21, and two equal colours give 1.
double Contrast(Engine::Color a, Engine::Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class HudReadability : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Testing::OpenTheLab(tw));
        ASSERT_TRUE(LabUIManager::Exist());
        hud = &LabUIManager::instance->GetNode();
        LabUIManager::instance->labStatsUI->ViewTextOverviews();
        LabUIManager::instance->grantAndRepUI->ViewTextOverviews();
        // Gives the overviews time to slide in. The draw list taken next is a snapshot, so a node
        // activated later would be missing from it.
        tw.StepSeconds(1.0);
        InDrawOrder(*hud, drawn);
    }

    // What the player sees behind the middle of the text: the HUD drawn before it, over the lab.
    Engine::Color Behind(const Engine::Text& text) const {
        const glm::vec2 middle = BoxOf(text.GetNode()).Middle();
        Engine::Color seen = Vornel::UI::Theme::kLabWall;
        for (const Engine::Graphic* g : drawn) {
            if (g == &text) break;
            // Other texts are passed over: their glyphs fill only part of their box, so their
            // colour is not a backdrop.
            if (dynamic_cast<const Engine::Text*>(g) != nullptr || !BoxOf(g->GetNode()).Contains(middle)) continue;
            const float a = AlphaOf(*g);
            // Blends the graphic over what has been seen so far. A channel at 0.8 under a graphic
            // at 0.4 with alpha 0.25 becomes 0.8 + (0.4 - 0.8) * 0.25 = 0.7.
            seen = {seen.r + (g->color.r - seen.r) * a, seen.g + (g->color.g - seen.g) * a, seen.b + (g->color.b - seen.b) * a, 1.0f};
        }
        return seen;
    }
    // The first graphic of the HUD drawn over the text, none when nothing covers it.
    const Engine::Graphic* Covering(const Engine::Text& text) const {
        const Box box = BoxOf(text.GetNode());
        bool after = false;
        for (const Engine::Graphic* g : drawn) {
            if (g == &text) {
                after = true;
                continue;
            }
            // Only graphics listed after the text can cover it. Nearly transparent ones and the
            // text's own children do not count.
            if (after && AlphaOf(*g) > 0.05f && !IsWithin(g->GetNode(), text.GetNode()) && BoxOf(g->GetNode()).Overlaps(box)) return g;
        }
        return nullptr;
    }

    Testing::ConsoleCapture console{};
    Testing::TestWorld tw{};
    Node* hud = nullptr;
    std::vector<const Engine::Graphic*> drawn{};
};

TEST_F(HudReadability, TheOverviewNumbersAreUncoveredAndStandOutFromWhatIsBehindThem) {
    const Vornel::Lab::LabStatsUI& stats = *LabUIManager::instance->labStatsUI;
    const std::pair<const char*, const Engine::Text*> readouts[] = {
        {"productivity", stats.labProducitivityText.Get()}, {"staff happiness", stats.staffHappinessText.Get()},
        {"cell happiness", stats.cellHappinessText.Get()},  {"medium", stats.feedLevelText.Get()},
        {"reputation", LabUIManager::instance->grantAndRepUI->reputationText.Get()}};
    for (const auto& [name, text] : readouts) {
        SCOPED_TRACE(name);
        ASSERT_NE(text, nullptr);
        // Has to hold before Covering is asked: a text that is not in the draw list never sets its
        // flag there, and the answer would be null whatever lies on top.
        ASSERT_TRUE(text->GetNode().IsActiveInHierarchy());
        EXPECT_FALSE(text->text.empty());
        EXPECT_GT(AlphaOf(*text), 0.99f) << "slid all the way in";
        const Engine::Graphic* cover = Covering(*text);
        EXPECT_EQ(cover, nullptr) << "drawn over by " << (cover ? cover->GetNode().Path() : std::string());
        // The text's colour is compared without its alpha, which the check above has already found
        // to be close to 1.
        EXPECT_GE(Contrast(text->color, Behind(*text)), 4.5);
    }
}

}  // namespace
