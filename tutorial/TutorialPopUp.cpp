/*
 * Shows one paged popup at a time and queues the others with their callbacks. OpenPopUp rejects,
 * queues or shows a request; Show resets the page and fills the panel through LoadPage, which the
 * page buttons use as well. ClosePopUp brings up the next in the queue and then runs the closed
 * popup's callback, and the fade goes only when nothing is left on screen.
 */
#include "tutorial/TutorialPopUp.h"

#include <algorithm>
#include <utility>

#include "engine/core/UnattendedRun.h"
#include "engine/core/World.h"
#include "foundation/log/ConsoleLog.h"
#include "foundation/util/SceneBehaviourExtensions.h"

namespace Vornel::Tutorial {

void TutorialPopUp::OnStarted() {
    if (fadeImage) fadeImage->SetEnabled(false);
}

void TutorialPopUp::OpenPopUp(TutorialPopUpSettings* newSettings, Callback onClosedAction) {
    if (newSettings == nullptr) {
        Qev::ConsoleLog::PrintWarning("Tutorial object was null invoking close action and stopping");
        if (onClosedAction) onClosedAction();
        return;
    }
    if (newSettings->pages.empty()) {
        Qev::ConsoleLog::PrintWarning("Tutorial popup " + newSettings->GetName() + " has no page; invoking close action");
        if (onClosedAction) onClosedAction();
        return;
    }
    // settings keeps its value after a close, so it counts as being on screen only together with
    // isOpen_.
    if (isOpen_ && settings.Get() != newSettings) {
        // With A up and B, C, B asked for in turn, the queue stays B, C; B keeps its place and
        // only its newer callback will run.
        auto same = std::find_if(waiting_.begin(), waiting_.end(),
                                 [newSettings](const Waiting& w) { return w.settings.Get() == newSettings; });
        if (same != waiting_.end())
            same->onClosed = std::move(onClosedAction);
        else
            waiting_.push_back({newSettings, std::move(onClosedAction)});
        return;
    }
    // Also taken when the popup on screen is asked for again: it goes back to its first page, and
    // the earlier callback is dropped without being run.
    Show(newSettings, std::move(onClosedAction));
}

void TutorialPopUp::Show(TutorialPopUpSettings* newSettings, Callback onClosedAction) {
    // The panel's open clip plays on it, so it must be up to play.
    if (anim) anim->GetNode().SetActive(true);
    Trigger(OPEN_TRIGGER);
    if (title) title->text = newSettings->title;
    settings = newSettings;
    currentPage = 0;
    if (fadeImage) fadeImage->SetEnabled(true);
    LoadPage();
    onCompleteAction = std::move(onClosedAction);
    isOpen_ = true;
    ++shown_;
    CloseByItselfIfUnwatched();
}

void TutorialPopUp::LoadPage() {
    if (!settings || currentPage < 0 || currentPage >= static_cast<int>(settings->pages.size())) return;
    const TutorialPageObjects& page = settings->pages[static_cast<std::size_t>(currentPage)];
    if (page.image && mainImage) mainImage->sprite = page.image;
    // A page without a picture leaves the sprite as it was, so the image is hidden only when there
    // has been none at all.
    if (mainImage) mainImage->SetEnabled(static_cast<bool>(mainImage->sprite));
    if (bulletPoints) {
        std::string points;
        for (const std::string& point : page.bulletPoints) points += BULLET + point + "\n";
        bulletPoints->text = std::move(points);
    }
    // Of three pages, the first offers next, the second previous and next, the third previous and
    // continue; a single page offers only continue.
    const bool last = currentPage >= static_cast<int>(settings->pages.size()) - 1;
    if (nextButton) nextButton->SetActive(!last);
    if (continueButton) continueButton->SetActive(last);
    if (previousButton) previousButton->SetActive(currentPage > 0);
}

void TutorialPopUp::NextPage() {
    if (!isOpen_ || !settings || currentPage >= static_cast<int>(settings->pages.size()) - 1) return;
    ++currentPage;
    LoadPage();
}

void TutorialPopUp::PreviousPage() {
    if (!isOpen_ || currentPage <= 0) return;
    --currentPage;
    LoadPage();
}

void TutorialPopUp::ClosePopUp() {
    if (!isOpen_) return;
    isOpen_ = false;
    // Moved to a local because Show below overwrites onCompleteAction with the next popup's
    // callback.
    Callback done = std::move(onCompleteAction);
    onCompleteAction = nullptr;
    // The next waiting popup goes up before the callback runs: it was asked for first.
    if (!waiting_.empty()) {
        Waiting next = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        Show(next.settings.Get(), std::move(next.onClosed));
    }
    if (done) done();
    // The queue or the callback may have opened another popup, which needs the fade and must not
    // get the closing trigger.
    if (isOpen_) return;
    if (fadeImage) fadeImage->SetEnabled(false);
    Trigger(CLOSED_TRIGGER);
}

void TutorialPopUp::Trigger(const std::string& name) {
    if (!anim) return;
    // Closed and opened again in one frame: the later word holds.
    anim->ResetTrigger(name == OPEN_TRIGGER ? CLOSED_TRIGGER : OPEN_TRIGGER);
    anim->SetTrigger(name);
}

void TutorialPopUp::CloseByItselfIfUnwatched() {
    if (!Engine::UnattendedRun::IsMarked(GetWorld())) return;
    // If popup 1 is closed and popup 2 is up before the delay ends, 1 no longer equals shown_ and
    // the old timer leaves popup 2 alone.
    const std::uint64_t which = shown_;
    Qev::SceneBehaviourExtensions::Invoke(
        this,
        [this, which] {
            if (isOpen_ && shown_ == which) ClosePopUp();
        },
        UNATTENDED_SECONDS);
}

}  // namespace Vornel::Tutorial
