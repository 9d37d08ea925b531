#include "ui/input/TextMeshInputRenderer.h"

#include "base/Utf8.h"
#include "engine/canvas/UiRect.h"
#include "engine/scene/Time.h"
#include "engine/text/TextRenderer.h"
#include "ui/input/TextInputElement.h"

namespace Com::Brenmoor::Talvane {
namespace {

std::string EndOf(const std::string& text, int length) {
    const int excess = Utf8::Utf16Length(text) - length;
    return excess > 0 ? "..." + text.substr(Utf8::Truncate(text, excess).size()) : text;
}

} // namespace

const std::string& TextMeshInputRenderer::Text() const {
    return textMesh->Text();
}

void TextMeshInputRenderer::OnCreate() {
    textInput = textInput ? textInput : Get<TextInputElement>();
    textMesh = textMesh ? textMesh : Get<TextRenderer>();
    textMesh->SetLiteral(true);
}

void TextMeshInputRenderer::OnEnable() {
    WhileEnabled(textInput->OnTextUpdate, [this] { Highlight(false); });
    WhileEnabled(textInput->OnValidateFail, [this] { Highlight(true); });
    Refresh();
}

void TextMeshInputRenderer::Highlight(bool asInvalid) {
    highlightAsInvalid = asInvalid;
    Refresh();
}

void TextMeshInputRenderer::Refresh() {
    std::string shown = EndOf(textInput->GetDisplayText(), maxDisplayLength);
    if (shortensToFit) {
        shown = Fitted(shown);
    }
    if (textInput->IsEditing() && showCursor && FloorToInt(Time::GameTime()) % 2 == 0) {
        shown += '|';
    }
    textMesh->SetTint(highlightAsInvalid ? invalidColor : validColor);
    textMesh->SetText(shown);
}

std::string TextMeshInputRenderer::Fitted(const std::string& text) {
    const float width = textMesh->Area().Width();
    if (text != lastFit.text || width != lastFit.width) {
        lastFit = {text, width, text};
        for (int length = Utf8::Utf16Length(text); width > 0 && length > 1;) {
            textMesh->SetText(lastFit.result + '|');
            const float share = Ratio(width, textMesh->NaturalSize().x);
            if (share >= 1) {
                break;
            }
            length = FloorToInt(static_cast<float>(length) * share);
            lastFit.result = EndOf(text, length);
        }
    }
    return lastFit.result;
}

} // namespace Com::Brenmoor::Talvane
