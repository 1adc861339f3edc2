#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "foundation/singleton/Singleton.h"

namespace Vornel::Achivements {

// The card of the achievements menu that tells what the tapped achievement asks for.
class AchievementCard : public Qev::Singleton<AchievementCard> {
public:
    AchievementCard() = default;
    ~AchievementCard() override = default;

    void UpdateCard(const std::string& newTitle, const std::string& newDescription) {
        if (title) title->text = newTitle;
        if (description) description->text = newDescription;
    }

    Engine::Ref<Engine::Text> title{};
    Engine::Ref<Engine::Text> description{};
};

}  // namespace Vornel::Achivements
