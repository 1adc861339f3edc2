#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "presentation/audio/SimpleAudioEvent.h"
#include "gameui/AnimationEvents.h"

namespace Vornel::Achivements {

class AchivementDataAsset;

// The achievements menu's buttons and the popup of a completed achievement. Popups come one at a
// time: one that arrives while another shows, or while the popup's node is off (the lab behind
// another screen), waits in a queue and shows when the one before has ended and the node is on.
class AchivementPopupManager : public Engine::Component {
public:
    // Width of one column of the menu's two rows.
    static constexpr float kColumnWidth = 450.0f;

    AchivementPopupManager() = default;
    ~AchivementPopupManager() override = default;

    void PlayOrQueueAnimation(AchivementDataAsset* achievement);
    void UpdateAchievementsMenu();
    void AnimateAchievementComplete(AchivementDataAsset* achievement);
    void PopUpAnimationEnded();
    void DeleteCurrentAchievementUI();
    // The menu content's width for n achievements: (n / 2) columns after the first.
    static float ContentWidth(int n) { return static_cast<float>(n / 2) * kColumnWidth + kColumnWidth; }

    void OnStarted() override;
    void OnFrame() override;

    Engine::Ref<Engine::Node> contentParetForUIMenu{};
    std::string acheivementButtonTemplate{};
    Engine::Ref<UI::AnimationEvents> animEvent{};
    Engine::Ref<Engine::Animator> achievementAnimation{};
    Engine::Ref<Engine::Text> popUpTitle{};
    Engine::Ref<Engine::Text> popUpDesc{};
    Engine::Ref<Qev::SimpleAudioEvent> sfx{};
    bool isAchievementAnimationPlaying = false;
    bool achivementAnimationActive = false;
    Engine::Ref<AchivementDataAsset> currentAnimData{};
    std::vector<Engine::Ref<AchivementDataAsset>> achievementAnimationQueue{};

private:
    bool PopupNodeActive() const;
    void PlayNextFromQueue();
};

}  // namespace Vornel::Achivements
