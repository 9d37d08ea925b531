#pragma once

#include "base/Vectors.h"

#include <cstdint>
#include <string>
#include <variant>

namespace Com::Brenmoor {

/// The keys that the game asks about. Letters and digits go by their place on the keyboard, not by their label.
enum class Key : std::uint8_t {
    Escape,
    Enter,
    Tab,
    Backspace,
    Left,
    Right,
    Up,
    Down,
    W,
    A,
    S,
    D,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
};

enum class MouseButton : std::uint8_t { Left, Right, Middle };

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Cancelled };

// Positions are screen pixels from the bottom left corner.

struct MouseMoveEvent {
    Vector2 position;
};

struct MouseButtonEvent {
    Vector2 position;
    bool down;
    MouseButton button = MouseButton::Left;
};

/// In notches; y is positive away from the player.
struct WheelEvent {
    Vector2 delta;
};

struct TouchEvent {
    std::int64_t finger;
    Vector2 position;
    TouchPhase phase;
};

/// A held key repeats as further presses without a release between them.
struct KeyEvent {
    Key key;
    bool down;
};

/// Printable text, in UTF-8.
struct TextEvent {
    std::string text;
};

using InputEvent = std::variant<MouseMoveEvent, MouseButtonEvent, WheelEvent, TouchEvent, KeyEvent, TextEvent>;

} // namespace Com::Brenmoor
