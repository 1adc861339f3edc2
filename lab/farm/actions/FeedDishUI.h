#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "foundation/variables/FloatVariable.h"
#include "presentation/audio/SimpleAudioEvent.h"
#include "gameui/drag/DishActionUI.h"

namespace Vornel::Farm {

class FarmManager;

// The feed action: dropped on the dish it gives the displayed dish one portion of medium from the
// stock, refusing empty dishes and dishes under differentiation. The portion drawn on the button
// shrinks away while it is held and comes back when it is let go off the dish.
class FeedDishUI : public UI::DishActionUI {
public:
    static inline const std::string EMPTY_DISH = "YOU CAN'T FEED AN EMPTY DISH";
    static inline const std::string DIFFERENTIATING = "YOU CAN'T FEED CELLS WHILST THEY ARE BEING DIFFERENTIATED.";
    static inline const std::string NO_MEDIUM = "YOU DON'T HAVE ENOUGH MEDIUM, TRY MAKING SOME AT THE MEDIUM STATION.";
    static inline const std::string FULL_DISH = "THIS DISH IS FULL, IT CAN'T TAKE ANY MORE MEDIUM.";

    FeedDishUI() = default;
    ~FeedDishUI() override = default;

    void OnInteractableChange() override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnDroppedOverDish() override;
    void ResetButton() override;
    void PlayFedFX();

    Engine::Ref<FarmManager> farmManager{};
    Engine::Ref<Qev::SimpleAudioEvent> dishFedEffect{};
    Engine::Ref<Qev::Variables::FloatVariable> dishFeedQuantity{};
    Engine::Ref<Engine::Image> overlayImage{};
    Engine::Ref<Engine::Image> feedQuantityImage{};
    Engine::RoutineHandle feedQuantityRoutine{};

private:
    void ScalePortion(float to, Qev::EasingLerps::EasingInOutType direction);
};

}  // namespace Vornel::Farm
