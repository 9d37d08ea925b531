#include "ui/text/DateTimeExtensions.h"

#include "base/Format.h"
#include "ui/text/Translation.h"

#include <algorithm>
#include <array>

namespace Com::Brenmoor::Talvane::DateTimeExtensions {
namespace {

/// One unit of a countdown, in the current language.
struct Amount {
    int count;
    std::string_view unit;
    std::string_view gapAfterShort;
    std::string_view gapAfterWord;

    std::string ToString(bool isShort) const {
        const std::string number = Format("{0:N0}", count);
        if (isShort) {
            return Translation::TranslateString("{T:Time_Short" + std::string(unit) + "s}", "a", number) +
                   std::string(gapAfterShort);
        }
        const std::string tag = "{T:Time_Count" + std::string(unit) + (count < 2 ? "" : "s") + "}";
        return Translation::TranslateString(tag, "a", number) + std::string(gapAfterWord);
    }
};

TimeSpan Limited(TimeSpan target, bool allowNegative) {
    return allowNegative ? target : std::max(target, TimeSpan::Zero());
}

std::string Padded(int number) {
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
        {target.Days(), "Day", " ", " "},
        {target.Hours(), "Hour", " ", "  "},
        {target.Minutes(), "Minute", " ", "  "},
        {target.Seconds(), "Second", "", " "},
    }};
    for (std::size_t i = 0; i + 1 < amounts.size(); ++i) {
        if (amounts[i].count >= 1) {
            const Amount& next = amounts[i + 1];
            return amounts[i].ToString(shortTxt) + (removeZeros && next.count == 0 ? "" : next.ToString(shortTxt));
        }
    }
    return amounts.back().ToString(shortTxt);
}

} // namespace Com::Brenmoor::Talvane::DateTimeExtensions
