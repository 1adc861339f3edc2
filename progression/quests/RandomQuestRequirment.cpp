/*
 * Computes an event goal from how often an action has been called, and hands the fields of a
 * requirement alternative to the visitor. A missing manager or action gives a goal of 0 and a
 * warning, so the caller always gets a number.
 */
#include "progression/quests/RandomQuestRequirment.h"

#include <cmath>

#include "foundation/log/ConsoleLog.h"
#include "lab/actions/GeneratedActionManager.h"

namespace Vornel::Quests {

float RandomQuestRequirment::RandomEventGoal::CaculateGoal() const {
    if (!GeneratedActionManager::Exist()) {
        Qev::ConsoleLog::PrintWarning("Could not find Action Manager");
        return 0.0f;
    }
    if (!totalAction) {
        Qev::ConsoleLog::PrintWarning("Could not find total Action for this requirement");
        return 0.0f;
    }
    // The fraction is cut off, not rounded: 37 calls times 1.5 is 55.5, which gives a goal of 55.
    return std::trunc(GeneratedActionManager::instance->GetActionCallCount(totalAction.Get()) * multiplier);
}

void RandomQuestRequirment::RandomEventGoal::VisitFields(Engine::FieldVisitor& v) {
    v("hasEvent", hasEvent);
    v("totalAction", totalAction);
    v("multiplier", multiplier);
}

void RandomQuestRequirment::VisitFields(Engine::FieldVisitor& v) {
    v("standardRequirement", standardRequirement);
    v("randomEventGoal", randomEventGoal);
}

}  // namespace Vornel::Quests
