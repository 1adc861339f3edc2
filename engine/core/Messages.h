#pragma once

#include <string_view>

namespace Engine {

class Node;

// A component that answers named messages sent to its node ("OnPointerDown", ...).
class IMessageReceiver {
public:
    virtual ~IMessageReceiver() = default;
    virtual void OnMessage(std::string_view message) = 0;
};

// Hands the message to every enabled receiver on the node, in component order; false when none
// took it. Allocates nothing.
bool SendMessage(Node& node, std::string_view message);

}  // namespace Engine
