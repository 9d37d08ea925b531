/*
 * Fades a tab's arrow, backdrop and label toward colours chosen from the button's current state.
 * OnLateUpdate lets the base button update first, then moves each colour part of the way to its
 * target, so the state is read afresh every frame and no progress of a fade is stored.
 */
#include "ui/controls/UISubmenuButton.h"

#include "engine/scene/Time.h"
#include "ui/controls/NotificationPip.h"
#include "ui/render/Picture.h"
#include "ui/text/BaseTextDisplay.h"

namespace Com::Brenmoor::Talvane {

void UISubmenuButton::SetLabel(const std::string& text) {
    labelText->SetText(text);
}

void UISubmenuButton::SetPipCount(int count) {
    notificationPip->Set(count);
}

void UISubmenuButton::OnStart() {
    // A window opens with its tab already lit.
    UpdateColor(1);
}

void UISubmenuButton::OnLateUpdate() {
    GenericButton::OnLateUpdate();
    UpdateColor(Time::UnscaledDelta());
}

void UISubmenuButton::UpdateColor(float seconds) {
    const bool isCurrent = CurrentState() == State::Highlight;
    arrow->SetColor(
        Lerp(arrow->Color(), isCurrent ? Color::White() : Color::Clear(), (isCurrent ? 2.0F : 3.0F) * seconds));
    // The factor is a share of the remaining gap: at 60 frames a second, 3 / 60 closes 5 % of it
    // per frame.
    highlight->SetColor(Lerp(highlight->Color(), HighlightColor(), 3 * seconds));
    labelText->SetColor(Lerp(labelText->Color(), LabelColor(), 2 * seconds));
}

Color UISubmenuButton::HighlightColor() const {
    if (CurrentState() == State::Highlight) {
        return Color::White();
    }
    // Off a canvas only the current tab has a backdrop; on one, the others keep a faint one.
    if (!highlight->IsOnCanvas()) {
        return Color::Clear();
    }
    return Grey(CurrentState() == State::Disabled ? 0 : 1).WithAlpha(0.3F);
}

Color UISubmenuButton::LabelColor() const {
    if (CurrentState() == State::Highlight) {
        return Color::White();
    }
    return Grey(CurrentState() == State::Disabled ? 0.3F : 0.8F);
}

} // namespace Com::Brenmoor::Talvane
