/*
 * Turns the parts of a time span into text, either as padded digits or as counted unit words. The
 * day form hands over to the hour form when no full day is left, and the hour form takes its last
 * two fields from the minute form. Each of these two limits the span itself, so the unchanged
 * target is passed along.
 */
#include "ui/text/DateTimeExtensions.h"

#include "base/Culture.h"
#include "ui/text/Translation.h"

#include <algorithm>
#include <array>

namespace Com::Brenmoor::Talvane::DateTimeExtensions {
namespace {

/// The unit words come from the language pack; both languages make a plural of them with an "s", for every count but
/// one.
struct Amount {
    int count;
    std::string_view shortLabel;
    std::string_view gapAfterShort;
    std::string_view word;
    std::string_view gapAfterWord;

    std::string ToString(bool isShort) const {
        // Only the long form adds the plural ending, and a count of 0 takes it too.
        return isShort ? DisplayFormat("{0:N0} {1}{2}", count, Translation::TranslateString(shortLabel), gapAfterShort)
                       : DisplayFormat("{0:N0} {1}{2}{3}", count, Translation::TranslateString(word),
                                       count == 1 ? "" : "s", gapAfterWord);
    }
};

TimeSpan Limited(TimeSpan target, bool allowNegative) {
    return allowNegative ? target : std::max(target, TimeSpan::Zero());
}

std::string Padded(int number) {
    // A negative number gets no zero in front: 5 gives 05, 12 gives 12 and -5 gives -5.
    return (number >= 0 && number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

std::string TimerDisplayHMS(TimeSpan target, bool allowNegative) {
    return Format("{0}:{1}", Padded(Limited(target, allowNegative).Hours()), TimerDisplayMS(target, allowNegative));
}

std::string TimerDisplayMS(TimeSpan target, bool allowNegative) {
    const TimeSpan span = Limited(target, allowNegative);
    return Format("{0}:{1}", Padded(span.Minutes()), Padded(span.Seconds()));
}

std::string TimerDisplayDayHour(TimeSpan target, bool allowNegative) {
    return target.Days() > 0 ? Format("{0}d {1}h", Padded(target.Days()), Padded(target.Hours()))
                             : TimerDisplayHMS(target, allowNegative);
}

std::string NiceCountdown(TimeSpan target, bool shortTxt, bool removeZeros) {
    const std::array<Amount, 4> amounts{{
        {target.Days(), "{T:Time_ShortDay}", " ", "{T:Time_Day}", " "},
        {target.Hours(), "{T:Time_ShortHour}", " ", "{T:Time_Hour}", "  "},
        {target.Minutes(), "{T:Time_ShortMinute}", " ", "{T:Time_Minute}", "  "},
        {target.Seconds(), "{T:Time_ShortSecond}", "", "{T:Time_Second}", " "},
    }};
    // The first unit of at least 1 leads, and just the next smaller one may follow: 1 day, 0 hours
    // and 20 minutes gives the day and 0 hours, or the day alone with removeZeros. The loop stops
    // short of the seconds, which have no smaller unit and are shown alone below.
    for (std::size_t i = 0; i + 1 < amounts.size(); ++i) {
        if (amounts[i].count >= 1) {
            const Amount& next = amounts[i + 1];
            return amounts[i].ToString(shortTxt) + (removeZeros && next.count == 0 ? "" : next.ToString(shortTxt));
        }
    }
    return amounts.back().ToString(shortTxt);
}

} // namespace Com::Brenmoor::Talvane::DateTimeExtensions
