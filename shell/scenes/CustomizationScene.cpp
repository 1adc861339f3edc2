// Character creation: the player's character on a podium, seen by the scene's camera, and under it
// the panel of look steppers, colour pickers, gender, name and the button that starts the lab.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/InputField.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "foundation/saveload/SaveableDataAsset.h"
#include "gameui/GameUiKit.h"
#include "gameui/GameUiTemplates.h"
#include "gameui/Theme.h"
#include "shell/menu/ShellContent.h"
#include "shell/scenes/SceneNames.h"
#include "shell/scenes/ShellTemplates.h"
#include "staff/character/StaffAnimationTrigger.h"
#include "staff/character/StaffCharacterTemplate.h"
#include "staff/customization/CharacterCustomizationUIManager.h"
#include "staff/customization/CharacterVisualUI.h"
#include "staff/roster/StaffMemberDataAsset.h"

namespace {

using Engine::Node;
using Engine::RectTransform;
using Engine::TextAlignment;
using Kit = Vornel::UI::GameUiKit;
using Vornel::Shell::ShellTemplates;
using Vornel::UI::ButtonStyle;
using Vornel::UI::TextStyle;
using namespace Vornel::Staff;
using namespace Vornel::Staff::CharacterCustomization;
namespace Theme = Vornel::UI::Theme;

// Used for anchors and pivot alike, so positions count from the middle of the parent.
constexpr glm::vec2 kCentre{0.5f, 0.5f};
// Swatches in each picker. The art is looked up by number, 0 to 5, for hair and for skin, so both
// sets need six pictures.
constexpr int kColours = 6;
// The character stands with its feet this far below the view's middle, in world units.
constexpr float kCameraDrop = -0.9f;
constexpr float kCameraSize = 4.2f;

using Action = std::function<void()>;

// The connection is kept by owner, so owner should live no longer than whatever the action
// captures.
void OnClick(Engine::Button* button, Engine::Component& owner, Action action) {
    owner.Keep(button->onClick.Add(std::move(action)));
}

// "◀ Head ▶": a part's name between its two arrows.
void Stepper(Node& body, const std::string& name, glm::vec2 position, Engine::Component& owner, Action back, Action next) {
    // The row is 440 wide. The arrows, 120 wide and centred at -160 and 160, cover -220 to -100
    // and 100 to 220, which leaves exactly the middle 200 for the label.
    RectTransform& row = Kit::Rect(body, name, kCentre, kCentre, kCentre, position, {440.0f, 120.0f});
    auto* well = row.GetNode().AddComponent<Engine::Image>();
    well->sprite = Kit::Art(Theme::Art::kPill);
    well->type = Engine::Image::Type::Sliced;
    well->color = Theme::kPanelAlt;
    ShellTemplates::PlacedLabel(row.GetNode(), "Label", name, TextStyle::Body, Theme::kInk, kCentre, {0.0f, 0.0f},
                                {200.0f, 60.0f}, true);
    OnClick(ShellTemplates::IconButton(row.GetNode(), "Back", ShellTemplates::Art::kArrowLeft, Theme::kPrimary, {-160.0f, 0.0f}, 120.0f),
            owner, std::move(back));
    OnClick(ShellTemplates::IconButton(row.GetNode(), "Next", ShellTemplates::Art::kArrowRight, Theme::kPrimary, {160.0f, 0.0f}, 120.0f),
            owner, std::move(next));
}

// Pointers into a card's nodes, which belong to the canvas tree and not to this struct. They are
// gathered here so that the builder can hand them to the screen's manager later.
struct PickerParts {
    Engine::Button* button = nullptr;
    Engine::Image* swatch = nullptr;
    Node* open = nullptr;
    Node* closed = nullptr;
};

// The card that opens a colour picker: its name, the colour chosen, and an outline that shows
// whether its picker is open.
PickerParts PickerCard(Node& body, const std::string& name, const std::string& caption, glm::vec2 position) {
    PickerParts parts;
    RectTransform& card = Kit::Rect(body, name, kCentre, kCentre, kCentre, position, {440.0f, 120.0f});
    auto* face = card.GetNode().AddComponent<Engine::Image>();
    face->sprite = Kit::Art(Theme::Art::kPill);
    face->type = Engine::Image::Type::Sliced;
    parts.button = card.GetNode().AddComponent<Engine::Button>();
    parts.button->targetGraphic = face;
    Kit::Tint(*parts.button, Theme::kPanelAlt, Theme::kBorder);
    // Draws just the border of the sliced sprite, so the card shows through, and takes no
    // raycasts, so a tap lands on the card beneath.
    auto outline = [&](const char* which, Engine::Color color) {
        Node& node = Kit::Fill(card.GetNode(), which).GetNode();
        auto* image = node.AddComponent<Engine::Image>();
        image->sprite = Kit::Art(Theme::Art::kPill);
        image->type = Engine::Image::Type::Sliced;
        image->fillCenter = false;
        image->color = color;
        image->raycastTarget = false;
        return &node;
    };
    parts.open = outline("Open", Theme::kPrimary);
    // Alpha 0 makes this outline invisible: a card with its picker closed shows no border, yet the
    // manager still has one node for each state to switch between.
    parts.closed = outline("Closed", Theme::WithAlpha(Theme::kPanelAlt, 0.0f));
    // The 130 units kept free on the right hold the swatch: 92 wide and centred 76 from the edge,
    // it covers 30 to 122.
    Kit::FillLabel(card.GetNode(), "Label", caption, TextStyle::Body, Theme::kInk, TextAlignment::MiddleLeft, 48.0f, 0.0f, 130.0f, 0.0f)
        ->fontStyle = Engine::FontStyle::Bold;
    // Both cards start with the first hair swatch, the skin card too; the manager is given this
    // image together with the sprites that belong to it.
    parts.swatch = Kit::Icon(card.GetNode(), "Swatch", "Shell/Art/Swatch/Hair0", {0.0f, 0.0f}, 92.0f);
    parts.swatch->GetRectTransform().Set({1.0f, 0.5f}, {1.0f, 0.5f}, kCentre, {-76.0f, 0.0f}, {92.0f, 92.0f});
    return parts;
}

// A row of swatches over the panel; the marker ring shows the colour in use.
Node& PickerPanel(Node& canvas, const std::string& name, const std::string& art, std::vector<Engine::Ref<Engine::Node>>& markers,
                  std::vector<Engine::Ref<Engine::Sprite>>& sprites, Engine::Component& owner,
                  const std::function<void(int)>& pick) {
    // Fills markers and sprites in step, so entry i of each belongs to colour i, the number passed
    // to pick. Entries are appended, so both lists have to come in empty or the indices shift.
    Kit::Panel panel = Kit::MakePanel(canvas, name, {960.0f, 200.0f}, {0.0f, 250.0f});
    for (int i = 0; i < kColours; ++i) {
        const std::string path = art + std::to_string(i);
        sprites.emplace_back(Kit::Art(path));
        // The six slots are 160 apart, from -400 to 400. At 136 wide they leave gaps of 24 and
        // reach 468 to either side, just inside the panel's half width of 480.
        const float x = -400.0f + 160.0f * static_cast<float>(i);
        RectTransform& slot = Kit::Rect(panel.body->GetNode(), "Colour" + std::to_string(i), kCentre, kCentre, kCentre, {x, 0.0f},
                                        {136.0f, 136.0f});
        auto* image = slot.GetNode().AddComponent<Engine::Image>();
        image->sprite = sprites.back().Get();
        image->preserveAspect = true;
        auto* button = slot.GetNode().AddComponent<Engine::Button>();
        button->targetGraphic = image;
        Kit::Tint(*button, Engine::Color::White(), Theme::kBorder);
        // Both are captured by value: the click comes long after the loop variable and the
        // caller's function object are gone.
        OnClick(button, owner, [pick, i] { pick(i); });
        // Each slot gets its own ring; choosing the one to show is left to the screen's manager.
        Engine::Image* marker = Kit::Icon(slot.GetNode(), "Marker", "Shell/Art/Marker", {0.0f, 0.0f}, 136.0f);
        markers.emplace_back(&marker->GetNode());
    }
    // The root is returned, not the body, so that hiding it takes the whole panel away, frame
    // included.
    return panel.root->GetNode();
}

// Builds in order of need: the assets, the character with its look editor, the controls that call
// the editor, and last the screen's manager, which points at most of what came before. The clicks
// split along the same line. Steppers and swatches are connected as they are made and kept by the
// editor, while those that need the manager are connected at the end and kept by it.
void BuildCustomization(Engine::World& world) {
    auto* manager = Engine::Assets::Load<Qev::SaveLoad::SaveLoadManager>(Qev::SaveLoad::SaveableDataAsset::saveManagerPath);
    auto* player = Engine::Assets::Load<StaffMemberDataAsset>(StaffMemberDataAsset::DATA_LOCATION + "STAFF_Player");
    const Vornel::Menu::ShellContent* content = Vornel::Menu::ShellContent::Load();

    Node* cameraNode = world.CreateNode("MainCamera");
    cameraNode->tag = "MainCamera";
    // A camera at y -0.9 shows the world's origin 0.9 units above the middle of its view, which
    // leaves the lower part of the screen to the controls.
    cameraNode->GetTransform().SetLocalPosition({0.0f, kCameraDrop, -10.0f});
    cameraNode->AddComponentWith<Engine::Camera>([](Engine::Camera& camera) {
        camera.orthographicSize = kCameraSize;
        camera.backgroundColor = Theme::kLabWall;
    });
    Node* podium = world.CreateNode("Podium");
    podium->GetTransform().SetLocalPosition({0.0f, -0.05f, 0.5f});
    podium->GetTransform().SetLocalScale(glm::vec3(0.62f));
    podium->AddComponentWith<Engine::SpriteRenderer>([](Engine::SpriteRenderer& s) {
        s.sprite = Engine::Sprite::Load("Shell/Art/Podium");
        // Far below zero, so the character covers the podium as long as its own sprites stay above
        // -100.
        s.sortingOrder = -100;
    });
    Node* character = world.CreateNode("Player");
    // The same visual goes to the look editor and to the screen's manager, so both work on one
    // character.
    CharacterVisual* visual = StaffCharacterTemplate::Build(*character, player);
    auto* lookEditor = character->AddComponentWith<CharacterVisualUI>([&](CharacterVisualUI& ui) {
        // Without content the name lists stay empty and the rest of the editor is set up as usual.
        if (content) {
            ui.forenames = content->forenames;
            ui.surnames = content->surnames;
        }
        ui.characterVisual = visual;
        ui.characterBuilder = CharacterBuilder::Load();
        ui.animationTrigger = Engine::Assets::Load<StaffAnimationTrigger>(StaffAnimationTrigger::DATA_LOCATION + "SA_Idle");
        ui.labScene = Vornel::SceneNames::kLab;
        ui.saveManager = manager;
    });

    Node& canvas = ShellTemplates::MakeCanvas(world, "Customization", 0);
    ShellTemplates::PlacedLabel(canvas, "Title", "Create your scientist", TextStyle::Title, Theme::kInk, {0.5f, 1.0f},
                                {0.0f, -110.0f}, {960.0f, 80.0f}, true);
    Kit::Panel panel = Kit::MakePanel(canvas, "Controls", {1000.0f, 1000.0f}, {0.0f, -420.0f});
    Node& body = panel.body->GetNode();
    // The click lambdas below capture this by reference. It names the component itself and not a
    // local, so it stays valid after this function returns, for as long as the component lives.
    CharacterVisualUI& ui = *lookEditor;
    // Two columns centred at -245 and 245: cards 440 wide leave 50 between them and end 465 from
    // the middle, inside the panel's 500. Rows are 140 apart for cards 120 high, and the colour
    // cards carry on the same grid at 110.
    Stepper(body, "Head", {-245.0f, 390.0f}, ui, [&ui] { ui.DecrementHead(); }, [&ui] { ui.IncrementHead(); });
    Stepper(body, "Hair", {245.0f, 390.0f}, ui, [&ui] { ui.DecrementHairID(); }, [&ui] { ui.IncrementHairID(); });
    Stepper(body, "Body", {-245.0f, 250.0f}, ui, [&ui] { ui.DecrementBody(); }, [&ui] { ui.IncrementBody(); });
    Stepper(body, "Extras", {245.0f, 250.0f}, ui, [&ui] { ui.DecrementAccessory(); }, [&ui] { ui.IncrementAccessory(); });
    PickerParts hair = PickerCard(body, "HairColour", "Hair colour", {-245.0f, 110.0f});
    PickerParts skin = PickerCard(body, "SkinColour", "Skin", {245.0f, 110.0f});

    // Gender: one marker lit of three; no part depends on it.
    struct GenderEntry {
        const char* name;
        const char* caption;
        float x;
    };
    // The order is relied on further down: markers and buttons 0, 1 and 2 are tied by index to the
    // manager's male, female and non fields and to the matching clicks. A new order here has to be
    // carried through to both places.
    const GenderEntry genders[] = {{"Man", "MAN", -300.0f}, {"Woman", "WOMAN", 0.0f}, {"Other", "OTHER", 300.0f}};
    Node* genderMarkers[3] = {};
    Engine::Button* genderButtons[3] = {};
    for (int i = 0; i < 3; ++i) {
        auto* button = Kit::MakeButton(body, genders[i].name, genders[i].caption, ButtonStyle::Secondary, {280.0f, Theme::kMinTapHeight},
                                       {genders[i].x, -20.0f});
        // The lit state is a filled copy laid over the whole button. It hides the button's own
        // caption, so it brings one in the panel's colour, and the fill takes no raycasts, so that
        // the button beneath still gets the tap.
        RectTransform& mark = Kit::Fill(button->GetNode(), "Selected");
        auto* fill = mark.GetNode().AddComponent<Engine::Image>();
        fill->sprite = Kit::Art(Theme::Art::kButton);
        fill->type = Engine::Image::Type::Sliced;
        fill->color = Theme::kPrimary;
        fill->raycastTarget = false;
        Kit::FillLabel(mark.GetNode(), "Caption", genders[i].caption, TextStyle::Body, Theme::kPanel, TextAlignment::MiddleCenter)
            ->fontStyle = Engine::FontStyle::Bold;
        genderMarkers[i] = &mark.GetNode();
        genderButtons[i] = button;
    }

    // The name field.
    RectTransform& field = Kit::Rect(body, "Name", kCentre, kCentre, kCentre, {0.0f, -185.0f}, {900.0f, Theme::kMinTapHeight});
    auto* fieldFace = field.GetNode().AddComponent<Engine::Image>();
    fieldFace->sprite = Kit::Art(Theme::Art::kButton);
    fieldFace->type = Engine::Image::Type::Sliced;
    fieldFace->color = Theme::kPanelAlt;
    // The typed text and the placeholder share the same margins, so the first letter appears where
    // the hint began.
    Engine::Text* typed = Kit::FillLabel(field.GetNode(), "Text", "", TextStyle::Body, Theme::kInk, TextAlignment::MiddleLeft, 40.0f,
                                         0.0f, 40.0f, 0.0f);
    typed->wrap = false;
    Engine::Text* placeholder = Kit::FillLabel(field.GetNode(), "Placeholder", "Your name (or leave it to chance)", TextStyle::Body,
                                               Theme::kMutedText, TextAlignment::MiddleLeft, 40.0f, 0.0f, 40.0f, 0.0f);
    placeholder->wrap = false;
    auto* input = field.GetNode().AddComponentWith<Engine::InputField>([&](Engine::InputField& f) {
        f.textComponent = typed;
        f.placeholder = placeholder;
        f.characterLimit = 32;
    });

    // The caption is left empty because the label is made by hand to stand beside the dice. The
    // dice cover 29 to 101 from the button's left edge, and the label starts at 116.
    Engine::Button* random = Kit::MakeButton(body, "Random", "", ButtonStyle::Secondary, {330.0f, Theme::kButtonHeight}, {-285.0f, -370.0f});
    Kit::Icon(random->GetNode(), "Dice", ShellTemplates::Art::kDice, {-100.0f, 0.0f}, 72.0f)->color = Theme::kPrimary;
    Engine::Text* randomLabel = Kit::FillLabel(random->GetNode(), "Label", "RANDOM", TextStyle::Body, Theme::kPrimary,
                                               TextAlignment::MiddleLeft, 116.0f, 0.0f, 16.0f, 0.0f);
    randomLabel->fontStyle = Engine::FontStyle::Bold;
    randomLabel->wrap = false;
    Engine::Button* confirm =
        Kit::MakeButton(body, "Confirm", "START MY LAB", ButtonStyle::Primary, {520.0f, Theme::kButtonHeight}, {165.0f, -370.0f});

    // The colour pickers float over the panel's top.
    // The screen's manager is made last; the pickers reach it through this.
    auto screenRef = std::make_shared<Engine::Ref<CharacterCustomizationUIManager>>();
    std::vector<Engine::Ref<Engine::Node>> hairMarkers, skinMarkers;
    std::vector<Engine::Ref<Engine::Sprite>> hairSprites, skinSprites;
    // The lambda shares ownership of the box, so the box outlives this function. It is still empty
    // now and is read at click time, after the manager has been put in; a copy of the Ref itself
    // would stay empty. The look changes first, so the refresh works from the new colour.
    Node& hairPicker = PickerPanel(canvas, "HairPicker", "Shell/Art/Swatch/Hair", hairMarkers, hairSprites, ui, [&ui, screenRef](int i) {
        ui.SetHairColorID(i);
        if (*screenRef) (*screenRef)->RefreshUIElements();
    });
    // PickerPanel fixes the position, so this panel lies exactly over the hair picker and the two
    // should not be shown together.
    Node& skinPicker = PickerPanel(canvas, "SkinPicker", "Shell/Art/Swatch/Skin", skinMarkers, skinSprites, ui, [&ui, screenRef](int i) {
        ui.SetSkinColorID(i);
        if (*screenRef) (*screenRef)->RefreshUIElements();
    });
    world.Instantiate(Vornel::UI::GameUiTemplates::kGameUiCanvas);

    // Made after the pickers, because it takes their panels and their filled marker and sprite
    // lists. Each pair of lists has to stay in colour order, as the index is the colour's number.
    auto* screen = canvas.AddComponentWith<CharacterCustomizationUIManager>([&](CharacterCustomizationUIManager& m) {
        m.characterVisual = visual;
        m.characterVisualUI = lookEditor;
        m.hairColorImage = hair.swatch;
        m.hairColorPickerObject = &hairPicker;
        m.hairColorSelectedObject = hair.open;
        m.hairColorUnselectedObject = hair.closed;
        m.hairColorSelectedObjects = hairMarkers;
        m.skinColorImage = skin.swatch;
        m.skinColorPickerObject = &skinPicker;
        m.skinColorSelectedObject = skin.open;
        m.skinColorUnselectedObject = skin.closed;
        m.skinColorSelectedObjects = skinMarkers;
        m.maleGenderSelectedObject = genderMarkers[0];
        m.femaleGenderSelectedObject = genderMarkers[1];
        m.nonGenderSelectedObject = genderMarkers[2];
        m.characterNameInputField = input;
        m.hairColorSprites = hairSprites;
        m.skinColorSprites = skinSprites;
        m.defaultCharacter = CharacterCustomizationCombination::DefaultCombination();
    });
    *screenRef = screen;
    // The lambdas copy this pointer, so they do not depend on the locals here; their connections
    // are kept by the component it points to.
    CharacterCustomizationUIManager* ui2 = screen;
    OnClick(hair.button, *screen, [ui2] { ui2->ToggleHairColorPicker(); });
    OnClick(skin.button, *screen, [ui2] { ui2->ToggleSkinColorPicker(); });
    // The editor takes the choice, then the manager marks it.
    OnClick(genderButtons[0], *screen, [ui2, &ui] { ui.SetCharacterGenderMale(); ui2->SelectMaleGender(); });
    OnClick(genderButtons[1], *screen, [ui2, &ui] { ui.SetCharacterGenderFemale(); ui2->SelectFemaleGender(); });
    OnClick(genderButtons[2], *screen, [ui2, &ui] { ui.SetCharacterGenderNon(); ui2->SelectNonGender(); });
    // A random look bypasses the controls, so the manager is refreshed afterwards; refreshing
    // first would leave it on the old look.
    OnClick(random, *screen, [ui2, &ui] {
        ui.Randomize();
        ui2->RefreshUIElements();
    });
    OnClick(confirm, *screen, [ui2] { ui2->SetName(); });
}

// MainMenuController loads this scene by the string in customizationScene, which has to match the
// name registered here.
const Engine::SceneRegistrar registerCustomization(Vornel::SceneNames::kCustomization, BuildCustomization);

}  // namespace
