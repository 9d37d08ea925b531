/*
 * Checks and tidies user ids, and turns name tags such as {@Bob} in a text into colours or links.
 * Both conversions go through ReplaceTags, which finds the tags and leaves all other text as it
 * was. TagsToLinks keeps the tag inside the link, so TagsToColors can run on its result; the other
 * way round there would be no tags left to link.
 */
#include "model/UsernameUtils.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "engine/text/Markup.h"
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
    // A mark at the very end is part of the name. Without this test the empty rest would pass as
    // all digits, and "Bob#" would lose its mark.
    if (mark == std::string_view::npos || mark + 1 == id.size()) {
        return id;
    }
    // "Bob#42" becomes "Bob", while "Bob#4x" stays whole.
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

bool EndsTagId(char c) {
    // The cast keeps the bytes of multi-byte UTF-8 characters, which are negative where char is
    // signed, from passing for control characters.
    return static_cast<unsigned char>(c) < ' ' || c == '{' || c == '}';
}

/// Whether the id can stand inside a link's address without ending it or climbing out of the profile's path.
bool IsLinkableId(std::string_view id) {
    return id.find_first_of(R"(<>"/\)") == std::string_view::npos;
}

/// Puts `replace(mark, id)` in the place of every well-formed name tag.
template <class Replace>
std::string ReplaceTags(std::string_view target, Replace replace) {
    std::string result;
    std::size_t copied = 0;
    // The search resumes one character after each brace, so in "{{@Bob}" the first brace is passed
    // over and the second opens a tag. The size test leaves room for the mark and one more
    // character.
    for (auto open = target.find('{'); open != std::string_view::npos && open + 2 < target.size();
         open = target.find('{', open + 1)) {
        const char mark = target[open + 1];
        const auto rest = target.substr(open + 2);
        const std::string_view id(rest.begin(), std::ranges::find_if(rest, EndsTagId));
        // A malformed tag leaves `copied` where it is, so its text goes out unchanged with the
        // next piece.
        if (!TagColor(mark).empty() && !id.empty() && rest.substr(id.size()).starts_with('}')) {
            result += target.substr(copied, open - copied);
            result += replace(mark, id);
            // An id holds no closing brace, so the first one after `open` ends this tag.
            copied = target.find('}', open) + 1;
        }
    }
    return result += target.substr(copied);
}

} // namespace

std::string UsernameUtils::Pretty(std::string_view id) {
    // "_Trader#42" loses its suffix, then its underscore, and gives "Trader".
    const auto name = WithoutUniqueSuffix(id);
    return std::string(IsSystemName(name) ? name.substr(1) : name);
}

bool UsernameUtils::IsSystemName(std::string_view id) {
    return id.starts_with('_');
}

std::string UsernameUtils::TagAsUser(std::string_view userId) {
    // A system name brings its own mark: "_Trader" becomes "{_Trader}", and "Bob" becomes
    // "{@Bob}".
    return (IsSystemName(userId) ? "{" : "{@") + std::string(userId) + "}";
}

std::string UsernameUtils::TagsToColors(std::string_view target) {
    return ReplaceTags(target, [](char mark, std::string_view id) {
        // A name is shown as it is spelt, even where it holds markup.
        return "<b>" + ColorPallet::SetColorTag(EscapeMarkup(Pretty(id)), TagColor(mark)) + "</b>";
    });
}

std::string UsernameUtils::TagsToLinks(std::string_view target) {
    return ReplaceTags(target, [](char mark, std::string_view id) {
        // Doubled braces are literal ones in the format, so this puts the tag together again.
        const std::string tag = Format("{{{0}{1}}}", mark, id);
        return mark == '_' || !IsLinkableId(id)
                   ? tag
                   : Format("<link=\"internal/{0}/{1}\">{2}</link>", mark == '@' ? "user" : "corp", id, tag);
    });
}

std::string UsernameUtils::StripID(std::string_view id) {
    return Strings::Trim(id);
}

std::string UsernameUtils::CleanSpaces(std::string_view id) {
    std::string cleaned = StripID(id);
    // Only neighbouring spaces count as equal, so double letters survive. The erase then cuts off
    // the leftover tail.
    const auto repeats = std::ranges::unique(cleaned, [](char a, char b) { return a == ' ' && b == ' '; });
    cleaned.erase(repeats.begin(), repeats.end());
    return cleaned;
}

bool UsernameUtils::IsValidID(std::string_view id) {
    // The comparison with the trimmed id refuses spaces at the ends, which IsIdCharacter would let
    // through. Neither '_' nor '#' is accepted, so a valid id is not a system name and has no
    // suffix.
    return id.size() >= MinIdLength && id.size() <= MaxIdLength && StripID(id) == id &&
           std::ranges::all_of(id, IsIdCharacter);
}

} // namespace Com::Brenmoor::Talvane
