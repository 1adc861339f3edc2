#include "gameui/widgets/StarRating.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace Vornel::UI {

void StarRating::OnCreated() {
    stars.clear();
    for (Star* star : GetNode().GetComponentsInChildren<Star>(true)) stars.emplace_back(star);
    UpdateStarVisual(false);
}

void StarRating::SetRating(float newRating, bool animate) {
    previousRating = rating;
    rating = std::clamp(newRating, 0.0f, 1.0f);
    UpdateStarVisual(animate);
}

void StarRating::UpdateStarVisual(bool animate) {
    ratingRoutine_.Stop();
    if (!animate || !GetNode().IsActiveInHierarchy()) {
        // At once, in the call: a routine would wait for the next frame.
        const int n = static_cast<int>(stars.size());
        for (int i = 0; i < n; ++i)
            if (Star* star = stars[static_cast<std::size_t>(i)].Get()) star->SetStarFill(FillFor(i, rating, n), false);
        return;
    }
    ratingRoutine_ = StartRoutine(Animate(animate));
}

void StarRating::RatingTest() { SetRating(rating >= 1.0f ? 0.0f : 1.0f, true); }

Star::StarFill StarRating::FillFor(int i, float rating, int n) {
    const float r = rating * static_cast<float>(n);
    const float f = std::floor(r);
    if (static_cast<float>(i) < f) return Star::StarFill::Full;
    if (static_cast<float>(i) <= r && r - f >= 0.5f) return Star::StarFill::Half;
    return Star::StarFill::None;
}

Engine::Routine StarRating::Animate(bool animate) {
    const bool increasing = rating > previousRating;
    const int n = static_cast<int>(stars.size());
    for (int i = 0; i < n; ++i) {
        const Star::StarFill fill = FillFor(i, rating, n);
        // A rise stops at the first empty star. Those above are empty already, unless a fall was cut
        // short: they go out at once, so no star above the rating stays lit.
        if (fill == Star::StarFill::None && increasing) {
            for (int j = i; j < n; ++j)
                if (Star* above = stars[static_cast<std::size_t>(j)].Get(); above && above->Fill() != Star::StarFill::None)
                    above->SetStarFill(Star::StarFill::None, false);
            co_return;
        }
        Star* star = stars[static_cast<std::size_t>(i)].Get();
        if (star == nullptr) continue;
        star->SetStarFill(fill, animate);
        if (increasing)
            co_await Engine::WaitSeconds(star->AnimTime());
        else
            co_await Engine::NextFrame();
    }
}

}  // namespace Vornel::UI
