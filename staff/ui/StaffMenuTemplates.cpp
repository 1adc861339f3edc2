/*
 * Builds the staff menu and the career message as node trees in code and wires their components
 * together. Small helpers make the repeated parts, from labels and bars to faces, course cards and
 * candidate cards. BuildStaffMenu lays out a members page and a hiring page and hands the widgets
 * to a StaffMenuUI on the root, which is added before the parts that are written into its fields.
 * BuildCareerOverlay is registered as a template when the program starts. Creation order matters,
 * because siblings made later lie over earlier ones.
 */
#include "staff/ui/StaffMenuTemplates.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/variables/FloatVariable.h"
#include "lab/actions/GeneratedAction.h"
#include "gameui/GameUiKit.h"
#include "gameui/Theme.h"
#include "gameui/menus/ClosedAtStart.h"
#include "gameui/menus/MenuTemplates.h"
#include "presentation/widgets/LerpToSlider.h"
#include "presentation/widgets/SlidingNumberText.h"
#include "staff/courses/StaffUpgradeBase.h"
#include "staff/ui/CareerProgressChangeUI.h"
#include "staff/ui/StaffAdvertiseCard.h"
#include "staff/ui/StaffConferenceCard.h"
#include "staff/ui/StaffMemberCardUI.h"
#include "staff/ui/StaffMemberUIButton.h"
#include "staff/ui/StaffMenuUI.h"

