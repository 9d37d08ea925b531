/*
 * Supplies the world label's two additions to BaseTextDisplay: optional wrapping while a text is
 * formatted, and a refresh of the shadow when it is shown.
 */
#include "ui/text/TextDisplay.h"

#include "engine/text/TextRenderer.h"
#include "ui/text/TextShadow.h"
#include "ui/text/TextTools.h"

namespace Com::Brenmoor::Talvane {
namespace {

constexpr float TapMargin = 20;

} // namespace

TextDisplay::TextDisplay() : BaseTextDisplay(TapMargin) {}

std::string TextDisplay::FormatText(std::string_view text) const {
    const std::string formatted = BaseTextDisplay::FormatText(text);
    return wrapToWidth ? TextTools::WrapToWords(formatted, TextMesh(), maxWidth) : formatted;
}

void TextDisplay::ShowText(const std::string& text) {
    TextMesh().SetText(text);
    if (const auto shadow = Get<TextShadow>()) {
        // The label hands over each text itself, so the shadow's own check at late update is
        // switched off.
        shadow->SetEnabled(false);
        shadow->ReloadText();
    }
}

} // namespace Com::Brenmoor::Talvane
