/*
 * Moves the project cards between their resting layout and a view of one opened card. Initialize
 * records where each card rests, and both transitions and Reset work from those records.
 * activeProjectCard carries the opened card from DoShowResearchProject to DoShowMainProjects,
 * which sends it back. cardRoutine keeps the two transitions from being started over each other,
 * while the tweens of the other cards run beside it without being waited for.
 */
#include "progression/projects_ui/CardSelectAnimation.h"

#include <utility>

#include "presentation/easing/TransformRoutineLerps.h"

namespace Vornel::Lab::ResearchProjects {

using Qev::TransformRoutineLerps;

CardSelectAnimation::ProjectUICards::ProjectUICards(ResearchProjectCardUI* card) : projectCard(card) {
    // A null card still gets a record, with default values; the loops over the records skip it.
    if (card == nullptr) return;
    const Engine::Transform& transform = card->GetNode().GetTransform();
    initialPosition = transform.LocalPosition();
    initialScale = transform.LocalScale();
    initialRotation = transform.Rotation();
}

void CardSelectAnimation::Initialize() {
    // The layout is recorded once only. Recording again with a card open would store its moved
    // place as its resting place.
    if (initialized) return;
    projectCards.clear();
    for (const auto& card : projectUIElements) projectCards.emplace_back(card.Get());
    if (projectInfoUI) projectInfoUI->GetNode().SetActive(true);
    if (questInformationObjects) questInformationObjects->GetTransform().SetLocalScale(glm::vec3(0.0f));
    if (projectInfoCard) projectInfoCard->GetNode().SetActive(false);
    initialized = true;
}

// The result points into projectCards and is used across a co_await, so the list must not be
// rebuilt while a transition runs.
const CardSelectAnimation::ProjectUICards* CardSelectAnimation::RecordOf(const ResearchProjectCardUI* card) const {
    for (const ProjectUICards& record : projectCards)
        if (record.ProjectCard() == card) return &record;
    return nullptr;
}

void CardSelectAnimation::Reset() {
    // The opened card was hidden when the info card took its place, so it has to be shown again.
    // Everything snaps back without a tween, and before Initialize there are no records, so no
    // card is moved.
    if (activeProjectCard) activeProjectCard->GetNode().SetActive(true);
    activeProjectCard = nullptr;
    for (const ProjectUICards& record : projectCards) {
        ResearchProjectCardUI* card = record.ProjectCard();
        if (card == nullptr) continue;
        Engine::Transform& transform = card->GetNode().GetTransform();
        transform.SetLocalPosition(record.InitialPosition());
        transform.SetRotation(record.InitialRotation());
        transform.SetLocalScale(record.InitialScale());
    }
    if (questInformationObjects) questInformationObjects->GetTransform().SetLocalScale(glm::vec3(0.0f));
    if (projectInfoCard) projectInfoCard->GetNode().SetActive(false);
}

void CardSelectAnimation::ShowResearchProject(ResearchProjectCardUI* projectUIElement, Callback onComplete) {
    // A call during a running transition is dropped together with its onComplete.
    if (cardRoutine.IsRunning()) return;
    cardRoutine = StartRoutine(DoShowResearchProject(projectUIElement, std::move(onComplete)));
}

void CardSelectAnimation::ShowMainProjects() {
    if (cardRoutine.IsRunning()) return;
    cardRoutine = StartRoutine(DoShowMainProjects({}));
}

void CardSelectAnimation::ScaleInformation(float to) {
    if (questInformationObjects)
        StartRoutine(TransformRoutineLerps::Scale(questInformationObjects, glm::vec3(to), scaleSpeed, {},
                                                  scaleLerpType.inoutType, scaleLerpType.lerpType));
}

// Starts the scale and the turn itself and hands back the move, which the caller must start or
// await. An awaiting caller goes on when the position is reached, even if the other two are still
// running.
Engine::Routine CardSelectAnimation::MoveCard(Engine::Node& card, glm::vec3 position, glm::quat rotation, glm::vec3 scale) {
    Engine::Ref<Engine::Node> node(&card);
    StartRoutine(TransformRoutineLerps::Scale(node, scale, scaleSpeed, {}, scaleLerpType.inoutType, scaleLerpType.lerpType));
    StartRoutine(TransformRoutineLerps::QuaternionRotate(node, rotation, rotateSpeed, {}, rotateLerpType.inoutType,
                                                         rotateLerpType.lerpType));
    return TransformRoutineLerps::LocalPosition(node, position, moveSpeed, {}, moveLerpType.inoutType, moveLerpType.lerpType);
}

Engine::Routine CardSelectAnimation::DoShowResearchProject(Engine::Ref<ResearchProjectCardUI> card, Callback onComplete) {
    Initialize();
    if (questInformationObjects) questInformationObjects->SetActive(true);
    if (projectInfoUI && card) {
        // A running project goes before an offer when the card holds both.
        if (const Quests::ActiveQuest* project = card->ActiveQuest())
            projectInfoUI->SetQuest(*project);
        else if (card->GetAvailableQuest())
            projectInfoUI->SetQuest(*card->GetAvailableQuest());
    }
    if (projectInfoUI) projectInfoUI->GetNode().SetActive(true);
    if (projectInfoCard) projectInfoCard->GetNode().SetActive(false);

    const ProjectUICards* chosen = RecordOf(card.Get());
    for (const ProjectUICards& record : projectCards) {
        ResearchProjectCardUI* other = record.ProjectCard();
        if (other == nullptr || &record == chosen) continue;
        // The position's routine runs on its own here: nobody waits for the others.
        StartRoutine(MoveCard(other->GetNode(), record.InitialPosition(), record.InitialRotation(), glm::vec3(0.0f)));
    }
    // The info card, still hidden, serves as the target. Its local position is used as it is, so
    // both cards need the same parent space to line up.
    if (chosen != nullptr && card && projectInfoCard) {
        ScaleInformation(1.0f);
        const Engine::Transform& target = projectInfoCard->GetNode().GetTransform();
        co_await MoveCard(card->GetNode(), target.LocalPosition(), target.Rotation(), target.LocalScale());
    }
    // Once the card has arrived it is swapped for the info card at the same spot.
    if (card) card->GetNode().SetActive(false);
    if (projectInfoCard) projectInfoCard->GetNode().SetActive(true);
    activeProjectCard = card;
    if (onComplete) onComplete();
}

Engine::Routine CardSelectAnimation::DoShowMainProjects(Callback onComplete) {
    if (Engine::Ref<ResearchProjectCardUI> card = activeProjectCard) {
        // The opening swap in reverse: the real card reappears where it was left and then travels
        // to its recorded place, while the others grow back from zero scale.
        if (projectInfoCard) projectInfoCard->GetNode().SetActive(false);
        card->GetNode().SetActive(true);
        const ProjectUICards* chosen = RecordOf(card.Get());
        for (const ProjectUICards& record : projectCards) {
            ResearchProjectCardUI* other = record.ProjectCard();
            if (other == nullptr || &record == chosen) continue;
            StartRoutine(MoveCard(other->GetNode(), record.InitialPosition(), record.InitialRotation(), record.InitialScale()));
        }
        if (chosen != nullptr) {
            ScaleInformation(0.0f);
            co_await MoveCard(card->GetNode(), chosen->InitialPosition(), chosen->InitialRotation(), chosen->InitialScale());
        }
    } else {
        // With no card open there is nothing to animate, so the layout is simply restored.
        Reset();
    }
    activeProjectCard = nullptr;
    if (onComplete) onComplete();
}

}  // namespace Vornel::Lab::ResearchProjects
