#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vornel::Achivements {

class AchivementDataAsset;
class SavedAchivement;

// One achievement in the menu: a ring that fills with its progress, a star once it is complete and
// its short name; a tap shows what it asks for on the menu's card. It follows the achievement's
// progress while it exists.
class AchievementButton : public Engine::Component {
public:
    AchievementButton() = default;
    ~AchievementButton() override = default;

    void Init(SavedAchivement& achievement);
    void OnAchievementUpdate();
    void OnButtonPressed();
    // The record shown; none when it is gone.
    SavedAchivement* LinkedAchievement() const;

    void OnCreated() override;

    Engine::Ref<Engine::Text> titleText{};
    Engine::Ref<Engine::Image> greenCircle{};
    Engine::Ref<Engine::Node> midCircleItem{};
    Engine::Ref<Engine::Image> starImage{};
    // The category's picture in the middle while unfinished; optional.
    Engine::Ref<Engine::Image> typeImage{};
    Engine::Ref<Engine::Button> button{};
    // Records are found by their achievement, so a reload of the list never leaves one dangling.
    Engine::Ref<AchivementDataAsset> linkedAsset{};

private:
    Engine::Subscription update_{};
};

}  // namespace Vornel::Achivements
