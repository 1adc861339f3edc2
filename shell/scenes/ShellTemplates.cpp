/*
 * Builds the shell's interface pieces as node trees: canvases, a full-screen transition cover, a
 * drifting backdrop, round buttons and placed labels. The builders stack: both captioned buttons
 * start from IconButton and hang a PlacedLabel under its disc, and the shapes themselves come from
 * the kit. No state is kept between calls, so each call adds new nodes, and the returned pointer
 * or reference is the caller's handle for further changes. The registrar at the end ties the
 * transition's builder to its template name, so scene code can instantiate it by that name alone.
 */
#include "shell/scenes/ShellTemplates.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "gameui/Theme.h"
#include "presentation/movement/SimpleConstantHover.h"

namespace Vornel::Shell {

namespace {
using Engine::Node;
using Engine::RectTransform;
using Kit = UI::GameUiKit;
namespace Theme = UI::Theme;

// Used as anchor and as pivot. With both set to it, a position is the offset from the parent's
// centre to the child's centre.
constexpr glm::vec2 kCentre{0.5f, 0.5f};
}  // namespace

// A canvas that the transition must be able to hide needs a sortingOrder below
// kTransitionSortingOrder (100); the splash passes 0.
Node& ShellTemplates::MakeCanvas(Engine::World& world, const std::string& name, int sortingOrder) {
    Node* node = world.CreateNode(name);
    RectTransform::Of(*node);
    auto* canvas = node->AddComponent<Engine::Canvas>();
    canvas->referenceResolution = Theme::kReferenceResolution;
    canvas->sortingOrder = sortingOrder;
    return *node;
}

void ShellTemplates::BuildSceneTransition(Node& root) {
    RectTransform::Of(root);
    auto* canvas = root.AddComponent<Engine::Canvas>();
    canvas->referenceResolution = Theme::kReferenceResolution;
    canvas->sortingOrder = kTransitionSortingOrder;
    auto* animator = root.AddComponent<Engine::Animator>();
    // Unscaled time keeps the cover moving while game time is slowed or stopped.
    animator->updateMode = Engine::AnimatorUpdateMode::UnscaledTime;
    animator->SetController(Engine::Assets::Load<Engine::AnimatorController>(Anim::kSceneTransition));

    // The cover swallows every press while it is up.
    Engine::Image* cover = Kit::Scrim(root, "Cover", Theme::kPrimary, true);
    // Glow, mark and caption are children of the cover, so this one group fades them all together,
    // starting from fully transparent.
    cover->GetNode().AddComponent<Engine::CanvasGroup>()->alpha = 0.0f;
    Node& coverNode = cover->GetNode();
    Engine::Image* glow = Kit::Icon(coverNode, "Glow", Art::kCell, {0.0f, 60.0f}, 720.0f);
    glow->color = Theme::WithAlpha(Theme::kPanel, 0.18f);
    RectTransform& mark = Kit::Rect(coverNode, "Mark", kCentre, kCentre, kCentre, {0.0f, 60.0f}, {280.0f, 280.0f});
    Kit::Icon(mark.GetNode(), "Logo", Art::kGameMark, {0.0f, 0.0f}, 280.0f);
    // The node names "Cover" and "Caption" form the path kSceneTransitionCaption, so renaming
    // either one breaks the lookup that hands this text to the loader.
    Engine::Text* caption = PlacedLabel(coverNode, "Caption", "Loading...", UI::TextStyle::Heading, Theme::kPanel,
                                        kCentre, {0.0f, -170.0f}, {900.0f, 80.0f}, true);
    caption->wrap = false;
    // Only the cover is switched off. The root that carries the animator stays active.
    coverNode.SetActive(false);
}

void ShellTemplates::Backdrop(Node& parent) {
    Kit::Scrim(parent, "Wall", Theme::kLabWall, false);
    Engine::Image* floor = Kit::Scrim(parent, "Floor", Theme::kLabFloor, false);
    // The anchors span the full width and the lowest 36 percent of the parent, with no extra size,
    // so the floor scales with the screen: 720 units on a parent 2000 high.
    floor->GetRectTransform().Set({0.0f, 0.0f}, {1.0f, 0.36f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    struct Drift {
        glm::vec2 position;
        float size;
        float time;
    };
    // Soft cells at the edges, each bobbing at its own pace.
    const Drift cells[] = {{{-420, 760}, 220, 3.4f}, {{380, 620}, 160, 2.7f}, {{-360, -240}, 130, 3.1f},
                           {{420, -520}, 260, 3.8f}, {{-300, -760}, 180, 2.9f}, {{300, 860}, 110, 2.4f}};
    int i = 0;
    for (const Drift& cell : cells) {
        Engine::Image* image = Kit::Icon(parent, "Cell" + std::to_string(i++), Art::kCell, cell.position, cell.size);
        image->color = Theme::WithAlpha(Theme::kPanel, 0.7f);
        image->GetNode().AddComponentWith<Qev::Movement::SimpleConstantHover>([&](Qev::Movement::SimpleConstantHover& h) {
            h.hoverDistance = 18.0f;
            h.hoverTime = cell.time;
        });
    }
}

Engine::Button* ShellTemplates::IconButton(Node& parent, const std::string& name, const std::string& art, Engine::Color disc,
                                           glm::vec2 position, float diameter) {
    // The position counts from the parent's centre, not from a corner or an edge.
    RectTransform& rect = Kit::Rect(parent, name, kCentre, kCentre, kCentre, position, {diameter, diameter});
    auto* face = rect.GetNode().AddComponent<Engine::Image>();
    face->sprite = Kit::Art(Theme::Art::kCircle);
    face->preserveAspect = true;
    auto* button = rect.GetNode().AddComponent<Engine::Button>();
    button->targetGraphic = face;
    // Pressing darkens the disc by a fifth, so a channel of 0.5 becomes 0.4. Alpha is kept, so the
    // disc turns no more transparent.
    const Engine::Color pressed{disc.r * 0.8f, disc.g * 0.8f, disc.b * 0.8f, disc.a};
    Kit::Tint(*button, disc, pressed);
    Kit::Icon(rect.GetNode(), "Icon", art, {0.0f, 0.0f}, diameter * 0.6f);
    return button;
}

Engine::Button* ShellTemplates::CaptionedIconButton(Node& parent, const std::string& name, const std::string& art,
                                                    const std::string& caption, Engine::Color disc, glm::vec2 position) {
    // The caption is anchored to the disc's bottom edge with its centre 30 below; at 44 high it
    // covers 8 to 52 units under the disc.
    Engine::Button* button = IconButton(parent, name, art, disc, position, 136.0f);
    Engine::Text* label = PlacedLabel(button->GetNode(), "Caption", caption, UI::TextStyle::Caption, Theme::kInk,
                                      {0.5f, 0.0f}, {0.0f, -30.0f}, {196.0f, 44.0f}, true);
    label->wrap = false;
    // A bar of five keeps each caption to its own button: the long ones shrink a little.
    label->bestFit = true;
    label->minSize = 20;
    label->maxSize = Theme::kCaptionSize;
    return button;
}

Engine::Button* ShellTemplates::SlotIconButton(Node& parent, const std::string& name, const std::string& art,
                                               const std::string& caption, Engine::Color disc, float slotWidth) {
    // The disc leaves 28 units of the slot free: a slot of 150 gives 122, and from 164 up it stays
    // at 136. In very narrow slots the tap minimum wins, and the disc may then fill or exceed the
    // slot. The clamp needs kMinTapHeight to be no more than 136.
    const float diameter = std::clamp(slotWidth - 28.0f, Theme::kMinTapHeight, 136.0f);
    // The disc sits high in the slot, so two caption lines fit under it.
    Engine::Button* button = IconButton(parent, name, art, disc, {0.0f, 0.0f}, diameter);
    // Captions may reach a little into the gaps between discs, so a long one goes between short
    // ones, not at an end of the bar.
    const float width = slotWidth + 20.0f;
    // A narrow slot puts each word of a two-word caption on its own line; one long word shrinks
    // to fit, the rest keep one size.
    std::string text = caption;
    // Only the first space becomes a line break, so three words give one word above two.
    const std::size_t space = text.find(' ');
    if (slotWidth < 200.0f && space != std::string::npos) text[space] = '\n';
    Engine::Text* label = PlacedLabel(button->GetNode(), "Caption", text, UI::TextStyle::Caption, Theme::kInk, {0.5f, 0.0f},
                                      {0.0f, -36.0f}, {width, 60.0f}, true);
    // With wrapping off, the break put in above is the only one.
    label->wrap = false;
    label->bestFit = true;
    label->minSize = Theme::kCaptionSize - 10;
    label->maxSize = slotWidth < 200.0f ? Theme::kCaptionSize - 6 : Theme::kCaptionSize;
    label->lineSpacing = 0.9f;
    label->alignment = Engine::TextAlignment::UpperCenter;
    return button;
}

Engine::Text* ShellTemplates::PlacedLabel(Node& parent, const std::string& name, const std::string& text, UI::TextStyle style,
                                          Engine::Color color, glm::vec2 anchor, glm::vec2 position, glm::vec2 size, bool bold) {
    Engine::Text* label = Kit::Label(parent, name, text, style, color);
    // Equal minimum and maximum anchors pin the label to one point, so size is its real size and
    // does not stretch with the parent.
    label->GetRectTransform().Set(anchor, anchor, kCentre, position, size);
    if (bold) label->fontStyle = Engine::FontStyle::Bold;
    return label;
}

namespace {
const Engine::TemplateRegistrar registerTransition(ShellTemplates::kSceneTransition, ShellTemplates::BuildSceneTransition);
}  // namespace

}  // namespace Vornel::Shell
