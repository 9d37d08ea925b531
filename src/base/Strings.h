#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Everyday operations on UTF-8 text.
namespace Com::Brenmoor::Strings {

bool Contains(std::string_view text, std::string_view piece);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Drops Unicode white space from both ends.
std::string_view TrimView(std::string_view text);
std::string Trim(std::string_view text);
bool IsBlank(std::string_view text);

inline bool IsNullOrEmpty(const std::optional<std::string>& text) {
    return !text || text->empty();
}

/// Keeps empty pieces, so there is always one more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// The whole text must be one number that fits, with an optional sign and white space around it.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Percent-encodes all but the unreserved characters of RFC 3986, for one path segment or query value.
std::string PercentEncode(std::string_view text);

} // namespace Com::Brenmoor::Strings
