#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/popups/PopupBase.h"
#include "presentation/widgets/BaseTransition.h"
#include "staff/roster/StaffMemberDataAsset.h"

namespace Vornel::UI {

// Lines of dialogue by lab members in speech bubbles on a left and a right side, typed out a
// character at a time (faster while the player holds a press). A new speaker takes the other
// side from the last one, the same speaker keeps it; each bubble waits for a fresh press once
// fully typed, and the popup closes after the last one. Both bubbles keep the font size that fits
// maxCharCount characters on maxLines lines, fixed after the first frame.
class DialoguePopup : public Qev::UI::PopupBase {
public:
    static inline const std::string kTooLongWarning =
        "Current text is larger than the char limit and thus will not scale correctly ";

    // One side: its bubble's transition, label and picture (the picture tells the sides apart).
    struct DialogueObjects {
        Engine::Ref<Qev::BaseTransition> transition{};
        Engine::Ref<Engine::Text> dialogueText{};
        Engine::Ref<Engine::Image> image{};
        // The plate over the bubble naming the speaker; hidden for a line without one. Optional.
        Engine::Ref<Engine::Node> namePlate{};
        Engine::Ref<Engine::Text> namePlateText{};
    };

    struct DialogueEvent {
        DialogueEvent() = default;
        DialogueEvent(const Staff::StaffMemberDataAsset* staffMember, std::string dialogue, bool allignment)
            : staffMember(staffMember), dialogue(std::move(dialogue)), allignment(allignment) {}

        Engine::Ref<const Staff::StaffMemberDataAsset> staffMember{};
        std::string dialogue{};
        // True: the right side.
        bool allignment = false;
    };

    DialoguePopup() = default;
    ~DialoguePopup() override = default;

    void SetupMaxDiaglogSize();
    void ShowPopup(const DialogueEvent& dialogueEvent);
    void ShowPopup(const std::vector<DialogueEvent>& dialogueEvents);

    DialogueObjects leftDialogue{};
    DialogueObjects rightDialogue{};
    float defaultDialoguePlaybackSpeed = 8.0f;
    float pressMultiplier = 2.0f;
    float timePerCharacter = 0.0f;
    float maxCharCount = 140.0f;
    int maxLines = 2;
    bool setAutoScaleSize = false;
    bool firstUpdate = true;
    std::optional<DialogueEvent> previousEvent{};
    std::optional<DialogueObjects> previousDialogueObjects{};

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    Engine::Routine DisplayDialogues(std::vector<DialogueEvent> dialogueEvents);
    Engine::Routine DisplayDialogue(DialogueEvent dialogueEvent, DialogueObjects dialogueObjects);
    Engine::Routine WaitTransition(Engine::Ref<Qev::BaseTransition> transition);
    void ShowSpeaker(const DialogueObjects& side, const DialogueEvent& event);
    bool IsLeft(const DialogueObjects& side) const;

    Engine::RoutineHandle dialogueRoutine_{};
};

}  // namespace Vornel::UI
