/*
 * Collects log lines in an Output that is registered with the Logger from construction to
 * destruction. Logging threads append to it while the test reads or removes lines, so its mutex
 * guards each access to the list.
 */
#include "support/base/LogCapture.h"

#include "base/Format.h"
#include "base/Strings.h"

#include <algorithm>

namespace Com::Brenmoor {

struct LogCapture::Output final : ILogOutput {
    struct Line {
        Logger::Tag level;
        std::string text;
    };

    void Log(DateTime, const TypeName& location, Logger::Tag level, std::string_view message) override {
        const std::scoped_lock lock(mutex);
        lines.push_back({level, Format("{0}: {1}", location.name, message)});
    }

    std::mutex mutex;
    std::vector<Line> lines;
};

LogCapture::LogCapture() : output(std::make_shared<Output>()) {
    Logger::Add(output);
}

LogCapture::~LogCapture() {
    Logger::Remove(output);
}

std::vector<std::string> LogCapture::Lines(Logger::Tag level) const {
    const std::scoped_lock lock(output->mutex);
    std::vector<std::string> texts;
    for (const Output::Line& line : output->lines) {
        // A lower tag is more severe, so asking for WARN also gives the ERROR lines.
        if (line.level <= level) {
            texts.push_back(line.text);
        }
    }
    return texts;
}

bool LogCapture::Contains(std::string_view piece) const {
    // Lines takes the lock and returns a copy. Holding the mutex here as well would deadlock,
    // because std::mutex is not recursive.
    return std::ranges::any_of(Lines(), [piece](const std::string& line) { return Strings::Contains(line, piece); });
}

int LogCapture::Take(std::string_view piece) {
    const std::scoped_lock lock(output->mutex);
    return static_cast<int>(std::erase_if(
        output->lines, [piece](const Output::Line& line) { return Strings::Contains(line.text, piece); }));
}

} // namespace Com::Brenmoor
