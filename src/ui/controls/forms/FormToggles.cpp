/*
 * Flips a control on each click, while each subclass reads its value back from what it displays:
 * an active pip, a handle's side or a visible tick. SetSelected calls Show before it raises
 * OnClick, so a handler finds the new state in place and can overwrite it silently without being
 * called again.
 */
#include "ui/controls/forms/FormToggles.h"

#include "engine/canvas/CanvasPixels.h"
#include "runtime/sound/SoundManager.h"
#include "ui/input/InputElement.h"
#include "ui/layout/TransformExtensions.h"
#include "ui/render/Picture.h"

namespace Com::Brenmoor::Talvane {
namespace {

/// From the middle of a switch to either end, in world units.
constexpr float HandleTravel = 0.332F;

} // namespace

void FormToggle::SetSelected(bool selected, bool asClick) {
    Show(selected);
    if (asClick) {
        SoundManager::ButtonClick(Object().Position());
        OnClick(IsSelected());
    }
}

void FormToggle::OnEnable() {
    const Ref<InputElement> input = inputElement ? inputElement : Get<InputElement>();
    WhileEnabled(input->OnClick, [this] { SetSelected(!IsSelected(), true); });
}

bool FormRadioButton::IsSelected() const {
    return pip->Object().IsActiveSelf();
}

void FormRadioButton::Show(bool selected) {
    pip->Object().SetActive(selected);
}

bool FormSwitch::IsSelected() const {
    // The handle's side decides when there is a handle; without one, handleOn must be set.
    return handle ? handle->Object().LocalPosition().x > 0 : handleOn->IsActiveSelf();
}

void FormSwitch::Show(bool selected) {
    if (handle) {
        // On a canvas the local position is in pixels, so the world travel is converted.
        const float travel = handle->IsOnCanvas() ? HandleTravel / WorldUnitsPerCanvasPixel : HandleTravel;
        TransformExtensions::SetLocalX(handle->Object(), selected ? travel : -travel);
    }
    // The faces come as a pair: when handleOff is set, handleOn must be too.
    if (handleOff) {
        handleOff->SetActive(!selected);
        handleOn->SetActive(selected);
    }
}

bool UITickbox::IsSelected() const {
    return tickImage->IsVisible();
}

void UITickbox::Show(bool selected) {
    tickImage->SetVisible(selected);
}

} // namespace Com::Brenmoor::Talvane
