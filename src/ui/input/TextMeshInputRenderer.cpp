#include "ui/input/TextMeshInputRenderer.h"

#include "base/Utf8.h"
#include "engine/scene/Time.h"
#include "engine/text/TextRenderer.h"
#include "ui/input/TextInputElement.h"

namespace Com::Brenmoor::Talvane {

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
    std::string shown = textInput->GetDisplayText();
    if (const int excess = Utf8::Utf16Length(shown) - maxDisplayLength; excess > 0) {
        shown = "..." + shown.substr(Utf8::Truncate(shown, excess).size());
    }
    if (textInput->IsEditing() && showCursor && FloorToInt(Time::GameTime()) % 2 == 0) {
        shown += '|';
    }
    textMesh->SetTint(highlightAsInvalid ? invalidColor : validColor);
    textMesh->SetText(shown);
}

} // namespace Com::Brenmoor::Talvane
