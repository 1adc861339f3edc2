#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/AdsClient.h"

namespace Testing {

// A service whose answers the test chooses; it counts how often it was asked.
class ScriptedAds final : public Engine::AdsClient {
public:
    // Put in place of the service; Engine::AdsClient::Provide(nullptr) brings the stand-in back.
    static ScriptedAds* Install() {
        auto owned = std::make_unique<ScriptedAds>();
        ScriptedAds* raw = owned.get();
        Engine::AdsClient::Provide(std::move(owned));
        return raw;
    }

    void Initialize(const std::string&, bool) override { initialized = true; }
    bool IsInitialized() const override { return initialized; }
    bool IsReady(const std::string& placement) override {
        asked.push_back(placement);
        return ready;
    }
    std::optional<Engine::AdContent> GetContent(const std::string& placement) override {
        if (!hasContent) return std::nullopt;
        return Engine::AdContent{placement, showable};
    }
    void Show(const Engine::AdContent&, std::function<void(Engine::AdShowResult)> finished) override {
        ++shown;
        finished(result);
    }

    bool initialized = false;
    bool ready = true;
    bool hasContent = true;
    bool showable = true;
    Engine::AdShowResult result = Engine::AdShowResult::Finished;
    std::vector<std::string> asked{};
    int shown = 0;
};

}  // namespace Testing
