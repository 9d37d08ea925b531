/*
 * Turns queued input events into a state that stays fixed for a frame. Push only appends to the
 * queue; BeginFrame wipes the last frame's changes and then applies events in order until one has
 * to wait. All the state is in the one `devices`, which the polling functions read. Touches also
 * move the mouse and its left button, and typed text goes both to TypedText and to SoftKeyboard.
 */
#include "engine/input/InputState.h"

#include "engine/input/SoftKeyboard.h"

#include <algorithm>
#include <bitset>
#include <deque>

namespace Com::Brenmoor {

namespace {

/// A family of things that are either up or down, with the changes of this frame.
template <class Id>
struct Switches {
    using Flags = std::bitset<32>;

    // The enumerator's value is its bit, so an Id needs values from 0 to 31.
    static std::size_t Bit(Id id) { return static_cast<std::size_t>(id); }

    // Only a real change is noted: a second press of a held key leaves wentDown alone.
    void Set(Id id, bool down) {
        if (held[Bit(id)] != down) {
            held[Bit(id)] = down;
            (down ? wentDown : wentUp).set(Bit(id));
        }
    }

    bool Changed(Id id) const { return wentDown[Bit(id)] || wentUp[Bit(id)]; }
    bool AnyChanged() const { return wentDown.any() || wentUp.any(); }

    void BeginFrame() {
        wentDown.reset();
        wentUp.reset();
    }

    Flags held;
    Flags wentDown;
    Flags wentUp;
};

bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
}

/// Each Take applies an event, or returns false when it has to wait for the next frame.
struct Devices {
    void BeginFrame() {
        buttons.BeginFrame();
        keys.BeginFrame();
        wheel = Vector2(0);
        typed.clear();
        // Finished touches have to go before the phases are reset, or they would turn Stationary
        // and stay listed for good.
        std::erase_if(touches, [](const TouchPoint& touch) { return IsOver(touch.phase); });
        for (TouchPoint& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.delta = Vector2(0);
        }
    }

    bool Take(const MouseMoveEvent& event) {
        // The pointer stays where the button changed until a frame has seen it there.
        if (buttons.AnyChanged()) {
            return false;
        }
        mouse = event.position;
        return true;
    }

    bool Take(const MouseButtonEvent& event) {
        // A second change waits, so down, up, down takes three frames. Text typed before a click
        // also gets its frame first.
        if (buttons.AnyChanged() || !typed.empty()) {
            return false;
        }
        mouse = event.position;
        buttons.Set(event.button, event.down);
        return true;
    }

    bool Take(const WheelEvent& event) {
        wheel += event.delta;
        return true;
    }

    bool Take(const TouchEvent& event) {
        const auto touch = std::ranges::find(touches, event.finger, &TouchPoint::finger);
        if (touch != touches.end()) {
            // A finger that began in this frame stays Began until the next one, and an id used
            // again waits until its ended touch is gone.
            if (touch->phase == TouchPhase::Began || IsOver(touch->phase)) {
                return false;
            }
            // Moves within a frame add up: from x 10 to 14 and then 20 gives 4 + 6 = 10. The old
            // position is needed here, so it is replaced afterwards.
            touch->delta += event.position - touch->position;
            touch->position = event.position;
            touch->phase = IsOver(event.phase) ? event.phase : TouchPhase::Moved;
        } else if (event.phase == TouchPhase::Began) {
            touches.push_back({event.finger, event.position, Vector2(0), TouchPhase::Began});
        } else {
            // A finger whose beginning is not known, as after Restart, is ignored. The event still
            // counts as taken, or it would block the queue.
            return true;
        }
        // The mouse follows the earliest listed finger that is still down. If that one lifts while
        // another stays, the mouse jumps to the other and the button remains held; when the last
        // lifts, the button goes up.
        const auto first = std::ranges::find_if_not(touches, IsOver, &TouchPoint::phase);
        mouse = first != touches.end() ? first->position : event.position;
        buttons.Set(MouseButton::Left, first != touches.end());
        return true;
    }

