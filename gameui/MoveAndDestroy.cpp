/*
 * Starts two routines on one node, a curved flight and a change of scale, and lets the flight's
 * completion callback remove the node.
 */
#include "gameui/MoveAndDestroy.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "presentation/easing/TransformRoutineLerps.h"
#include "gameui/BezierCurveLerp.h"

namespace Vornel::Util {

// The straight distance is handed to the curve as its height: a throw from (0,0,0) to (3,4,0)
// passes 5.
void MoveAndDestroy::Go(glm::vec3 targetPosition, glm::vec3 targetScale, Qev::EasingLerp scaleLerp) {
    Engine::Node& node = GetNode();
    node.SetActive(true);
    const glm::vec3 from = GetTransform().Position();
    const Engine::Ref<Engine::Node> self = &node;
    (void)StartRoutine(BezierCurveLerp::Lerp(self, from, targetPosition, glm::length(targetPosition - from), kFlightSpeed,
                                             [self] {
                                                 // The callback runs at the flight's end, so the node
                                                 // is looked up again through the Ref and skipped if
                                                 // it has gone.
                                                 if (Engine::Node* n = self.Get()) n->GetWorld().Destroy(n);
                                             }));
    (void)StartRoutine(Qev::TransformRoutineLerps::Scale(self, targetScale, kScaleSpeed, {}, scaleLerp.inoutType,
                                                         scaleLerp.lerpType));
}

}  // namespace Vornel::Util
