// The achievements' part of the lab scene: the manager with its saved progress and the popup queue,
// the menu on the UI canvas's menu layer and the popup on its popup layer; and the achievements
// completed each day in a headless day report.
#include <set>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "presentation/audio/SimpleAudioEvent.h"
#include "gameui/AnimationEvents.h"
#include "gameui/GameUiTemplates.h"
#include "progression/achievements/AchievementTemplates.h"
#include "progression/achievements/AchivementDataAsset.h"
#include "progression/achievements/AchivementManager.h"
#include "progression/achievements/AchivementPopupManager.h"
#include "progression/achievements/SavedAchievementManager.h"
#include "base/scenes/LabSceneParts.h"

namespace {

using Vornel::Achivements::AchievementTemplates;
using Vornel::Achivements::AchivementManager;
using Vornel::UI::GameUiTemplates;

// The ids complete at the last report (or at the lab's start).
std::set<int> completedBefore;

std::set<int> CompletedNow() {
    std::set<int> out;
    if (!AchivementManager::Exist()) return out;
    for (const auto& record : AchivementManager::instance->SavedAchievements())
        if (record.isCompleted) out.insert(record.id);
    return out;
}

void AddAchievements(const Vornel::LabSceneParts::Context& context) {
    Engine::World& world = context.world;
    Engine::Node* canvas = world.Find(GameUiTemplates::kGameUiCanvas);
    if (canvas == nullptr) {
        Qev::ConsoleLog::PrintError("Lab] No " + std::string(GameUiTemplates::kGameUiCanvas) + " in the scene; no achievements");
        return;
    }
    Engine::Node* menus = canvas->FindChild(GameUiTemplates::kMenuLayer);
    Engine::Node* popups = canvas->FindChild(GameUiTemplates::kPopupLayer);
    Engine::Node* menu = world.Instantiate(AchievementTemplates::kAchievementsMenu, menus != nullptr ? menus : canvas);
    Engine::Node* popup = world.Instantiate(AchievementTemplates::kAchievementPopup, popups != nullptr ? popups : canvas);
    Engine::Node* content = menu != nullptr ? menu->Find(AchievementTemplates::kButtonContentPath) : nullptr;
    Engine::Node* count = menu != nullptr ? menu->Find(AchievementTemplates::kCountPath) : nullptr;
    Engine::Node* card = popup != nullptr ? popup->FindChild(AchievementTemplates::kPopupCardPath) : nullptr;
    Engine::Node* body = card != nullptr ? card->FindChild("Body") : nullptr;

    Engine::Node* node = world.CreateNode("AchivementManager");
    // The saved progress first: the manager reads it at its creation.
    node->AddComponentWith<Vornel::SaveLoad::SavedAchievementManager>(
        [&](Vornel::SaveLoad::SavedAchievementManager& saved) { saved.saveManager = context.saveManager; });
    node->AddComponentWith<Vornel::Achivements::AchivementPopupManager>([&](Vornel::Achivements::AchivementPopupManager& p) {
        p.contentParetForUIMenu = content;
        p.acheivementButtonTemplate = AchievementTemplates::kAchievementButton;
        if (popup != nullptr) {
            p.animEvent = popup->GetComponent<Vornel::UI::AnimationEvents>();
            p.achievementAnimation = popup->GetComponent<Engine::Animator>();
        }
        if (body != nullptr) {
            if (Engine::Node* title = body->FindChild("Title")) p.popUpTitle = title->GetComponent<Engine::Text>();
            if (Engine::Node* text = body->FindChild("Description")) p.popUpDesc = text->GetComponent<Engine::Text>();
        }
        p.sfx = Engine::Assets::Load<Qev::SimpleAudioEvent>("Audio/SFX/SFX_Success");
    });
    node->AddComponentWith<AchivementManager>([&](AchivementManager& m) {
        m.doNotDestoryOnLoad = false;
        if (count != nullptr) m.numberOfAchivementUnlocked = count->GetComponent<Engine::Text>();
    });
    completedBefore = CompletedNow();
}

// "achievements completed: Hello World, Hungry Hungry Stem Cells", when any were that day.
void ReportAchievements(std::vector<std::string>& lines) {
    if (!AchivementManager::Exist()) return;
    const std::set<int> now = CompletedNow();
    std::string names;
    for (int id : now) {
        if (completedBefore.count(id) != 0) continue;
        const auto* asset = AchivementManager::instance->GetAchivement(id);
        names += (names.empty() ? "" : ", ") + (asset != nullptr ? asset->achivementName : std::to_string(id));
    }
    if (!names.empty()) lines.push_back("achievements completed: " + names);
    completedBefore = now;
}

// Just after the UI canvas it draws on, before everything that counts towards an achievement starts.
const Vornel::LabScenePart achievementsPart(105, "Achievements", AddAchievements);
const Vornel::LabDayReport achievementsReport(650, ReportAchievements);

}  // namespace
