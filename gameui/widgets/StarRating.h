#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "gameui/widgets/Star.h"

namespace Vornel::UI {

// A rating from 0 to 1 shown on the row of stars below it: full stars up to rating x stars, a
// half where at least half a star is left. A rise fills the stars one pulse after another and
// stops at the first empty one; a fall sets every star, one frame apart, so no higher star is left
// lit. One animation at a time: a new rating stops the running one.
class StarRating : public Engine::Component {
public:
    StarRating() = default;
    ~StarRating() override = default;

    float Rating() const { return rating; }
    void SetRating(float newRating, bool animate = true);
    void UpdateStarVisual(bool animate = true);
    // Developer toggle between empty and full.
    void RatingTest();
    // The fill star i gets at this rating with n stars.
    static Star::StarFill FillFor(int i, float rating, int n);

    std::vector<Engine::Ref<Star>> stars{};
    float rating = 0.5f;
    float previousRating = 0.0f;

protected:
    void OnCreated() override;

private:
    Engine::Routine Animate(bool animate);

    Engine::RoutineHandle ratingRoutine_{};
};

}  // namespace Vornel::UI
