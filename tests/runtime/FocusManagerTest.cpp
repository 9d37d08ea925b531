/*
 * Drives focus, pause and key events through the application and watches what the focus manager
 * announces. Losing focus and being paused count as one absence, however many of the two signals
 * arrive. The fixture's manual clock sets the length of each absence exactly.
 */
#include "runtime/FocusManager.h"

#include "base/Format.h"
#include "engine/scene/Application.h"
#include "platform/Preferences.h"
#include "support/runtime/RuntimeTest.h"

namespace Com::Brenmoor::Talvane {
namespace {

using Focus = RuntimeTest;

TEST_F(Focus, OnlyMoreThanFiveMinutesAwayBeginsANewSession) {
    std::vector<std::string> events;
    const ScopedSubscription sessions =
        FocusManager::OnNewSession.Add([&](int count) { events.push_back(Format("session {0}", count)); });
    const ScopedSubscription pauses = FocusManager::OnPauseChanged.Add([&](bool isPaused, TimeSpan span) {
        events.push_back(Format("{0} after {1:F0}", isPaused ? "paused" : "resumed", span.TotalSeconds()));
    });
    const auto firstId = FocusManager::SessionID();

    clock.AdvanceSeconds(400);
    Application::SetFocused(false);
    // The pause follows the loss of focus at the same instant and must add no second event; the
    // list at the end holds one "paused after 400".
    Application::SetPaused(true);
    clock.AdvanceSeconds(300);
    Application::SetPaused(false);
    Application::SetFocused(true);
    // An absence of exactly 300 seconds keeps the session, and its time counts: 400 in front plus
    // 300 away give 700.
    EXPECT_EQ(FocusManager::SessionID(), firstId);
    EXPECT_EQ(FocusManager::SessionDuration().TotalSeconds(), 700);

    Application::SetFocused(false);
    // One millisecond over the limit is enough for a new session. Its event comes before the
    // "resumed" one, whose span of 300.001 is rounded to 300 by the F0 format.
    clock.AdvanceSeconds(300.001);
    Application::SetFocused(true);
    EXPECT_NE(FocusManager::SessionID(), firstId);
    EXPECT_EQ(FocusManager::SessionDuration(), TimeSpan::Zero());

    EXPECT_THAT(events, testing::ElementsAre("paused after 400", "resumed after 300", "paused after 0", "session 2",
                                             "resumed after 300"));
}

TEST_F(Focus, LosingItSavesThePreferences) {
    Application::SetFocused(false);
    // Unloading drops the values held in memory, so the read below has to find what the loss of
    // focus wrote.
    Preferences::Unload();
    EXPECT_EQ(Preferences::GetInt("FocusManagerID"), 1);
}

TEST_F(Focus, EscapeIsTheBackButton) {
    int presses = 0;
    const ScopedSubscription back = FocusManager::OnBackButtonPressed.Add([&] { ++presses; });
    PressKey(Key::Enter);
    // The event is sent a single time and five frames follow, so a handler that fired again in
    // each frame would count more than one press. Enter, pressed before, must not count.
    Send(KeyEvent{Key::Escape, true});
    Step(5);
    EXPECT_EQ(presses, 1);
}

} // namespace

} // namespace Com::Brenmoor::Talvane
