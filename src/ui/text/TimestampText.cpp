/*
 * Turns a timestamp into label text, either as a fixed time or as its distance from now. Set
 * stores the value, decides whether the component runs and shows the text; while it is enabled, a
 * tick calls Refresh to work the text out again. Elapsed times become translation markers, and the
 * countdowns come from DateTimeExtensions.
 */
#include "ui/text/TimestampText.h"

#include "base/Culture.h"
#include "base/Format.h"
#include "model/Clock.h"
#include "runtime/CoroutineSurrigate.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/DateTimeExtensions.h"

namespace Com::Brenmoor::Talvane {
namespace {

/// A marker that the label translates, so that it follows the language.
std::string Counted(std::string_view tag, int count) {
    return "{T:" + std::string(tag) + "|a:" + std::to_string(count) + "}";
}

std::string Ago(TimeSpan span) {
    if (span.TotalDays() > 1) {
        // Whole units are cut, not rounded: 36 hours are 1.5 days, so Days() is 1 and the singular
        // tag is chosen.
        return Counted(TimestampText::Plural(span.Days()).empty() ? "Time_DayAgo" : "Time_DaysAgo", span.Days());
    }
    if (span.TotalHours() > 1) {
        const int hours = static_cast<int>(span.TotalHours());
        return Counted(TimestampText::Plural(hours).empty() ? "Time_HourAgo" : "Time_HoursAgo", hours);
    }
    if (span.TotalMinutes() > 1) {
        return Counted("Time_MinutesAgo", static_cast<int>(span.TotalMinutes()));
    }
    // A time in the future gives a negative span, which fails every test above and reads as now.
    return span.TotalSeconds() > 1 ? Counted("Time_SecondsAgo", static_cast<int>(span.TotalSeconds())) : "{T:Time_Now}";
}

} // namespace

std::string TimestampText::Get(DisplayMode displayMode, DateTime timestamp) {
    const TimeSpan remaining = timestamp - Clock::UtcNow();
    switch (displayMode) {
    case DisplayMode::ServerTime:
        return DisplayValue(timestamp, "G");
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
    // A fixed time needs no ticks. Show is called directly afterwards because Refresh does nothing
    // while the component is disabled.
    SetEnabled(displayMode != DisplayMode::ServerTime);
    Show();
}

void TimestampText::Set(DateTime value, DisplayMode mode) {
    // The mode goes first, since the other overload reads it.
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
