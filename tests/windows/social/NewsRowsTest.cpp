#include "base/TimeSource.h"
#include "model/events/GoalEvent.h"
#include "windows/social/news/EventItem.h"
#include "windows/social/news/RoadmapView.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane::Windows {
namespace {

using namespace News;

TEST(RoadmapStates, EachStateHasItsColourAndAnyOtherIsGrey) {
    const std::pair<const char*, const char*> states[] = {
        {"completed", "<color=#00FF00>COMPLETED</color>"},
        {"testing", "<color=#FF8800>TESTING</color>"},
        {"development", "<color=#FF0000>DEVELOPMENT</color>"},
        {"pending", "<color=#FFFFFF>PENDING</color>"},
        {"idea", "<color=#CCCCCC>IDEA</color>"},
        {"Testing", "<color=#CCCCCC>TESTING</color>"},
    };
    for (const auto& [state, shown] : states) {
        EXPECT_EQ(RoadmapListItem::StatusOf(state), shown) << state;
    }
}

TEST(EventTimes, AnEventCountsDownToItsStartItsEndAndItsClose) {
    ManualTimeSource time;
    const DateTime now = DateTime::UtcNow();
    const GoalEvent event{.startAt = now.AddMinutes(5), .endAt = now.AddDays(2), .closeAt = now.AddDays(3)};
    const std::pair<double, const char*> moments[] = {
        {0, "{T:Event_StartsIn|time:"},
        {10.0 / 60, "<color=#00FF00>{T:Event_EndsIn|time:"},
        {2 * 24, "<color=#00FF00>{T:Event_EndsIn|time:"},
        {2.5 * 24, "<color=#FFEB04>{T:Event_CloseIn|time:"},
        {4 * 24, "{T:Event_Ended}"},
    };
    double passed = 0;
    for (const auto& [hours, start] : moments) {
        time.Advance(TimeSpan::FromHours(hours - passed));
        passed = hours;
        EXPECT_TRUE(EventItem::GetEventTimeText(event).starts_with(start))
            << hours << ": " << EventItem::GetEventTimeText(event);
    }
}

} // namespace
} // namespace Com::Brenmoor::Talvane::Windows
