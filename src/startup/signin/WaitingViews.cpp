/*
 * Runs the waiting views, each of which sets a time on enabling and asks the window to load the
 * status once that time has passed.
 */
#include "startup/signin/WaitingViews.h"

#include "base/Format.h"
#include "base/Random.h"
#include "engine/scene/Time.h"
#include "platform/UrlOpener.h"
#include "runtime/PlatformBuildSettings.h"
#include "ui/controls/GenericButton.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/DateTimeExtensions.h"
#include "ui/text/Translation.h"

namespace Com::Brenmoor::Talvane::Startup {
namespace {

constexpr float NewVersionSeconds = 120;
// Added to the UTC clock, unlike the new-version wait, which is counted down by frame time.
constexpr TimeSpan OfflineWait = TimeSpan::FromSeconds(20);
constexpr float ShortestRetrySeconds = 3;
constexpr float LongestRetrySeconds = 10;

} // namespace

void NewVersionView::OnEnable() {
    life = NewVersionSeconds;
    WhileEnabled(downloadButton->OnClick, [] { UrlOpener::Open(PlatformBuildSettings::StoreURL()); });
}

void NewVersionView::OnUpdate() {
    // Unscaled, so the wait goes on even if game time is slowed or stopped.
    life -= Time::UnscaledDelta();
    if (life <= 0) {
        authWindow->LoadStatus();
    }
}

void OfflineView::OnEnable() {
    reload = DateTime::UtcNow() + OfflineWait;
    ShowTime();
}

void OfflineView::OnUpdate() {
    ShowTime();
    if (reload < DateTime::UtcNow()) {
        authWindow->LoadStatus();
    }
}

void OfflineView::ShowTime() {
    serverTime->SetText(
        Translation::TranslateString("{T:AuthFlow_ServerTime}", "a", DateTime::UtcNow().ToString("HH:mm")));
}

void RetryView::OnEnable() {
    const float delay =
        std::exchange(isFirstRetry, false) ? 0 : Random::Default().Range(ShortestRetrySeconds, LongestRetrySeconds);
    reload = DateTime::UtcNow() + TimeSpan::FromSeconds(delay);
    ShowCountdown();
}

void RetryView::OnUpdate() {
    ShowCountdown();
    if (reload < DateTime::UtcNow()) {
        authWindow->LoadStatus();
    }
}

void RetryView::ShowCountdown() {
    countText->SetText(DateTimeExtensions::NiceCountdown(reload - DateTime::UtcNow()));
}

} // namespace Com::Brenmoor::Talvane::Startup
