/*
 * Decodes, encodes, measures and cuts UTF-8 with ICU. Next and Append are the basis: the loops
 * call Next until the offset reaches the end, and it moves at least one byte each time, even over
 * invalid input. IsValid alone uses the strict ICU macro, because Next hides errors behind the
 * replacement character.
 */
#include "base/Utf8.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <array>

namespace Com::Brenmoor::Utf8 {
namespace {

// Characters beyond U+FFFF take a surrogate pair in UTF-16.
int Utf16Units(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

std::string Transform(std::string_view text, UChar32 (*convert)(UChar32)) {
    std::string result;
    // Only an estimate, as a converted character may take a different number of bytes.
    result.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        Append(result, static_cast<char32_t>(convert(static_cast<UChar32>(Next(text, offset)))));
    }
    return result;
}

} // namespace

char32_t Next(std::string_view text, std::size_t& offset) {
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(text.data(), offset, text.size(), character);
    return static_cast<char32_t>(character);
}

void Append(std::string& text, char32_t character) {
    // The unsafe macro below checks nothing, so surrogates and values past U+10FFFF are replaced
    // first.
    if (character > UCHAR_MAX_VALUE || U_IS_SURROGATE(character)) {
        character = Replacement;
    }
    std::array<char, U8_MAX_LENGTH> bytes{};
    std::size_t length = 0;
    U8_APPEND_UNSAFE(bytes.data(), length, character);
    text.append(bytes.data(), length);
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();) {
        characters += Next(text, offset);
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        Append(text, character);
    }
    return text;
}

bool IsValid(std::string_view text) {
    UChar32 character = 0;
    // ICU reports an invalid sequence as a negative character, which ends the loop. Empty text
    // keeps the initial 0 and is valid.
    for (std::size_t offset = 0; offset < text.size() && character >= 0;) {
        U8_NEXT(text.data(), offset, text.size(), character);
    }
    return character >= 0;
}

std::string Sanitize(std::string_view text) {
    return IsValid(text) ? std::string(text) : Encode(Decode(text));
}

int Utf16Length(std::string_view text) {
    int units = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        units += Utf16Units(Next(text, offset));
    }
    return units;
}

std::string Truncate(std::string_view text, int maxUnits) {
    std::size_t end = 0;
    // `end` follows `offset` only after a character has fitted, so a break leaves it before the
    // one that did not. With 2 units, "a😀" gives "a": one unit is left and the emoji needs two.
    for (std::size_t offset = 0; offset < text.size(); end = offset) {
        const int units = Utf16Units(Next(text, offset));
        if (units > maxUnits) {
            break;
        }
        maxUnits -= units;
    }
    return std::string(text.substr(0, end));
}

std::string TruncateBytes(std::string_view text, std::size_t maxBytes) {
    std::size_t end = 0;
    for (std::size_t offset = 0; offset < text.size(); end = offset) {
        Next(text, offset);
        if (offset > maxBytes) {
            break;
        }
    }
    return std::string(text.substr(0, end));
}

std::string WithoutLastCharacter(std::string_view text) {
    // One byte less than the whole leaves no room for the last character, however many bytes it
    // has.
    return text.empty() ? std::string() : TruncateBytes(text, text.size() - 1);
}

std::string ToUpper(std::string_view text) {
    return Transform(text, u_toupper);
}

std::string ToLower(std::string_view text) {
    return Transform(text, u_tolower);
}

bool IsWhiteSpace(char32_t character) {
    return u_isUWhiteSpace(static_cast<UChar32>(character)) != 0;
}

} // namespace Com::Brenmoor::Utf8
