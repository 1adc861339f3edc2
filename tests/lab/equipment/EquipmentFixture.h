/*
 * Builds a small equipment shop by hand, so that tests can buy, upgrade and load items without the
 * game's own lab scene. The items and rooms are made along with the fixture object, but the shop,
 * its record, the style changer and the room manager exist only once MakeShop has run, so a test
 * calls that first and reads the pointers afterwards. All four sit on one node and share the same
 * items, which ties a purchase in the shop to the rooms. The grant starts at zero, so a test that
 * pays sets it itself.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "foundation/variables/IntVariable.h"
#include "lab/equipment/EquipmentManager.h"
#include "lab/equipment/RoomVisualStyleChanger.h"
#include "lab/equipment/UpgradeEventManager.h"
#include "lab/stations/StaffRoomStation.h"
#include "support/ConsoleCapture.h"
#include "support/MiniLab.h"
#include "support/TestWorld.h"

namespace EquipmentTests {

using namespace Vornel::Lab::Equipment;
using Vornel::SaveLoad::SavedEquipmentManager;

// A shop of items made here, over the shared variables and roster of a hand-built lab: the staff
// room, the office and the lab as rooms, each with an old, a modern and a future node, and two
// pieces of equipment. Items cost 100 to buy and upgrade at 100 + 50 a level.
class EquipmentFixture : public ::testing::Test {
protected:
    void SetUp() override { lab.grant->ForceSetValue(0.0f); }

    // The asset is named PREFIX plus the key, while equipmentName holds the key alone; the bare
    // key is what the record keeps and what GetEquipment looks up.
    EquipmentBase* MakeItem(const std::string& key, EquipmentBaseEnum which, bool room, int price = 100) {
        auto* item = Engine::Assets::Create<EquipmentBase>(EquipmentBase::PREFIX + key);
        item->attachedEnum = which;
        item->isRoom = room;
        item->equipmentName = key;
        item->initialPrice = price;
        item->upgradeCost = 100;
        item->equipmentUpgradeCostMultiplier = 50;
        return item;
    }

    struct Room {
        Engine::Node* node = nullptr;
        // Index 0 is the old look, 1 the modern and 2 the future one, the order in which MakeShop
        // hands them to the style changer.
        Engine::Node* styles[3] = {};
    };
    Room MakeRoom(const std::string& name) {
        Room room;
        room.node = lab.tw.World().CreateNode(name);
        for (int i = 0; i < 3; ++i) room.styles[i] = room.node->AddChild(std::string("Style") + std::to_string(i));
        return room;
    }

    // The shop over the catalogue, with the record saved in `records` when that is not none.
    EquipmentManager* MakeShop(std::vector<EquipmentBase*> catalogue, std::vector<SavedEquipment> owned = {}) {
        Engine::World& w = lab.tw.World();
        // Activation is held while the components are added, because they refer to one another and
        // the set is complete only once the last of them is filled in.
        w.HoldActivation();
        Engine::Node* node = w.CreateNode("EquipmentManager");
        record = node->AddComponentWith<SavedEquipmentManager>([&](SavedEquipmentManager& r) {
            r.needSaving = false;
            r.purchasedEquipment = std::move(owned);
        });
        styles = node->AddComponentWith<RoomVisualStyleChanger>([&](RoomVisualStyleChanger& s) {
            s.LabSceneNodesToSwap.push_back({labRoom.styles[0], labRoom.styles[1], labRoom.styles[2]});
            s.StaffRoomSceneNodesToSwap.push_back({staffRoom.styles[0], staffRoom.styles[1], staffRoom.styles[2]});
            s.StudySceneNodesToSwap.push_back({office.styles[0], office.styles[1], office.styles[2]});
        });
        auto room = [&](Room& r, EquipmentBase* item, bool startOff) {
            return r.node->AddComponentWith<UpgradeRoom>([&](UpgradeRoom& u) {
                u.linkedRoom = item;
                u.startOff = startOff;
            });
        };
        // Comes after the style changer, whose pointer it copies; added earlier, it would store
        // null.
        rooms = node->AddComponentWith<UpgradeEventManager>([&](UpgradeEventManager& m) {
            // The lab is the one room that does not start off, since a new lab shows it before
            // anything is bought.
            m.lab = room(labRoom, labItem, false);
            m.staffRoom = room(staffRoom, staffRoomItem, true);
            m.office = room(office, officeItem, true);
            m.staffRoomStation = staffRoomStation;
            m.roomVisualStyleChanger = styles;
        });
        shop = node->AddComponentWith<EquipmentManager>([&](EquipmentManager& m) {
            m.doNotDestoryOnLoad = false;
            for (EquipmentBase* item : catalogue) m.purchasableEquipment.emplace_back(item);
            // Rooms and other equipment share one top level here, so both kinds stop at 3.
            m.maxEquipmentUpgradeLevel = &maxLevel;
            m.maxRoomUpgradeLevel = &maxLevel;
            m.officeEquipment = officeItem;
        });
        w.ReleaseActivation();
        return shop;
    }
    std::vector<EquipmentBase*> All() const { return {labItem, officeItem, staffRoomItem, microscope, coffee}; }

    // Members are built in the order they are declared. The world has to come first and the lab
    // next, because the MakeRoom calls further down already reach the world through the lab.
    Testing::TestWorld tw{};
    Testing::MiniLab lab{tw};
    Vornel::Lab::Station::StaffRoomStation* staffRoomStation =
        lab.AddStation<Vornel::Lab::Station::StaffRoomStation>("StaffRoomStation", 0.0f, 2, false);
    Qev::Variables::IntVariable maxLevel{3};
    EquipmentBase* labItem = MakeItem("ROOM_Lab", EquipmentBaseEnum::EQ_ROOM_Lab, true, 0);
    EquipmentBase* officeItem = MakeItem("ROOM_ResearchStudy", EquipmentBaseEnum::EQ_ROOM_ResearchStudy, true);
    EquipmentBase* staffRoomItem = MakeItem("ROOM_StaffRoom", EquipmentBaseEnum::EQ_ROOM_StaffRoom, true);
    EquipmentBase* microscope = MakeItem("LAB_MicroScope", EquipmentBaseEnum::EQ_LAB_MicroScope, false);
    EquipmentBase* coffee = MakeItem("STAFF_CoffeeMaker", EquipmentBaseEnum::EQ_STAFF_CoffeeMaker, false);
    Room labRoom = MakeRoom("Lab");
    Room staffRoom = MakeRoom("StaffRoom");
    Room office = MakeRoom("Office");
    SavedEquipmentManager* record = nullptr;
    RoomVisualStyleChanger* styles = nullptr;
    UpgradeEventManager* rooms = nullptr;
    EquipmentManager* shop = nullptr;
};

}  // namespace EquipmentTests
