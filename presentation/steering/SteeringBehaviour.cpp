/*
 * Finds the agent on the same node at creation, for behaviours to read.
 */
#include "presentation/steering/SteeringBehaviour.h"

#include "engine/core/Node.h"
#include "presentation/steering/TrackBasedSteeringAgent.h"

namespace Qev::AI {

void SteeringBehaviour::OnCreated() { steeringAgent = GetComponent<TrackBasedSteeringAgent>(); }

}  // namespace Qev::AI
