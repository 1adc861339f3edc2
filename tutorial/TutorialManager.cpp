#include "tutorial/TutorialManager.h"

namespace Vornel::Tutorial {

bool TutorialManager::IsMainTutorialComplete() const { return isMainTutorialComplete_; }

void TutorialManager::IsMainTutorialComplete(bool value) { isMainTutorialComplete_ = value; }

bool TutorialManager::IsMenuForceLocked() const { return isMenuforcedLocked; }

void TutorialManager::IsMenuForceLocked(bool value) { isMenuforcedLocked = value; }

void TutorialManager::NextState() {}

}  // namespace Vornel::Tutorial
