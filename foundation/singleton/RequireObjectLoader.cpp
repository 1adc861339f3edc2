#include "foundation/singleton/RequireObjectLoader.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"

void RequireObjectLoader::OnCreated() { AddObjects(); }

void RequireObjectLoader::OnEnabled() { AddObjects(); }

void RequireObjectLoader::AddObjects() {
    if (hasObjectsBeenLoaded) return;
    for (const std::string& templateName : requiredObjects) {
        // An unknown name is reported by the world; the rest are still made.
        Engine::Node* copy = GetWorld().Instantiate(templateName);
        if (copy == nullptr) continue;
        copy->SetName(templateName);
        copy->MarkSurviveSceneLoad();
    }
    hasObjectsBeenLoaded = true;
}
