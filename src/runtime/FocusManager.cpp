/*
 * Reduces focus and pause signals to one paused flag and starts a new session after a long
 * absence. Both signals end in TryChangePause, which drops a repeat of the current state, so the
 * latest differing signal decides. The session's count and id live in Preferences, its start time
 * only in memory.
 */
#include "runtime/FocusManager.h"

#include "base/Uuid.h"
#include "engine/input/InputState.h"
#include "engine/scene/Application.h"
#include "platform/Preferences.h"

namespace Com::Brenmoor::Talvane {
namespace {

constexpr std::string_view SessionCountKey = "FocusManagerID";
constexpr std::string_view SessionIdKey = "FocusManagerSessionID";

} // namespace

void FocusManager::TryChangePause(bool isNowPaused) {
    if (isPaused == isNowPaused) {
        return;
    }
    const TimeSpan span = DateTime::UtcNow() - lastStateChanged;
    // A return after 301 s starts a session, one after exactly 300 s does not. IncSession runs
    // first so that listeners receive the new count.
    if (!isNowPaused && span > PauseDurationForNewSession) {
        IncSession();
        OnNewSession(SessionCount());
    }
    // The state is updated before the event, so listeners that call IsPaused see the new value.
    isPaused = isNowPaused;
    lastStateChanged = DateTime::UtcNow();
    OnPauseChanged(isPaused, span);
}

int FocusManager::SessionCount() {
    return Preferences::GetInt(SessionCountKey);
}

void FocusManager::SetSessionCount(int count) {
    Preferences::SetInt(SessionCountKey, count);
}

std::optional<std::string> FocusManager::SessionID() {
    return Preferences::GetString(SessionIdKey);
}

void FocusManager::SetSessionID(const std::string& id) {
    Preferences::SetString(SessionIdKey, id);
}

TimeSpan FocusManager::SessionDuration() {
    return DateTime::UtcNow() - sessionStart;
}

void FocusManager::IncSession() {
    sessionStart = DateTime::UtcNow();
    SetSessionCount(SessionCount() + 1);
    SetSessionID(NewUuid());
}

void FocusManager::OnCreate() {
    isPaused = false;
    lastStateChanged = DateTime::UtcNow();
    IncSession();
    Application::OnFocusChanged.Add(this, [](bool hasFocus) { TryChangePause(!hasFocus); });
    Application::OnPauseChanged.Add(this, &FocusManager::TryChangePause);
}

void FocusManager::OnUpdate() {
    if (InputState::WentDown(Key::Escape)) {
        OnBackButtonPressed();
    }
}

} // namespace Com::Brenmoor::Talvane
