#pragma once

#include "engine/core/Node.h"

namespace Vornel::Dilemmas {

// The dilemma screen as an object template: a card that rises over the greyed lab with the kind of
// dilemma (its picture and title), the question, and one, two or three answer buttons, each with a
// tick for the one taken.
class DilemmaTemplates {
public:
    static constexpr const char* kDilemmaScreen = "DilemmaScreen";

    DilemmaTemplates() = delete;

    static void BuildDilemmaScreen(Engine::Node& root);
};

}  // namespace Vornel::Dilemmas
