/*
 * Reads the node's layer once, at creation, and hands the pair to each chosen physics system;
 * later layer changes go unnoticed.
 */
#include "foundation/util/IgnorePhysicsLayer.h"

#include "engine/core/Node.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"

namespace Qev {

void IgnorePhysicsLayer::OnCreated() {
    const int own = GetNode().layer;
    if (shouldBlock3D) Engine::Physics::IgnoreLayerCollision(own, layerToIngore);
    if (shouldBlock2D) Engine::Physics2D::IgnoreLayerCollision(own, layerToIngore);
}

}  // namespace Qev
