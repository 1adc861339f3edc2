/*
 * Holds the game service in use and implements the local one, which keeps achievement progress in
 * a JSON object keyed by identifier. Nothing is cached: each report reads the whole file, merges
 * in one value and writes it all back, so StoredProgress sees the latest successful write.
 */
#include "engine/services/GameService.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/data/Files.h"

namespace Engine {

namespace {

// Starts empty and is filled by Get on demand. After Provide with an empty pointer, the next Get
// creates a new local service that is not yet authenticated.
std::unique_ptr<GameService>& Current() {
    static std::unique_ptr<GameService> service;
    return service;
}

nlohmann::json ReadStore() {
    const auto bytes = Files::ReadAll(LocalGameService::FilePath());
    if (!bytes) return nlohmann::json::object();
    // The final false makes a parse error return a discarded value instead of throwing. That value
    // fails is_object, as does valid JSON of another kind, such as an array.
    nlohmann::json store = nlohmann::json::parse(*bytes, nullptr, false);
    // A damaged file is started afresh rather than trusted.
    return store.is_object() ? store : nlohmann::json::object();
}

}  // namespace

GameService& GameService::Get() {
    if (!Current()) Current() = std::make_unique<LocalGameService>();
    return *Current();
}

void GameService::Provide(std::unique_ptr<GameService> service) { Current() = std::move(service); }

std::string LocalGameService::FilePath() { return Files::Join(Application::PersistentDataPath(), fileName); }

void LocalGameService::Authenticate(Answer answer) {
    authenticated = true;
    if (answer) answer(true);
}

void LocalGameService::ReportProgress(const std::string& achievementId, double percent, Answer answer) {
    bool ok = !achievementId.empty();
    if (ok) {
        nlohmann::json store = ReadStore();
        const double kept = store.contains(achievementId) && store[achievementId].is_number() ? store[achievementId].get<double>() : 0.0;
        // Progress never drops: with 60 kept, a report of 40 leaves 60, and a report of 140 stores
        // 100.
        store[achievementId] = std::clamp(std::max(kept, percent), 0.0, 100.0);
        const std::string path = FilePath();
        ok = Files::CreateDirectories(Files::ParentOf(path)) && Files::WriteAtomic(path, store.dump(1));
        if (!ok) Report::Send(Severity::Warning, "Game service: could not write " + path);
    }
    if (answer) answer(ok);
}

double LocalGameService::StoredProgress(const std::string& achievementId) {
    const nlohmann::json store = ReadStore();
    return store.contains(achievementId) && store[achievementId].is_number() ? store[achievementId].get<double>() : -1.0;
}

}  // namespace Engine
