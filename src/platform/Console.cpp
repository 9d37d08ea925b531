#include "platform/Console.h"

#include <cstdio>
#include <string>
#include <unistd.h>

namespace Com::Brenmoor {
namespace {

constexpr std::string_view Yellow = "\x1b[33m";
constexpr std::string_view Red = "\x1b[31m";
constexpr std::string_view Plain = "\x1b[0m";

void WriteLine(std::FILE* stream, std::string_view line, std::string_view colour = {}) {
    std::string text(line);
    if (!colour.empty() && isatty(fileno(stream)) != 0) {
        text.insert(0, colour).append(Plain);
    }
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

} // namespace

void Console::Info(std::string_view line) {
    WriteLine(stdout, line);
}

void Console::Warning(std::string_view line) {
    WriteLine(stderr, line, Yellow);
}

void Console::Error(std::string_view line) {
    WriteLine(stderr, line, Red);
}

} // namespace Com::Brenmoor
