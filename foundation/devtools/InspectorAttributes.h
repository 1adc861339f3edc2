#pragma once

#include <any>
#include <cstdint>
#include <limits>
#include <string>

// Notes for the editor's inspector on fields and methods. They hold data only: no behaviour of the
// running game depends on them, and there is no inspector here that reads them, so the game's
// classes do not carry them; a tool that draws fields from their lists would.
namespace Qev {

// The engine's property-attribute base: the order in which attributes on one field are drawn.
class PropertyAttribute {
public:
    int order = 0;
};

// Hides the field unless the named field is set (or shows it read-only).
class ConditionalHideAttribute : public PropertyAttribute {
public:
    explicit ConditionalHideAttribute(std::string conditionalSourceField, bool hideInInspector = false)
        : ConditionalSourceField(std::move(conditionalSourceField)), HideInInspector(hideInInspector) {}
    std::string ConditionalSourceField{};
    bool HideInInspector = false;
};

// Draws the field only (or only editable) while another field has a value.
class DrawIfAttribute : public PropertyAttribute {
public:
    enum class DisablingType : std::int32_t { ReadOnly = 2, DontDraw = 3 };
    DrawIfAttribute(std::string comparedProperty, std::any comparedTo, DisablingType disabling = DisablingType::DontDraw)
        : comparedPropertyName(std::move(comparedProperty)), comparedValue(std::move(comparedTo)), disablingType(disabling) {}
    DrawIfAttribute(std::string comparedProperty, std::any comparedTo, bool readOnly)
        : comparedPropertyName(std::move(comparedProperty)), comparedValue(std::move(comparedTo)), isReadOnly(readOnly) {}
    std::string comparedPropertyName{};
    std::any comparedValue{};
    bool isReadOnly = false;
    DisablingType disablingType = DisablingType::DontDraw;
};

// A point the scene view lets the developer drag, in the node's own space when local.
class DraggablePointAttribute : public PropertyAttribute {
public:
    explicit DraggablePointAttribute(bool isLocal = false) : local(isLocal) {}
    bool local = false;
};

// A method shown as a button in the inspector.
class EditorButtonAttribute : public PropertyAttribute {
public:
    explicit EditorButtonAttribute(std::string name = {}, bool interactable = true, bool viewable = true)
        : buttonName(std::move(name)), isInteracatble(interactable), isViewable(viewable) {}
    std::string buttonName{};
    bool isInteracatble = true;
    bool isViewable = true;
};

// Another label for the field.
class LabelAttribute : public PropertyAttribute {
public:
    explicit LabelAttribute(std::string text) : labelText(std::move(text)) { order = 0; }
    std::string labelText{};
};

// An int field picked from the physics layers.
class LayerAttribute : public PropertyAttribute {};

// The least value a number field takes; each constructor sets only its own kind.
class MinAttribute : public PropertyAttribute {
public:
    explicit MinAttribute(int minimum) : minimumValueInt(minimum) {}
    explicit MinAttribute(double minimum) : minimumValueDouble(minimum) {}
    explicit MinAttribute(float minimum) : minimumValueFloat(minimum) {}
    explicit MinAttribute(std::int64_t minimum) : minimumValueLong(minimum) {}
    int minimumValueInt = std::numeric_limits<int>::max();
    double minimumValueDouble = std::numeric_limits<double>::max();
    std::int64_t minimumValueLong = std::numeric_limits<std::int64_t>::max();
    float minimumValueFloat = std::numeric_limits<float>::max();
};

// A range drawn as a two-handled slider between its ends.
class MinMaxRangeAttribute {
public:
    MinMaxRangeAttribute(float minimum, float maximum) : Min(minimum), Max(maximum) {}
    float Min = 0.0f;
    float Max = 0.0f;
};

// Shown but not editable.
class ReadOnlyAttribute : public PropertyAttribute {};

// A string field picked from the project's scenes.
class SceneSelectorAttribute : public PropertyAttribute {};

class SceneSelectorHelper {
public:
    std::string scene{};
};

}  // namespace Qev
