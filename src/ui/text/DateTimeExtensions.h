#pragma once

#include "base/TimeSpan.h"

#include <string>

/// Spans of time as countdowns. Unless negative spans are allowed, one that has run out shows zeros.
namespace Com::Brenmoor::Talvane::DateTimeExtensions {

/// "02:05:09". Days are not shown.
std::string TimerDisplayHMS(TimeSpan target, bool allowNegative = false);
/// "05:09". Hours and days are not shown.
std::string TimerDisplayMS(TimeSpan target, bool allowNegative = false);
/// "03d 04h", and on the last day as TimerDisplayHMS.
std::string TimerDisplayDayHour(TimeSpan target, bool allowNegative = false);
/// The two largest units in words: "3 hr 5 min ". `removeZeros` drops the second of them when it is 0.
std::string NiceCountdown(TimeSpan target, bool shortTxt = false, bool removeZeros = false);

} // namespace Com::Brenmoor::Talvane::DateTimeExtensions
