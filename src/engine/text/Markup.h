#pragma once

#include "base/Color.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Com::Brenmoor {

/// What the tags around a stretch of text ask for. Whatever they leave open is up to the label.
struct TextStyle {
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
    /// In canvas pixels. Without it the size is `scale` times the label's.
    std::optional<float> size;
    float scale = 1;
    /// An index into StyledText::links.
    std::optional<std::size_t> link;

    bool operator==(const TextStyle&) const = default;
};

/// A stretch of text in one style. It begins where the run before it ends.
struct StyleRun {
    std::size_t end = 0;
    TextStyle style;
};

/// Text with its tags taken out, safe to shape: well-formed, bounded, and free of control characters but line feeds.
struct StyledText {
    /// Anything beyond this many UTF-16 units is dropped.
    static constexpr std::size_t MaxLength = 16384;

    std::u16string text;
    std::vector<StyleRun> runs;
    std::vector<std::string> links;
};

/// Reads text with these tags, which nest:
///
///     <b>  <i>  <color=#RRGGBB>  <color=#RRGGBBAA>  <link="id">  <style="Rank1">
///     <size=18> in canvas pixels, <size=90%> of the label's size, <size=0.2> (anything below 4) in world units
///
/// The styles "Rank1" and "Rank2" set off a leader's rank; "RankUp" and "RankDown" colour a rise and a fall and put an
/// arrow before it, a thin gap from the word before unless a blank stands there already. Anything else that begins with
/// "<" is ordinary text, and so is a closing tag that closes nothing.
StyledText ParseMarkup(std::string_view markup);

/// Reads text in which nothing is a tag.
StyledText ParseLiteral(std::string_view text);

/// Makes `text` safe to embed in marked-up text: it is shown as it is, and opens and closes no tag. Text escaped
/// already comes back unchanged.
std::string EscapeMarkup(std::string_view text);

/// What a reader sees of `markup`, in UTF-8.
std::string StripMarkup(std::string_view markup);

} // namespace Com::Brenmoor
