#include "lab/boosts/BoostManager.h"

#include <string>

#include "foundation/log/ConsoleLog.h"

namespace Vornel::Lab {

int BoostManager::BoostCount() const { return boostCount ? boostCount->Value() : 0; }

void BoostManager::AddBoost(int number) {
    if (number <= 0) return;
    Qev::ConsoleLog::Print("Adding " + std::to_string(number) + " boost(s)");
    if (boostCount) boostCount->ApplyChange(number);
}

}  // namespace Vornel::Lab
