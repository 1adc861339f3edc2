/*
 * Offers a message to a node's live, enabled components that implement the receiver interface.
 */
#include "engine/core/Messages.h"

#include "engine/core/Node.h"

namespace Engine {

bool SendMessage(Node& node, std::string_view message) {
    bool taken = false;
    // Index and count are read afresh each pass, so a receiver may add components while handling
    // the message.
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        Component* component = node.GetComponentAt(i);
        if (component == nullptr || component->IsDestroyed() || !component->IsActiveAndEnabled()) continue;
        if (auto* receiver = dynamic_cast<IMessageReceiver*>(component)) {
            receiver->OnMessage(message);
            taken = true;
        }
    }
    return taken;
}

}  // namespace Engine
