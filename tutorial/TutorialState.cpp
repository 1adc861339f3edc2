#include "tutorial/TutorialState.h"

#include "foundation/analytics/AnalyticsWrapper.h"
#include "foundation/log/ConsoleLog.h"
#include "tutorial/TutorialManager.h"

namespace Vornel::Tutorial {

namespace {
using Analytics = Qev::Analytics::AnalyticsWrapper;
}

void TutorialState::Enter() {
    if (stateMachine == nullptr) Qev::ConsoleLog::PrintWarning(GetName() + " Has not been initilized");
}

void TutorialState::NextState() {
    TutorialState* next = nextState.Get();
    if (next == nullptr) {
        if (TutorialManager::Exist()) TutorialManager::instance->ChainEnded();
        return;
    }
    next->stateMachine = stateMachine;
    if (!next->ValidationCheck()) {
        Qev::ConsoleLog::PrintError("Couldn't validate tutorail state " + next->GetName() + " please address issues with it");
        if (TutorialManager::Exist()) TutorialManager::instance->ValidationFailed(*this, *next);
        return;
    }
    Analytics::SendProgressionUpdate(Analytics::ProgressionType::Complete, "Tutorial", GetName());
    Analytics::SendDesignEventUpdate("Tutorial", GetName(), "END");
    if (stateMachine != nullptr) stateMachine->ChangeState(next);
    if (TutorialManager::Exist()) TutorialManager::instance->UpdateState();
    Analytics::SendDesignEventUpdate("Tutorial", next->GetName(), "START");
    Analytics::SendProgressionUpdate(Analytics::ProgressionType::Start, "Tutorial", next->GetName());
}

void TutorialState::VisitFields(Engine::FieldVisitor& v) { v("nextState", nextState); }

}  // namespace Vornel::Tutorial
