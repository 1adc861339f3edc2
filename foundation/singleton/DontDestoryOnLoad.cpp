/*
 * Marks its node at creation, so the node outlives scene loads.
 */
#include "foundation/singleton/DontDestoryOnLoad.h"

#include "engine/core/Node.h"

namespace Qev::Utils {

void DontDestoryOnLoad::OnCreated() { GetNode().MarkSurviveSceneLoad(); }

}  // namespace Qev::Utils
