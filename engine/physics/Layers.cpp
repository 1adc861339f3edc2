/*
 * Holds the table of layer names shared by the whole program and turns names into layer numbers
 * and masks. An empty entry means the layer has no name.
 */
#include "engine/physics/Layers.h"

#include <array>

#include "engine/core/Console.h"

namespace Engine {

namespace {
std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n;
        n[0] = "Default";
        return n;
    }();
    return names;
}
}  // namespace

bool Layers::SetName(int layer, std::string name) {
    if (!IsValid(layer)) {
        Report::Send(Severity::Error, "Layer " + std::to_string(layer) + " is outside 0..31; '" + name + "' not named");
        return false;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
    return true;
}

int Layers::Named(std::string_view name) {
    // Without this, an empty name would match the first unnamed layer.
    if (name.empty()) return -1;
    const auto& names = Names();
    // Names are not forced to be unique; the lowest layer with the name wins.
    for (int i = 0; i < kCount; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string Layers::NameOf(int layer) { return IsValid(layer) ? Names()[static_cast<std::size_t>(layer)] : std::string(); }

// With layers 3 and 5 named, asking for both gives 8 | 32 = 40. If no name is known the mask is
// kNone, which matches nothing.
LayerMask Layers::MaskOf(std::initializer_list<std::string_view> names) {
    LayerMask mask = kNone;
    for (std::string_view name : names) {
        const int layer = Named(name);
        if (layer < 0)
            Report::Send(Severity::Warning, "No layer is named '" + std::string(name) + "'");
        else
            mask |= Bit(layer);
    }
    return mask;
}

void Layers::ResetNames() {
    auto& names = Names();
    for (auto& n : names) n.clear();
    names[0] = "Default";
}

}  // namespace Engine
