/*
 * Ties one float variable to a text field in both directions. Init makes both links: an ended edit
 * is parsed and written to the variable, and the variable's change event writes its value back
 * into the field. The way back sets the text without notifying, so an update does not count as a
 * new edit.
 */
#include "shell/debug/DEBUG_SharedVariableItem.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/core/Node.h"
#include "lab/clock/DaySimulator.h"

namespace Vornel::DebugMenu {

namespace {
// fmt's plain form gives the shortest text that reads back as the same float, so 0.1f shows as
// 0.1.
std::string Shown(float value) { return fmt::format("{}", value); }

bool Parse(std::string text, float& out) {
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    // Empty or blank text has no first character to cut from, so it fails before substr.
    if (first == std::string::npos) return false;
    text = text.substr(first, last - first + 1);
    // std::from_chars takes a minus sign but no plus, so " +1.5 " is trimmed to "+1.5" and then
    // read as "1.5".
    if (text.front() == '+') text.erase(0, 1);
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole text must be used up: "12abc" stops at the a and fails instead of giving 12.
    return ec == std::errc() && ptr == end;
}
}  // namespace

void DEBUG_SharedVariableItem::Init(Qev::Variables::FloatVariable* variable, const std::string& name) {
    floatVar = variable;
    if (varName) varName->SetText(name);
    if (inputField) {
        if (variable != nullptr) inputField->SetText(Shown(variable->Value()));
        Keep(inputField->onEndEdit.Add([this](const std::string& text) { UpdateFloatValue(text); }));
    }
    // Kept: the variables outlive the lab, this line does not.
    if (variable != nullptr) Keep(variable->onChange.Add([this](float) { UpdateUIElement(floatVar ? floatVar->Value() : 0.0f); }));
    glm::vec3 position = GetTransform().LocalPosition();
    position.z = 0.0f;
    GetTransform().SetLocalPosition(position);
}

void DEBUG_SharedVariableItem::UpdateUIElement(float newValue) {
    if (inputField) inputField->SetTextWithoutNotify(Shown(newValue));
}

void DEBUG_SharedVariableItem::UpdateFloatValue(const std::string& input) {
    float value = 0.0f;
    if (Parse(input, value) && floatVar) floatVar->Value(value);
    if (DaySimulator::Exist()) DaySimulator::instance->onUpdateTime.Raise();
}

}  // namespace Vornel::DebugMenu
