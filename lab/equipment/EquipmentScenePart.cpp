// The equipment's part of the lab scene: the shop with its catalogue and the saved record of what
// the lab owns, the rooms it shows in their looks, the decorations of owned items, the shop's menu
// in the UI canvas's menu layer, and the equipment owned in a headless day report.
#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "foundation/variables/BoolVariable.h"
#include "foundation/variables/EventVariable.h"
#include "foundation/variables/IntVariable.h"
#include "lab/LabRooms.h"
#include "lab/actions/GeneratedAction.h"
#include "lab/equipment/EquipmentManager.h"
#include "lab/equipment/EquipmentPopupUI.h"
#include "lab/equipment/EquipmentShopTemplates.h"
#include "lab/equipment/EquipmentVisualUpgrade.h"
#include "lab/equipment/NewEquipmentAnimationController.h"
#include "lab/equipment/RoomVisualStyleChanger.h"
#include "lab/equipment/UpgradeEventManager.h"
#include "lab/stations/LabStationManager.h"
#include "lab/stations/StaffRoomStation.h"
#include "gameui/GameUiTemplates.h"
#include "base/scenes/LabSceneParts.h"

namespace {

using Engine::Assets;
using Engine::Node;
using Vornel::LabSceneParts;
using namespace Vornel::Lab::Equipment;

const std::string kSettings = EquipmentBase::DATA_LOCATION + "Settings/";
const std::string kDecor = "Data/Lab/Equipment/Decor/";
// Between the rooms' art and the stations'.
constexpr int kDecorOrder = -60;
// Over the staff room's sofa.
constexpr int kOnSofaOrder = -39;

template <class T>
T* Setting(const std::string& name) {
    return Assets::Load<T>(kSettings + name);
}

// The first item with this enum, or null when the catalogue has none. The callers pass that null
// on, so a missing item leaves its room or decoration unlinked and the rest is still built.
EquipmentBase* Item(EquipmentBaseEnum which, const std::vector<EquipmentBase*>& items) {
    for (EquipmentBase* item : items)
        if (item->attachedEnum == which) return item;
    return nullptr;
}

// The art's name serves twice, as the node's name and as the sprite's file under kDecor, so
// renaming one renames the other.
Node* Decoration(Node& parent, const std::string& art, glm::vec2 feet, int order) {
    Node* node = parent.AddChild(art);
    node->GetTransform().SetPosition({feet.x, feet.y, 0.0f});
    node->AddComponentWith<Engine::SpriteRenderer>([&](Engine::SpriteRenderer& s) {
        s.sprite = Assets::Load<Engine::Sprite>(kDecor + art);
        s.sortingOrder = order;
    });
    return node;
}

void AddStyles(Node* room, std::vector<RoomVisualStyleChanger::SceneNodesToSwap>& list) {
    if (room == nullptr) return;
    // The order is fixed: Old, Modern, Future fill the entry's fields by position. A room that is
    // not in the scene adds no entry at all.
    list.push_back({room->FindChild("Old"), room->FindChild("Modern"), room->FindChild("Future")});
}

// Builds from the parts up to the whole: the saved record, the room styles and the rooms exist
// before the components that hold pointers to them, and the manager comes last. Rooms, stations
// and menu are looked up by node name and may each be absent; what depends on them is then left
// null.
void AddEquipment(const LabSceneParts::Context& context) {
    Engine::World& world = context.world;
    std::vector<EquipmentBase*> items = EquipmentManager::LoadAllEquipmentItems();
    // Gives the catalogue a fixed order by enum, whatever order the assets load in; items with the
    // same enum keep their loaded order. The manager's purchasableEquipment is filled in this
    // order.
    std::stable_sort(items.begin(), items.end(),
                     [](const EquipmentBase* a, const EquipmentBase* b) { return a->attachedEnum < b->attachedEnum; });

    Node* menus = world.Find(std::string(Vornel::UI::GameUiTemplates::kGameUiCanvas) + "/" + Vornel::UI::GameUiTemplates::kMenuLayer);
    // Without a menu layer there is no shop menu and no new-item picture, yet the record, the
    // rooms and the manager are still made.
    Node* menuNode = menus != nullptr ? world.Instantiate(EquipmentShopTemplates::kEquipmentMenu, menus) : nullptr;
    // The name is the one BuildNewItemPopUp gives its holder; the two must change together.
    Node* newItem = menuNode != nullptr ? menuNode->FindChild("NewItem") : nullptr;

    Node* rooms = world.Find("LabBackground/Rooms");
    Node* labRoom = rooms != nullptr ? rooms->FindChild("Lab") : nullptr;
    Node* staffRoomNode = rooms != nullptr ? rooms->FindChild("StaffRoom") : nullptr;
    Node* officeNode = rooms != nullptr ? rooms->FindChild("Office") : nullptr;
    // The scene is still being built: its managers are found by their nodes, not yet as instances.
    Node* stationsNode = world.Find("LabStationManager");
    auto* stations = stationsNode != nullptr ? stationsNode->GetComponent<Vornel::Lab::Station::LabStationManager>() : nullptr;

    Node* node = world.CreateNode("EquipmentManager");
    // The record first: it loads at its creation, before the shop resolves it.
    auto* record = node->AddComponentWith<Vornel::SaveLoad::SavedEquipmentManager>(
        [&](Vornel::SaveLoad::SavedEquipmentManager& saved) { saved.saveManager = context.saveManager; });
    // Makes a room's node an UpgradeRoom linked to its item. The result is null when the node is
    // missing, and the event manager's field then holds null.
    auto room = [&](Node* roomNode, EquipmentBaseEnum which, bool startOff) -> UpgradeRoom* {
        if (roomNode == nullptr) return nullptr;
        return roomNode->AddComponentWith<UpgradeRoom>([&](UpgradeRoom& r) {
            r.linkedRoom = Item(which, items);
            r.startOff = startOff;
        });
    };
    // Made ahead of UpgradeEventManager, which takes the pointer in its own initialiser.
    auto* styles = node->AddComponentWith<RoomVisualStyleChanger>([&](RoomVisualStyleChanger& s) {
        AddStyles(staffRoomNode, s.StaffRoomSceneNodesToSwap);
        AddStyles(labRoom, s.LabSceneNodesToSwap);
        AddStyles(officeNode, s.StudySceneNodesToSwap);
    });
    node->AddComponentWith<UpgradeEventManager>([&](UpgradeEventManager& m) {
        // The lab is the room that does not start off; the staff room and the office do. Each call
        // also adds the UpgradeRoom to the room's own node, not to this one.
        m.lab = room(labRoom, EquipmentBaseEnum::EQ_ROOM_Lab, false);
        m.staffRoom = room(staffRoomNode, EquipmentBaseEnum::EQ_ROOM_StaffRoom, true);
        m.office = room(officeNode, EquipmentBaseEnum::EQ_ROOM_ResearchStudy, true);
        m.staffRoomStation = stations != nullptr ? stations->staffRoomStation.Get() : nullptr;
        m.officeRoomUnlocked = Setting<Qev::Variables::BoolVariable>("OfficeRoomUnlocked");
        m.roomVisualStyleChanger = styles;
    });

    // What owned items put in the rooms: the staff room's sofa and the office's desk come with
    // their rooms, the rest with their items.
    Node* decor = world.CreateNode("EquipmentDecorations");
    // Finds art that a station has already placed, such as "Stations/StaffRoomStation/Sofa", so
    // the stations must be built first. A node that is not found comes back null, which
    // ShowObjects and HideObjects skip.
    auto station = [&](const char* stationName, const char* art) -> Engine::Ref<Node> {
        Node* found = world.Find(std::string("Stations/") + stationName + "/" + art);
        return found;
    };
    namespace Rooms = Vornel::LabRooms;
    // Heights are measured up from the room's lower edge: were that edge at -2, the shelf would be
    // at 2.35. The x values below are plain scene positions, so a room moved sideways needs them
    // changed by hand.
    const float shelf = Rooms::kLab.min.y + 4.35f;
    const float officeWall = Rooms::kOffice.min.y + 2.55f;
    node->AddComponentWith<EquipmentVisualUpgrade>([&](EquipmentVisualUpgrade& v) {
        // Adds one item's nodes to the list, still unlinked. LinkEvent captures the record's
        // address, and a growing vector may move its records, so linking has to wait until the
        // last show is done.
        auto show = [&](EquipmentBaseEnum which, std::vector<Engine::Ref<Node>> nodes) {
            EquipmentObjectsToShowOnPurchase entry(Item(which, items));
            entry.objectsToShowOnPurchase = std::move(nodes);
            v.equipmentUpgradesAndTheirInSceneObjects.push_back(std::move(entry));
        };
        show(EquipmentBaseEnum::EQ_ROOM_StaffRoom, {station("StaffRoomStation", "Sofa")});
        show(EquipmentBaseEnum::EQ_ROOM_ResearchStudy, {station("ResearchPaperStation", "Art")});
        show(EquipmentBaseEnum::EQ_STAFF_CoffeeMaker, {station("StaffRoomStation", "Coffee")});
        // From here on the nodes are created on the spot under the decorations' node, where the
        // three above borrow nodes from the stations.
        show(EquipmentBaseEnum::EQ_LAB_TestTubes, {Decoration(*decor, "TestTubeRack", {-3.55f, shelf}, kDecorOrder)});
        show(EquipmentBaseEnum::EQ_LAB_MicroScope, {Decoration(*decor, "MicroScope", {3.5f, shelf}, kDecorOrder)});
        show(EquipmentBaseEnum::EQ_LAB_CleaningArea, {Decoration(*decor, "CleaningSupplies", {2.3f, shelf}, kDecorOrder)});
        show(EquipmentBaseEnum::EQ_STAFF_TV, {Decoration(*decor, "Television", {-2.4f, Rooms::kStaffRoom.min.y + 2.0f}, kDecorOrder)});
        // Takes the higher order, -39 against -60, so that the cushions are drawn over the sofa
        // and not behind it. The desk lamp below uses it too.
        show(EquipmentBaseEnum::EQ_STAFF_Sofa, {Decoration(*decor, "SofaCushions", {-1.2f, Rooms::kStaffRoom.min.y + 1.7f}, kOnSofaOrder)});
        show(EquipmentBaseEnum::EQ_STUDY_Bookshelf, {Decoration(*decor, "BookshelfBooks", {0.1f, officeWall}, kDecorOrder)});
        show(EquipmentBaseEnum::EQ_STUDY_PC, {Decoration(*decor, "ComputerTower", {-0.55f, Rooms::kOffice.min.y + 0.8f}, kDecorOrder)});
        show(EquipmentBaseEnum::EQ_STUDY_StudyDesk, {Decoration(*decor, "DeskLamp", {-3.45f, Rooms::kOffice.min.y + 1.95f}, kOnSofaOrder)});
    });

    // Comes after all it points to: the record, the catalogue and the menu's animation controller.
    // The items are the same objects the rooms and the decorations are linked to, so a purchase
    // event raised on one reaches them.
    node->AddComponentWith<EquipmentManager>([&](EquipmentManager& m) {
        m.doNotDestoryOnLoad = false;
        m.savedEquipmentManager = record;
        for (EquipmentBase* item : items) m.purchasableEquipment.emplace_back(item);
        m.maxEquipmentUpgradeLevel = Setting<Qev::Variables::IntVariable>("MaxEquipmentUpgradeLevel");
        m.maxRoomUpgradeLevel = Setting<Qev::Variables::IntVariable>("MaxRoomUpgradeLevel");
        m.onPlayerCareerUpdate = Assets::Load<Qev::EventVariable>("Data/Lab/Staff/Settings/CareerLevelChange");
        m.purchaseEquipment_ACTION = Assets::Load<Vornel::GeneratedAction>("Data/GeneratedActions/GA_PURCHASE_EQUIPMENT");
        m.updatedEquipment_ACTION = Assets::Load<Vornel::GeneratedAction>("Data/GeneratedActions/GA_UPGRADE_EQUIPMENT");
        m.purchaseOrUpgradeEvent = Assets::Load<Vornel::GeneratedAction>("Data/GeneratedActions/GA_PURCHASE_OR_UPGRADE_EQUIPMENT");
        m.StillEquipmentToPurchase = Setting<Qev::Variables::BoolVariable>("StillEquipmentToPurchase");
        m.StillEquipmentToUpgrade = Setting<Qev::Variables::BoolVariable>("StillEquipmentToUpgrade");
        m.unlockedOffice = Setting<Qev::Variables::BoolVariable>("UnlockedOffice");
        // The same item the office's UpgradeRoom is linked to, found again by its enum.
        m.officeEquipment = Item(EquipmentBaseEnum::EQ_ROOM_ResearchStudy, items);
        // With no menu the field keeps its default, so code that plays the animation has to allow
        // for its absence.
        if (newItem != nullptr) m.newEquipmentAnimationController = newItem->GetComponent<NewEquipmentAnimationController>();
    });
}

// "equipment: The Lab 2, Staff Room 1, Coffee Machine 3", in purchase order.
void ReportEquipment(std::vector<std::string>& lines) {
    // Without a manager the report gets no equipment line; a lab that owns nothing gets
    // "equipment: none".
    if (!EquipmentManager::Exist()) return;
    std::string line = "equipment:";
    const std::vector<SavedEquipment>* owned = EquipmentManager::instance->PurchasedEquipment();
    if (owned == nullptr || owned->empty()) {
        line += " none";
    } else {
        for (std::size_t i = 0; i < owned->size(); ++i) {
            const SavedEquipment& entry = (*owned)[i];
            const EquipmentBase* item = entry.Equipment();
            // The separator leads each entry: the first adds " The Lab 2", the second ", Staff
            // Room 1". An entry whose item can no longer be found is reported under its saved
            // name.
            line += fmt::format("{} {} {}", i == 0 ? "" : ",", item != nullptr ? item->EquipmentName() : entry.equipmentName,
                                entry.upgradeLevel);
        }
    }
    lines.push_back(line);
}

// After the stations, whose staff room and desks the rooms show; before the HUD, whose menu bar
// opens the shop.
const Vornel::LabScenePart equipmentPart(450, "Equipment", AddEquipment);
// Constructing this constant is what hands ReportEquipment over; nothing here calls it by name. It
// has the same number as the scene part.
const Vornel::LabDayReport equipmentReport(450, ReportEquipment);

}  // namespace
