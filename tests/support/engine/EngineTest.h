#pragma once

#include "base/TimeSource.h"
#include "engine/Engine.h"
#include "engine/input/InputState.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Scene.h"
#include "support/base/LogCapture.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>

namespace Com::Brenmoor {

/// A running engine, off screen and on a manual clock. Frames happen only when the test steps them, and an error line
/// that the test did not take from `log` fails it. Pointer positions are screen pixels from the bottom left corner.
class EngineTest : public testing::Test {
public:
    static constexpr double FrameSeconds = 0.02;

    /// Runs whole frames without rasterising them, advancing the clock before each.
    void Step(int frames = 1, double secondsEach = FrameSeconds);
    /// Lets that much time pass, in frames no longer than `longestFrame`.
    void Advance(double seconds, double longestFrame = 0.1);
    /// Runs frames with the clock standing still until another thread has made the condition true. Gives up, with a
    /// failure, after a generous span of real time.
    bool StepUntil(const std::function<bool()>& condition);

    /// Queues an event as the window would, and steps until the game has seen it.
    void Send(InputEvent event);
    void Press(Vector2 position) { Send(MouseButtonEvent{position, true}); }
    void MovePointer(Vector2 position) { Send(MouseMoveEvent{position}); }
    void Release() { Send(MouseButtonEvent{InputState::MousePosition(), false}); }
    void Tap(Vector2 position);
    void Drag(Vector2 from, Vector2 to, int frames = 6);
    void TurnWheel(Vector2 position, float notches);
    void PressKey(Key key);
    void Type(std::string text) { Send(TextEvent{std::move(text)}); }

    /// Rasterises the scene as it stands, writes it to screens/NAME.png beside the test program, and returns it.
    Bitmap Screenshot(const std::string& name);

    /// Fails unless an error line holding `piece` has been logged, and excuses those lines.
    void ExpectError(std::string_view piece);

protected:
    EngineTest();
    ~EngineTest() override;

    /// Destroys the scene while the members of a derived fixture still exist. An override must call this one.
    void TearDown() override { engine.reset(); }

    /// Called before `Step` or `Advance` moves the clock.
    virtual void BeforeTimePasses() {}

    ManualTimeSource clock;
    LogCapture log;
    std::optional<Engine> engine;
};

} // namespace Com::Brenmoor
