#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"

namespace Engine {

class Node;

// How a shown advert ended, as the service reports it. Other values can arrive from a service
// newer than the game; callers ignore what they do not know.
enum class AdShowResult : int { Failed = 0, Skipped = 1, Finished = 2 };

// What a ready placement holds.
struct AdContent {
    std::string placement{};
    // False for content the service has but cannot put on screen (a banner asked for as a video).
    bool showable = true;
};

// The advertising service client: initialised once with the game's id, asked per placement
// ("video", "rewardedVideo", "banner", "personalized") whether an advert is ready, then asked to
// show it. Everything runs on the main thread. The game reaches it through Get(), never by type.
class AdsClient {
public:
    virtual ~AdsClient() = default;

    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsReady(const std::string& placement) = 0;
    // None when the placement has nothing to show.
    virtual std::optional<AdContent> GetContent(const std::string& placement) = 0;
    // Puts the advert on screen; `finished` runs once when it ends (never, when the scene it was
    // shown over goes first).
    virtual void Show(const AdContent& content, std::function<void(AdShowResult)> finished) = 0;
    // An advert is on screen, up to and including the frame it is closed in: presses then belong to
    // it, not to the game under it.
    virtual bool IsShowing() const { return false; }

    // The client in use: the local stand-in unless another was provided. Providing none installs
    // the stand-in again.
    static AdsClient& Get();
    static void Provide(std::unique_ptr<AdsClient> client);
};

// Stand-in for the outside service. An advert "loads" for kReadyDelay seconds of real time from
// the first time its placement is asked about, then shows our own placeholder panel over the whole
// screen: CLOSE ends it as watched (Finished), SKIP as Skipped. The stored setting "AdsStandIn"
// (or SetBehaviour) makes it report Failed at once instead, or never get ready, so every outcome
// can be tried in the running game.
class LocalAdsClient final : public AdsClient {
public:
    enum class Behaviour { Works, Fails, NeverReady };

    static inline const std::string kSettingKey = "AdsStandIn";
    static constexpr double kReadyDelay = 1.0;
    // Over every canvas of the game, the scene transition's included.
    static constexpr int kPanelSortingOrder = 1000;
    static inline const std::string kPanelName = "StandInAdvert";

    // "works" (also anything unknown), "fails", "never".
    static Behaviour BehaviourFromSetting(const std::string& value);

    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsReady(const std::string& placement) override;
    std::optional<AdContent> GetContent(const std::string& placement) override;
    void Show(const AdContent& content, std::function<void(AdShowResult)> finished) override;
    // The panel goes at the end of the frame its button was pressed in.
    bool IsShowing() const override { return static_cast<bool>(panel_); }

    // Overrides the stored setting (tests).
    void SetBehaviour(Behaviour behaviour) { behaviour_ = behaviour; }
    Behaviour GetBehaviour() const { return behaviour_; }

private:
    Node* BuildPanel(const AdContent& content);

    bool initialized_ = false;
    bool testMode_ = true;
    Behaviour behaviour_ = Behaviour::Works;
    // When the advert being loaded was first asked about; below 0: none is loading.
    double loadingSince_ = -1.0;
    Ref<Node> panel_{};
};

}  // namespace Engine
