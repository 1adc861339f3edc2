// The rate prompt as an object template: a canvas of its own (the prompt outlives the lab), a shade,
// and a panel that scales up from nothing with its three answers. Each lab makes it when there is
// none yet.
#include <string>

#include "base/scenes/LabSceneParts.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "gameui/GameUiKit.h"
#include "gameui/GameUiTemplates.h"
#include "gameui/RateTheGamePopup.h"
#include "gameui/Theme.h"

namespace Vornel::UI {

namespace {

using Engine::Node;
using Engine::RectTransform;
using Engine::TextAlignment;
using Kit = GameUiKit;

constexpr const char* kRateGamePopup = "RateGamePopup";
constexpr const char* kStarArt = "UI/Art/IconStar";
constexpr glm::vec2 kCentre{0.5f, 0.5f};
// Over the lab's popups, under the scene transition.
constexpr int kSortingOrder = GameUiTemplates::kCanvasSortingOrder + 5;

void BuildRateGamePopup(Node& root) {
    RectTransform::Of(root);
    auto* canvas = root.AddComponent<Engine::Canvas>();
    canvas->referenceResolution = Theme::kReferenceResolution;
    canvas->sortingOrder = kSortingOrder;
    Engine::Image* shade = Kit::Scrim(root, "Shade", Theme::kPopupBlock, true);

    constexpr glm::vec2 kSize{Theme::kPopupWidth, 960.0f};
    Kit::Panel panel = Kit::MakePanel(root, "Panel", kSize, {0.0f, -40.0f});
    Node& body = panel.body->GetNode();
    Kit::Badge(panel.root->GetNode(), "Badge", kStarArt, Theme::kGrant, {0.0f, kSize.y * 0.5f}, 184.0f);
    Engine::Text* title = Kit::Label(body, "Title", "Enjoying the lab?", TextStyle::Title, Theme::kInk);
    title->GetRectTransform().Set({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -128.0f}, {-96.0f, 80.0f});
    title->wrap = false;
    Engine::Text* about = Kit::Label(body, "About",
                                     "If your cells have kept you company, a rating helps other scientists find Vornel. "
                                     "It takes a moment.",
                                     TextStyle::Body, Theme::kMutedText);
    about->GetRectTransform().Set({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -232.0f}, {-128.0f, 190.0f});
    about->lineSpacing = 1.15f;

    RectTransform& column = Kit::Rect(body, "Answers", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 48.0f},
                                      {720.0f, 3.0f * Theme::kButtonHeight + 2.0f * Theme::kGap});
    auto* layout = column.GetNode().AddComponent<Engine::VerticalLayoutGroup>();
    layout->spacing = Theme::kGap;
    layout->childAlignment = Engine::ChildAlignment::UpperCenter;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    const glm::vec2 size{720.0f, Theme::kButtonHeight};
    Engine::Button* rate = Kit::MakeButton(column.GetNode(), "Rate", "RATE VORNEL", ButtonStyle::Primary, size);
    Engine::Button* later = Kit::MakeButton(column.GetNode(), "Later", "MAYBE LATER", ButtonStyle::Secondary, size);
    Engine::Button* never = Kit::MakeButton(column.GetNode(), "Never", "NO, THANKS", ButtonStyle::Secondary, size);

    auto* scale = panel.root->GetNode().AddComponent<Qev::Movement::SimpleScaleTo>();
    root.AddComponentWith<Util::RateTheGamePopup>([&](Util::RateTheGamePopup& p) {
        p.scaleTo = scale;
        p.rateGameButton = rate;
        p.remindMeLaterButton = later;
        p.neverRateGameAgainGameButton = never;
        p.blocker = &shade->GetNode();
    });
}

void AddRateGamePopup(const LabSceneParts::Context& context) {
    // One for the whole run: a later lab keeps the first.
    if (Util::RateTheGamePopup::Exist()) return;
    context.world.Instantiate(kRateGamePopup);
}

const Engine::TemplateRegistrar registerRatePopup(kRateGamePopup, BuildRateGamePopup);
// After the UI canvas; before the tutorial, which lets it come once the main tutorial is over.
const LabScenePart ratePopupPart(130, "RateGamePopup", AddRateGamePopup);

}  // namespace

}  // namespace Vornel::UI
