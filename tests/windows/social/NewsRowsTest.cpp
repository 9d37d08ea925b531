/*
 * Checks the texts and the layout of the news rows: the roadmap states in two languages, the
 * placing of a roadmap card's texts and the time line of an event. The language and the clock are
 * shared by the whole program, so the tests set them explicitly. The layout test needs a canvas,
 * while the other two call static functions directly.
 */
#include "base/TimeSource.h"
#include "engine/canvas/UiRect.h"
#include "model/events/GoalEvent.h"
#include "support/ui/ItemsTest.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/Translation.h"
#include "windows/social/news/EventItem.h"
#include "windows/social/news/NewsTemplates.h"
#include "windows/social/news/RoadmapView.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane::Windows {
namespace {

using namespace News;

TEST(RoadmapStates, EachStateHasItsColourAndIsNamedInThePlayersLanguage) {
    struct Case {
        const char* state;
        const char* colour;
        const char* english;
        const char* spanish;
    };
    const Case cases[] = {
        {"completed", "00FF00", "COMPLETED", "COMPLETADO"},
        {"testing", "FF8800", "TESTING", "EN PRUEBAS"},
        {"development", "FF0000", "DEVELOPMENT", "EN DESARROLLO"},
        {"pending", "FFFFFF", "PENDING", "PENDIENTE"},
        {"idea", "CCCCCC", "IDEA", "IDEA"},
        // Any other spelling is not a known state: grey, and shown as it came in capitals.
        {"Testing", "CCCCCC", "TESTING", "TESTING"},
        {"paused", "CCCCCC", "PAUSED", "PAUSED"},
    };
    for (const auto& [state, colour, english, spanish] : cases) {
        for (const auto& [language, name] : {std::pair("EN", english), std::pair("ES", spanish)}) {
            Translation::SetCurrentLanguage(language);
            // StatusOf is translated before the comparison, so one call per state serves both
            // languages. Unknown states have no translation and read the same in each.
            EXPECT_EQ(Translation::TranslateString(RoadmapListItem::StatusOf(state)),
                      std::string("<color=#") + colour + ">" + name + "</color>")
                << state << " in " << language;
        }
    }
    // The current language outlives this test, so it is set back to English for those that follow.
    Translation::SetCurrentLanguage("EN");
}

class RoadmapRow : public ItemsTest {};

TEST_F(RoadmapRow, TheStateFollowsItsTitleAndTheCardHoldsTheTexts) {
    Ref<RoadmapListItem> row;
    Show(Kit::View(row, RoadmapRowTemplate).Width(900), Surface::Canvas);
    // A short and a long title show that the state is placed by the title's actual width and not
    // at a fixed position.
    for (const char* title : {"Fleets", "Corporation wars across every region of the galaxy"}) {
        row->Set({.title = title, .description = "More to come", .reason = "Asked for", .state = "testing"});
        Step();
        // Corner 0 gives the left and lower edges, corner 1 the right edge and corner 2 the upper
        // edge, so the differences below are gaps between neighbours.
        const auto titleCorners = row->titleText->Get<UiRect>()->WorldCorners();
        const auto statusCorners = row->statusText->Get<UiRect>()->WorldCorners();
        EXPECT_NEAR(statusCorners[0].x - titleCorners[1].x, 0.5F, 1e-3) << title << ": half a world unit after it";
        // The card is the texts' height and 0.6 more, shared above and below.
        const auto card = row->Get<UiRect>()->WorldCorners();
        EXPECT_NEAR(card[2].y - titleCorners[2].y, 0.3F, 1e-3) << title;
        EXPECT_NEAR(row->reasonText->Get<UiRect>()->WorldCorners()[0].y - card[0].y, 0.3F, 1e-3) << title;
    }
}

TEST(EventTimes, AnEventCountsDownToItsStartItsEndAndItsClose) {
    // The time source is set up before the current time is read, so the event's dates and
    // GetEventTimeText go by the same clock.
    ManualTimeSource time;
    const DateTime now = DateTime::UtcNow();
    const GoalEvent event{.startAt = now.AddMinutes(5), .endAt = now.AddDays(2), .closeAt = now.AddDays(3)};
    // Hours since the start of the test, in rising order. Ten minutes is past the start at five,
    // and 48 hours is the end itself, which still counts as running.
    const std::pair<double, const char*> moments[] = {
        {0, "{T:Event_StartsIn|time:"},
        {10.0 / 60, "<color=#00FF00>{T:Event_EndsIn|time:"},
        {2 * 24, "<color=#00FF00>{T:Event_EndsIn|time:"},
        {2.5 * 24, "<color=#FFEB04>{T:Event_CloseIn|time:"},
        {4 * 24, "{T:Event_Ended}"},
    };
    double passed = 0;
    for (const auto& [hours, start] : moments) {
        // The clock moves by differences, not to absolute times: from 48 to 60 hours it advances
        // by 12.
        time.Advance(TimeSpan::FromHours(hours - passed));
        passed = hours;
        EXPECT_TRUE(EventItem::GetEventTimeText(event).starts_with(start))
            << hours << ": " << EventItem::GetEventTimeText(event);
    }
}

} // namespace
} // namespace Com::Brenmoor::Talvane::Windows
