#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

// A set of node layers, one bit per layer number (bit n is layer n).
using LayerMask = std::uint32_t;

// Node layers are the ints 0..31 of `Node::layer`; the game names the ones it uses at start-up
// ("LabStation") and looks them up by name. Layer 0 is "Default".
class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr LayerMask kAll = 0xFFFFFFFFu;
    static constexpr LayerMask kNone = 0u;

    static bool IsValid(int layer) { return layer >= 0 && layer < kCount; }
    // The mask of one layer; none for a number outside 0..31.
    static constexpr LayerMask Bit(int layer) { return layer >= 0 && layer < kCount ? (1u << layer) : 0u; }
    static bool Contains(LayerMask mask, int layer) { return (mask & Bit(layer)) != 0; }

    // Names a layer (an empty name clears it); false, logged, for a number outside 0..31.
    static bool SetName(int layer, std::string name);
    // The layer of that name, or -1 when no layer has it.
    static int Named(std::string_view name);
    // The name of a layer, empty when it has none.
    static std::string NameOf(int layer);
    // The mask of the named layers; unknown names add nothing (and are logged).
    static LayerMask MaskOf(std::initializer_list<std::string_view> names);
    // Back to only "Default" named (tests).
    static void ResetNames();
};

}  // namespace Engine
