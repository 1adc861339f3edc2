/*
 * Builds staff characters for tests from the part catalogue and character template that the game
 * itself loads. A test turns a look into a definition, hands that to MakeCharacter to get a visual
 * standing in the test world, then inspects the visual or the captured console. Sprites and
 * textures are unloaded after each test, so images loaded by one are not carried over into the
 * next.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "staff/character/CharacterVisual.h"
#include "staff/character/StaffCharacterTemplate.h"
#include "staff/roster/StaffMemberDataAsset.h"
#include "support/ConsoleCapture.h"
#include "support/TestWorld.h"

namespace StaffCharacterTests {

using Vornel::Staff::CharacterVisual;
using Vornel::Staff::StaffMemberDataAsset;
using Vornel::Staff::CharacterCustomization::BodyPart;
using Vornel::Staff::CharacterCustomization::CharacterBuilder;
using Look = Vornel::Staff::CharacterCustomization::CharacterCustomizationCombination;

// The game's own part catalogue and character template, with the console captured.
class StaffCharacterFixture : public ::testing::Test {
protected:
    // GoogleTest runs this before the fixture's members are destroyed, so the world still exists
    // while the images are unloaded.
    void TearDown() override {
        Engine::Sprite::UnloadAll();
        Engine::Texture::UnloadAll();
    }

    static CharacterBuilder& Catalogue() {
        CharacterBuilder* catalogue = CharacterBuilder::Load();
        EXPECT_NE(catalogue, nullptr);
        return *catalogue;
    }

    StaffMemberDataAsset* MakeDefinition(const Look& look, const std::string& name = "STAFF_Test") {
        auto* definition = Engine::Assets::Create<StaffMemberDataAsset>(name);
        definition->characterCustomizationCombination = look;
        return definition;
    }

    // A staff character from the game's template, standing at the given place.
    CharacterVisual* MakeCharacter(StaffMemberDataAsset* shown = nullptr, glm::vec3 at = glm::vec3(0.0f)) {
        Engine::Node* node = tw.World().Instantiate(Vornel::Staff::StaffCharacterTemplate::TEMPLATE_NAME);
        EXPECT_NE(node, nullptr);
        node->GetTransform().SetPosition(at);
        auto* visual = node->GetComponent<CharacterVisual>();
        // Without a definition the visual stays as the template made it, so a test can also look
        // at a character that has no member assigned yet.
        if (shown != nullptr) visual->StaffMember(shown);
        return visual;
    }

    std::size_t Logged(const std::string& text, Engine::ConsoleEntry kind = Engine::ConsoleEntry::Log) const {
        return console.CountOf(text, kind);
    }
    std::size_t Problems() const { return console.Problems(); }

    // Built before the console and destroyed after it, so messages logged while the world itself
    // is set up or torn down are not counted.
    Testing::TestWorld tw;
    Testing::ConsoleCapture console;
};

}  // namespace StaffCharacterTests
