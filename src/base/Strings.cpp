/*
 * Searches, trims, splits and parses text, and percent-encodes it. Work that depends on whole
 * characters, such as trimming and ignoring case, goes through Utf8, while the rest handles bytes.
 * The number parsers share one template, which trims first.
 */
#include "base/Strings.h"

#include "base/Format.h"
#include "base/Utf8.h"

#include <algorithm>
#include <charconv>

namespace Com::Brenmoor::Strings {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = TrimView(text);
    // std::from_chars takes a minus but no plus, so a plus is dropped here. "+-5" keeps its plus
    // and is therefore refused.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Stopping before the end means trailing characters, so "12a" gives nothing.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

bool IsUnreserved(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || Contains("-_.~", {&character, 1});
}

} // namespace

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Upper-casing maps one character to one character, so "ß" does not equal "SS".
    return Utf8::ToUpper(a) == Utf8::ToUpper(b);
}

// Reads forward, noting where the first visible character starts and the last one ends: "  a b "
// gives 2 and 5. Blank text leaves both at the size, hence an empty view. The result points into
// the caller's text.
std::string_view TrimView(std::string_view text) {
    std::size_t first = text.size();
    std::size_t end = text.size();
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        if (!Utf8::IsWhiteSpace(Utf8::Next(text, offset))) {
            first = std::min(first, start);
            end = offset;
        }
    }
    return text.substr(first, end - first);
}

std::string Trim(std::string_view text) {
    return std::string(TrimView(text));
}

bool IsBlank(std::string_view text) {
    return TrimView(text).empty();
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front()) {
            text += separator;
        }
        text += piece;
    }
    return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The view shrinks past each find, so inserted text is not searched again: replacing "aa" with
    // "b" in "aaa" gives "ba". An empty `from` leaves the text unchanged.
    for (std::size_t found = text.find(from); !from.empty() && found != std::string_view::npos;
         found = text.find(from)) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::string PercentEncode(std::string_view text) {
    // Left as they are, these two would name a folder of the address.
    const bool isDotSegment = text == "." || text == "..";
    std::string encoded;
    for (const char character : text) {
        if (IsUnreserved(character) && !isDotSegment) {
            encoded += character;
        } else {
            // Works byte by byte, so "é" becomes "%C3%A9". The unsigned cast keeps bytes above 127
            // from turning negative.
            encoded += Format("%{0:X2}", static_cast<std::uint8_t>(character));
        }
    }
    return encoded;
}

} // namespace Com::Brenmoor::Strings
