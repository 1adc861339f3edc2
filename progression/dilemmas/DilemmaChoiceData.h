#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "progression/dilemmas/DilemmaType.h"

namespace Vornel::Dilemmas {

// A dilemma's question and its answers. "\n" written as two characters in the texts is a line
// break on screen.
class DilemmaChoiceData : public Engine::Serializable {
public:
    // Authoring limits; nothing checks them in play.
    static constexpr int MAX_OPTION_CHOICE_LENGTH = 40;
    static constexpr int MAX_DESCRIPTION_LENGTH = 160;

    void VisitFields(Engine::FieldVisitor& v) override;

    int howManyChoices = -1;
    Engine::Ref<DilemmaType> dilemmaType{};
    std::string choiceDescription{};
    std::string option_1{};
    std::string option_2{};
    std::string option_3{};
};

}  // namespace Vornel::Dilemmas
