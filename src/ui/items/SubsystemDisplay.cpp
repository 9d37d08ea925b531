/*
 * Draws a subsystem's type icon, quality frame and sprite, or clears the tile when there is none.
 * Set and SetNone keep the stored subsystem in step with the picture, and the click handler reads
 * it to open the popup.
 */
#include "ui/items/SubsystemDisplay.h"

#include "ui/input/InputElement.h"
#include "ui/render/SpriteExtensions.h"
#include "ui/windows/GameWindowController.h"

namespace Com::Brenmoor::Talvane {

void SubsystemDisplay::Set(const std::optional<Subsystem>& value) {
    if (!value) {
        SetNone();
        return;
    }
    subsystem = value;
    debug = value->ToString();
    SetTypeIcon(value->Category());
    // The frame is optional; tiles without one skip the quality.
    if (frame) {
        SpriteExtensions::SetQualityFrame(frame, value->Quality(), false);
    }
    SetItemSprite(value->Icon());
}

void SubsystemDisplay::SetNone() {
    debug = "NONE";
    subsystem.reset();
    Clear();
}

void SubsystemDisplay::OnEnable() {
    WhileEnabled(Get<InputElement>()->OnClick, &SubsystemDisplay::Input_OnClick);
}

void SubsystemDisplay::Input_OnClick() {
    OnClick(*this);
    // These are read after the event, so a handler that clears the subsystem or switches
    // interactive off prevents the popup.
    if (subsystem && interactive) {
        GameWindowController::OpenSubsystemInfo(*subsystem, itemInteraction);
    }
}

} // namespace Com::Brenmoor::Talvane
