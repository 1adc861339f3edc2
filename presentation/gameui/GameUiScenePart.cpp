// The lab's UI canvas: the grey fade, the popup manager and the game's popups, for every screen of
// the lab to call. Nothing of it shows until something asks.
#include "engine/core/World.h"
#include "presentation/gameui/GameUiTemplates.h"
#include "shell/scenes/LabSceneParts.h"

namespace {

void AddGameUi(const Vornel::LabSceneParts::Context& context) {
    context.world.Instantiate(Vornel::UI::GameUiTemplates::kGameUiCanvas);
}

const Vornel::LabScenePart gameUiPart(100, "GameUI", AddGameUi);

}  // namespace
