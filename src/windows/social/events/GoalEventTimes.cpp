/*
 * Turns the three times of an event into one line of text by testing them in order: start, end,
 * close.
 */
#include "windows/social/events/GoalEventTimes.h"

#include "model/Clock.h"
#include "model/events/GoalEvent.h"
#include "ui/text/DateTimeExtensions.h"
#include "ui/text/StringExtensions.h"
#include "ui/text/Translation.h"

namespace Com::Brenmoor::Talvane::Windows::Events {
namespace {

std::string Countdown(std::string_view tag, DateTime until) {
    return Translation::TranslateString(tag, "time",
                                        DateTimeExtensions::NiceCountdown(until - Clock::UtcNow(), true, false));
}

} // namespace

// The tests rely on startAt <= endAt <= closeAt. With 10:00, 12:00 and 13:00, 10:00 sharp already
// counts down to the end, 12:00 sharp still does, and 12:30 shows half an hour until closing.
std::string GetEventTimeText(const GoalEvent& event) {
    const DateTime now = Clock::UtcNow();
    if (now < event.startAt) {
        return Countdown("{T:Event_StartsIn}", event.startAt);
    }
    if (now <= event.endAt) {
        return StringExtensions::SetColorTag(Countdown("{T:Event_EndsIn}", event.endAt), Color::FromRgb(0x00FF00));
    }
    if (now <= event.closeAt) {
        return StringExtensions::SetColorTag(Countdown("{T:Event_CloseIn}", event.closeAt), Color::FromRgb(0xFFEB04));
    }
    return "Event ended";
}

} // namespace Com::Brenmoor::Talvane::Windows::Events
