#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "staff/character/CharacterVisual.h"
#include "staff/character/StaffCharacterTemplate.h"
#include "staff/roster/StaffMemberDataAsset.h"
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
    void SetUp() override {
        Engine::Console::SetSink([this](Engine::ConsoleEntry kind, const std::string& text) {
            console.emplace_back(kind, Engine::Console::StripTags(text));
        });
    }
    void TearDown() override {
        Engine::Console::SetSink({});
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
        if (shown != nullptr) visual->StaffMember(shown);
        return visual;
    }

    std::size_t Logged(const std::string& text, Engine::ConsoleEntry kind = Engine::ConsoleEntry::Log) const {
        std::size_t n = 0;
        for (auto& [k, line] : console)
            if (k == kind && line.find(text) != std::string::npos) ++n;
        return n;
    }
    std::size_t Problems() const {
        std::size_t n = 0;
        for (auto& [k, line] : console)
            if (k != Engine::ConsoleEntry::Log) ++n;
        return n;
    }

    Testing::TestWorld tw;
    std::vector<std::pair<Engine::ConsoleEntry, std::string>> console;
};

}  // namespace StaffCharacterTests
