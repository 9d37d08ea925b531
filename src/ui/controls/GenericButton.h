#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

class InputElement;
class InputItem;
class Inventory;
class Picture;

/// The base of every button. The `InputElement` beside it decides what a press and a click are; this adds a state that
/// the owner sets, the click sound, hold-to-repeat, and a falloff with which each kind of button flashes.
///
/// A button whose tap spends something the station holds takes no tap for a moment after it comes to spend: after it is
/// shown or enabled while it spends, or is marked as spending while it is shown. Such a button often takes the place of
/// the one that started the job, and the second click of a double click on that one must not pay for anything. It also
/// takes one tap per such moment, so that a double click on it pays once.
class GenericButton : public Component {
public:
    enum class State : std::uint8_t { Enabled, Disabled, Highlight };

    static constexpr double SpendingHoldSeconds = 0.5;

    Event<> OnClick;
    /// Repeats ever faster while the button is held, even a disabled one.
    Event<> OnHeldDown;
    bool allowClickOnDisabled = false;

    Ref<InputElement> Input() const;
    State CurrentState() const { return state; }
    bool IsDown() const { return isDown; }

    virtual void SetLabel(const std::string& text) = 0;
    virtual void SetState(State newState);
    /// Puts a count on the button, if it has a badge; `true` counts as 1.
    virtual void SetPip(int /*count*/, bool /*andMore*/ = false) {}

    /// Sets the state, and leaves the component itself enabled.
    void SetEnabled(bool enabled = true) { SetState(enabled ? State::Enabled : State::Disabled); }
    void SetDisabled() { SetState(State::Disabled); }
    void SetHighlight() { SetState(State::Highlight); }
    void SetHighlightOrEnabled(bool isHighlighted) { SetState(isHighlighted ? State::Highlight : State::Enabled); }

    /// Marks the button as one whose tap spends something the station holds: resources, currencies or items.
    void SetSpends(bool spends);
    /// The same for a button that pays a price: it spends when the price asks for anything at all.
    void SetSpends(const Inventory& price);
    bool Spends() const { return spends; }
    /// Whether it lets a tap go by now, having only just come to spend or spent.
    bool IsHoldingTaps() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    virtual void OnDown();
    virtual void OnUp();

    /// 0 right after a click and while held, from where it climbs back to 1.
    float ClickFalloff() const { return clickFalloff; }

    static constexpr Color Grey(float level) { return {level, level, level}; }
    /// Half grey while disabled, else white.
    Color RestingColor() const { return Grey(state == State::Disabled ? 0.5F : 1); }
    /// Shows an optional picture exactly while highlighted.
    void ShowWhileHighlighted(const Ref<Picture>& picture) const;
    /// The same, dipping to half grey on a click.
    Color FlashingColor() const { return Grey(state == State::Disabled ? 0.5F : 0.5F + 0.5F * clickFalloff); }

private:
    void Input_OnClick();
    void Input_OnInteraction(InputElement& element, InputItem& item);
    void RepeatHold();
    /// Starts the hold on taps when the button has just come to spend.
    void WatchSpending();

    State state = State::Enabled;
    bool spends = false;
    bool canSpend = false;
    /// Real time, when it last came to spend.
    double canSpendSince = 0;
    bool isDown = false;
    float clickFalloff = 1;
    float downTime = 0;
    float nextDownTime = 1;
};

} // namespace Com::Brenmoor::Talvane
