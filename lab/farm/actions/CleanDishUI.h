#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Vornel::Farm {

class FarmManager;

// The clean button: empties the displayed dish at once, live and dead cells alike, without a
// question and without freezing anything. Cells under differentiation are not thrown away.
class CleanDishUI : public Engine::Component {
public:
    static inline const std::string DIFFERENTIATING = "YOU CAN'T CLEAN A DISH WHILST IT IS DIFFERENTIATING.";

    CleanDishUI() = default;
    ~CleanDishUI() override = default;

    void OnCreated() override;
    void CleanDish();

    Engine::Ref<FarmManager> farmManager{};
};

}  // namespace Vornel::Farm
