/*
 * Draws each kind of button from the state and the click falloff that `GenericButton` keeps. Each
 * override calls its base first, because the colours that follow are computed from what that call
 * has just stored or moved on. `FormButton`, `MiniButton`, `NewUIButton` and `HudButton` repaint
 * every frame, while `Button` repaints on a new state, a new label or a moving falloff.
 * `FittedButton` adds no drawing and only keeps its touch area in line with the text.
 */
#include "ui/controls/Buttons.h"

#include "engine/scene/Time.h"
#include "model/ColorPallet.h"
#include "ui/controls/NotificationPip.h"
#include "ui/layout/BoxCollider2DFitter.h"
#include "ui/render/Picture.h"
#include "ui/text/BaseTextDisplay.h"

namespace Com::Brenmoor::Talvane {

void FormButton::SetLabel(const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

void FormButton::SetState(State newState) {
    GenericButton::SetState(newState);
    if (label) {
        label->SetColor(newState == State::Disabled ? ColorPallet::Muted : ColorPallet::Normal);
    }
    if (icon) {
        icon->SetColor(RestingColor());
    }
    Redraw();
}

void FormButton::OnLateUpdate() {
    GenericButton::OnLateUpdate();
    Redraw();
}

void FormButton::OnDown() {
    GenericButton::OnDown();
    if (downState) {
        downState->SetColor(Color::White());
    }
}

void FormButton::OnUp() {
    GenericButton::OnUp();
    // The base class also calls this on enabling, so a button that was hidden while pressed comes
    // back without its down picture.
    if (downState) {
        downState->SetColor(Color::Clear());
    }
}

void FormButton::Redraw() {
    // Blends from the colour the plate has now, so a falloff of 0 leaves it unchanged and 1 gives
    // the resting colour outright. The fixed 1 greys a disabled plate within `SetState` itself,
    // when the falloff may still be low from a click.
    button->SetColor(Lerp(button->Color(), RestingColor(), CurrentState() == State::Disabled ? 1 : ClickFalloff()));
    ShowWhileHighlighted(highlight);
}

void FittedButton::SetLabel(const std::string& text) {
    label->SetText(text);
    ReAlignBox();
}

void FittedButton::OnEnable() {
    GenericButton::OnEnable();
    WhileEnabled(label->OnTextChanged, &FittedButton::ReAlignBox);
    // Catches up with text that changed while the component was not listening.
    ReAlignBox();
}

void FittedButton::ReAlignBox() {
    if (const Ref<BoxCollider2DFitter> fitter = Get<BoxCollider2DFitter>()) {
        fitter->Align();
    }
}

void MiniButton::OnLateUpdate() {
    GenericButton::OnLateUpdate();
    if (pipSprite) {
        // Both an enabled and a disabled button show the half grey pip; only a highlighted one
        // flashes.
        pipSprite->SetColor(CurrentState() == State::Highlight ? FlashingColor() : Grey(0.5F));
    }
    label->SetColor(RestingColor());
}

void NewUIButton::OnLateUpdate() {
    GenericButton::OnLateUpdate();
    insetSprite->SetColor(FlashingColor());
    label->SetColor(RestingColor());
    ShowWhileHighlighted(highlight);
}

void HudButton::SetPip(int count, bool andMore) {
    if (notificationPip) {
        notificationPip->Set(count, andMore);
    }
}

void HudButton::OnLateUpdate() {
    GenericButton::OnLateUpdate();
    // Opaque while held or just clicked, then fading: a falloff of 0.6 leaves an alpha of 0.4.
    downState->SetColor(Color::White().WithAlpha(1 - ClickFalloff()));
    icon->SetColor(CurrentState() == State::Disabled ? Color::Black().WithAlpha(0.5F) : Color::White());
    background->SetColor(RestingColor());
    if (highlight) {
        Pulse();
    }
}

void HudButton::Pulse() {
    const bool isHighlighted = CurrentState() == State::Highlight;
    highlight->SetVisible(isHighlighted);
    if (isHighlighted) {
        // The phase runs from 0 to 1 in each second of game time. Halfway, at 0.5, the ring is 1.1
        // times its size, half grey and half transparent; at the end it has faded out and starts
        // again at full strength.
        const auto phase = static_cast<float>(std::fmod(Time::GameTime(), 1.0));
        highlight->Object().SetLocalScale(Vector3(1 + 0.2F * phase));
        highlight->SetColor(Grey(1 - phase).WithAlpha(1 - phase));
    }
}

void Button::SetLabel(const std::string& text) {
    if (label) {
        label->SetText(text);
    }
    UpdateColors();
}

void Button::SetState(State newState) {
    GenericButton::SetState(newState);
    UpdateColors();
}

void Button::OnLateUpdate() {
    GenericButton::OnLateUpdate();
    // At rest the falloff stays at 1, so nothing is repainted. State changes do not depend on this
    // check, since `SetState` repaints by itself.
    if (!Approximately(ClickFalloff(), lastFalloff)) {
        lastFalloff = ClickFalloff();
        UpdateColors();
    }
}

void Button::UpdateColors() {
    if (icon) {
        // The falloff is used directly here, so a click takes this icon down to black, while
        // `FlashingColor` stops at half grey.
        icon->SetColor(CurrentState() == State::Disabled ? RestingColor() : Grey(ClickFalloff()));
    }
    if (uiIcon) {
        uiIcon->SetColor(FlashingColor());
    }
    if (label) {
        label->SetColor(RestingColor());
    }
    ShowWhileHighlighted(highlight);
}

} // namespace Com::Brenmoor::Talvane
