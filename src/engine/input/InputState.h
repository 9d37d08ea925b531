#pragma once

#include "engine/input/InputEvent.h"

#include <vector>

namespace Com::Brenmoor {

/// A finger on the screen. It is listed for one last frame as ended or cancelled.
struct TouchPoint {
    std::int64_t finger;
    /// Screen pixels from the bottom left corner.
    Vector2 position;
    /// The movement since the previous frame.
    Vector2 delta;
    TouchPhase phase;
};

/// The pointer and the keys as they stand for this frame. The first touch also acts as the left mouse button.
///
/// The window and the tests feed the same queue. A frame takes from it only as much as polling can tell apart, and
/// leaves the rest for the next, so a quick double click or a tap followed by typing survives a slow frame.
class InputState {
public:
    /// Screen pixels from the bottom left corner.
    static Vector2 MousePosition();
    static Vector2 WheelDelta();
    static const std::vector<TouchPoint>& Touches();

    static bool IsHeld(MouseButton button);
    static bool WentDown(MouseButton button);
    static bool WentUp(MouseButton button);

    static bool IsHeld(Key key);
    static bool WentDown(Key key);
    static bool WentUp(Key key);

    /// What was typed in this frame, with '\b', '\t' and '\n' for the backspace, tab and enter keys.
    static const std::string& TypedText();

    static void Push(InputEvent event);
    static bool HasQueuedEvents();

    /// For the frame loop.
    static void BeginFrame();
    static void Restart();
};

} // namespace Com::Brenmoor
