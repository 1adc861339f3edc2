// The boosts' part of the lab scene: the manager that keeps the boosts owned and runs the timed
// one, and the boosts running in a headless day report.
#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "base/scenes/LabSceneParts.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "foundation/saveload/SaveLoadManager.h"
#include "lab/boosts/BoostManager.h"
#include "lab/clock/DaySimulator.h"
#include "lab/variables/SharedVariablesManager.h"

namespace {

using Engine::Assets;
using Vornel::Lab::BoostManager;

const std::string kBoosts = "Data/Lab/Boosts/";

void AddBoosts(const Vornel::LabSceneParts::Context& context) {
    context.world.CreateNode("BoostManager")->AddComponentWith<BoostManager>([&](BoostManager& m) {
        m.doNotDestoryOnLoad = false;
        m.saveManager = context.saveManager;
        m.boostSound = Engine::AudioClip::Load("Audio/Clips/Boost");
        m.boostCount = Assets::Load<Qev::Variables::IntVariable>(kBoosts + "BoostCount");
        m.boostLength = Assets::Load<Qev::Variables::FloatVariable>(kBoosts + "BoostLength");
        m.boostAmmount = Assets::Load<Qev::Variables::FloatVariable>(kBoosts + "BoostAmount");
        m.boostCost = Assets::Load<Qev::Variables::FloatVariable>(kBoosts + "BoostCost");
        m.grants = Assets::Load<Qev::Variables::FloatVariable>(Vornel::SharedVariablesManager::DATA_LOCAITON + "VAR_GRANT");
        m.onUseBoost_ACITON = Assets::Load<Vornel::GeneratedAction>("Data/GeneratedActions/GA_USE_BOOST");
    });
}

// "boosts: 2 owned, one running, 0.35 days left"
void ReportBoosts(std::vector<std::string>& lines) {
    if (!BoostManager::Exist()) return;
    const BoostManager& boosts = *BoostManager::instance;
    const float now = Vornel::DaySimulator::Exist() ? Vornel::DaySimulator::instance->CurrentDayTime() : 0.0f;
    lines.push_back(boosts.UsingBoost() ? fmt::format("boosts: {} owned, one running, {:.2f} days left", boosts.BoostCount(),
                                                      std::max(0.0f, boosts.BoostEndTime() - now))
                                        : fmt::format("boosts: {} owned, none running", boosts.BoostCount()));
}

// After the staff, whose members a boost lifts; before the equipment shop, whose panel sells them.
const Vornel::LabScenePart boostsPart(440, "Boosts", AddBoosts);
const Vornel::LabDayReport boostsReport(460, ReportBoosts);

}  // namespace