namespace Vornel::Staff {

namespace {

using Engine::Node;
using Engine::RectTransform;
using Engine::TextAlignment;
using Kit = UI::GameUiKit;
using UI::ButtonStyle;
using UI::TextStyle;
namespace Theme = UI::Theme;

// Anchors and pivots are fractions of a rectangle with y growing upwards, so kTop is the middle of
// the upper edge and a part hung from it has a negative y: -400 is 400 units below the top.
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr const char* kLock = "Lab/Staff/Art/IconLock";
constexpr const char* kStar = "Lab/Staff/Art/Star";
constexpr const char* kMegaphone = "Lab/Staff/Art/Megaphone";
constexpr const char* kClock = "Quests/Art/Clock";
constexpr const char* kRing = "UI/Art/PortraitRing";
constexpr const char* kSettings = "Lab/Staff/Settings/";

// Adds a sliced image that ignores taps, so a background does not take them from a button. A
// caller that needs the image to stop taps turns raycastTarget back on, as the course list does.
Engine::Image* Sliced(Node& node, const char* art, Engine::Color color) {
    auto* image = node.AddComponent<Engine::Image>();
    image->sprite = Kit::Art(art);
    image->type = Engine::Image::Type::Sliced;
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// Unscaled time keeps the animation going at normal speed when game time is slowed or stopped.
Engine::Animator* Animate(Node& node, const char* controller) {
    auto* animator = node.AddComponent<Engine::Animator>();
    animator->updateMode = Engine::AnimatorUpdateMode::UnscaledTime;
    animator->SetController(Engine::Assets::Load<Engine::AnimatorController>(controller));
    return animator;
}

// Makes a label of a fixed size. The one anchor serves as both minimum and maximum, so size is the
// real width and height and not a margin against the parent. Wrapping is off, so a long text stays
// on its line.
Engine::Text* Placed(Node& parent, const std::string& name, const std::string& text, TextStyle style, Engine::Color color,
                     TextAlignment alignment, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
    Engine::Text* label = Kit::Label(parent, name, text, style, color, alignment);
    label->GetRectTransform().Set(anchor, anchor, pivot, position, size);
    label->wrap = false;
    return label;
}

// A round head portrait: the rig's picture through the ring's corners.
Engine::RawImage* Portrait(Node& parent, const std::string& name, float size, Engine::Color ring) {
    // The ring is a child of the picture, so hiding the picture's node hides the ring too. Both
    // ignore taps, which leaves the press to a button behind them. The texture stays unset here;
    // the component that owns the portrait assigns it from its rig.
    RectTransform& rect = Kit::Rect(parent, name, kCentre, kCentre, kCentre, {0.0f, 0.0f}, {size, size});
    auto* picture = rect.GetNode().AddComponent<Engine::RawImage>();
    picture->raycastTarget = false;
    Engine::Image* frame = Kit::Icon(rect.GetNode(), "Ring", kRing, {0.0f, 0.0f}, size);
    frame->color = ring;
    frame->raycastTarget = false;
    return picture;
}

// A bar with its caption and its number, 1 to 100.
void StatRow(Node& page, const std::string& name, const std::string& caption, const char* icon, Engine::Color color, float y,
             Engine::Ref<Qev::UI::LerpToSlider>& bar, Engine::Ref<Qev::UI::SlidingNumberText>& number) {
    // bar and number are out parameters: the row writes its new components straight into the
    // caller's references, which must therefore exist already.
    RectTransform& row = Kit::Rect(page, name, {0.0f, 1.0f}, {1.0f, 1.0f}, kTop, {0.0f, y}, {0.0f, 96.0f});
    Engine::Image* picture = Kit::Icon(row.GetNode(), "Icon", icon, {0.0f, 0.0f}, 72.0f);
    // The icon is made first and anchored to the left edge afterwards. Its centre at 52 with a
    // width of 72 spans 16 to 88, leaving 16 units before the text at 104.
    picture->GetRectTransform().Set({0.0f, 0.5f}, {0.0f, 0.5f}, kCentre, {52.0f, 0.0f}, {72.0f, 72.0f});
    Placed(row.GetNode(), "Caption", caption, TextStyle::Label, Theme::kMutedText, TextAlignment::MiddleLeft, {0.0f, 0.5f},
           {0.0f, 0.5f}, {104.0f, 22.0f}, {300.0f, 40.0f})
        ->fontStyle = Engine::FontStyle::Bold;
    RectTransform& track = Kit::Rect(row.GetNode(), "Bar", {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {104.0f, -22.0f}, {620.0f, 30.0f});
    Sliced(track.GetNode(), Theme::Art::kPill, Theme::kPanelAlt);
    // The inset of 5 leaves a rim of the track visible: 620 by 30 holds an area of 610 by 20. The
    // fill lives inside that area, so the rim stays whatever the value.
    RectTransform& area = Kit::Fill(track.GetNode(), "FillArea", 5.0f, 5.0f, 5.0f, 5.0f);
    RectTransform& fill = Kit::Fill(area.GetNode(), "Fill");
    Sliced(fill.GetNode(), Theme::Art::kPill, color);
    auto* slider = track.GetNode().AddComponent<Engine::Slider>();
    slider->fillRect = &fill;
    slider->interactable = false;
    bar = track.GetNode().AddComponentWith<Qev::UI::LerpToSlider>([&](Qev::UI::LerpToSlider& l) { l.slider = slider; });
    Engine::Text* value = Placed(row.GetNode(), "Number", "1", TextStyle::Heading, Theme::kInk, TextAlignment::MiddleRight,
                                 {1.0f, 0.5f}, {1.0f, 0.5f}, {-16.0f, 0.0f}, {150.0f, 64.0f});
    value->fontStyle = Engine::FontStyle::Bold;
    number = value->GetNode().AddComponentWith<Qev::UI::SlidingNumberText>([&](Qev::UI::SlidingNumberText& s) {
        s.numberText = value;
        s.isInt = true;
    });
}

// Makes a button 276 wide; the callers place the centres 300 apart, which leaves 24 units between
// neighbours.
Engine::Button* Action(Node& parent, const std::string& name, const std::string& caption, ButtonStyle style, float x) {
    auto* button = Kit::MakeButton(parent, name, caption, style, {276.0f, Theme::kButtonHeight}, {x, 0.0f});
    return button;
}

// Builds one face from back to front: a clear image that takes the tap, the slot circle, the lock
// and the portrait. The portrait is a RawImage, which is what lets SetStaffMember put the rig's
// texture on it. A null rig is accepted and leaves the face without a picture.
StaffMemberUIButton* Face(Node& row, int index, float x, StaffMemberHeadRender* rig) {
    RectTransform& rect = Kit::Rect(row, "Face" + std::to_string(index + 1), kCentre, kCentre, kCentre, {x, 0.0f}, {168.0f, 168.0f});
    auto* hit = rect.GetNode().AddComponent<Engine::Image>();
    // Invisible, yet it is what the tap lands on: the parts above it switch their raycasts off, so
    // the whole 168-unit square answers a press.
    hit->color = Engine::Color::Clear();
    auto* button = rect.GetNode().AddComponent<Engine::Button>();
    button->targetGraphic = hit;
    // The button shows no states itself; ScaleUp and ResetScale make the selected look.
    button->transition = Engine::Selectable::Transition::None;
    Engine::Image* slot = Kit::Icon(rect.GetNode(), "Slot", Theme::Art::kCircle, {0.0f, 0.0f}, 150.0f);
    slot->color = Theme::kPanelAlt;
    slot->raycastTarget = false;
    Engine::Image* lock = Kit::Icon(rect.GetNode(), "Lock", kLock, {0.0f, 0.0f}, 72.0f);
    lock->raycastTarget = false;
    lock->GetNode().SetActive(false);
    Engine::RawImage* face = Portrait(rect.GetNode(), "Face", 150.0f, Theme::kPanel);
    Engine::Animator* animator = Animate(rect.GetNode(), "Lab/Staff/Anim/StaffFace");
    return rect.GetNode().AddComponentWith<StaffMemberUIButton>([&](StaffMemberUIButton& f) {
        f.staffImage = face;
        f.lockedImage = lock;
        f.anim = animator;
        f.button = button;
        f.portrait = rig;
    });
}

// Builds one course card, 224 units high and stretched over the list less kPadding at either side.
// The value texts start empty and are handed to StaffConferenceCard. A null course only changes
// the node's name to Course_None and is passed on to the card.
StaffConferenceCard* CourseCard(Node& list, StaffUpgradeBase* course, float y) {
    RectTransform& rect = Kit::Rect(list, "Course_" + (course ? course->GetName() : std::string("None")), {0.0f, 1.0f}, {1.0f, 1.0f},
                                    kTop, {0.0f, y}, {-2.0f * Theme::kPadding, 224.0f});
    Node& node = rect.GetNode();
    auto* face = node.AddComponent<Engine::Image>();
    face->sprite = Kit::Art(Theme::Art::kButton);
    face->type = Engine::Image::Type::Sliced;
    face->color = Theme::kPanelAlt;
    face->raycastTarget = false;
    Engine::Image* picture = Kit::Icon(node, "Picture", Theme::Art::kIconFlask, {0.0f, 0.0f}, 130.0f);
    picture->GetRectTransform().Set({0.0f, 0.5f}, {0.0f, 0.5f}, kCentre, {Theme::kGap + 65.0f, 0.0f}, {130.0f, 130.0f});
    const float left = Theme::kGap + 130.0f + Theme::kGap;
    Engine::Text* name = Kit::Label(node, "Name", "", TextStyle::Body, Theme::kInk, TextAlignment::MiddleLeft);
    // The anchors span the card, so the width is a difference: on a card of width w the name runs
    // from left to w - kGap.
    name->GetRectTransform().Set({0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}, {left, -16.0f}, {-left - Theme::kGap, 52.0f});
    name->wrap = false;
    name->fontStyle = Engine::FontStyle::Bold;
    // What it improves: a row of "+" for each.
    Engine::Text* ticks[3] = {};
    // This order must match the use of ticks[0] to ticks[2] below, where they go to experience,
    // productivity and reputation.
    const char* captions[3] = {"EXPERIENCE", "PRODUCTIVITY", "REPUTATION"};
    for (int i = 0; i < 3; ++i) {
        // Centres at -96, -134 and -172; with a height of 34 the lines stay 4 units apart.
        const float ty = -96.0f - 38.0f * static_cast<float>(i);
        Placed(node, std::string("Caption") + captions[i], captions[i], TextStyle::Caption, Theme::kMutedText, TextAlignment::MiddleLeft,
               {0.0f, 1.0f}, {0.0f, 0.5f}, {left, ty}, {200.0f, 34.0f});
        ticks[i] = Placed(node, std::string("Ticks") + captions[i], "", TextStyle::Label, Theme::kPrimary, TextAlignment::MiddleLeft,
                          {0.0f, 1.0f}, {0.0f, 0.5f}, {left + 212.0f, ty}, {76.0f, 34.0f});
        ticks[i]->fontStyle = Engine::FontStyle::Bold;
    }
    // The price and the length, each in a group the card hides while it is locked.
    auto group = [&](const char* groupName, const char* art, float gy) {
        // The ticks end at left + 288, so the group begins 2 units after them. The caller gets
        // only the text back and reaches the group as its parent.
        RectTransform& g = Kit::Rect(node, groupName, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {left + 290.0f, gy}, {170.0f, 52.0f});
        Engine::Image* icon = Kit::Icon(g.GetNode(), "Icon", art, {0.0f, 0.0f}, 44.0f);
        icon->GetRectTransform().Set({0.0f, 0.5f}, {0.0f, 0.5f}, kCentre, {22.0f, 0.0f}, {44.0f, 44.0f});
        Engine::Text* text = Placed(g.GetNode(), "Text", "", TextStyle::Label, Theme::kInk, TextAlignment::MiddleLeft, {0.0f, 0.5f},
                                    {0.0f, 0.5f}, {56.0f, 0.0f}, {110.0f, 44.0f});
        text->fontStyle = Engine::FontStyle::Bold;
        return text;
    };
    Engine::Text* grants = group("Price", Theme::Art::kIconGrant, -104.0f);
    Engine::Text* days = group("Length", kClock, -166.0f);
    // Parented to the group and not to the card, so this caption disappears with it. It starts at
    // 100 while the number starts at 56, which leaves 44 units for the digits.
    Placed(*days->GetNode().Parent(), "Days", "days", TextStyle::Caption, Theme::kMutedText, TextAlignment::MiddleLeft, {0.0f, 0.5f},
           {0.0f, 0.5f}, {100.0f, 0.0f}, {70.0f, 40.0f});
    auto* send = Kit::MakeButton(node, "Send", "SEND", ButtonStyle::Primary, {180.0f, 104.0f}, {0.0f, 0.0f});
    send->GetComponent<RectTransform>()->Set({1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.0f}, {-Theme::kGap, Theme::kGap}, {180.0f, 104.0f});
    // Shares the corner of the send button, so the two are not meant to be seen together; this one
    // starts hidden.
    RectTransform& locked = Kit::Rect(node, "BackInXDays", {1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.0f}, {-Theme::kGap, Theme::kGap},
                                      {230.0f, 104.0f});
    Kit::FillLabel(locked.GetNode(), "Text", "", TextStyle::Label, Theme::kAccent, TextAlignment::MiddleRight)->fontStyle =
        Engine::FontStyle::Bold;
    locked.GetNode().SetActive(false);
    Engine::Animator* animator = Animate(node, "Lab/Staff/Anim/Wiggle");
    return node.AddComponentWith<StaffConferenceCard>([&](StaffConferenceCard& c) {
        c.upgradeSettings = course;
        c.courseNameText = name;
        c.grantsText = grants;
        c.clockText = days;
        c.experenceTicks = ticks[0];
        c.productivityTicks = ticks[1];
        c.reputationTicks = ticks[2];
        c.sendOnCourseButton = send;
        c.backInXDaysObject = &locked.GetNode();
        c.courseImage = picture;
        c.cardBG = face;
        c.anim = animator;
        c.delayBetweenCourse = Engine::Assets::Load<Qev::Variables::FloatVariable>(std::string(kSettings) + "CourseLockFactor");
        c.openColor = Theme::kPanelAlt;
        c.lockedColor = Theme::kBorder;
    });
}

// Builds one candidate card, 250 units high, and connects its widgets to StaffMemberCardUI. The
// name and experience stay blank until SetNewStaffMemeberOnCard fills them, and by default the
// card hides itself on start unless a candidate was set before. The rig may be null, in which case
// no face is drawn.
StaffMemberCardUI* CandidateCard(Node& page, int index, float y, StaffMemberHeadRender* rig) {
    RectTransform& rect = Kit::Rect(page, "Candidate" + std::to_string(index + 1), {0.0f, 1.0f}, {1.0f, 1.0f}, kTop, {0.0f, y},
                                    {0.0f, 250.0f});
    Node& node = rect.GetNode();
    Sliced(node, Theme::Art::kPanel, Theme::kPanelAlt);
    Engine::RawImage* picture = Portrait(node, "Portrait", 190.0f, Theme::kPanelAlt);
    picture->GetRectTransform().Set({0.0f, 0.5f}, {0.0f, 0.5f}, kCentre, {Theme::kPadding + 95.0f, 0.0f}, {190.0f, 190.0f});
    const float left = Theme::kPadding + 190.0f + Theme::kGap;
    Engine::Text* name = Placed(node, "Name", "", TextStyle::Heading, Theme::kInk, TextAlignment::MiddleLeft, {0.0f, 1.0f},
                                {0.0f, 1.0f}, {left, -30.0f}, {400.0f, 60.0f});
    name->fontStyle = Engine::FontStyle::Bold;
    Placed(node, "ExperienceCaption", "Experience", TextStyle::Label, Theme::kMutedText, TextAlignment::MiddleLeft, {0.0f, 1.0f},
           {0.0f, 1.0f}, {left, -100.0f}, {180.0f, 44.0f});
    Engine::Text* experience = Placed(node, "Experience", "", TextStyle::Body, Theme::kReputation, TextAlignment::MiddleLeft,
                                      {0.0f, 1.0f}, {0.0f, 1.0f}, {left + 186.0f, -100.0f}, {120.0f, 44.0f});
    experience->fontStyle = Engine::FontStyle::Bold;
    // The career: a star per level, on a pill both shades of star show on.
    RectTransform& pill = Kit::Rect(node, "Stars", {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {left, -160.0f}, {300.0f, 64.0f});
    Sliced(pill.GetNode(), Theme::Art::kPill, Theme::kPrimary);
    std::vector<Engine::Ref<Engine::Image>> stars;
    for (int s = 0; s < 5; ++s) {
        Engine::Image* star = Kit::Icon(pill.GetNode(), "Star" + std::to_string(s + 1), kStar, {0.0f, 0.0f}, 44.0f);
        // Centres at 40, 95, 150, 205 and 260 on a pill of 300, so the margins match at both ends
        // and 11 units separate the stars.
        star->GetRectTransform().Set({0.0f, 0.5f}, {0.0f, 0.5f}, kCentre, {40.0f + 55.0f * static_cast<float>(s), 0.0f}, {44.0f, 44.0f});
        star->raycastTarget = false;
        // List order is the lighting order: SetStarLevel(2) lights the first two.
        stars.emplace_back(star);
    }
    auto* approach = Kit::MakeButton(node, "Approach", "APPROACH", ButtonStyle::Primary, {270.0f, 110.0f}, {0.0f, 0.0f});
    approach->GetComponent<RectTransform>()->Set({1.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5f}, {-Theme::kGap, -50.0f}, {270.0f, 110.0f});
    return node.AddComponentWith<StaffMemberCardUI>([&](StaffMemberCardUI& c) {
        c.xpLeveltext = experience;
        c.staffNametext = name;
        c.stars = stars;
        c.collaberatorButton = approach;
        c.picture = picture;
        c.portrait = rig;
        c.starOff = Theme::kInk;
    });
}

}  // namespace

// Builds the whole menu under root. The portraits are handed out by index and may be fewer than
// the faces or cards. The parts come in order: frame, faces and name, StaffMenuUI, the widgets
// that fill its remaining fields, then the hiring page.
void StaffMenuTemplates::BuildStaffMenu(Node& root, const std::vector<Engine::Ref<StaffMemberHeadRender>>& portraits) {
    UI::MenuTemplates::Frame frame =
        UI::MenuTemplates::BuildFrame(root, {"Lab members", {"MEMBERS", "HIRING"}, {984.0f, 1600.0f}, {0.0f, -40.0f}});
    auto* popup = root.AddComponent<UI::PopUpMenuEditorController>();
    UI::MenuTemplates::Wire(*popup, frame);
    // Rig i goes to both face i and candidate card i, so the two pages draw on the same texture.
    // An index past the list gives null: with three portraits, rig(3) is null.
    auto rig = [&](int i) { return i < static_cast<int>(portraits.size()) ? portraits[static_cast<std::size_t>(i)].Get() : nullptr; };

    // ---- the members
    Node& members = *frame.pages[0];
    RectTransform& row = Kit::Rect(members, "Faces", {0.0f, 1.0f}, {1.0f, 1.0f}, kTop, {0.0f, 0.0f}, {0.0f, 200.0f});
    std::vector<Engine::Ref<StaffMemberUIButton>> faces;
    // Centres step by 180 from -360, which puts index 2 in the middle of the row. Faces are 168
    // wide, so the gaps are 12.
    for (int i = 0; i < kFaces; ++i) faces.emplace_back(Face(row.GetNode(), i, -360.0f + 180.0f * static_cast<float>(i), rig(i)));
    Engine::Text* name = Placed(members, "Name", "", TextStyle::Title, Theme::kInk, TextAlignment::MiddleCenter, kTop, kTop,
                                {0.0f, -214.0f}, {880.0f, 72.0f});
    name->fontStyle = Engine::FontStyle::Bold;
    // A long name shrinks from the title size towards the heading size to fit its 880 units.
    name->bestFit = true;
    name->minSize = Theme::kHeadingSize;
    name->maxSize = Theme::kTitleSize;
    RectTransform& careerPill = Kit::Rect(members, "Career", kTop, kTop, kTop, {0.0f, -294.0f}, {420.0f, 64.0f});
    Sliced(careerPill.GetNode(), Theme::Art::kPill, Theme::kPrimarySoft);
    Engine::Text* career =
        Kit::FillLabel(careerPill.GetNode(), "Text", "", TextStyle::Label, Theme::kPrimaryPressed, TextAlignment::MiddleCenter);
    career->fontStyle = Engine::FontStyle::Bold;

    // Made at this point because StatRow below writes into its fields by reference, while the
    // faces, name and career label already exist to be assigned here.
    auto* menu = root.AddComponentWith<StaffMenuUI>([&](StaffMenuUI& m) {
        m.doNotDestoryOnLoad = false;
        m.staffFaceButtons = faces;
        m.nametextObject = name;
        m.careerLevelTextObject = career;
    });
    StatRow(members, "Experience", "EXPERIENCE", "UI/Art/IconBook", Theme::kReputation, -400.0f, menu->experienceSlider,
            menu->experienceNumber);
    StatRow(members, "Productivity", "PRODUCTIVITY", Theme::Art::kIconFlask, Theme::kPrimary, -520.0f, menu->productivitySlider,
            menu->productivityNumber);
    StatRow(members, "Energy", "ENERGY", "UI/Art/IconEnergy", Theme::kGrant, -640.0f, menu->energySlider, menu->energyNumber);

    RectTransform& bar = Kit::Rect(members, "ManagementBar", {0.0f, 1.0f}, {1.0f, 1.0f}, kTop, {0.0f, -800.0f}, {0.0f, 140.0f});
    Engine::Button* rest = Action(bar.GetNode(), "Rest", "REST", ButtonStyle::Secondary, -300.0f);
    Engine::Button* courses = Action(bar.GetNode(), "Courses", "COURSES", ButtonStyle::Primary, 0.0f);
    Engine::Button* dismiss = Action(bar.GetNode(), "Dismiss", "DISMISS", ButtonStyle::Danger, 300.0f);
    menu->managementBar = &bar.GetNode();

    // Takes the place of the management bar, from -790 to -950 against the bar's -800 to -940, and
    // starts hidden. The menu receives both nodes.
    RectTransform& away = Kit::Rect(members, "OutOfOffice", {0.0f, 1.0f}, {1.0f, 1.0f}, kTop, {0.0f, -790.0f}, {-80.0f, 160.0f});
    Sliced(away.GetNode(), Theme::Art::kPanel, Theme::kAccentSoft);
    Placed(away.GetNode(), "Caption", "OUT OF THE LAB", TextStyle::Heading, Theme::kAccent, TextAlignment::MiddleLeft, {0.0f, 0.5f},
           {0.0f, 0.5f}, {Theme::kPadding, 22.0f}, {520.0f, 60.0f})
        ->fontStyle = Engine::FontStyle::Bold;
    Placed(away.GetNode(), "Back", "Back in (days)", TextStyle::Label, Theme::kInk, TextAlignment::MiddleLeft, {0.0f, 0.5f},
           {0.0f, 0.5f}, {Theme::kPadding, -34.0f}, {420.0f, 44.0f});
    Engine::Text* daysLeft = Placed(away.GetNode(), "DaysLeft", "1", TextStyle::Display, Theme::kAccent, TextAlignment::MiddleRight,
                                    {1.0f, 0.5f}, {1.0f, 0.5f}, {-Theme::kPadding, 0.0f}, {200.0f, 110.0f});
    daysLeft->fontStyle = Engine::FontStyle::Bold;
    away.GetNode().SetActive(false);
    menu->outOfOfficeInidcator = &away.GetNode();
    menu->timeLeftOutOfOfficeText = daysLeft;

    // The courses, over the members' page, closed by a tap anywhere around them.
    RectTransform& outside = Kit::Fill(members, "CourseOutside");
    auto* clear = outside.GetNode().AddComponent<Engine::Image>();
    // Made after the page's other parts so that it covers them, while an opacity of 0.85 lets them
    // show faintly. As the button's target graphic it catches the tap.
    clear->color = Theme::WithAlpha(Theme::kPanel, 0.85f);
    auto* close = outside.GetNode().AddComponent<Engine::Button>();
    close->targetGraphic = clear;
    close->transition = Engine::Selectable::Transition::None;
    outside.GetNode().SetActive(false);
    RectTransform& list = Kit::Rect(members, "Courses", {0.0f, 1.0f}, {1.0f, 1.0f}, kTop, {0.0f, -230.0f}, {0.0f, 1040.0f});
    // Sliced turns taps off, so the panel turns them on again: otherwise a tap between two cards
    // would reach the closing button behind.
    Sliced(list.GetNode(), Theme::Art::kPanel, Theme::kPanel)->raycastTarget = true;
    Placed(list.GetNode(), "Title", "Send on a course", TextStyle::Heading, Theme::kInk, TextAlignment::MiddleLeft, {0.0f, 1.0f},
           {0.0f, 1.0f}, {Theme::kPadding, -24.0f}, {700.0f, 64.0f})
        ->fontStyle = Engine::FontStyle::Bold;
    const auto courseAssets = Engine::Assets::LoadAll<StaffUpgradeBase>(StaffUpgradeBase::DATA_LOCATION);
    std::vector<StaffUpgradeBase*> offered;
    // SendHome entries are dropped before the sort, so they do not use up one of the four places.
    for (StaffUpgradeBase* course : courseAssets)
        if (course->attachedEnum != StaffUpgradeBase::StaffUpgradeBaseEnum::StaffUpgrade_SendHome) offered.push_back(course);
    // Cheapest first, with equal prices in load order. Costs of 30, 10, 50, 20 and 40 give cards
    // for 10, 20, 30 and 40, and the 50 is left out.
    std::stable_sort(offered.begin(), offered.end(), [](const StaffUpgradeBase* a, const StaffUpgradeBase* b) { return a->cost < b->cost; });
    // Tops at -104, -340, -576 and -812: cards of 224 with gaps of 12. The fourth ends at -1036,
    // just inside the list's 1040, so a fifth would not fit.
    for (std::size_t i = 0; i < offered.size() && i < 4; ++i) CourseCard(list.GetNode(), offered[i], -104.0f - 236.0f * static_cast<float>(i));
    list.GetNode().SetActive(false);
    menu->courseSelectionMenu = &list.GetNode();
    menu->courseSelectionOutSideCloseButton = close;

    // The lambdas hold menu as a bare pointer, so their subscriptions are given to that same
    // component to keep.
    menu->Keep(rest->onClick.Add([menu] { menu->SendStaffToRest(); }));
    menu->Keep(courses->onClick.Add([menu] { menu->OpenCourseSelectMenu(); }));
    menu->Keep(dismiss->onClick.Add([menu] { menu->DismissStaff(); }));

    // ---- hiring
    Node& hiring = *frame.pages[1];
    RectTransform& advert = Kit::Rect(hiring, "Advertise", {0.0f, 1.0f}, {1.0f, 1.0f}, kTop, {0.0f, 0.0f}, {0.0f, 300.0f});
    Sliced(advert.GetNode(), Theme::Art::kPanel, Theme::kAccentSoft);
    Engine::Image* megaphone = Kit::Icon(advert.GetNode(), "Picture", kMegaphone, {0.0f, 0.0f}, 200.0f);
    megaphone->GetRectTransform().Set({0.0f, 0.5f}, {0.0f, 0.5f}, kCentre, {Theme::kPadding + 100.0f, 0.0f}, {200.0f, 200.0f});
    const float left = Theme::kPadding + 200.0f + Theme::kGap;
    Placed(advert.GetNode(), "Title", "Call for collaborators", TextStyle::Heading, Theme::kInk, TextAlignment::MiddleLeft, {0.0f, 1.0f},
           {0.0f, 1.0f}, {left, -30.0f}, {600.0f, 60.0f})
        ->fontStyle = Engine::FontStyle::Bold;
    Engine::Text* about = Kit::Label(advert.GetNode(), "About", "Up to three scientists who suit your lab will answer.",
                                     TextStyle::Label, Theme::kMutedText, TextAlignment::UpperLeft);
    about->GetRectTransform().Set({0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {left, -96.0f}, {600.0f, 80.0f});
    RectTransform& price = Kit::Rect(advert.GetNode(), "Price", {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {left, 34.0f}, {200.0f, 90.0f});
    Sliced(price.GetNode(), Theme::Art::kPill, Theme::kPanel);
    Engine::Image* coin = Kit::Icon(price.GetNode(), "Grant", Theme::Art::kIconGrant, {0.0f, 0.0f}, 60.0f);
    coin->GetRectTransform().Set({0.0f, 0.5f}, {0.0f, 0.5f}, kCentre, {46.0f, 0.0f}, {60.0f, 60.0f});
    Engine::Text* cost = Placed(price.GetNode(), "Cost", "", TextStyle::Heading, Theme::kInk, TextAlignment::MiddleLeft, {0.0f, 0.5f},
                                {0.0f, 0.5f}, {86.0f, 0.0f}, {110.0f, 60.0f});
    cost->fontStyle = Engine::FontStyle::Bold;
    auto* advertise = Kit::MakeButton(advert.GetNode(), "AdvertiseButton", "ADVERTISE", ButtonStyle::Primary, {300.0f, 110.0f});
    advertise->GetComponent<RectTransform>()->Set({1.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.0f}, {-Theme::kPadding, 24.0f}, {300.0f, 110.0f});
    Engine::Animator* wiggle = Animate(advertise->GetNode(), "Lab/Staff/Anim/Wiggle");

    // Lies where the cards go: it is centred at -520, inside the first card's -324 to -574. Being
    // made before the cards, it is drawn beneath one that is shown.
    Engine::Text* none = Kit::Label(hiring, "NoCandidates", "No candidates yet.\nAdvertise to find some.", TextStyle::Body,
                                    Theme::kMutedText, TextAlignment::MiddleCenter);
    none->GetRectTransform().Set({0.0f, 1.0f}, {1.0f, 1.0f}, kTop, {0.0f, -440.0f}, {0.0f, 160.0f});
    std::vector<Engine::Ref<StaffMemberCardUI>> cards;
    // The advert ends at -300 and the cards have their tops at -324, -598 and so on: 250 high with
    // 24 between.
    for (int i = 0; i < kCandidateCards; ++i)
        cards.emplace_back(CandidateCard(hiring, i, -324.0f - 274.0f * static_cast<float>(i), rig(i)));
    auto* advertiseCard = advert.GetNode().AddComponentWith<StaffAdvertiseCard>([&](StaffAdvertiseCard& a) {
        a.potentialStaffCards = cards;
        a.grantCostText = cost;
        a.advertiseButtonAnimator = wiggle;
        a.advertiseButton = advertise;
    });
    menu->staffAdvertiseCard = advertiseCard;
    root.AddComponent<UI::ClosedAtStart>();
}

// Builds the career message stretched over its parent. The group on the root neither blocks
// raycasts nor takes input, so taps go through to what lies beneath while the message shows.
void StaffMenuTemplates::BuildCareerOverlay(Node& root) {
    RectTransform::Of(root).Stretch();
    auto* group = root.AddComponent<Engine::CanvasGroup>();
    group->blocksRaycasts = false;
    group->interactable = false;
    RectTransform& card = Kit::Rect(root, "Card", kCentre, kCentre, kCentre, {0.0f, 0.0f}, {960.0f, 1100.0f});
    card.GetNode().AddComponent<Engine::CanvasGroup>();
    Kit::Panel back = Kit::MakePanel(card.GetNode(), "Back", {960.0f, 1100.0f}, {0.0f, 0.0f}, Theme::kNight);
    back.body->raycastTarget = false;
    // From top to bottom the burst spans 500 to -140, the cheer -160 to -260, the small line -268
    // to -332 and the level pill -345 to -455, so nothing overlaps.
    Kit::Icon(card.GetNode(), "Burst", "Lab/Staff/Art/CareerBurst", {0.0f, 180.0f}, 640.0f)->raycastTarget = false;
    Engine::Text* cheer = Placed(card.GetNode(), "Congratulations", "CONGRATULATIONS!", TextStyle::Display, Theme::kPanel,
                                 TextAlignment::MiddleCenter, kCentre, kCentre, {0.0f, -210.0f}, {940.0f, 100.0f});
    cheer->fontStyle = Engine::FontStyle::Bold;
    Placed(card.GetNode(), "YouAreNow", "You are now", TextStyle::Heading, Theme::kPanel, TextAlignment::MiddleCenter, kCentre, kCentre,
           {0.0f, -300.0f}, {900.0f, 64.0f});
    struct Level {
        const char* node;
        const char* text;
    };
    const Level levels[] = {{"PHD", "A PHD STUDENT"}, {"POSTDOC", "A POSTDOC"}, {"PI", "A PRINCIPAL INVESTIGATOR"}, {"PROFESSOR", "A PROFESSOR"}};
    for (const Level& level : levels) {
        // The four pills share one spot and start hidden, so showing one means leaving the other
        // three off.
        RectTransform& pill = Kit::Rect(card.GetNode(), level.node, kCentre, kCentre, kCentre, {0.0f, -400.0f}, {880.0f, 110.0f});
        Sliced(pill.GetNode(), Theme::Art::kPill, Theme::kGrant);
        Engine::Text* text =
            Kit::FillLabel(pill.GetNode(), "Text", level.text, TextStyle::Title, Theme::kInk, TextAlignment::MiddleCenter, 24.0f, 0.0f, 24.0f, 0.0f);
        text->fontStyle = Engine::FontStyle::Bold;
        // A PRINCIPAL INVESTIGATOR has to fit the same pill as A POSTDOC, so the size may drop as
        // far as kHeadingSize.
        text->bestFit = true;
        text->minSize = Theme::kHeadingSize;
        text->maxSize = Theme::kTitleSize;
        pill.GetNode().SetActive(false);
    }
    Engine::Animator* animator = Animate(root, "Lab/Staff/Anim/CareerOverlay");
    animator->updateMode = Engine::AnimatorUpdateMode::UnscaledTime;
    root.AddComponentWith<CareerProgressChangeUI>([&](CareerProgressChangeUI& c) {
        c.doNotDestoryOnLoad = false;
        c.animator = animator;
        c.closeMenuAction = Engine::Assets::Load<GeneratedAction>(GeneratedAction::DATA_LOCATION + GeneratedAction::PREFIX + "CLOSE_MENU");
    });
}

namespace {
// Constructing this static object registers the builder under its key during start-up, with no
// explicit call. BuildStaffMenu takes a second argument and is not registered here.
const Engine::TemplateRegistrar registerOverlay(StaffMenuTemplates::kCareerOverlay, StaffMenuTemplates::BuildCareerOverlay);
}  // namespace

}  // namespace Vornel::Staff
