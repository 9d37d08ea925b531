/*
 * Fills one event's display and keeps its time text current. Set stores the event, writes the
 * texts and icon that stay fixed, then runs SecondTick once so that the time is there at once.
 * SecondTick later rewrites only the time text, from the stored event.
 */
#include "windows/social/news/EventItem.h"

#include "base/Format.h"
#include "model/Clock.h"
#include "model/events/GoalEvent.h"
#include "ui/render/Picture.h"
#include "ui/render/SpriteExtensions.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/DateTimeExtensions.h"

namespace Com::Brenmoor::Talvane::Windows::News {
namespace {

// Doubled braces come out as single ones, so the tag Event_EndsIn gives {T:Event_EndsIn|time:...}
// with the countdown filled in.
std::string Countdown(const char* tag, TimeSpan left) {
    return Format("{{T:{0}|time:{1}}}", tag, DateTimeExtensions::NiceCountdown(left, true));
}

} // namespace

void EventItem::Set(const Shared<GoalEvent>& event) {
    Item = event;
    titleText->SetText(event->Title());
    descriptionText->SetText(event->Brief());
    participantText->SetText(event->participant == GoalEventParticipant::Solo ? "{T:Event_SoloEvent}"
                                                                              : "{T:Event_CorpEvent}");
    SpriteExtensions::SwapSprite(icon, SpriteExtensions::IconSpritesCollection, "EventIcon_" + EnumName(event->type));
    SecondTick();
}

std::string EventItem::GetEventTimeText(const GoalEvent& event) {
    const DateTime now = Clock::UtcNow();
    if (now < event.startAt) {
        return Countdown("Event_StartsIn", event.startAt - now);
    }
    // The tests run in time order, each relying on the one before having failed. At exactly
    // startAt the event already counts as running, and at exactly endAt it still does.
    if (now <= event.endAt) {
        return "<color=#00FF00>" + Countdown("Event_EndsIn", event.endAt - now) + "</color>";
    }
    if (now <= event.closeAt) {
        return "<color=#FFEB04>" + Countdown("Event_CloseIn", event.closeAt - now) + "</color>";
    }
    return "{T:Event_Ended}";
}

void EventItem::SecondTick() {
    if (Item) {
        timeText->SetText(GetEventTimeText(*Item));
    }
}

} // namespace Com::Brenmoor::Talvane::Windows::News
