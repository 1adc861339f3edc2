// The research papers' part of the lab scene: the paper screen in the UI canvas's menu layer,
// tied to the office's desk, and the papers in a headless day report.
#include <string>

#include <fmt/format.h>

#include "base/scenes/LabSceneParts.h"
#include "engine/core/World.h"
#include "gameui/GameUiTemplates.h"
#include "lab/farm/BaseCellData.h"
#include "lab/papers/ResearchPaperTemplates.h"
#include "lab/papers/ResearchPaperUI.h"
#include "lab/stations/LabStationManager.h"
#include "lab/stations/ResearchPaperStation.h"

namespace {

using Vornel::Lab::Station::ResearchPaperStation;

void AddPaperScreen(const Vornel::LabSceneParts::Context& context) {
    Engine::World& world = context.world;
    Engine::Node* menus = world.Find(std::string(Vornel::UI::GameUiTemplates::kGameUiCanvas) + "/" + Vornel::UI::GameUiTemplates::kMenuLayer);
    Engine::Node* desk = world.Find("Stations/ResearchPaperStation");
    if (menus == nullptr || desk == nullptr) return;
    Engine::Node* screen = world.Instantiate(Vornel::Lab::Papers::ResearchPaperTemplates::kResearchPaperUI, menus);
    if (screen == nullptr) return;
    if (auto* ui = screen->GetComponent<Vornel::Lab::Station::ResearchPaperUI>())
        ui->researchPaperStation = desk->GetComponent<ResearchPaperStation>();
}

// "papers: 2 published (The Petri Post, Journal of Stem Science); writing one on Stem, 40 cells"
void ReportPapers(std::vector<std::string>& lines) {
    if (!Vornel::Lab::Station::LabStationManager::Exist()) return;
    const auto* desk = dynamic_cast<ResearchPaperStation*>(Vornel::Lab::Station::LabStationManager::instance->researchPaperStation.Get());
    const auto* saved = desk != nullptr ? desk->SavedResearchPaper() : nullptr;
    if (saved == nullptr) return;
    std::string line = fmt::format("papers: {} published", saved->publishedJournals.size());
    if (!saved->publishedJournals.empty()) line += fmt::format(" ({})", fmt::join(saved->publishedJournals, ", "));
    if (saved->HasPaper()) {
        const auto* type = Vornel::Farm::BaseCellData::GetByEnum(saved->researchPaperCellType);
        const std::string about = type != nullptr ? type->DisplayName() : "Unknown";
        line += saved->didUserRunOutOfTime ? fmt::format("; one on {} ran out of time", about)
                : saved->stationCompleted  ? fmt::format("; one on {} written, score {:.2f}", about, saved->peerReviewRating)
                                           : fmt::format("; writing one on {}, {} cells", about, saved->peerReviewStats.cellCount);
    }
    lines.push_back(line);
}

// After the stations: the screen is tied to the office's desk.
const Vornel::LabScenePart paperScreenPart(410, "ResearchPaperScreen", AddPaperScreen);
const Vornel::LabDayReport papersReport(410, ReportPapers);

}  // namespace
