/*
 * Copies one renderer's text into another when it differs from the cached copy, and matches the
 * opacity on every late update while enabled.
 */
#include "ui/text/TextShadow.h"

#include "base/Pattern.h"
#include "engine/text/TextRenderer.h"

namespace Com::Brenmoor::Talvane {

TextShadow::TextShadow(TextRenderer& child) : child(&child) {}

void TextShadow::ReloadText() {
    cache = Get<TextRenderer>()->Text();
    // Colour tags would override the black tint. Other tags stay, so that sizes match.
    child->SetText(RichRemoval(cache));
    MatchOpacity();
}

std::string TextShadow::RichRemoval(std::string_view text) {
    static const Pattern colorTag("<color=[^<>]+>|</color>");
    return colorTag.RemoveFrom(text);
}

void TextShadow::OnLateUpdate() {
    if (Get<TextRenderer>()->Text() == cache) {
        MatchOpacity();
    } else {
        ReloadText();
    }
}

void TextShadow::MatchOpacity() {
    // With alpha 0.5, a text at opacity 0.8 gets a shadow at 0.4.
    child->SetTint(Color::Black().WithAlpha(alpha * Get<TextRenderer>()->Tint().a));
}

} // namespace Com::Brenmoor::Talvane
