/*
 * Moves a mini-game from phase to phase and calls the derived game's behaviour at each step.
 * Activate resets the game and enters the pre-game; from there the derived game or its owner calls
 * StartGame, EndGame and End. Those steps set the phase before they call the behaviour, so a
 * behaviour may itself ask for the next phase. The frame update does its work just while the game
 * is in progress.
 */
#include "lab/farm/minigame/MiniGameBase.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "foundation/log/ConsoleLog.h"
#include "lab/clock/DaySimulator.h"

namespace Vornel::Farm {

namespace {
void Log(const std::string& text) { Qev::ConsoleLog::Print(text, Qev::VerboseLevel::DEBUG); }
}  // namespace

void MiniGameBase::Activate() {
    if (hasActivated) return;
    hasActivated = true;
    if (pauseTimeWhenMiniGameActivated && DaySimulator::Exist()) DaySimulator::instance->Pause();
    // Shown before the reset and the activation, so both behaviours run with the node switched on.
    GetNode().SetActive(true);
    Reset();
    Log("Activating mini-game: " + GameName() + ".");
    gamePhase = MiniGamePhase::PreGame;
    ActivateBehaviour();
}

void MiniGameBase::Reset() {
    Log("Resetting the mini-game: " + GameName() + ".");
    gameTime = 0.0f;
    ResetBehaviour();
}

void MiniGameBase::StartGame() {
    Log("Pre-game phase completed for mini-game: " + GameName() + " beginning in progress phase.");
    gamePhase = MiniGamePhase::InProgress;
    StartGameBehaviour();
}

void MiniGameBase::OnFrame() {
    if (gamePhase != MiniGamePhase::InProgress) return;
    // Added first, so UpdateMiniGame sees a time that includes the current frame.
    gameTime += Engine::Time::DeltaTime();
    UpdateMiniGame();
}

void MiniGameBase::EndGame() {
    // Only a game in progress stops: a second release, or one before the start, feeds nothing.
    if (gamePhase != MiniGamePhase::InProgress) return;
    Log(fmt::format("In progress phase completed for mini-game: {}. Game time: {:.2f}. Beginning post-game phase.", GameName(),
                    gameTime));
    gamePhase = MiniGamePhase::PostGame;
    PostGameBehaviour();
}

void MiniGameBase::End() {
    if (gamePhase == MiniGamePhase::End) return;
    gamePhase = MiniGamePhase::End;
    Log("Post-game phase completed for mini-game: " + GameName() + ". Mini-game is now finished");
    EndBehaviour();
    onGameFinishedEvent.Raise();
    if (pauseTimeWhenMiniGameActivated && DaySimulator::Exist()) DaySimulator::instance->UnPause();
    // Cleared last: a listener of the finished event that calls Activate at once is turned away,
    // because the game still counts as activated.
    hasActivated = false;
}

void MiniGameBase::Cancel() {
    Log("Cancelling mini-game: " + GameName());
    CancelBehaviour();
    hasActivated = false;
}

void MiniGameBase::SetDifficulty(float difficulty) { gameDifficulty = std::clamp(difficulty, 0.0f, 1.0f); }

}  // namespace Vornel::Farm
