/*
 * Toggles a pause panel with Escape and switches the display between full screen and a window. The
 * late update notes whether anything else could claim the key, and the next frame's update acts on
 * that note. This component has to stay active while the container is hidden, or Escape could not
 * bring the panel back.
 */
#include "ui/windows/PauseWindow.h"

#include "engine/input/InputState.h"
#include "engine/render/Display.h"
#include "runtime/ApplicationQuitter.h"
#include "ui/controls/GenericButton.h"
#include "ui/input/TextInputElement.h"
#include "ui/windows/GenericPopup.h"
#include "ui/windows/WindowController.h"

namespace Com::Brenmoor::Talvane {

void PauseWindow::OnEnable() {
    WhileEnabled(exitButton->OnClick, [] { ApplicationQuitter::Quit(); });
    WhileEnabled(closeButton->OnClick, [this] { container->SetActive(false); });
    WhileEnabled(fullscreenButton->OnClick, [] { Display::SetFullScreen(true); });
    WhileEnabled(windowButton->OnClick, [] {
        // A desktop of 1920 by 1080 gives a window of 960 by 540.
        const glm::ivec2 desktop = Display::DesktopSize();
        Display::SetFullScreen(false);
        Display::SetSize(desktop.x / 2, desktop.y / 2);
    });
}

void PauseWindow::OnUpdate() {
    // A panel that is already showing can be closed whatever the note says; only opening it
    // depends on the key being free.
    if (InputState::WentDown(Key::Escape) && (wasEscapeFree || container->IsActiveSelf())) {
        container->SetActive(!container->IsActiveSelf());
    }
    fullscreenButton->Object().SetActive(!Display::IsFullScreen());
    windowButton->Object().SetActive(Display::IsFullScreen());
}

void PauseWindow::OnLateUpdate() {
    wasEscapeFree = WindowController::IsAllClear() && !WindowController::IsAnyPanelOpen() && !GenericPopup::IsOpen() &&
                    !TextInputElement::IsEditingAnyText();
}

} // namespace Com::Brenmoor::Talvane
