#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Vornel::Farm {

// Runs a mini-game through its phases: activated (the day clock stops and the game shows), a
// pre-game, the game in progress (gameTime counts its seconds), a post-game, and the end, which
// starts the clock again; or a cancel, which only hides it. Each kind of game fills in the seven
// behaviours. A phase asked for out of turn does nothing: a game ends once, and only a game in
// progress can be stopped.
class MiniGameBase : public Engine::Component {
public:
    enum class MiniGamePhase : std::int32_t { PreActivate = 0, PreGame = 1, InProgress = 2, PostGame = 3, End = 4 };

    MiniGameBase() = default;
    ~MiniGameBase() override = default;

    // The kind's class name, for the logs.
    virtual std::string GameName() const = 0;
    MiniGamePhase GamePhase() const { return gamePhase; }
    float Score() const { return score; }
    float GameTime() const { return gameTime; }
    bool HasActivated() const { return hasActivated; }

    void Activate();
    void Reset();
    void StartGame();
    void EndGame();
    void End();
    void Cancel();
    void SetDifficulty(float difficulty);

    bool pauseTimeWhenMiniGameActivated = true;
    // Kept; the game does not read it.
    float initialTimeModifier = 0.0f;
    MiniGamePhase gamePhase = MiniGamePhase::PreActivate;
    float score = 0.0f;
    float gameTime = 0.0f;
    Engine::Event<> onGameFinishedEvent{};
    float gameDifficulty = 0.5f;
    bool hasActivated = false;

protected:
    void OnFrame() override;

    virtual void ActivateBehaviour() = 0;
    virtual void ResetBehaviour() = 0;
    virtual void StartGameBehaviour() = 0;
    virtual void UpdateMiniGame() = 0;
    virtual void PostGameBehaviour() = 0;
    virtual void EndBehaviour() = 0;
    virtual void CancelBehaviour() = 0;
};

}  // namespace Vornel::Farm
