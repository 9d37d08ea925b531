/*
 * Turns the input element's events into presses, repeats and clicks, and keeps the state and
 * falloff that the derived buttons draw from. Changes of state and of spending both pass through
 * `WatchSpending`, which decides when taps are held back.
 */
#include "ui/controls/GenericButton.h"

#include "engine/scene/Time.h"
#include "model/Inventory.h"
#include "runtime/sound/SoundManager.h"
#include "ui/input/InputElement.h"
#include "ui/render/Picture.h"

namespace Com::Brenmoor::Talvane {
namespace {

// A full climb from 0 to 1 takes a sixth of a second.
constexpr float FalloffPerSecond = 6;
constexpr float FirstRepeatSeconds = 0.4F;
constexpr float FastestRepeatSeconds = 0.04F;
// Each wait is 0.7 of the one before: 0.4 seconds, 0.28, 0.196 and so on, down to 0.04.
constexpr float RepeatSpeedUp = 0.7F;

} // namespace

Ref<InputElement> GenericButton::Input() const {
    return Get<InputElement>();
}

void GenericButton::OnEnable() {
    WhileEnabled(Input()->OnClick, &GenericButton::Input_OnClick);
    WhileEnabled(Input()->OnInteraction, &GenericButton::Input_OnInteraction);
    // A press that hid the button never got its release.
    OnUp();
    clickFalloff = 1;
    canSpend = false;
    // Sets the state it already has, so that derived classes repaint. With `canSpend` cleared
    // above, a spending button also starts a new hold on taps.
    SetState(state);
}

void GenericButton::OnDisable() {
    canSpend = false;
}

void GenericButton::SetState(State newState) {
    state = newState;
    WatchSpending();
}

void GenericButton::SetSpends(bool value) {
    spends = value;
    WatchSpending();
}

void GenericButton::SetSpends(const Inventory& price) {
    SetSpends(std::ranges::any_of(price, [](const auto& entry) { return entry.second > 0; }));
}

void GenericButton::WatchSpending() {
    // Stores the new answer and returns the old one. Only a change from false to true starts the
    // hold, so an owner may set the same state repeatedly without prolonging it.
    const bool couldSpend = std::exchange(canSpend, spends && state != State::Disabled && IsActiveAndEnabled());
    if (canSpend && !couldSpend) {
        canSpendSince = Time::UnscaledTime();
    }
}

bool GenericButton::IsHoldingTaps() const {
    return canSpend && !Time::HasReached(Time::UnscaledTime(), canSpendSince + SpendingHoldSeconds);
}

void GenericButton::OnLateUpdate() {
    if (state == State::Disabled) {
        clickFalloff = 1;
    } else {
        clickFalloff = isDown ? 0 : Clamp01(clickFalloff + FalloffPerSecond * Time::UnscaledDelta());
    }
    if (isDown) {
        RepeatHold();
    }
}

void GenericButton::ShowWhileHighlighted(const Ref<Picture>& picture) const {
    if (picture) {
        picture->SetVisible(state == State::Highlight);
    }
}

void GenericButton::OnDown() {
    downTime = 0;
    nextDownTime = FirstRepeatSeconds;
    isDown = true;
}

void GenericButton::OnUp() {
    isDown = false;
    downTime = 0;
}

void GenericButton::Input_OnClick() {
    if ((state == State::Disabled && !allowClickOnDisabled) || IsHoldingTaps()) {
        return;
    }
    SoundManager::ButtonClick(Object().Position());
    clickFalloff = 0;
    if (canSpend) {
        // Renewed before the handlers run, so the second click of a double click falls within the
        // new hold.
        canSpendSince = Time::UnscaledTime();
    }
    OnClick();
}

void GenericButton::Input_OnInteraction(InputElement&, InputItem& item) {
    if (item.IsDownAndNotConsumed()) {
        OnDown();
    } else if (!item.IsDrag()) {
        OnUp();
    }
}

void GenericButton::RepeatHold() {
    if (downTime > nextDownTime) {
        downTime = 0;
        // `OnDown` sets the wait back to its first length, so the speed-up lasts for one press
        // only.
        nextDownTime = Clamp(nextDownTime * RepeatSpeedUp, FastestRepeatSeconds, 1);
        OnHeldDown();
    }
    // A handler may have ended the hold.
    if (isDown) {
        downTime += Time::UnscaledDelta();
    }
}

} // namespace Com::Brenmoor::Talvane
