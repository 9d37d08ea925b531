#include "ui/text/TimestampText.h"

#include "base/Format.h"
#include "model/Clock.h"
#include "runtime/CoroutineSurrigate.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/DateTimeExtensions.h"

namespace Com::Brenmoor::Talvane {
namespace {

std::string Ago(TimeSpan span) {
    if (span.TotalDays() > 1) {
        return Format("{0} day{1} ago", span.Days(), TimestampText::Plural(span.Days()));
    }
    if (span.TotalHours() > 1) {
        const int hours = static_cast<int>(span.TotalHours());
        return Format("{0} hour{1} ago", hours, TimestampText::Plural(hours));
    }
    if (span.TotalMinutes() > 1) {
        return Format("{0} min ago", static_cast<int>(span.TotalMinutes()));
    }
    return span.TotalSeconds() > 1 ? Format("{0} sec ago", static_cast<int>(span.TotalSeconds())) : "now";
}

} // namespace

std::string TimestampText::Get(DisplayMode displayMode, DateTime timestamp) {
    const TimeSpan remaining = timestamp - Clock::UtcNow();
    switch (displayMode) {
    case DisplayMode::ServerTime:
        return timestamp.ToString();
    case DisplayMode::TimeAgo:
        return Ago(-remaining);
    case DisplayMode::TimeUntilHMS:
        return DateTimeExtensions::TimerDisplayHMS(remaining);
    case DisplayMode::TimeUntilDayHour:
        return DateTimeExtensions::TimerDisplayDayHour(remaining);
    case DisplayMode::TimeUntilMS:
        return DateTimeExtensions::TimerDisplayMS(remaining);
    }
    return "--:--:--";
}

void TimestampText::Set(DateTime value) {
    timestamp = value;
    SetEnabled(displayMode != DisplayMode::ServerTime);
    Show();
}

void TimestampText::Set(DateTime value, DisplayMode mode) {
    displayMode = mode;
    Set(value);
}

void TimestampText::Refresh() {
    if (IsEnabled()) {
        Show();
    }
}

void TimestampText::OnEnable() {
    WhileEnabled(CoroutineSurrigate::TickEveryTenthSecond, &TimestampText::Refresh);
}

void TimestampText::Show() {
    Object().Get<BaseTextDisplay>()->SetText(Get(displayMode, timestamp));
}

} // namespace Com::Brenmoor::Talvane
