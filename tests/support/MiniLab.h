/*
 * Builds the smallest set of live managers, characters, stations and dishes that station and staff
 * code can run against, without loading a scene. The constructor makes the clock, variables and
 * managers. A test then adds members, stations and perhaps a farm, calls Start() to let them find
 * each other, and drives time with Tick(). Everything hangs on the caller's TestWorld, and the
 * public pointers give tests direct access to what was built.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/input/TapGesture.h"
#include "engine/input/TransformGesture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "foundation/variables/FloatVariable.h"
#include "lab/clock/DaySimulator.h"
#include "lab/farm/BaseCellData.h"
#include "lab/farm/CultureDish.h"
#include "lab/farm/CultureDishDeathGrowthLevels.h"
#include "lab/farm/CultureDishUpgrade.h"
#include "lab/farm/FarmManager.h"
#include "lab/stations/BaseLabStation.h"
#include "lab/stations/LabStationManager.h"
#include "lab/stations/StaffPlacementLocations.h"
#include "lab/variables/SharedVariablesManager.h"
#include "lab/variables/BackgroundTriggerEffect.h"
#include "staff/placement/DragAndDropStaffMember.h"
#include "staff/roster/PlayerStaffMember.h"
#include "staff/roster/SavedStaffMember.h"
#include "staff/roster/StaffManager.h"
#include "staff/roster/StaffMember.h"
#include "staff/roster/StaffMemberDataAsset.h"
#include "support/TestWorld.h"

namespace Testing {

// A lab built by hand for station and staff tests: a paused day clock whose ticks the test raises
// with Tick(d), the shared variables, a roster with idle points along y = 0 and staff characters
// (a pick-up box and a drag each, no drawn look), and stations placed where the test says. The
// roster pairs its records with the characters at the first Start().
class MiniLab {
public:
    using Station = Vornel::Lab::Station::BaseLabStation;
    using Member = Vornel::Staff::StaffMember;
    using Definition = Vornel::Staff::StaffMemberDataAsset;
    using Float = Qev::Variables::FloatVariable;

    // Used both to name the layer and to place each station's node on it, so the two uses must
    // stay the same number.
    static constexpr int kStationLayer = 8;

    explicit MiniLab(TestWorld& world, int idlePoints = 4) : tw(world) {
        // A negative index means that no layer has this name yet. An existing name is left as it
        // is.
        if (Engine::Layers::Named("LabStation") < 0) Engine::Layers::SetName(kStationLayer, "LabStation");
        Engine::World& w = tw.World();
        // With a time modifier of zero, stepping frames does not advance the day, so a test
        // decides exactly how much day time passes.
        clock = w.CreateNode("DaySimulator")->AddComponentWith<Vornel::DaySimulator>([](Vornel::DaySimulator& c) {
            c.doNotDestoryOnLoad = false;
            c.timeModifer = 0.0f;
        });
        // These values are the starting point of every MiniLab. They are forced before the
        // managers exist, so nothing created below sees a value left by earlier use of the same
        // assets.
        productivity = Variable("LAB_PRODUCTIVITY", 0.0f);
        cellHappiness = Variable("CELL_HAPPINESS", 0.5f);
        staffHappiness = Variable("STAFF_HAPPINESS", 0.0f);
        reputation = Variable("LAB_REPUTATION", 0.1f);
        feed = Variable("FEED_COUNT", 20.0f);
        grant = Variable("GRANT", 100.0f);
        variables = w.CreateNode("SharedVariablesManager")->AddComponentWith<Vornel::SharedVariablesManager>(
            [&](Vornel::SharedVariablesManager& m) {
                m.doNotDestoryOnLoad = false;
                // The manager gets the very pointers kept in this class, so a test that changes
                // productivity or grant here changes what the manager reads.
                m.labProductivity = productivity;
                m.cellHappiness = cellHappiness;
                m.staffHappiness = staffHappiness;
                m.labReputation = reputation;
                m.currentGrant = grant;
                m.currentGrantTriggerEffect = Effect("GRANT");
                m.labReputationTriggerEffect = Effect("LAB_REPUTATION");
                m.labProductivityTriggerEffect = Effect("LAB_PRODUCTIVITY");
                m.staffHappinessTriggerEffect = Effect("STAFF_HAPPINESS");
                m.cellHappinessTriggerEffect = Effect("CELL_HAPPINESS");
            });
        front = w.CreateNode("FrontOfLab");
        std::vector<Engine::Ref<Engine::Node>> points;
        for (int i = 0; i < idlePoints; ++i) {
            Engine::Node* point = w.CreateNode("IdlePoint_" + std::to_string(i));
            // Points stand 4 apart from x = -6, so the default four are at -6, -2, 2 and 6. More
            // points continue to the right.
            point->GetTransform().SetPosition({-6.0f + 4.0f * static_cast<float>(i), 0.0f, 0.0f});
            points.emplace_back(point);
        }
        staff = w.CreateNode("StaffManager")->AddComponentWith<Vornel::Staff::StaffManager>([&](Vornel::Staff::StaffManager& m) {
            m.doNotDestoryOnLoad = false;
            m.labIdlePoints = points;
            m.frontOfLab = front;
        });
        stations = w.CreateNode("LabStationManager")->AddComponentWith<Vornel::Lab::Station::LabStationManager>(
            [](Vornel::Lab::Station::LabStationManager& m) { m.doNotDestoryOnLoad = false; });
    }

    // The game's own shared variable, at the value.
    static Float* Variable(const std::string& key, float value) {
        // The key is only the last part of the asset's name: "GRANT" loads "VAR_GRANT" from the
        // shared folder. A missing asset gives null, and then no value is set.
        auto* variable = Engine::Assets::Load<Float>(Vornel::SharedVariablesManager::DATA_LOCAITON + "VAR_" + key);
        if (variable != nullptr) variable->ForceSetValue(value);
        return variable;
    }
    static Vornel::Lab::BackgroundTriggerEffect* Effect(const std::string& key) {
        return Engine::Assets::Load<Vornel::Lab::BackgroundTriggerEffect>(Vornel::Lab::BackgroundTriggerEffect::DATA_LOCATION +
                                                                          "/" + Vornel::Lab::BackgroundTriggerEffect::PREFIX + key);
    }

    // Every definition gets the same levels, so tests can rely on them: full energy, happiness
    // 0.8, and productivity 0.05 with room to rise to 0.5. The caller chooses the id and should
    // keep it distinct for each member.
    Definition* MakeDefinition(const std::string& name, int id, bool player = false) {
        auto* definition = Engine::Assets::Create<Definition>(name);
        definition->id = id;
        definition->isPlayerCharacter = player;
        definition->forename = name;
        definition->surname = "Tester";
        definition->startingEnergyLevel = 1.0f;
        definition->startingHappinessLevel = 0.8f;
        definition->startingProductivityLevel = 0.05f;
        definition->maxProductivityLevel = 0.5f;
        definition->startingExperienceLevel = 0.3f;
        return definition;
    }

    // A character with a record of a new definition; the player's first when player is set.
    Member* AddMember(const std::string& name, int id, bool player = false) {
        Definition* definition = MakeDefinition(name, id, player);
        // The record is owned here and the roster is only handed its address. Holding records by
        // unique_ptr keeps those addresses valid when the vector grows with later members.
        records.push_back(std::make_unique<Vornel::Staff::SavedStaffMember>(definition));
        Member* member = AddCharacter(name, player);
        staff->employedStaffMembers.push_back(records.back().get());
        return member;
    }

    // A character without a record: a spare.
    Member* AddCharacter(const std::string& name, bool player = false) {
        Engine::World& w = tw.World();
        // Activation is held while the node is put together, so no component comes alive before
        // the others it may look for are on the node. Each hold needs its release, so do not
        // return between the two.
        w.HoldActivation();
        Engine::Node* node = w.CreateNode("Character_" + name);
        node->AddComponentWith<Engine::BoxCollider>([](Engine::BoxCollider& box) {
            // Centre 1 and height 2 make the box reach from y = 0 to y = 2, so the character's
            // feet are on the floor line of the idle points.
            box.center = {0.0f, 1.0f, 0.0f};
            box.size = {1.0f, 2.0f, 0.4f};
        });
        node->AddComponent<Engine::TransformGesture>();
        node->AddComponentWith<Vornel::Staff::DragAndDropStaffMember>([](Vornel::Staff::DragAndDropStaffMember& d) {
            d.pivotPoint = {0.5f, 0.5f, 0.5f};
            d.dragSmoothing = true;
        });
        // The player flag picks the component's real type here, which is what makes the
        // static_cast below valid. Both must test the same flag.
        Member* member = player ? node->AddComponent<Vornel::Staff::PlayerStaffMember>() : node->AddComponent<Member>();
        w.ReleaseActivation();
        // Characters and records go into separate lists. A spare is in this one only, so it stays
        // without a record.
        staff->labStaffMembers.emplace_back(member);
        if (player) staff->userStaffMember = static_cast<Vornel::Staff::PlayerStaffMember*>(member);
        return member;
    }

    // A station at x (its drop box 3 x 4 standing on y = 0 at depth 1) with its places in front of it.
    template <class S, class Saved = Vornel::Lab::Station::SavedBaseLabStation, class Configure>
    S* AddStation(const std::string& name, float x, int places, bool unlocked, Configure&& configure) {
        // As with characters, the station, its saved state, box, places and visual are all
        // attached before any of them is activated.
        Engine::World& w = tw.World();
        w.HoldActivation();
        Engine::Node* node = w.CreateNode(name);
        node->layer = kStationLayer;
        node->GetTransform().SetPosition({x, 0.0f, 1.0f});
        // Whether the station is unlocked lives in the saved-state component, not in the station.
        // Pass another Saved type when the station needs its own kind of saved state.
        node->AddComponentWith<Saved>([&](Saved& saved) {
            saved.needSaving = false;
            saved.hasBeenUnlocked = unlocked;
        });
        node->AddComponentWith<Engine::BoxCollider>([](Engine::BoxCollider& box) {
            // Relative to the node, the box spans x from -1.5 to 1.5, y from 0 to 4 and z from 0
            // to 1. With the node at depth 1 it fills world depths 1 to 2.
            box.center = {0.0f, 2.0f, 0.5f};
            box.size = {3.0f, 4.0f, 1.0f};
        });
        Engine::Node* placeRoot = node->AddChild("Places");
        auto* locations = placeRoot->AddComponent<Vornel::Lab::Station::StaffPlacementLocations>();
        for (int i = 0; i < places; ++i) {
            Engine::Node* place = placeRoot->AddChild("Place_" + std::to_string(i));
            // Places are 1 apart and start half a unit left of the station: a station at x = 3
            // with two places has them at 2.5 and 3.5. The local depth of -1 cancels the station's
            // depth of 1, so they stand at world depth 0 like the idle points.
            place->GetTransform().SetLocalPosition({-0.5f + 1.0f * static_cast<float>(i), 0.0f, -1.0f});
            // The flag alternates by index, so three places get false, true, false, and a station
            // with at least two places has both kinds.
            locations->staffPlatform.push_back({place, i % 2 == 1});
        }
        Engine::Node* highlight = node->AddChild("Highlight");
        // The highlight starts hidden, so a test that finds it active knows that something
        // switched it on.
        highlight->SetActive(false);
        node->AddComponentWith<Vornel::Lab::Station::StationVisual>(
            [&](Vornel::Lab::Station::StationVisual& v) { v.objectHighlight = highlight; });
        // The staff limit is set to the number of places before the caller's function runs, so
        // that function may override it. The places themselves are already built by then.
        S* station = node->AddComponentWith<S>([&](S& s) {
            s.maxStaffOnStation = places;
            configure(s);
        });
        w.ReleaseActivation();
        return station;
    }
    // For stations that need no settings of their own; it passes a function that does nothing.
    template <class S, class Saved = Vornel::Lab::Station::SavedBaseLabStation>
    S* AddStation(const std::string& name, float x, int places, bool unlocked = true) {
        return AddStation<S, Saved>(name, x, places, unlocked, [](S&) {});
    }

    // A farm of one unlocked dish of 100 places holding live stem cells.
    Vornel::Farm::CultureDish* MakeFarm(int aliveStemCells) {
        auto* upgrade = Engine::Assets::Create<Vornel::Farm::CultureDishUpgrade>("DishUpgrade_Test");
        upgrade->maxNumberOfCells = 100;
        auto* growth = Engine::Assets::Create<Vornel::Farm::CultureDishDeathGrowthLevels>("Growth_Test");
        dish = Engine::Assets::Create<Vornel::Farm::CultureDish>("Dish_Test");
        dish->hasBeenUnlocked = true;
        // An empty dish must have no cell type, so a count of zero selects CELL_NULL. MakeFarm(0)
        // is therefore an unlocked, empty dish.
        dish->dishCellType = aliveStemCells > 0 ? Vornel::Farm::BaseCellDataEnum::CELL_Stem : Vornel::Farm::BaseCellDataEnum::CELL_NULL;
        dish->aliveCellsInDish = aliveStemCells;
        // The live count is held twice, in the dish and in its simulation values. Both take the
        // same number, so the first simulation step starts from what the dish shows.
        dish->dishSimulationValues = Vornel::Farm::CultureDishSimulation(aliveStemCells, 0, 0.0f);
        farm = tw.World().CreateNode("Farm")->AddComponentWith<Vornel::Farm::FarmManager>([&](Vornel::Farm::FarmManager& f) {
            f.doNotDestoryOnLoad = false;
            f.cultureDishes.emplace_back(dish);
            f.currentCultureDishUpgrade = upgrade;
            f.cultureDishGrowthDeathSimulation = growth;
        });
        return dish;
    }

    // Starts everything: the roster pairs records with characters, the stations take their members
    // back, and the clock's first day starts (which drops whatever is carried).
    void Start() { tw.Step(3); }
    // One tick of day fraction d.
    void Tick(float d) {
        // The elapsed fraction must be stored before the event is raised, because listeners run
        // during Raise(). Tick(0.25f) reports a quarter of a day and steps no frame.
        clock->timePastSinceUpdate = d;
        clock->onUpdateTime.Raise();
    }

    // Held by reference, so the TestWorld must outlive this object. The node and component
    // pointers below belong to its world and dangle after TestWorld::Restart().
    TestWorld& tw;
    Vornel::DaySimulator* clock = nullptr;
    Vornel::SharedVariablesManager* variables = nullptr;
    Float* productivity = nullptr;
    Float* cellHappiness = nullptr;
    Float* staffHappiness = nullptr;
    Float* reputation = nullptr;
    Float* feed = nullptr;
    Float* grant = nullptr;
    Engine::Node* front = nullptr;
    Vornel::Staff::StaffManager* staff = nullptr;
    Vornel::Lab::Station::LabStationManager* stations = nullptr;
    // The farm and its dish stay null until MakeFarm() is called; the constructor makes neither.
    Vornel::Farm::FarmManager* farm = nullptr;
    Vornel::Farm::CultureDish* dish = nullptr;
    std::vector<std::unique_ptr<Vornel::Staff::SavedStaffMember>> records;
};

}  // namespace Testing
