#pragma once

#include "base/Logger.h"

#include <mutex>
#include <string>
#include <vector>

namespace Com::Brenmoor {

/// Records what any thread logs for as long as it lives. Lines read "ClassName: message".
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    /// The lines of that level and of the more severe ones.
    std::vector<std::string> Lines(Logger::Tag level = Logger::Tag::DEBUG) const;
    std::vector<std::string> Errors() const { return Lines(Logger::Tag::ERROR); }
    bool Contains(std::string_view piece) const;

    /// Forgets the lines that hold `piece`, because the test expected them, and says how many there were.
    int Take(std::string_view piece);

private:
    struct Output;
    std::shared_ptr<Output> output;
};

} // namespace Com::Brenmoor
