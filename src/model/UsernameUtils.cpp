#include "model/UsernameUtils.h"

#include "base/Strings.h"
#include "model/ColorPallet.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {

namespace {

constexpr std::size_t MinIdLength = 3;
constexpr std::size_t MaxIdLength = 16;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsIdCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '-' || c == ' ';
}

std::string_view WithoutUniqueSuffix(std::string_view id) {
    const auto mark = id.rfind('#');
    if (mark == std::string_view::npos || mark + 1 == id.size()) {
        return id;
    }
    return std::ranges::all_of(id.substr(mark + 1), IsDigit) ? id.substr(0, mark) : id;
}

/// The colour of the tag that opens with this mark; empty when no tag does.
std::string_view TagColor(char mark) {
    switch (mark) {
    case '@':
        return "#00DD00";
    case '_':
        return "#DD0000";
    case '#':
        return "#DB9E0B";
    default:
        return {};
    }
}

} // namespace

std::string UsernameUtils::Pretty(std::string_view id) {
    const auto name = WithoutUniqueSuffix(id);
    return std::string(IsSystemName(name) ? name.substr(1) : name);
}

bool UsernameUtils::IsSystemName(std::string_view id) {
    return id.starts_with('_');
}

std::string UsernameUtils::TagAsUser(std::string_view userId) {
    return (IsSystemName(userId) ? "{" : "{@") + std::string(userId) + "}";
}

std::string UsernameUtils::TagsToColors(std::string_view target) {
    std::string result;
    std::size_t copied = 0;
    std::size_t open = target.find('{');
    while (open != std::string_view::npos && open + 2 < target.size()) {
        const auto color = TagColor(target[open + 1]);
        const auto name = open + 2;
        if (color.empty() || target[name] == '\n') {
            open = target.find('{', open + 1);
            continue;
        }
        // A name has at least one character and stays on its line.
        const auto end = target.find_first_of("}\n", name + 1);
        if (end != std::string_view::npos && target[end] == '}') {
            result += target.substr(copied, open - copied);
            result += "<b>" + ColorPallet::SetColorTag(Pretty(target.substr(name, end - name)), color) + "</b>";
            copied = end + 1;
        }
        open = target.find('{', end);
    }
    return result += target.substr(copied);
}

std::string UsernameUtils::StripID(std::string_view id) {
    return Strings::Trim(id);
}

std::string UsernameUtils::CleanSpaces(std::string_view id) {
    std::string cleaned = StripID(id);
    const auto repeats = std::ranges::unique(cleaned, [](char a, char b) { return a == ' ' && b == ' '; });
    cleaned.erase(repeats.begin(), repeats.end());
    return cleaned;
}

bool UsernameUtils::IsValidID(std::string_view id) {
    return id.size() >= MinIdLength && id.size() <= MaxIdLength && StripID(id) == id &&
           std::ranges::all_of(id, IsIdCharacter);
}

} // namespace Com::Brenmoor::Talvane
