/*
 * Asks for a store rating and records the answer through StoreRating, whether it comes from a
 * button or from closing the window.
 */
#include "startup/settings/ReviewWindow.h"

#include "client/managers/StationManager.h"
#include "runtime/ApplicationQuitter.h"
#include "runtime/StoreRating.h"
#include "ui/controls/GenericButton.h"

namespace Com::Brenmoor::Talvane::Startup {

void ReviewWindow::OnEnable() {
    Window::OnEnable();
    WhileEnabled(nowButton->OnClick, [this] { Answer(StoreRating::AskNow); });
    WhileEnabled(laterButton->OnClick, [this] { Answer(StoreRating::AskLater); });
    WhileEnabled(neverButton->OnClick, [this] { Answer(StoreRating::NeverAskAgain); });
}

void ReviewWindow::OnDisable() {
    Window::OnDisable();
    // Closing it unanswered means "later", or the question would be back within a second.
    if (StoreRating::ShouldAskForRating() && StationManager::IsReadyForGameView() &&
        !ApplicationQuitter::IsQuitting()) {
        StoreRating::AskLater();
    }
}

void ReviewWindow::Answer(void (*record)()) {
    // Recorded before closing, since OnDisable asks ShouldAskForRating and would otherwise find
    // the question still open and put down "later".
    record();
    Close();
}

} // namespace Com::Brenmoor::Talvane::Startup
