// The lab's world: its rooms by day and by night behind everything, the flash that answers a big
// change of a core variable, and the camera with its views over the rooms.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/input/TouchLayer.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/devtools/ScreenShotTool.h"
#include "foundation/variables/FloatVariable.h"
#include "gameui/GameUiKit.h"
#include "gameui/Theme.h"
#include "lab/equipment/EquipmentBase.h"
#include "shell/camera/CameraScreenResolution.h"
#include "shell/camera/MainCameraPositionManager.h"
#include "shell/hud/BackgroundManager.h"
#include "shell/hud/BackgroundTriggerEffectManager.h"
#include "lab/LabRooms.h"
#include "base/scenes/LabSceneParts.h"
#include "shell/scenes/ShellTemplates.h"

namespace {

using Engine::Node;
using Kit = Vornel::UI::GameUiKit;
using Vornel::Shell::ShellTemplates;
namespace Theme = Vornel::UI::Theme;
namespace Rooms = Vornel::LabRooms;

constexpr const char* kArt = "Data/Lab/Background/Art/";
constexpr const char* kAnim = "Lab/Background/Anim/";
constexpr const char* kRoomArt = "Data/Lab/Equipment/Rooms/";
constexpr const char* kStaffRoomItem = "Data/Lab/Equipment/EQ_ROOM_StaffRoom";
constexpr const char* kOfficeItem = "Data/Lab/Equipment/EQ_ROOM_ResearchStudy";
// Half the visible widths of the views; the screen's shape makes sizes of them. Each frames its rooms
// between the HUD's top panels (about a fifth of a portrait screen) and the menu bar below.
constexpr float kThreeRoomHalfWidth = 7.55f;
constexpr float kTwoRoomHalfWidth = 5.65f;
constexpr float kOneRoomHalfWidth = 4.6f;
constexpr float kZoomedHalfWidth = 3.4f;
// Sizes for a phone's 9:16 until the screen's own shape is known.
constexpr float kPortraitAspect = 9.0f / 16.0f;

Engine::SpriteRenderer* Picture(Node& parent, const std::string& name, Engine::Sprite* sprite, glm::vec2 centre, int order,
                                Engine::Color color = Engine::Color::White()) {
    Node* node = parent.AddChild(name);
    node->GetTransform().SetLocalPosition({centre.x, centre.y, 0.0f});
    return node->AddComponentWith<Engine::SpriteRenderer>([&](Engine::SpriteRenderer& s) {
        s.sprite = sprite;
        s.sortingOrder = order;
        s.color = color;
    });
}

Engine::Sprite* Art(const char* name) { return Engine::Assets::Load<Engine::Sprite>(std::string(kArt) + name); }

// A room in its three looks, old shown: the equipment shop dresses it by its room's level. The
// staff room and the office stand in front of their empty shells until they are bought.
void StyledRoom(Node& rooms, const std::string& name, glm::vec2 centre, int order) {
    static constexpr const char* kStyles[] = {"Old", "Modern", "Future"};
    Node* room = rooms.AddChild(name);
    room->GetTransform().SetLocalPosition({centre.x, centre.y, 0.0f});
    for (const char* style : kStyles) {
        Engine::Sprite* sprite = Engine::Assets::Load<Engine::Sprite>(std::string(kRoomArt) + name + style);
        Picture(*room, style, sprite, {0.0f, 0.0f}, order)->GetNode().SetActive(std::string(style) == "Old");
    }
}

void AddBackground(const Vornel::LabSceneParts::Context& context) {
    Engine::World& world = context.world;
    Node* root = world.CreateNode("LabBackground");
    Node* rooms = root->AddChild("Rooms");
    // Behind everything the staff and stations draw.
    constexpr int kBack = -1000;
    Picture(*rooms, "Ground", Art("Ground"), {0.0f, Rooms::kBuilding.min.y - 1.35f}, kBack);
    auto roomArt = [](const char* name) { return Engine::Assets::Load<Engine::Sprite>(std::string(kRoomArt) + name); };
    Picture(*rooms, "StaffRoomVacant", roomArt("StaffRoomVacant"), Rooms::kStaffRoom.Centre(), kBack - 1);
    Picture(*rooms, "OfficeVacant", roomArt("OfficeVacant"), Rooms::kOffice.Centre(), kBack - 1);
    StyledRoom(*rooms, "Lab", Rooms::kLab.Centre(), kBack);
    StyledRoom(*rooms, "StaffRoom", Rooms::kStaffRoom.Centre(), kBack);
    StyledRoom(*rooms, "Office", Rooms::kOffice.Centre(), kBack);
    Picture(*rooms, "Roof", Art("Roof"), {0.0f, Rooms::kBuilding.max.y + 0.45f}, kBack);
    Engine::SpriteRenderer* stars = Picture(*root, "Stars", Art("Stars"), {0.0f, Rooms::kBuilding.max.y + 4.0f}, kBack - 1, Theme::WithAlpha(Theme::kPanel, 0.0f));
    stars->GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    Engine::SpriteRenderer* moon =
        Picture(*root, "Moon", Kit::Art(ShellTemplates::Art::kMoon), {3.0f, Rooms::kBuilding.max.y + 4.0f}, kBack - 1, Theme::WithAlpha(Theme::kPanel, 0.0f));
    moon->GetTransform().SetLocalScale({1.2f, 1.2f, 1.0f});
    // The night falls over the rooms and what is in them, under the HUD.
    Engine::SpriteRenderer* night =
        Picture(*root, "Night", Kit::Art(ShellTemplates::Art::kSquare), Rooms::kBuilding.Centre(), 900, Theme::WithAlpha(Theme::kNight, 0.0f));
    night->GetTransform().SetLocalScale({400.0f, 600.0f, 1.0f});

    auto* animator = root->AddComponent<Engine::Animator>();
    animator->SetController(Engine::Assets::Load<Engine::AnimatorController>(std::string(kAnim) + "BackgroundAnimator"));

    // The flash: a pill under the HUD's top row, with arrows either side of the variable's picture.
    Node& canvas = ShellTemplates::MakeCanvas(world, "BackgroundEffects", 5);
    auto* flashAnimator = canvas.AddComponent<Engine::Animator>();
    flashAnimator->SetController(Engine::Assets::Load<Engine::AnimatorController>(std::string(kAnim) + "FlashAnimator"));
    Engine::RectTransform& flash = Kit::Rect(canvas, "Flash", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -560.0f}, {420.0f, 160.0f});
    flash.GetNode().AddComponent<Engine::CanvasGroup>()->alpha = 0.0f;
    auto* pill = flash.GetNode().AddComponent<Engine::Image>();
    pill->sprite = Kit::Art(Theme::Art::kPill);
    pill->type = Engine::Image::Type::Sliced;
    pill->raycastTarget = false;
    Engine::Image* picture = Kit::Icon(flash.GetNode(), "Effect", Theme::Art::kIconGrant, {0.0f, 0.0f}, 112.0f);
    Engine::Image* left = Kit::Icon(flash.GetNode(), "ArrowLeft", "Lab/Background/Art/ArrowUpPicture", {-130.0f, 0.0f}, 88.0f);
    Engine::Image* right = Kit::Icon(flash.GetNode(), "ArrowRight", "Lab/Background/Art/ArrowUpPicture", {130.0f, 0.0f}, 88.0f);
    flash.GetNode().SetActive(false);
    auto* effects = canvas.AddComponentWith<Vornel::Lab::BackgroundTriggerEffectManager>([&](Vornel::Lab::BackgroundTriggerEffectManager& m) {
        m.arrows = {left, right};
        m.possitiveArrow = Art("ArrowUp");
        m.negativeArrow = Art("ArrowDown");
        m.effectImage = picture;
        m.backgroundImage = pill;
        m.triggerPossitiveEffect = Theme::kFeed;
        m.triggerNegitiveEffect = Theme::kDanger;
    });
    effects->Init(flashAnimator);

