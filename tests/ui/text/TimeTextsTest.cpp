/*
 * Checks the texts made from points in time and from time spans, first as plain strings and then
 * on a label that counts down by itself. Times are given relative to Clock::UtcNow, the clock that
 * TimestampText measures against. The current language is shared by all tests, so those that
 * switch to Spanish switch back to English at the end.
 */
#include "model/Clock.h"
#include "support/runtime/RuntimeTest.h"
#include "ui/text/DateTimeExtensions.h"
#include "ui/text/DefaultTranslations.h"
#include "ui/text/TextDisplayPro.h"
#include "ui/text/TimestampText.h"
#include "ui/text/Translation.h"

namespace Com::Brenmoor::Talvane {
namespace {

using TimeTexts = RuntimeTest;
using enum TimestampText::DisplayMode;

// In seconds, the unit of the offsets below.
constexpr double Hour = 3600;

TEST_F(TimeTexts, AreMeasuredAgainstTheServersClock) {
    // Negative offsets lie in the past. Units are whole and change only once exceeded: 60 seconds
    // are still seconds, 90 are 1 minute, and 24 hours are still hours. The countdowns drop what
    // their format has no place for: 26 hours show as 02:00:00, and 3723 seconds as 02:03. For
    // days and hours, 76 hours are 3 * 24 + 4, while less than a day falls back to hours, minutes
    // and seconds.
    const std::tuple<TimestampText::DisplayMode, double, const char*> cases[] = {
        {TimeAgo, 5, "now"},
        {TimeAgo, -60, "60 sec ago"},
        {TimeAgo, -90, "1 min ago"},
        {TimeAgo, -24 * Hour, "24 hours ago"},
        {TimeAgo, -36 * Hour, "1 day ago"},
        {TimeAgo, -49 * Hour, "2 days ago"},
        {TimeUntilHMS, -5, "00:00:00"},
        {TimeUntilHMS, 26 * Hour, "02:00:00"},
        {TimeUntilDayHour, 76 * Hour, "03d 04h"},
        {TimeUntilDayHour, 5 * Hour, "05:00:00"},
        {TimeUntilMS, Hour + 123, "02:03"},
    };
    // Moves the game's clock away from the device's, so a text measured against the wrong one
    // would differ.
    Clock::NTPOffset = 500;
    DefaultTranslations::Init();
    const auto shown = [](TimestampText::DisplayMode mode, double seconds) {
        // The language is applied here, when the result of Get is expanded.
        return Translation::TranslateString(TimestampText::Get(mode, Clock::UtcNow() + TimeSpan::FromSeconds(seconds)));
    };
    for (const auto& [mode, seconds, expected] : cases) {
        EXPECT_EQ(shown(mode, seconds), expected);
    }
    Translation::SetCurrentISOCode("ES");
    EXPECT_EQ(shown(TimeAgo, -90), "hace 1 min");
    EXPECT_EQ(shown(TimeAgo, -49 * Hour), "hace 2 días");
    Translation::SetCurrentISOCode("EN");
}

TEST_F(TimeTexts, WordedCountdownsShowTheTwoLargestUnits) {
    using DateTimeExtensions::NiceCountdown;
    // 49.5 hours are 2 days, 1 hour and 30 minutes; the third unit is dropped. The first flag
    // selects short words, the second leaves out units that are zero. The spaces at the end belong
    // to the result.
    EXPECT_EQ(NiceCountdown(TimeSpan::FromHours(49.5), false, false), "2 days 1 hour  ");
    EXPECT_EQ(NiceCountdown(TimeSpan::FromDays(2), false, true), "2 days ");
    EXPECT_EQ(NiceCountdown(TimeSpan::FromMinutes(185), true, true), "3 hr 5 min ");
    EXPECT_EQ(NiceCountdown(TimeSpan::FromMinutes(1), true, false), "1 min 0 sec");
    // Seconds stay even when zeros are left out, so the text is not empty.
    EXPECT_EQ(NiceCountdown(TimeSpan::Zero(), true, true), "0 sec");
    EXPECT_EQ(NiceCountdown(TimeSpan::FromMinutes(1), false, false), "1 minute  0 seconds ");
    EXPECT_EQ(NiceCountdown(TimeSpan::FromSeconds(1), false, false), "1 second ");

    Translation::SetCurrentLanguage("ES");
    EXPECT_EQ(NiceCountdown(TimeSpan::FromHours(49.5), false, false), "2 días 1 hora  ");
    EXPECT_EQ(NiceCountdown(TimeSpan::FromMinutes(1), true, false), "1 min 0 s");
    EXPECT_EQ(NiceCountdown(TimeSpan::FromMinutes(1), false, false), "1 minuto  0 segundos ");
    Translation::SetCurrentLanguage("EN");
}

TEST_F(TimeTexts, ALabelCountsDownUntilItsOwnerTakesOver) {
    auto& label = SceneObject::Create("Timer").Add<TextDisplayPro>();
    auto& timer = label.Add<TimestampText>();
    // The extra half second keeps the checks away from a change of digit: 10.5 shows as 00:10, and
    // 7.5 three seconds later as 00:07.
    timer.Set(Clock::UtcNow() + TimeSpan::FromSeconds(10.5), TimeUntilMS);
    EXPECT_EQ(label.Text(), "00:10");
    Advance(3);
    EXPECT_EQ(label.Text(), "00:07");

    // A timer still enabled would write over "Done" at its next update.
    timer.SetEnabled(false);
    label.SetText("Done");
    Advance(1);
    EXPECT_EQ(label.Text(), "Done");
}

} // namespace
} // namespace Com::Brenmoor::Talvane
