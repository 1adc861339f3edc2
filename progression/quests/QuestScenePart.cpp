// The research projects' part of the lab scene: the quest manager with its store of accepted
// projects, and their lines in a headless day report.
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "lab/clock/DaySimulator.h"
#include "progression/quests/ActiveQuestManager.h"
#include "progression/quests/QuestManager.h"
#include "progression/quests/QuestText.h"
#include "progression/story/StoryDataDataAsset.h"
#include "base/scenes/LabSceneParts.h"

namespace {

using Vornel::LabSceneParts;
using Vornel::Quests::QuestManager;
using Vornel::Quests::QuestText;

constexpr const char* kAbortStories = "Data/Quests/AbortStories";

void AddQuests(const LabSceneParts::Context& context) {
    Engine::Node* node = context.world.CreateNode("QuestManager");
    // The store first: it loads its projects before the manager binds them.
    node->AddComponentWith<Vornel::SaveLoad::ActiveQuestManager>([&](Vornel::SaveLoad::ActiveQuestManager& store) {
        store.needSaving = true;
        store.saveManager = context.saveManager;
    });
    node->AddComponentWith<QuestManager>([](QuestManager& manager) {
        manager.doNotDestoryOnLoad = false;
        for (auto* story : Engine::Assets::LoadAll<Vornel::Story::StoryDataDataAsset>(kAbortStories))
            manager.abortStoryOptions.emplace_back(story);
    });
}

// "projects: 2 offered (Skin bank, Feed the dishes), 1 running", always, then "project Skin bank:
// Develop 12/20, Feed 2/2; 3 days left", one per running project.
void ReportProjects(std::vector<std::string>& lines) {
    if (!QuestManager::Exist()) return;
    std::vector<Vornel::Quests::ActiveQuest>* running = QuestManager::instance->ActiveResearchQuests();
    std::string line = "projects: ";
    int offered = 0;
    std::string titles;
    // As the research menu shows them: an offer whose project is gone shows no card.
    for (const QuestManager::AvailableQuest& offer : QuestManager::instance->availableQuests) {
        if (!offer.questData) continue;
        titles += (offered++ > 0 ? ", " : "") + offer.Title();
    }
    line += std::to_string(offered) + " offered" + (offered > 0 ? " (" + titles + ")" : std::string()) + ", " +
            std::to_string(running != nullptr ? running->size() : 0u) + " running";
    lines.push_back(std::move(line));
    if (running == nullptr) return;
    for (const Vornel::Quests::ActiveQuest& project : *running) {
        std::string line = "project " + project.Title() + ":";
        const char* separator = " ";
        for (const auto& record : project.RequirementProgressions()) {
            const Vornel::Quests::QuestRequirement& counter = record.Requirement();
            line += separator + counter.ActionString() + " " + QuestText::Shortest(counter.CurrentValue()) + "/" +
                    QuestText::Shortest(counter.Goal());
            separator = ", ";
        }
        const float limit = project.QuestData() != nullptr ? project.QuestData()->timeLimitToCompleteQuest : -1.0f;
        if (project.IsCompleted())
            line += "; complete, waiting to be claimed";
        else if (limit >= 0.0f && Vornel::DaySimulator::Exist())
            line += "; " + std::to_string(Vornel::DaySimulator::instance->GetRoughRemainingTime(project.StartTime() + limit)) +
                    " days left";
        lines.push_back(std::move(line));
    }
}

// After the farm and the staff: goals count what they do from the first tick.
const Vornel::LabScenePart questsPart(500, "Quests", AddQuests);
const Vornel::LabDayReport projectsReport(500, ReportProjects);

}  // namespace
