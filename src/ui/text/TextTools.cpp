/*
 * Rewrites strings for display: it formats numbers, removes or disarms markup, colours percentages
 * and breaks lines. The results are new strings, but the two width-based wrappers measure by
 * putting trial texts into the caller's TextRenderer, through WorldWidthOf. WrapToWords hands a
 * word that is too wide for a line to WrapToCharacters.
 */
#include "ui/text/TextTools.h"

#include "base/Culture.h"
#include "base/Pattern.h"
#include "base/Strings.h"
#include "base/Utf8.h"
#include "engine/text/Markup.h"
#include "engine/text/TextRenderer.h"
#include "model/ColorPallet.h"

namespace Com::Brenmoor::Talvane::TextTools {
namespace {

constexpr std::string_view GainColor = "#00DD00";
constexpr std::string_view LossColor = "#DD0000";

std::string WithoutTrailingBreaks(std::string text) {
    // If there is nothing but breaks, npos + 1 wraps to 0 and the whole text goes.
    text.erase(text.find_last_not_of('\n') + 1);
    return text;
}

std::string WithoutOuterBreaks(std::string text) {
    text.erase(0, text.find_first_not_of('\n'));
    return WithoutTrailingBreaks(std::move(text));
}

// Measures with the target's own font and settings by giving it the text for a moment, then puts
// the former text back. The scale's sign is dropped, as a mirrored object would otherwise give a
// negative width.
float WorldWidthOf(const std::string& text, TextRenderer& target) {
    const std::string shown = target.Text();
    target.SetText(text);
    const float width = target.NaturalSize().x;
    target.SetText(shown);
    return width * std::abs(target.Object().WorldScale().x);
}

} // namespace

std::string ThousandSeperate(std::int64_t target) {
    return DisplayValue(target, "#,##0");
}

std::string StripHTML(std::string_view target) {
    // The lazy match ends at the nearest closing bracket; a greedy one would also take the words
    // between two tags.
    static const Pattern element("<.*?>");
    return element.RemoveFrom(target);
}

std::string AsLiteral(std::string_view text) {
    // An invisible word joiner keeps the brace from opening a marker.
    return Strings::Replace(Strings::Replace(EscapeMarkup(text), "{T:", "{\u2060T:"), "{V:", "{\u2060V:");
}

std::string AsPlainText(std::string_view text) {
    std::string plain = AsLiteral(text);
    for (const char* mark : {"@", "#", "_"}) {
        plain = Strings::Replace(plain, std::string("{") + mark, std::string("{\u2060") + mark);
    }
    return plain;
}

std::string TagAsBattleLink(std::string_view battleId, std::string_view message) {
    return Format("<link=\"internal/battle/{0}\">{1}</link>", battleId, message);
}

std::string TagPercentsToColours(std::string_view target) {
    static const Pattern percentage("[+-][0-9.]*%");
    std::string result;
    std::size_t copied = 0;
    while (const auto match = percentage.Find(target, copied)) {
        const auto [start, end] = *match;
        result += target.substr(copied, start - copied);
        result +=
            ColorPallet::SetColorTag(target.substr(start, end - start), target[start] == '+' ? GainColor : LossColor);
        copied = end;
    }
    return result += target.substr(copied);
}

std::string WordWrap(std::string_view text, int width) {
    std::string wrapped;
    for (const std::string& line : Strings::Split(text, '\n')) {
        int used = 0;
        for (const std::string& word : Strings::Split(line, ' ')) {
            if (word.empty()) {
                continue;
            }
            const auto length = static_cast<int>(Utf8::Utf16Length(word));
            // The space after the word is not counted in this test. With width 10, "hello world"
            // breaks: "hello " has used 6, and 6 + 5 reaches 10. A word longer than the width
            // stays whole.
            if (used + length >= width) {
                wrapped += '\n';
                used = 0;
            }
            wrapped += word + ' ';
            used += length + 1;
        }
        wrapped += '\n';
    }
    return WithoutTrailingBreaks(std::move(wrapped));
}

std::string WrapToWords(const std::string& text, TextRenderer& target, float worldWidth) {
    // A text that fits is returned untouched, with its own spaces and breaks.
    if (WorldWidthOf(text, target) < worldWidth) {
        return text;
    }
    // A line is measured with the blank that ends it. `offset` is where the widths of a word broken over lines are
    // counted from.
    std::string wrapped;
    std::string line;
    float offset = 0;
    for (std::string word : Strings::Split(text, ' ')) {
        line += word + ' ';
        const float width = WorldWidthOf(line, target);
        if (width - offset >= worldWidth) {
            word = WrapToCharacters(word, target, worldWidth);
            line = word + ' ';
            offset -= width - offset;
        }
        if (width > worldWidth) {
            wrapped += '\n';
            line = word + ' ';
            offset = width;
        }
        wrapped += word + ' ';
    }
    return WithoutOuterBreaks(std::move(wrapped));
}

std::string WrapToCharacters(std::string_view text, TextRenderer& target, float worldWidth) {
    std::string wrapped;
    std::string line;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        // Steps over a whole UTF-8 character, so that no break falls between its bytes.
        Utf8::Next(text, offset);
        const std::string_view character = text.substr(start, offset - start);
        line += character;
        // With characters one unit wide and a width of 3, "abcdefg" becomes "abc", "def" and "g".
        if (WorldWidthOf(line, target) > worldWidth) {
            wrapped += '\n';
            // The new line begins with the character that did not fit, so that no line is wider than asked.
            line = character;
        }
        wrapped += character;
    }
    // A first character that is wider than the line puts a break in front of itself, which is
    // removed here.
    return WithoutOuterBreaks(std::move(wrapped));
}

} // namespace Com::Brenmoor::Talvane::TextTools
