#pragma once

#include <string_view>

namespace Com::Brenmoor {

/// Logs the exception being handled as an error that happened in `what`.
void LogCurrentException(std::string_view what);

/// Runs one callback so that an exception ends only it. Returns whether it ran to its end.
template <class Callback>
bool RunGuarded(std::string_view what, Callback&& callback) {
    try {
        callback();
        return true;
    } catch (...) {
        LogCurrentException(what);
        return false;
    }
}

} // namespace Com::Brenmoor
