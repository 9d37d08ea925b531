/*
 * Polls the display and re-anchors the rectangle only after a change.
 */
#include "ui/layout/SafeAreaRect.h"

#include "engine/render/Display.h"

namespace Com::Brenmoor::Talvane {

void SafeAreaRect::ApplySafeArea() {
    if (SafeRect) {
        lastSafeArea = Display::SafeArea();
        lastScreenSize = Display::Size();
        // Anchors are fractions of the screen: a safe area from 100 to 1900 of 2000 gives 0.05 to
        // 0.95.
        SafeRect->SetAnchors(lastSafeArea.min / lastScreenSize, lastSafeArea.max / lastScreenSize);
    }
}

void SafeAreaRect::OnUpdate() {
    if (Display::Size() != lastScreenSize || Display::SafeArea() != lastSafeArea) {
        ApplySafeArea();
    }
}

} // namespace Com::Brenmoor::Talvane
