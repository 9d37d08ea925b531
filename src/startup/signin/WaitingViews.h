#pragma once

#include "startup/signin/AuthView.h"

namespace Com::Brenmoor::Talvane {
class GenericButton;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Startup {

// The views that hold the player while the servers cannot be used. Each goes back to the loading steps by itself.

/// This client is too old to play.
class NewVersionView final : public AuthView {
public:
    Ref<GenericButton> downloadButton;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    /// The seconds left until the status is checked again.
    float life = 0;
};

/// The game is closed for maintenance.
class OfflineView final : public AuthView {
public:
    Ref<BaseTextDisplay> offlineMessage;
    Ref<BaseTextDisplay> serverTime;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void ShowTime();

    DateTime reload;
};

/// A step has failed. The first retry comes at once; the later ones are spread out, so that the players of a server
/// that has fallen over do not all return together.
class RetryView final : public AuthView {
public:
    Ref<BaseTextDisplay> countText;

    /// Lets go of what this run remembered, for a run that follows in the same process.
    static void Forget() { isFirstRetry = true; }

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void ShowCountdown();

    static inline bool isFirstRetry = true;

    DateTime reload;
};

} // namespace Com::Brenmoor::Talvane::Startup
