#pragma once

#include "base/DateTime.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace Com::Brenmoor::Talvane {

/// Folds focus and pause into one state, counts play sessions, and reports the back button. A session begins at every
/// start, and when the player returns after more than five minutes away.
class FocusManager : public Component {
public:
    static constexpr TimeSpan PauseDurationForNewSession = TimeSpan::FromSeconds(300);

    /// The new state, and how long the previous one lasted.
    static inline Event<bool, TimeSpan> OnPauseChanged;
    /// The new session count. Raised before OnPauseChanged, and not for the session that begins at start.
    static inline Event<int> OnNewSession;
    static inline Event<> OnBackButtonPressed;

    static bool IsPaused() { return isPaused; }
    static void TryChangePause(bool isNowPaused);

    /// Over the life of the installation.
    static int SessionCount();
    static void SetSessionCount(int count);
    static std::optional<std::string> SessionID();
    static void SetSessionID(const std::string& id);
    static TimeSpan SessionDuration();
    static void IncSession();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    static inline bool isPaused = false;
    static inline DateTime lastStateChanged;
    static inline DateTime sessionStart;
};

} // namespace Com::Brenmoor::Talvane
