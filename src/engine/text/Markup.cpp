/*
 * Turns UTF-8 text with tags into UTF-16 text and runs of equal style. Parse goes through the
 * source from the front: an escaped bracket gives a plain one, a valid tag changes the open stacks
 * and the current style, and anything else goes through Append, which filters characters and
 * extends the runs. A tag that cannot be read is not an error but is shown as it was written.
 * Escaping and stripping rely on the same rules.
 */
#include "engine/text/Markup.h"

#include "base/Utf8.h"
#include "engine/canvas/CanvasPixels.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

namespace Com::Brenmoor {
namespace {

// Tags add little or no text, so the limit on the result alone would not bound the work; this
// does.
constexpr std::size_t MaxSourceBytes = 16 * StyledText::MaxLength;
// A bracket whose end is not found within this many bytes is taken as text.
constexpr std::size_t MaxTagBytes = 1024;
/// No script stacks more marks on a letter; a longer pile would tower over the lines above.
constexpr int MaxStackedMarks = 4;
constexpr float MinPixelSize = 4;
constexpr float MaxPixelSize = 256;
constexpr float MinScale = 0.1f;
constexpr float MaxScale = 4;

/// An invisible word joiner after the bracket keeps it from starting a tag.
constexpr std::string_view EscapedBracket = "<\u2060";

/// Sets what follows apart from the word before it without letting a line break there.
constexpr UChar32 ThinGap = 0x202F;

struct NamedStyle {
    std::string_view name;
    Color color;
    bool bold;
    float scale;
    /// Shown before the styled text, a thin gap away from the word before it.
    std::optional<UChar32> mark;
};

constexpr std::array<NamedStyle, 4> NamedStyles{{
    {"Rank1", Color::FromRgb(0xFFD24A), true, 1.2f, std::nullopt},
    {"Rank2", Color::FromRgb(0xC9DCEC), true, 1.1f, std::nullopt},
    {"RankUp", Color::FromRgb(0x4CD98A), false, 1, 0x25B2},
    {"RankDown", Color::FromRgb(0xFF4C4C), false, 1, 0x25BC},
}};

// Reads a percentage as a scale and a plain number as a size: "50%" gives 0.5, "500%" is held to 4
// and "300" to 256 pixels. Plain numbers below 4 are taken as world units and converted to canvas
// pixels first.
std::optional<TextStyle> ReadSize(std::string_view value) {
    const bool isPercentage = value.ends_with('%');
    const char* end = value.data() + value.size() - (isPercentage ? 1 : 0);
    float number = 0;
    // The number must fill the whole value, so "12px" is refused. Empty and out-of-range input
    // leaves `number` at 0, which the last test refuses.
    if (std::from_chars(value.data(), end, number).ptr != end || !std::isfinite(number) || number <= 0) {
        return std::nullopt;
    }
    if (isPercentage) {
        return TextStyle{.scale = std::clamp(number / 100, MinScale, MaxScale)};
    }
    const float pixels = number < MinPixelSize ? number / WorldUnitsPerCanvasPixel : number;
    return TextStyle{.size = std::clamp(pixels, MinPixelSize, MaxPixelSize)};
}

std::string_view Unquote(std::string_view value) {
    // Quotes go only as a pair; the length test keeps a single quote character from counting as
    // both.
    const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

bool IsDirectionOverride(UChar32 character) {
    // The embeddings and overrides, then the isolates. Append drops them so that text cannot
    // reorder what stands around it.
    return (character >= 0x202A && character <= 0x202E) || (character >= 0x2066 && character <= 0x2069);
}

/// Keeps a stack for each kind of tag, so that tags which overlap instead of nesting still end where they say.
class Parser {
public:
    // Callable only on a temporary, because the result is moved out and the parser is spent.
    StyledText Parse(std::string_view source, bool readTags) && {
        source = source.substr(0, MaxSourceBytes);
        // Leaves room for two UTF-16 units, which is the most that one pass adds: a surrogate
        // pair, or a thin gap and a mark.
        while (!source.empty() && result.text.size() + U16_MAX_LENGTH <= StyledText::MaxLength) {
            if (source.starts_with(EscapedBracket)) {
                Append('<');
                source.remove_prefix(EscapedBracket.size());
            } else if (!readTags || !TakeTag(source)) {
                // If TakeTag refuses, the source is untouched, so the bracket itself becomes text
                // and reading goes on right after it.
                Append(TakeCharacter(source));
            }
        }
        return std::move(result);
    }

private:
    // The order must match TagNames, since Apply turns a position there into a Kind.
    enum Kind { Named, Bold, Italic, Tint, Size, Link, KindCount };
    static constexpr std::array<std::string_view, KindCount> TagNames{"style", "b", "i", "color", "size", "link"};

    static UChar32 TakeCharacter(std::string_view& source) {
        std::size_t length = 0;
        const auto character = static_cast<UChar32>(Utf8::Next(source, length));
        source.remove_prefix(length);
        return character;
    }

    bool TakeTag(std::string_view& source) {
        if (!source.starts_with('<')) {
            return false;
        }
        // Another '<' before the '>' makes the first one text, so in "1 < 2 <b>" the tag is still
        // read.
        const std::size_t end = source.substr(0, MaxTagBytes).find_first_of("<>", 1);
        // Apply is called last because it changes the stacks, which must happen only for a
        // complete tag.
        if (end == std::string_view::npos || source[end] != '>' || !Apply(source.substr(1, end - 1))) {
            return false;
        }
        source.remove_prefix(end + 1);
        // Combined before the mark is appended, so that the mark has the look of the style it
        // introduces. After "Ann", RankUp adds U+202F and U+25B2; after "Ann " only the latter.
        style = CombineOpenTags();
        if (const std::optional<UChar32> mark = std::exchange(pendingMark, std::nullopt)) {
            // A blank that the text puts there already is gap enough.
            if (!result.text.empty() && !u_isUWhiteSpace(result.text.back())) {
                Append(ThinGap);
            }
            Append(*mark);
        }
        return true;
    }

    bool Apply(std::string_view tag) {
        const bool closes = tag.starts_with('/');
        const std::size_t equals = closes ? std::string_view::npos : tag.find('=');
        // A closing tag is compared whole, so "</color=red>" matches no name and stays text.
        const auto name = std::ranges::find(TagNames, closes ? tag.substr(1) : tag.substr(0, equals));
        if (name == TagNames.end()) {
            return false;
        }
        const auto kind = static_cast<Kind>(name - TagNames.begin());
        if (closes) {
            return Close(kind);
        }
        const bool hasValue = equals != std::string_view::npos;
        // Bold and italic must come without a value and the others with one: "<b=1>" and "<color>"
        // are both refused.
        if (hasValue == (kind == Bold || kind == Italic)) {
            return false;
        }
        const auto effect = ReadEffect(kind, Unquote(hasValue ? tag.substr(equals + 1) : ""));
        if (effect) {
            open[kind].push_back(*effect);
        }
        return effect.has_value();
    }

    bool Close(Kind kind) {
        // A closing tag with nothing of its kind open is refused and so is shown.
        if (open[kind].empty()) {
            return false;
        }
        open[kind].pop_back();
        return true;
    }

    std::optional<TextStyle> ReadEffect(Kind kind, std::string_view value) {
        switch (kind) {
        case Named:
            if (const auto named = std::ranges::find(NamedStyles, value, &NamedStyle::name);
                named != NamedStyles.end()) {
                pendingMark = named->mark;
                return TextStyle{.bold = named->bold, .color = named->color, .scale = named->scale};
            }
            return std::nullopt;
        case Tint:
            if (const auto color = Color::Parse(value)) {
                return TextStyle{.color = color};
            }
            return std::nullopt;
        case Size:
            return ReadSize(value);
        case Link:
            result.links.emplace_back(value);
            // Styles refer to links by index. Entries stay in the list after their tag closes, so
            // the indices in finished runs keep their meaning.
            return TextStyle{.link = result.links.size() - 1};
        default:
            // Bold and italic need no content; CombineOpenTags only asks whether their stacks are
            // empty.
            return TextStyle{};
        }
    }

    TextStyle CombineOpenTags() const {
        // The innermost named style is the base and the other tags are laid over it. Bold can be
        // added to it but not taken away.
        TextStyle combined = open[Named].empty() ? TextStyle{} : open[Named].back();
        combined.bold = combined.bold || !open[Bold].empty();
        combined.italic = !open[Italic].empty();
        if (!open[Tint].empty()) {
            combined.color = open[Tint].back().color;
        }
        // Replaces the named style's scale instead of multiplying it: "<size=50%>" inside Rank1
        // gives 0.5, not 0.6.
        if (!open[Size].empty()) {
            combined.size = open[Size].back().size;
            combined.scale = open[Size].back().scale;
        }
        if (!open[Link].empty()) {
            combined.link = open[Link].back().link;
        }
        return combined;
    }

    void Append(UChar32 character) {
        // Must come before the next test, which would drop a tab as a control character. Of those
        // only the newline gets through.
        if (character == '\t') {
            character = ' ';
        }
        if ((u_charType(character) == U_CONTROL_CHAR && character != '\n') || IsDirectionOverride(character)) {
            return;
        }
        // Marks and format characters count towards the pile, and anything else starts a new one.
        // The fifth in a row and those after it are dropped.
        if ((U_GET_GC_MASK(character) & (U_GC_M_MASK | U_GC_CF_MASK)) == 0) {
            stackedMarks = 0;
        } else if (++stackedMarks > MaxStackedMarks) {
            return;
        }
        if (U_IS_BMP(character)) {
            result.text.push_back(static_cast<char16_t>(character));
        } else {
            // Characters beyond U+FFFF take two units: U+1F600 becomes D83D DE00.
            result.text.append({U16_LEAD(character), U16_TRAIL(character)});
        }
        // A run begins where the one before it ended and is made only when a character arrives, so
        // "<b></b>" leaves none behind.
        if (result.runs.empty() || result.runs.back().style != style) {
            result.runs.push_back({.style = style});
        }
        result.runs.back().end = result.text.size();
    }

    StyledText result;
    std::array<std::vector<TextStyle>, KindCount> open;
    TextStyle style;
    int stackedMarks = 0;
    std::optional<UChar32> pendingMark;
};

} // namespace

StyledText ParseMarkup(std::string_view markup) {
    return Parser().Parse(markup, true);
}

// Tags come out as written, but an escaped bracket still loses its joiner and the character
// filters still apply.
StyledText ParseLiteral(std::string_view text) {
    return Parser().Parse(text, false);
}

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    // Going byte by byte is sound in UTF-8, where '<' never occurs inside a longer character.
    for (std::size_t at = 0; at < text.size(); ++at) {
        escaped += text[at];
        // One that is escaped already stays as it is, so that escaping twice shows the same.
        if (text[at] == '<' && !text.substr(at).starts_with(EscapedBracket)) {
            // The bracket is copied already, so only the joiner is added.
            escaped += EscapedBracket.substr(1);
        }
    }
    return escaped;
}

// Returns the text as it would be shown, so marks that named styles put in are kept and the length
// limit applies.
std::string StripMarkup(std::string_view markup) {
    const std::u16string text = ParseMarkup(markup).text;
    std::string stripped;
    return icu::UnicodeString(text.data(), static_cast<std::int32_t>(text.size())).toUTF8String(stripped);
}

} // namespace Com::Brenmoor
