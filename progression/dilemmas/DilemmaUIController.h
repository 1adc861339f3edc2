#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lab/actions/GeneratedAction.h"
#include "presentation/audio/SimpleAudioEvent.h"

namespace Vornel::Staff {
class StaffMember;
class StaffMemberDataAsset;
}  // namespace Vornel::Staff

namespace Vornel::Dilemmas {

class DilemmaDataAssetBase;
class DilemmaSelectionObject;

// Runs dilemmas on the lab screen: the pre-story, then the question with its answers (the clock
// paused), then the follow-up story of the answer taken, and last the outcome of that answer and
// the shared one, the report and the achievement; then the caller's completion. A list of scenes
// (a main-story group) plays one scene after another with the screen kept dark between them.
//
// Each dilemma started is a run of its own: its follow-up story may wait in the story queue (an
// outcome can delay it) while another dilemma starts, so the dilemma, the answer, the person and
// the completion are kept per run, and what a run's stories call back finishes that run. The
// question panel shows one run at a time; a run whose question comes while another's is up waits.
class DilemmaUIController : public Engine::Component {
public:
    using Callback = std::function<void()>;

    DilemmaUIController() = default;
    ~DilemmaUIController() override = default;

    void InitAndShowPreDilemmaStory(DilemmaDataAssetBase* newDilemma, Callback onDilemmaComplete);
    void InitAndShowPreDilemmaStory(std::vector<Engine::Ref<DilemmaDataAssetBase>> newDilemma, Callback onDilemmaComplete);
    void OnDilemmaSelected(int choiceNumber);
    // The answer of the run whose outcome is being applied (its completion reads it), else the
    // answer picked last; -1 before any.
    int LastChoice() const;
    // The lab member the pre-story of the dilemma being finished (else the one last started) named.
    Staff::StaffMember* GetDilemmaStaffMember();
    void SendDilemmaStaffMemberHome();
    static void ResetOutsideUI();
    void TestDilemma();
    // A question is on screen, waiting for an answer.
    bool IsQuestionShown() const { return questionUp_; }
    // "\n" written as two characters becomes a line break.
    static std::string WithLineBreaks(std::string text);

    void OnStarted() override;

    Engine::Ref<Engine::Text> titleText{};
    Engine::Ref<Engine::Text> dilemmaChoiceText{};
    Engine::Ref<Engine::Node> oneChoiceGroup{};
    Engine::Ref<Engine::Node> twoChoiceGroup{};
    Engine::Ref<Engine::Node> threeChoiceGroup{};
    Engine::Ref<Engine::Image> dilemmaImage{};
    Engine::Ref<Engine::Animator> dilemmaDisplayAnimator{};
    Engine::Ref<GeneratedAction> ACTION_SendDilemmaStaffMemberHome{};
    std::vector<Engine::Ref<DilemmaSelectionObject>> selectionObjects{};
    int lastChoice = -1;
    // The dilemma started last.
    Engine::Ref<DilemmaDataAssetBase> currentDilemmaData{};
    bool isInAutoStory = false;
    Engine::Ref<Staff::StaffMemberDataAsset> lastStaffMember{};
    Engine::Ref<Qev::SimpleAudioEvent> onShowDilemmaChoiceSFX{};
    Engine::Ref<Engine::Text> debug_IDText{};
    Engine::Ref<DilemmaDataAssetBase> dilemmaTestObject{};
    // After a run's outcome has been applied: the dilemma and the answer taken (-1 without a question).
    Engine::Event<const DilemmaDataAssetBase&, int> onOutcomeApplied{};

private:
    struct Run {
        Engine::Ref<DilemmaDataAssetBase> dilemma{};
        Callback onComplete{};
        int choice = -1;
        Engine::Ref<Staff::StaffMemberDataAsset> member{};
    };
    using RunHandle = std::shared_ptr<Run>;

    void StartPreStory(RunHandle run);
    void PreStoryEnd(RunHandle run);
    void ShowQuestion(RunHandle run);
    void AfterAnswer(RunHandle run);
    void EndDilemma(RunHandle run);
    void ApplyOutcomes(Run& run);
    void ResetAnswers();
    void ShowNextWaitingQuestion();
    void PlayList(std::vector<Engine::Ref<DilemmaDataAssetBase>> list, Callback onComplete);
    // Nobody answers in an unattended run: an answer is taken after a moment.
    void AnswerByItself();

    RunHandle questionRun_{};
    bool questionUp_ = false;
    std::deque<RunHandle> waitingQuestions_{};
    // The runs whose outcomes are being applied, innermost last.
    std::vector<const Run*> completing_{};
};

}  // namespace Vornel::Dilemmas
