#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Com::Brenmoor {
class TextRenderer;
}

/// Operations on text that labels, fields and windows share.
namespace Com::Brenmoor::Talvane::TextTools {

std::string ThousandSeperate(std::int64_t target);
/// Removes whatever stands between "<" and ">" on one line.
std::string StripHTML(std::string_view target);
/// Makes what a player wrote safe to put inside a label's text: apart from name tags it is shown as it was typed.
std::string AsLiteral(std::string_view text);
/// The same for text from outside that names nobody, such as an address: it is shown exactly as it is.
std::string AsPlainText(std::string_view text);

std::string TagAsBattleLink(std::string_view battleId, std::string_view message);
/// Shows "+5%" in green and "-5%" in red.
std::string TagPercentsToColours(std::string_view target);

/// Breaks lines between words, by the count of characters. Every word is followed by a space.
std::string WordWrap(std::string_view text, int width);
/// These break lines by the width, in world units, that they would have in `target`.
std::string WrapToWords(const std::string& text, TextRenderer& target, float worldWidth);
std::string WrapToCharacters(std::string_view text, TextRenderer& target, float worldWidth);

} // namespace Com::Brenmoor::Talvane::TextTools
