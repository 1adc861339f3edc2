#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/audio/SimpleAudioEvent.h"
#include "presentation/movement/SimpleConstantRotate.h"
#include "gameui/rewards/RewardType.h"

namespace Vornel::Quests {

class BaseQuestData;
class QuestRewardData;

// One reward slot of the popup: its icon (whose node is the slot's visibility) and its amount.
struct RewardDisplayItems {
    Engine::Ref<Engine::Image> displayImage{};
    Engine::Ref<Engine::Text> displayText{};
};

// One entry of the list an opening shows.
struct RewardDisplayhelper {
    Engine::Sprite* displayImage = nullptr;
    std::string displayText{};
    int ammount = 0;
    RewardType type = RewardType::Grant;
};

// The notice that ends a research project or a published paper: up to three reward items whose
// icons fly to their HUD counters one item after another, then it closes and tells its caller.
// A success pays its whole bundle when it is asked for, grant and reputation included, shown or
// not; the flights only show what was paid, so nothing is lost to a pause or a quit mid-flight. A
// failure only shows a bundle its caller has paid. An opening asked for while the popup is up waits
// its turn, so every bundle is paid once and every caller is told once.
//
// The opening animation ("PopUp") calls RewardsOpen once the slots are visible; the closing one
// ("PopUpClose") calls RewardsClosed at its end. Without an animator both follow at once.
class ResearchRewardPopUpUI : public Engine::Component {
public:
    using Callback = std::function<void()>;

    struct RewardItem {
        RewardItem() = default;
        RewardItem(Engine::RectTransform* original, RewardType type, QuestRewardData* rewardData, int ammount)
            : rewardData(rewardData), original(original), type(type), ammount(ammount) {}
        bool operator==(const RewardItem& other) const {
            return rewardData == other.rewardData && original == other.original && type == other.type &&
                   ammount == other.ammount;
        }

        QuestRewardData* rewardData = nullptr;
        Engine::Ref<Engine::RectTransform> original{};
        RewardType type = RewardType::Grant;
        int ammount = 0;
    };

    static inline const std::string kSuccessTitle = "RESEARCH COMPLETE";
    static inline const std::string kFailedTitle = "RESEARCH FAILED";

    ResearchRewardPopUpUI() = default;
    ~ResearchRewardPopUpUI() override = default;

    void AnimateResearchReward(QuestRewardData* rewardData, bool hasfailed, Callback onComplete);
    // Starts the next flight, or closes the popup when none is left.
    void RewardsOpen();
    // What runs when a flight of that kind ends: nothing, as the claim paid it all; none without a
    // bundle.
    Callback GetCollectRewardAction(RewardType type, QuestRewardData* rewardData);
    void RewardsFinsihed();
    void RewardsClosed();
    void Test();
    std::string ConvertToSting(int number) const { return std::to_string(number); }

    // From an opening until its closing animation has ended.
    bool IsOpen() const { return isOpen_; }
    // Openings waiting for this one to close.
    std::size_t WaitingOpenings() const { return waiting_.size(); }

    void OnCreated() override;
    void OnStarted() override;

    std::vector<RewardDisplayItems> displayItems{};
    Engine::Ref<Engine::RawImage> bgCircle{};
    Engine::Ref<Engine::Image> rays{};
    Engine::Ref<Qev::Movement::SimpleConstantRotate> rotation{};
    Engine::Ref<Engine::Text> titleText{};
    Engine::Ref<BaseQuestData> testReward{};
    bool testFailed = false;
    Engine::Ref<Qev::SimpleAudioEvent> goodFanfare{};
    Engine::Ref<Qev::SimpleAudioEvent> badFanfare{};
    Engine::Ref<Engine::Animator> anim{};
    // The bundle this opening pays; none for a failure.
    QuestRewardData* currentRewardData = nullptr;
    std::vector<RewardItem> rewards{};
    Callback onRewardsFinished{};

private:
    struct Opening {
        QuestRewardData* rewardData = nullptr;
        bool hasfailed = false;
        Callback onComplete{};
    };

    void Open(QuestRewardData* rewardData, bool hasfailed, Callback onComplete);
    static void Pay(QuestRewardData& reward);
    void BuildDisplayList(const QuestRewardData& reward, std::vector<RewardDisplayhelper>& into) const;
    void SetTrigger(const char* trigger);
    void Skip(const RewardItem& item, const char* why);

    bool isOpen_ = false;
    std::deque<Opening> waiting_{};
    std::vector<RewardDisplayhelper> shown_{};
};

}  // namespace Vornel::Quests
