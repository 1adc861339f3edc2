/*
 * Builds five staff characters in a software-rendered world, poses them side by side and saves one
 * picture of the row. Each goes the same way: its definition is loaded, the character template is
 * instantiated, CharacterVisual assembles the parts from the definition, and StaffAnimation is
 * rebound to those parts. The poses follow in a second loop, after two frames, because a rebind
 * does its work on a later frame. Any report of Warning or worse during the run fails the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "staff/character/CharacterVisual.h"
#include "staff/character/StaffAnimation.h"
#include "staff/character/StaffCharacterTemplate.h"
#include "staff/roster/StaffMemberDataAsset.h"
#include "support/Pictures.h"
#include "support/ReportCapture.h"
#include "support/TestWorld.h"

namespace {

using Vornel::Staff::CharacterVisual;
using Vornel::Staff::StaffAnimation;
using Anim = Vornel::Staff::StaffAnimationTriggerEnum;
using Vornel::Staff::StaffCharacterTemplate;
using Vornel::Staff::StaffMemberDataAsset;

// Splits 0xRRGGBB into its three bytes and scales each to 0..1, with alpha fixed at 1. 0xB8CFE6
// gives 184/255, 207/255 and 230/255, about 0.72, 0.81 and 0.90.
Engine::Color Hex(unsigned rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f};
}

// Five of the cast, assembled from their definitions, each caught in one of its animations (idle,
// at the medium station, dragged, dozing in the staff room, at the social station), drawn in
// software on the lab's floor colours and written for a look as staff-pictures/staff_lineup.png.
TEST(CharacterLineup, FiveAssembledCharactersAreDrawnToAPicture) {
    Testing::ReportCapture reports;
    Testing::TestWorld tw;
    constexpr int kWidth = 1600;
    constexpr int kHeight = 600;
    ASSERT_TRUE(Engine::RenderSystem::Of(tw.World()).UseSoftwareRenderer(kWidth, kHeight));

    Engine::Node* cameraNode = tw.World().CreateNode("Main Camera");
    cameraNode->GetTransform().SetPosition({0.0f, 1.15f, -10.0f});
    auto* camera = cameraNode->AddComponent<Engine::Camera>();
    camera->orthographicSize = 2.0f;
    camera->backgroundColor = Hex(0xDCE9F5);

    // The floor the cast stands on.
    Engine::Texture floorTexture(Engine::PixelImage(4, 4, Hex(0xB8CFE6)));
    Engine::Node* floor = tw.World().CreateNode("Floor");
    floor->GetTransform().SetPosition({0.0f, -0.6f, 5.0f});
    floor->AddComponent<Engine::SpriteRenderer>()->sprite = Engine::Sprite::Create(&floorTexture, {}, {0.5f, 0.5f}, 4.0f / 12.0f);
    floor->GetTransform().SetLocalScale({1.0f, 0.12f, 1.0f});

    const std::vector<std::string> cast = {"STAFF_PriyaNatarajan", "STAFF_KwameAsante", "STAFF_SofiaMarchetti",
                                           "STAFF_IbrahimDiallo", "STAFF_JonahWhitfield"};
    // Paired with the cast by index, so both lists must keep the same length: the pose loop reads
    // poses[i] for each character made.
    const std::vector<Anim> poses = {Anim::SA_Idle, Anim::SA_Medium_Station, Anim::SA_Dragging, Anim::SA_Staff_Room,
                                     Anim::SA_Social_Station};
    std::vector<StaffAnimation*> animations;
    for (std::size_t i = 0; i < cast.size(); ++i) {
        auto* definition = Engine::Assets::Load<StaffMemberDataAsset>(StaffMemberDataAsset::DATA_LOCATION + cast[i]);
        ASSERT_NE(definition, nullptr) << cast[i];
        Engine::Node* node = tw.World().Instantiate(StaffCharacterTemplate::TEMPLATE_NAME);
        ASSERT_NE(node, nullptr);
        // Spaced 2.1 apart around the centre: x runs -4.2, -2.1, 0, 2.1, 4.2.
        node->GetTransform().SetPosition({-4.2f + 2.1f * static_cast<float>(i), 0.0f, 0.0f});
        node->GetComponent<CharacterVisual>()->StaffMember(definition);
        auto* animation = node->GetComponent<StaffAnimation>();
        // The animator has to find the parts that StaffMember has just built, so the rebind comes
        // after it.
        animation->ReBind();
        animations.push_back(animation);
    }
    tw.Step(2);
    for (std::size_t i = 0; i < animations.size(); ++i) {
        animations[i]->PlayAnimation(poses[i]);
        EXPECT_EQ(animations[i]->animationBeingPlayed, poses[i]);
    }
    // PlayAnimation only fires the trigger; the state changes on a later step, so time must pass
    // before the picture shows the poses.
    tw.StepSeconds(0.3);
    EXPECT_TRUE(Testing::SavePicture(tw.World(), "staff-pictures", "staff_lineup.png"));
    for (auto& entry : reports.entries)
        if (entry.severity >= Engine::Severity::Warning) ADD_FAILURE() << entry.text;
    // Sprites refer to textures, so they are unloaded first.
    Engine::Sprite::UnloadAll();
    Engine::Texture::UnloadAll();
}

}  // namespace