    root->AddComponentWith<Vornel::Lab::BackgroundManager>([&](Vornel::Lab::BackgroundManager& m) {
        m.doNotDestoryOnLoad = false;
        m.animator = animator;
        m.triggerEffectManager = effects;
        m.animatedBackgroundContainer = root;
    });
}

Qev::Variables::FloatVariable* SizeVariable(const char* name, float halfWidth) {
    auto* variable = Engine::Assets::Create<Qev::Variables::FloatVariable>(name);
    variable->needSaving = false;
    variable->ForceSetValue(halfWidth / kPortraitAspect);
    return variable;
}

void AddCamera(const Vornel::LabSceneParts::Context& context) {
    Engine::World& world = context.world;
    auto* threeRooms = SizeVariable("CAMERA_THREE_ROOMS", kThreeRoomHalfWidth);
    auto* twoRooms = SizeVariable("CAMERA_TWO_ROOMS", kTwoRoomHalfWidth);
    auto* oneRoom = SizeVariable("CAMERA_ONE_ROOM", kOneRoomHalfWidth);
    auto* zoomed = SizeVariable("CAMERA_ZOOMED", kZoomedHalfWidth);

    Node* views = world.CreateNode("CameraViews");
    auto view = [&](const char* name, glm::vec2 centre, Qev::Variables::FloatVariable* size) {
        Node* node = views->AddChild(name);
        node->GetTransform().SetLocalPosition({centre.x, centre.y, Rooms::kCameraZ});
        return Vornel::Util::CameraPosData{node, size};
    };
    Node* cameraNode = world.CreateNode("LabCamera");
    cameraNode->tag = "MainCamera";
    cameraNode->GetTransform().SetLocalPosition({0.0f, Rooms::kBuilding.Centre().y, Rooms::kCameraZ});
    cameraNode->AddComponentWith<Engine::Camera>([&](Engine::Camera& camera) {
        camera.orthographicSize = threeRooms->Value();
        camera.backgroundColor = Theme::Hex(0xCFE3F5);
    });
    // Touches on the lab (staff drags, station taps) go through the camera; the grey fade switches it.
    cameraNode->AddComponent<Engine::TouchLayer>();
    // The developers' "=" key: the lab as the camera sees it, at the portrait reference size.
    cameraNode->AddComponentWith<Qev::ScreenShotTool>([&](Qev::ScreenShotTool& tool) {
        tool.imageWidth = static_cast<int>(Theme::kReferenceResolution.x);
        tool.imageHeight = static_cast<int>(Theme::kReferenceResolution.y);
        tool.screenShotCam = cameraNode->GetComponent<Engine::Camera>();
    });
    cameraNode->AddComponentWith<Vornel::Util::CameraScreenResolution>([&](Vornel::Util::CameraScreenResolution& c) {
        c.defaultThreeRoomWidth = kThreeRoomHalfWidth;
        c.defaultTwoRoomWidth = kTwoRoomHalfWidth;
        c.defaultOneRoomWidth = kOneRoomHalfWidth;
        c.defaultZoomedWidth = kZoomedHalfWidth;
        c.threeRoomOrthosSize = threeRooms;
        c.twoRoomOrthosSize = twoRooms;
        c.oneRoomOrthosSize = oneRoom;
        c.zoomedOrthoSize = zoomed;
        c.cameraPos = {0.0f, Rooms::kBuilding.Centre().y, Rooms::kCameraZ};
    });
    cameraNode->AddComponentWith<Vornel::Util::MainCameraPositionManager>([&](Vornel::Util::MainCameraPositionManager& m) {
        // Centres sit a little above their rooms', so the HUD's top panels cover sky, not the lab.
        m.overview = view("Overview", {0.0f, 5.7f}, threeRooms);
        // Each view keeps its rooms' floors clear of the menu bar and their ceilings of the HUD.
        m.overview_LabOnly = view("LabOnly", {0.0f, 5.0f}, oneRoom);
        m.overview_LabAndStaffOnly = view("LabAndStaffRoom", {0.0f, 3.3f}, twoRooms);
        m.overview_LabAndOfficeOnly = view("LabAndOffice", {0.0f, 7.3f}, twoRooms);
        m.zoomedInLab = view("ZoomedLab", Rooms::kLab.Centre() + glm::vec2(0.0f, 0.7f), zoomed);
        m.zoomedInStaffroom = view("ZoomedStaffRoom", Rooms::kStaffRoom.Centre() + glm::vec2(0.0f, 0.7f), zoomed);
        m.zoomedInOffice = view("ZoomedOffice", Rooms::kOffice.Centre() + glm::vec2(0.0f, 0.7f), zoomed);
        m.staffRoom = Engine::Assets::Load<Vornel::Lab::Equipment::EquipmentBase>(kStaffRoomItem);
        m.researchRoom = Engine::Assets::Load<Vornel::Lab::Equipment::EquipmentBase>(kOfficeItem);
    });
}

// Before the managers that may move the camera or flash the background at their start.
const Vornel::LabScenePart cameraPart(60, "Camera", AddCamera);
const Vornel::LabScenePart backgroundPart(61, "Background", AddBackground);

}  // namespace
