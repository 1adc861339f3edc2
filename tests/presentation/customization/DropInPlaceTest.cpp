/*
 * Follows placeable objects from drop plane to database and back into rebuilt copies. An object
 * that overlaps a plane can be recorded in the manager as a template name with local position,
 * rotation and scale; parent objects then build copies from those records. The tests call
 * OnVolumeEntered and OnVolumeExited themselves, so the order of overlaps is exact and needs no
 * physics. Adding and removing raise manager events, which the fixture counts and persistent
 * parents react to; the world is stepped before the rebuilt children are counted.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "presentation/customization/DropInPlaceCustomizationManager.h"
#include "presentation/customization/DropInPlaceCustomizationObject.h"
#include "presentation/customization/DropInPlaceCustomizationRoot.h"
#include "presentation/customization/DropInPlaceParentObject.h"
#include "support/ConsoleCapture.h"
#include "support/TestWorld.h"

namespace {

using namespace Qev::Customization;

// A placeable plant: a collider the inert copies lose, and the placeable part itself.
const Engine::TemplateRegistrar registerPlant("CustomizeTest_Plant", [](Engine::Node& root) {
    root.SetName("Plant");
    auto* collider = root.AddComponent<Engine::SphereCollider>();
    root.AddComponentWith<DropInPlaceCustomizationObject>([&](DropInPlaceCustomizationObject& o) {
        // Must repeat the name the template is registered under: it goes into the record, and
        // copies are made from it.
        o.template_ = "CustomizeTest_Plant";
        o.componentsToRemove.emplace_back(collider);
    });
});

class DropInPlaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Node* holder = world.World().CreateNode("Customization");
        holder->tag = "CustomizationManager";
        manager = holder->AddComponent<DropInPlaceCustomizationManager>();
        // The subscriptions are kept as members, so the counters go on for the whole test.
        added = manager->ObjectAddedToDataBaseEvent.Add([this] { ++adds; });
        removed = manager->ObjectRemovedToDataBaseEvent.Add([this] { ++removes; });
        room = world.World().CreateNode("Room");
        room->AddComponent<DropInPlaceCustomizationRoot>();
        // An offset of 10 makes world and local positions differ, so a mix-up of the two shows in
        // the checks.
        room->GetTransform().SetPosition({10, 0, 0});
        // The shelf lies two levels below the room and the desk one, so finding the root cannot
        // rely on a fixed depth.
        shelf = Plane(room->AddChild("Furniture")->AddChild("Shelf"));
        desk = Plane(room->AddChild("Desk"));
    }
    Engine::BoxCollider* Plane(Engine::Node* node) {
        node->tag = "CustomizeObjectDropPlane";
        auto* box = node->AddComponent<Engine::BoxCollider>();
        box->isTrigger = true;
        return box;
    }
    // The new node has no parent, so `at` is a world position.
    DropInPlaceCustomizationObject* Plant(glm::vec3 at) {
        Engine::Node* node = world.World().Instantiate("CustomizeTest_Plant");
        node->GetTransform().SetPosition(at);
        return node->GetComponent<DropInPlaceCustomizationObject>();
    }

    // Declared before the world and therefore destroyed after it, so messages from the world's
    // teardown are still caught.
    Testing::ConsoleCapture quiet;
    Testing::TestWorld world;
    DropInPlaceCustomizationManager* manager = nullptr;
    Engine::Node* room = nullptr;
    Engine::BoxCollider* shelf = nullptr;
    Engine::BoxCollider* desk = nullptr;
    int adds = 0;
    int removes = 0;
    // Declared last, so the subscriptions are destroyed before the counters and the world their
    // handlers depend on.
    Engine::Subscription added;
    Engine::Subscription removed;
};

TEST_F(DropInPlaceTest, AnObjectOverTwoPlanesStaysPlaceableUntilItHasLeftBoth) {
    DropInPlaceCustomizationObject* plant = Plant({0, 0, 0});
    // Nobody handed the manager to the plant; it has to find it by itself.
    EXPECT_EQ(plant->customizationManager.Get(), manager);
    plant->OnVolumeEntered(*shelf);
    plant->OnVolumeEntered(*desk);
    // The plane entered last becomes the attach parent.
    EXPECT_EQ(plant->attachParent.Get(), &desk->GetNode());
    plant->OnVolumeExited(*desk);
    // Leaving the desk still leaves the shelf, so overlaps have to be tracked per plane or
    // counted; a single flag would be cleared too early here.
    EXPECT_TRUE(plant->IsInCorrectLocation());
    plant->OnVolumeExited(*shelf);
    EXPECT_FALSE(plant->IsInCorrectLocation());
    EXPECT_EQ(plant->attachParent.Get(), &desk->GetNode()) << "the last plane stays";
    // A remembered attach parent is not enough for recording: with the default settings the object
    // must also overlap a plane at that moment.
    EXPECT_FALSE(plant->AddObjectToDatabase()) << "off every plane";
}

TEST_F(DropInPlaceTest, RecordingMovesItUnderTheRootAboveThePlaneKeepingItsPlaceAndRemovingFreesIt) {
    DropInPlaceCustomizationObject* plant = Plant({12, 3, 1});
    plant->GetTransform().SetRotation(glm::angleAxis(0.5f, glm::vec3(0, 1, 0)));
    plant->OnVolumeEntered(*shelf);
    ASSERT_TRUE(plant->AddObjectToDatabase());
    // The new parent is the room that carries the root component, neither the shelf nor the
    // Furniture node between them.
    EXPECT_EQ(plant->GetNode().Parent(), room);
    EXPECT_NEAR(glm::distance(plant->GetTransform().Position(), glm::vec3(12, 3, 1)), 0.0f, 1e-5f);
    EXPECT_TRUE(plant->IsLockedInPlace());
    ASSERT_EQ(manager->ObjectDatabase.size(), 1u);
    // A reference into the vector, so it must not be used after the removal below.
    const DropInPlaceStruct& entry = manager->ObjectDatabase[0];
    EXPECT_EQ(entry.template_, "CustomizeTest_Plant");
    // World x of 12 less the room's 10 gives 2; the record is relative to the root.
    EXPECT_NEAR(glm::distance(entry.localPosition, glm::vec3(2, 3, 1)), 0.0f, 1e-5f);
    EXPECT_EQ(plant->lockedPosition, entry.localPosition);
    EXPECT_EQ(adds, 1);

    // A null parent puts the object back at the top level, and it is unlocked in the same call.
    EXPECT_TRUE(plant->RemoveObjectFromDatabase(nullptr));
    EXPECT_EQ(plant->GetNode().Parent(), nullptr);
    EXPECT_FALSE(plant->IsLockedInPlace());
    EXPECT_TRUE(manager->ObjectDatabase.empty());
    EXPECT_EQ(removes, 1);
}

TEST_F(DropInPlaceTest, PlacingALockedObjectAgainReplacesItsRecordSoItCanStillBeRemoved) {
    DropInPlaceCustomizationObject* plant = Plant({11, 0, 0});
    plant->OnVolumeEntered(*desk);
    ASSERT_TRUE(plant->AddObjectToDatabase());
    // Moved while locked, so its old record no longer matches its place. The second call must
    // replace that record: an extra one would stay behind after the removal. The new local x is 13
    // - 10 = 3.
    plant->GetTransform().SetPosition({13, 0, 0});
    ASSERT_TRUE(plant->AddObjectToDatabase());
    ASSERT_EQ(manager->ObjectDatabase.size(), 1u);
    EXPECT_NEAR(manager->ObjectDatabase[0].localPosition.x, 3.0f, 1e-5f);
    EXPECT_TRUE(plant->RemoveObjectFromDatabase(room));
    EXPECT_TRUE(manager->ObjectDatabase.empty());
}

TEST_F(DropInPlaceTest, WithoutAPlaneToAttachToOrAManagerNothingMovesOrLocks) {
    Testing::ConsoleCapture& console = quiet;
    DropInPlaceCustomizationObject* plant = Plant({1, 2, 3});
    // With this flag the missing overlap no longer prevents recording. What still fails is the
    // missing attach parent, as the same call succeeds once one is set.
    plant->shouldAddToDB = true;
    EXPECT_FALSE(plant->AddObjectToDatabase());
    EXPECT_EQ(plant->GetNode().Parent(), nullptr);
    EXPECT_FALSE(plant->IsLockedInPlace());
    EXPECT_TRUE(console.Has("no drop plane"));

    // Recorded though it overlaps no plane, once it knows where it belongs.
    plant->SetAttachParent(&desk->GetNode());
    EXPECT_TRUE(plant->AddObjectToDatabase());
    EXPECT_EQ(plant->GetNode().Parent(), room);

    world.World().Destroy(manager);
    // Carries out the destruction now, so that the next plant finds no manager.
    world.World().FlushDestroys();
    DropInPlaceCustomizationObject* orphan = Plant({0, 0, 0});
    EXPECT_TRUE(console.Has("No CustomizationManager in scene(You might not want one", Engine::ConsoleEntry::Log));
    // The orphan has a valid plane, so the missing manager is the one reason to refuse. The
    // refusal must come before it is moved or locked, or it would be stuck with no record to
    // remove.
    orphan->OnVolumeEntered(*desk);
    EXPECT_FALSE(orphan->AddObjectToDatabase());
    EXPECT_EQ(orphan->GetNode().Parent(), nullptr);
    EXPECT_FALSE(orphan->IsLockedInPlace());
    EXPECT_FALSE(orphan->RemoveObjectFromDatabase(nullptr));
}

TEST_F(DropInPlaceTest, EqualRecordsAreTwoEntriesAndRemovingAnAbsentOneRemovesNothingButStillTells) {
    // glm takes the w part of a quaternion first, so {1, 0, 0, 0} means no rotation.
    const DropInPlaceStruct one{"CustomizeTest_Plant", {1, 0, 0}, {1, 0, 0, 0}, {1, 1, 1}};
    DropInPlaceStruct other = one;
    other.localScale = {2, 2, 2};
    manager->AddToDatabase(one);
    manager->AddToDatabase(other);
    manager->AddToDatabase(one);
    // Of the entries one, other, one the first match goes and the order of the rest is kept:
    // other, one. A removal that erased all equal records would leave a single entry.
    EXPECT_TRUE(manager->RemoveFromDatabase(one));
    ASSERT_EQ(manager->ObjectDatabase.size(), 2u);
    EXPECT_EQ(manager->ObjectDatabase[0], other);
    EXPECT_EQ(manager->ObjectDatabase[1], one);
    DropInPlaceStruct absent = one;
    // Records are compared without tolerance as fine as this: 0.0001 on one axis already makes a
    // different record.
    absent.localPosition.x = 1.0001f;
    EXPECT_FALSE(manager->RemoveFromDatabase(absent));
    EXPECT_EQ(manager->ObjectDatabase.size(), 2u);
    // One removal succeeded and one found nothing, but listeners are told both times, so the event
    // does not prove that the database changed.
    EXPECT_EQ(removes, 2);
    std::vector<DropInPlaceStruct> list = manager->ObjectDatabase;
    manager->ClearDatabase(list);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(manager->BuildFromDatabase(room, nullptr).empty());
}

TEST_F(DropInPlaceTest, DecorationRebuildsOnEveryChangeOnlyWhenPersistentAndPlaceableCopiesOnlyWhenAsked) {
    Engine::Node* gallery = world.World().CreateNode("Gallery");
    // Three parents share one manager: this one updates itself with inert copies, the second
    // leaves persistence at its default, and the third is persistent but builds placeable copies.
    auto* decoration = gallery->AddComponentWith<DropInPlaceParentObject>([&](DropInPlaceParentObject& p) {
        p.customizationManager = manager;
        p.persistantUpdate = true;
    });
    Engine::Node* still = world.World().CreateNode("Still");
    auto* frozen = still->AddComponentWith<DropInPlaceParentObject>([&](DropInPlaceParentObject& p) { p.customizationManager = manager; });
    Engine::Node* workshop = world.World().CreateNode("Workshop");
    auto* placeable = workshop->AddComponentWith<DropInPlaceParentObject>([&](DropInPlaceParentObject& p) {
        p.customizationManager = manager;
        p.persistantUpdate = true;
        p.isCustomizable = true;
    });

    const DropInPlaceStruct entry{"CustomizeTest_Plant", {0, 1, 0}, glm::angleAxis(1.0f, glm::vec3(0, 0, 1)), {2, 2, 2}};
    manager->AddToDatabase(entry);
    // An equal second record has to give a second copy. Each change rebuilds the full set, so the
    // earlier copies must be destroyed or the gallery would keep three children.
    manager->AddToDatabase(entry);
    world.Step();
    ASSERT_EQ(decoration->generatedObjects.size(), 2u);
    Engine::Node* copy = decoration->generatedObjects[0].Get();
    EXPECT_EQ(copy->Parent(), gallery);
    EXPECT_EQ(copy->GetTransform().LocalScale(), glm::vec3(2));
    EXPECT_EQ(copy->GetComponent<DropInPlaceCustomizationObject>(), nullptr) << "inert";
    EXPECT_EQ(copy->GetComponent<Engine::SphereCollider>(), nullptr);
    EXPECT_EQ(gallery->ChildCount(), 2u) << "the first build went when the second came";
    EXPECT_TRUE(frozen->generatedObjects.empty());
    // Persistence alone does not make this parent rebuild: being customizable keeps it from
    // reacting to changes.
    EXPECT_TRUE(placeable->generatedObjects.empty());

    // Takes away one of the two equal records, so one copy is left.
    manager->RemoveFromDatabase(entry);
    world.Step();
    EXPECT_EQ(decoration->generatedObjects.size(), 1u);
    EXPECT_EQ(gallery->ChildCount(), 1u);

    // An explicit build works where the automatic one holds back, and the copy keeps its placeable
    // component.
    placeable->BuildObjectsFromManager();
    ASSERT_EQ(placeable->generatedObjects.size(), 1u);
    auto* again = placeable->generatedObjects[0]->GetComponent<DropInPlaceCustomizationObject>();
    ASSERT_NE(again, nullptr);
    // The copy carries the record it was built from, rotation and scale included, so it can be
    // matched with its database entry again.
    EXPECT_EQ(again->scenenodeToAddToDB, entry);

    // Gone, it hears no more.
    world.World().Destroy(gallery);
    world.Step();
    // Raises the event once more after the gallery is gone. A listener left behind by the
    // destroyed parent would be called here.
    manager->AddToDatabase(entry);
    world.Step();
    EXPECT_EQ(world.World().Find("Gallery"), nullptr);
}

}  // namespace
