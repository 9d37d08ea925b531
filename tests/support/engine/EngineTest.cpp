/*
 * Drives an engine frame by frame on a manual clock. Step is the base of the other helpers:
 * Advance splits a span into frames, StepUntil runs frames without moving the clock, and the input
 * helpers go through Send, which steps until the queue is empty. Logged errors gather in log and
 * are judged when the fixture is destroyed.
 */
#include "support/engine/EngineTest.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Graphics.h"
#include "platform/Assets.h"
#include "platform/Files.h"

#include <chrono>
#include <thread>

namespace Com::Brenmoor {

EngineTest::EngineTest() {
    engine.emplace();
}

EngineTest::~EngineTest() {
    // Does nothing if TearDown has already destroyed the engine. It must come before the check, so
    // that errors logged during shutdown count too.
    engine.reset();
    EXPECT_THAT(log.Errors(), testing::IsEmpty()) << "Unexpected errors were logged";
}

void EngineTest::Step(int frames, double secondsEach) {
    for (int frame = 0; frame < frames; ++frame) {
        // Advance and StepUntil pass zero here. Advance has called the hook itself by then, and
        // StepUntil moves no time.
        if (secondsEach > 0) {
            BeforeTimePasses();
        }
        clock.AdvanceSeconds(secondsEach);
        engine.value().RunFrame(Rasterise::No);
    }
}

void EngineTest::Advance(double seconds, double longestFrame) {
    // Counted in ticks, so that the frames add up exactly.
    const std::int64_t longest = TimeSpan::FromSeconds(longestFrame).Ticks();
    for (std::int64_t left = TimeSpan::FromSeconds(seconds).Ticks(); left > 0; left -= longest) {
        BeforeTimePasses();
        // The last frame takes only what is left: Advance(0.25) makes frames of 0.1, 0.1 and 0.05
        // seconds.
        clock.Advance(TimeSpan::FromTicks(std::min(left, longest)));
        Step(1, 0);
    }
}

bool EngineTest::StepUntil(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "The awaited condition never came true";
            return false;
        }
        std::this_thread::sleep_for(200us);
        Step(1, 0);
    }
    return true;
}

void EngineTest::Send(InputEvent event) {
    InputState::Push(std::move(event));
    while (InputState::HasQueuedEvents()) {
        // Each of these frames also moves the clock by FrameSeconds, so input costs game time.
        Step();
    }
}

void EngineTest::Tap(Vector2 position) {
    Press(position);
    Release();
}

void EngineTest::Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        // Runs from 1/frames to exactly 1, so the pointer ends on the target, where Release then
        // lets go.
        MovePointer(Lerp(from, to, static_cast<float>(frame) / frames));
    }
    Release();
}

void EngineTest::TurnWheel(Vector2 position, float notches) {
    // A wheel event has no position of its own, so the pointer has to be there first.
    MovePointer(position);
    Send(WheelEvent{{0, notches}});
}

void EngineTest::PressKey(Key key) {
    Send(KeyEvent{key, true});
    Send(KeyEvent{key, false});
}

Bitmap EngineTest::Screenshot(const std::string& name) {
    Canvas::PrepareFrame();
    Scene::PrepareToDraw();
    Bitmap picture = Graphics::Capture();
    const std::vector<std::uint8_t> png = picture.EncodePng();
    ReplaceFile(Assets::ProgramFolder() / "screens" / (name + ".png"), std::string(png.begin(), png.end()),
                Durability::Cached);
    return picture;
}

void EngineTest::ExpectError(std::string_view piece) {
    EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr(std::string(piece))));
    // Must follow the check, since it removes the lines. It takes matching lines of every level,
    // not only errors.
    log.Take(piece);
}

} // namespace Com::Brenmoor
