// The staff picker as an object template, on the menus' shared frame: a row per member who can
// take the work on, or a note that nobody can; and, in the lab, the head rigs its portraits are
// drawn with.
#include <string>

#include "base/scenes/LabSceneParts.h"
#include "engine/core/World.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "gameui/GameUiKit.h"
#include "gameui/GameUiTemplates.h"
#include "gameui/Theme.h"
#include "gameui/menus/ClosedAtStart.h"
#include "gameui/menus/MenuTemplates.h"
#include "staff/character/StaffMemberHeadRender.h"
#include "staff/ui/StaffMemberSelection.h"
#include "staff/ui/StaffSelectUI.h"

namespace Vornel::UI {

namespace {

using Engine::Node;
using Engine::RectTransform;
using Engine::TextAlignment;
using Kit = GameUiKit;

constexpr glm::vec2 kCentre{0.5f, 0.5f};

// Builds one row of the picker and appends it to the picker's selections, so the order of the
// calls is the order of the rows. Parts on the left are anchored to the row's left edge and the
// chevron to its right edge; vertical offsets are measured from the middle.
void BuildStaffRow(Node& node, StaffSelectUI& picker) {
    RectTransform::Of(node).Set(kCentre, kCentre, kCentre, {0.0f, 0.0f}, {920.0f, 176.0f});
    Engine::Button* button = MenuTemplates::CardButton(node);
    constexpr float kPortrait = 136.0f;
    // The pivot is the picture's centre, so half its width, 68, is added to the padding to make
    // its left edge start exactly at the padding.
    RectTransform& portrait =
        Kit::Rect(node, "Portrait", {0.0f, 0.5f}, {0.0f, 0.5f}, kCentre, {Theme::kPadding + kPortrait * 0.5f, 0.0f},
                  {kPortrait, kPortrait});
    auto* picture = portrait.GetNode().AddComponent<Engine::RawImage>();
    // The picture is left out of pointer hits so that a press on it counts for the row's button.
    picture->raycastTarget = false;
    // The square picture looks round through the ring's card-coloured corners.
    Engine::Image* ring = Kit::Icon(portrait.GetNode(), "Ring", "UI/Art/PortraitRing", {0.0f, 0.0f}, kPortrait);
    ring->color = Theme::kPanelAlt;
    // The text column starts one gap past the portrait's right edge, and the name and experience
    // lines both build on this value.
    const float textLeft = Theme::kPadding + kPortrait + Theme::kGap;
    Engine::Text* forename = Kit::Label(node, "Forename", "", TextStyle::Heading, Theme::kInk, TextAlignment::MiddleLeft);
    // Centred 24 above the middle and 60 high, the name spans -6 to 54; the caption below, centred
    // at -32 and 40 high, spans -52 to -12, which leaves 6 between them.
    forename->GetRectTransform().Set({0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {textLeft, 24.0f}, {520.0f, 60.0f});
    forename->wrap = false;
    Engine::Text* caption = Kit::Label(node, "ExperienceCaption", "Experience", TextStyle::Caption, Theme::kMutedText,
                                       TextAlignment::MiddleLeft);
    caption->GetRectTransform().Set({0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {textLeft, -32.0f}, {170.0f, 40.0f});
    Engine::Text* experience = Kit::Label(node, "Experience", "", TextStyle::Label, Theme::kReputation,
                                          TextAlignment::MiddleLeft);
    experience->fontStyle = Engine::FontStyle::Bold;
    experience->GetRectTransform().Set({0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {textLeft + 160.0f, -32.0f},
                                       {120.0f, 40.0f});
    Engine::Image* chevron = Kit::Icon(node, "Choose", "UI/Art/IconChevronRight", {0.0f, 0.0f}, 64.0f);
    chevron->color = Theme::kPrimary;
    // Icon places the chevron at the row's centre, so it is anchored again here. Its centre lies
    // 72 in from the right edge, leaving 40 beside its 64-wide picture.
    chevron->GetRectTransform().Set({1.0f, 0.5f}, {1.0f, 0.5f}, kCentre, {-72.0f, 0.0f}, {64.0f, 64.0f});
    // The texts start empty; the row component is given them, the picture and the button so that
    // it can fill them in for a member.
    auto* row = node.AddComponentWith<Staff::StaffMemberSelection>([&](Staff::StaffMemberSelection& r) {
        r.forenameText = forename;
        r.experienceText = experience;
        r.picture = picture;
        r.selectButton = button;
    });
    picker.staffMemberSelections.emplace_back(row);
}

// Builds the picker on its first frame page, with the list and the nobody-free note laid over the
// same area. The picker component is added before the rows because each row registers itself with
// it.
void BuildStaffSelectUI(Node& root) {
    MenuTemplates::Frame frame = MenuTemplates::BuildFrame(root, {"Who will do it?", {}, {984.0f, 1540.0f}, {0.0f, -40.0f}});
    auto* picker = root.AddComponent<StaffSelectUI>();
    MenuTemplates::Wire(*picker, frame);
    Node& page = *frame.pages[0];
    // The returned value is passed to both Fill calls below, so the list and the note keep the
    // same distance from the intro text.
    const float intro = MenuTemplates::PageIntro(page, "They will work at the differentiation station until the cells are ready.");
    RectTransform& list = Kit::Fill(page, "List", 0.0f, 0.0f, 0.0f, intro);
    auto* layout = list.GetNode().AddComponent<Engine::VerticalLayoutGroup>();
    layout->spacing = 20.0f;
    layout->childAlignment = Engine::ChildAlignment::UpperCenter;
    // With forced expansion off, the layout does not stretch the rows to fill the list. At 176
    // high with a spacing of 20, each row starts 196 below the one before.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    for (int i = 0; i < MenuTemplates::kStaffRows; ++i) BuildStaffRow(*list.GetNode().AddChild("Row" + std::to_string(i + 1)), *picker);

    RectTransform& none = Kit::Fill(page, "NobodyFree", 0.0f, 0.0f, 0.0f, intro);
    // The note is stacked around the middle: the disc spans 40 to 280, the message -105 to 25 and
    // the hint -195 to -105, so none of them overlap.
    Engine::Image* disc = Kit::Icon(none.GetNode(), "Disc", Theme::Art::kCircle, {0.0f, 160.0f}, 240.0f);
    disc->color = Theme::kPanelAlt;
    Kit::Icon(disc->GetNode(), "Person", "UI/Art/IconPerson", {0.0f, 0.0f}, 150.0f);
    Engine::Text* line = Kit::Label(none.GetNode(), "Message", "Nobody is free to take this on right now.",
                                    TextStyle::Heading, Theme::kInk);
    line->GetRectTransform().Set(kCentre, kCentre, kCentre, {0.0f, -40.0f}, {820.0f, 130.0f});
    Engine::Text* hint = Kit::Label(none.GetNode(), "Hint", "Staff who are on a course or sent home can't be picked.",
                                    TextStyle::Label, Theme::kMutedText);
    hint->GetRectTransform().Set(kCentre, kCentre, kCentre, {0.0f, -150.0f}, {820.0f, 90.0f});
    picker->noStaffMembersObject = &none.GetNode();
    // Hidden from the start, since it shares its area with the rows; the picker holds the node and
    // can switch it on.
    none.GetNode().SetActive(false);
    root.AddComponent<ClosedAtStart>();
}

// The portrait rigs stand in a row well away from the lab.
constexpr float kHeadRigX = -1000.0f;
// Rigs step further out along negative x: the first stands at -1000, the second at -1010 and the
// third at -1020, so no two share a place.
constexpr float kHeadRigSpacing = 10.0f;

// Creates the head rigs in the lab world and hands them to the picker that is already in the menu
// layer. It works on that placed picker, not on the template, because the rigs are objects of this
// world.
void AddStaffPickerPortraits(const LabSceneParts::Context& context) {
    Engine::World& world = context.world;
    Engine::Node* menus = world.Find(std::string(GameUiTemplates::kGameUiCanvas) + "/" + GameUiTemplates::kMenuLayer);
    Engine::Node* staffPicker = menus != nullptr ? menus->FindChild(MenuTemplates::kStaffSelectUI) : nullptr;
    auto* picker = staffPicker != nullptr ? staffPicker->GetComponent<StaffSelectUI>() : nullptr;
    // Without a picker there is nothing to draw portraits for, so no rigs are made. This is also
    // why the step has to run after the menus are in place.
    if (picker == nullptr) return;
    Engine::Node* rigs = world.CreateNode("StaffHeadRenders");
    // Uses the same kStaffRows count as the list, so there is a rig for each row; changing that
    // constant changes both together.
    for (int i = 0; i < MenuTemplates::kStaffRows; ++i) {
        Engine::Node* rig = world.Instantiate(Staff::StaffMemberHeadRender::TEMPLATE_NAME, rigs);
        if (rig == nullptr) continue;
        rig->GetTransform().SetPosition({kHeadRigX - kHeadRigSpacing * static_cast<float>(i), 0.0f, 0.0f});
        picker->headRenderers.emplace_back(rig->GetComponent<Staff::StaffMemberHeadRender>());
    }
}

// Constructing this constant ties the picker's name to its builder, and AddStaffPickerPortraits
// looks for a menu node under that same name.
const Engine::TemplateRegistrar registerStaffPicker(MenuTemplates::kStaffSelectUI, BuildStaffSelectUI);
// Right after the menus are put in the UI canvas.
const LabScenePart staffPickerPortraitsPart(111, "StaffPickerPortraits", AddStaffPickerPortraits);

}  // namespace

}  // namespace Vornel::UI
