/*
 * Shows text on labels and passes taps on to the base class, then raises the tapped link, if there
 * was one.
 */
#include "ui/text/TextDisplayPro.h"

#include "base/Strings.h"
#include "engine/render/Camera.h"
#include "engine/text/TextRenderer.h"
#include "ui/input/InputCamera.h"

namespace Com::Brenmoor::Talvane {
namespace {

constexpr float TapMargin = 10;

} // namespace

RichTextDisplay::RichTextDisplay() : BaseTextDisplay(TapMargin) {}

void RichTextDisplay::ShowText(const std::string& text) {
    TextMesh().SetText(text.empty() ? " " : text);
}

void RichTextDisplay::OnClick(const InputItem& input) {
    // Looked up first: a translation may replace the text under the finger at once.
    const auto link = TextMesh().LinkAt(input.inputCamera->Parent(), input.inputData->pixelCurrentPosition);
    BaseTextDisplay::OnClick(input);
    if (link) {
        RaiseLink(*link);
    }
}

void TextDisplayPro::ShowText(const std::string& text) {
    RichTextDisplay::ShowText(text);
    // Tests the text as given, not the space that stands in for an empty one. Blanks alone turn
    // the renderer off, and the next real text turns it on again.
    TextMesh().SetEnabled(!Strings::IsBlank(text));
}

} // namespace Com::Brenmoor::Talvane
