/*
 * Polls the first enabled input module every frame and copies the pressed node's name into a
 * label.
 */
#include "shell/debug/LastEventDebug.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "shell/debug/StandaloneInputModuleCustom.h"

void LastEventDebug::OnFrame() {
    const auto& modules = GetWorld().EnabledComponents<StandaloneInputModuleCustom>();
    if (modules.empty() || !text) return;
    const Engine::PointerEventData* data = modules.front()->GetLastPointerEventDataPublic(StandaloneInputModuleCustom::kLeftMouseId);
    const Engine::Node* pressed = data != nullptr ? data->pointerPress.Get() : nullptr;
    // With nothing pressed the label keeps the last name, and an unchanged name is not set again.
    if (pressed != nullptr && text->GetText() != pressed->GetName()) text->SetText(pressed->GetName());
}
