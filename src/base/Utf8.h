#pragma once

#include <string>
#include <string_view>

/// Text is UTF-8 everywhere, but the servers count lengths in UTF-16 units. Nothing here cuts a character in two, and
/// an invalid sequence counts as one replacement character.
namespace Com::Brenmoor::Utf8 {

inline constexpr char32_t Replacement = U'\uFFFD';

/// Reads the character at `offset`, which must be inside the text, and moves `offset` past it.
char32_t Next(std::string_view text, std::size_t& offset);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

bool IsValid(std::string_view text);
/// Replaces invalid sequences.
std::string Sanitize(std::string_view text);

int Utf16Length(std::string_view text);
/// The longest beginning that has at most that many UTF-16 units.
std::string Truncate(std::string_view text, int maxUnits);
/// The longest beginning that has at most that many bytes.
std::string TruncateBytes(std::string_view text, std::size_t maxBytes);
std::string WithoutLastCharacter(std::string_view text);

// Character by character and the same in every language, so the number of characters is kept.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

bool IsWhiteSpace(char32_t character);

} // namespace Com::Brenmoor::Utf8