    bool Take(const KeyEvent& event) {
        // A text field must see the last letters before the key that ends its editing.
        const bool endsEditing = event.key == Key::Enter || event.key == Key::Tab || event.key == Key::Escape;
        if (keys.Changed(event.key) || buttons.AnyChanged() || (endsEditing && !typed.empty())) {
            return false;
        }
        // The flag also swallows the repeats of a held Escape, which come after the keyboard is
        // already hidden.
        if (event.key == Key::Escape && event.down && (SoftKeyboard::IsShown() || escapeClosedKeyboard)) {
            // As on a phone, the back button puts the keyboard away and does nothing else.
            SoftKeyboard::Close();
            escapeClosedKeyboard = true;
            return true;
        }
        // Only an Escape release gets here with the flag set, and it clears the flag; other keys
        // leave it. Since the press was never stored, the release makes no change either.
        escapeClosedKeyboard &= event.key != Key::Escape;
        keys.Set(event.key, event.down);
        // This does not depend on a change in Set, so a held Backspace erases again with each
        // repeat.
        if (event.down) {
            TypeControlKey(event.key);
        }
        return true;
    }

    bool Take(const TextEvent& event) {
        if (buttons.AnyChanged()) {
            return false;
        }
        typed += event.text;
        SoftKeyboard::Type(event.text);
        return true;
    }

    void TypeControlKey(Key key) {
        if (key == Key::Backspace) {
            typed += '\b';
            SoftKeyboard::EraseLast();
        } else if (key == Key::Enter) {
            typed += '\n';
            SoftKeyboard::Finish();
        } else if (key == Key::Tab) {
            typed += '\t';
        }
    }

    std::deque<InputEvent> queue;
    Vector2 mouse{0};
    Vector2 wheel{0};
    std::vector<TouchPoint> touches;
    Switches<MouseButton> buttons;
    Switches<Key> keys;
    std::string typed;
    bool escapeClosedKeyboard = false;
};

Devices devices;

} // namespace

Vector2 InputState::MousePosition() {
    return devices.mouse;
}

Vector2 InputState::WheelDelta() {
    return devices.wheel;
}

const std::vector<TouchPoint>& InputState::Touches() {
    return devices.touches;
}

bool InputState::IsHeld(MouseButton button) {
    return devices.buttons.held[Switches<MouseButton>::Bit(button)];
}

bool InputState::WentDown(MouseButton button) {
    return devices.buttons.wentDown[Switches<MouseButton>::Bit(button)];
}

bool InputState::WentUp(MouseButton button) {
    return devices.buttons.wentUp[Switches<MouseButton>::Bit(button)];
}

bool InputState::IsHeld(Key key) {
    return devices.keys.held[Switches<Key>::Bit(key)];
}

bool InputState::WentDown(Key key) {
    return devices.keys.wentDown[Switches<Key>::Bit(key)];
}

bool InputState::WentUp(Key key) {
    return devices.keys.wentUp[Switches<Key>::Bit(key)];
}

const std::string& InputState::TypedText() {
    return devices.typed;
}

void InputState::Push(InputEvent event) {
    devices.queue.push_back(std::move(event));
}

bool InputState::HasQueuedEvents() {
    return !devices.queue.empty();
}

void InputState::BeginFrame() {
    devices.BeginFrame();
    const auto take = [](const auto& event) { return devices.Take(event); };
    // A refused event stays in front and holds back those behind it, which keeps their order.
    // Right after the reset nothing has changed and nothing is typed, so the first event is always
    // taken and the queue cannot get stuck.
    while (!devices.queue.empty() && std::visit(take, devices.queue.front())) {
        devices.queue.pop_front();
    }
}

void InputState::Restart() {
    // This drops the waiting events too, along with held keys and touches.
    devices = {};
    SoftKeyboard::Close();
}

} // namespace Com::Brenmoor
