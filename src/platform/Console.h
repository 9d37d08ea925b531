#pragma once

#include <string_view>

namespace Com::Brenmoor {

/// The terminal: information goes to standard output, warnings and errors to standard error. Lines from different
/// threads do not mix, and each is out before the call returns.
class Console {
public:
    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
};

} // namespace Com::Brenmoor
