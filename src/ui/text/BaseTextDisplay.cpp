/*
 * Keeps a label's source text apart from what its renderer shows, and works out the shown text
 * again whenever the source, literal mode, interactivity or translation changes. UpdateText stores
 * the source, then ResetToOriginal formats it and passes it to ChangeText, which draws it, refits
 * the tap collider and raises the event. A translation goes through the same formatting when its
 * answer arrives. OnAttached has to run first, since it sets the renderer the other methods use.
 */
#include "ui/text/BaseTextDisplay.h"

#include "base/Strings.h"
#include "engine/physics/Collider2D.h"
#include "engine/text/Markup.h"
#include "engine/text/TextRenderer.h"
#include "model/UsernameUtils.h"
#include "runtime/URIHandler.h"
#include "ui/input/InputElement.h"
#include "ui/text/RealtimeTranslation.h"
#include "ui/text/Translation.h"

#include <array>

namespace Com::Brenmoor::Talvane {

const std::string& BaseTextDisplay::Text() const {
    return textMesh->Text();
}

void BaseTextDisplay::UpdateText(std::string_view text, std::optional<std::string> language) {
    // A first empty text still counts as new through hasText, since originalText starts out empty.
    // Giving the same text and language again changes nothing, so a label that shows its
    // translation keeps it.
    if (hasText && text == originalText && language == originalLanguage) {
        return;
    }
    hasText = true;
    originalText = text;
    originalLanguage = std::move(language);
    ResetToOriginal();
}

void BaseTextDisplay::ChangeText(const std::string& text) {
    // Drawing comes first because FitCollider measures what the renderer holds.
    ShowText(text);
    FitCollider();
    OnTextChanged();
}

std::string BaseTextDisplay::FormatText(std::string_view text) const {
    // Escaping comes before links and colours are put in, or the markup they add would be escaped
    // as well.
    const std::string expanded = isLiteral ? EscapeMarkup(text) : Translation::TranslateString(text);
    return UsernameUtils::TagsToColors(isInteractive ? UsernameUtils::TagsToLinks(expanded) : expanded);
}

Color BaseTextDisplay::Color() const {
    return textMesh->Tint();
}

void BaseTextDisplay::SetColor(const Brenmoor::Color& color) {
    textMesh->SetTint(color);
}

void BaseTextDisplay::SetSize(Size size) {
    // The order is that of the Size enum, not of the numbers: Huge has index 3 and gives 64, Tiny
    // has index 4 and gives 20.
    constexpr std::array FontSizes{FontSizeSmall, FontSizeNormal, FontSizeLarge, FontSizeHuge, FontSizeTiny};
    textMesh->SetFontSize(static_cast<float>(FontSizes.at(static_cast<std::size_t>(size))));
    FitCollider();
}

void BaseTextDisplay::SetLiteral(bool literal) {
    if (std::exchange(isLiteral, literal) != literal) {
        Reformat();
    }
}

void BaseTextDisplay::MakeInteractive() {
    // The flag is set before Reformat, which reads it through FormatText and FitCollider. A second
    // call stops here, so the listeners are added once.
    if (std::exchange(isInteractive, true)) {
        return;
    }
    Object().GetOrAdd<BoxCollider2D>();
    Object().GetOrAdd<InputElement>().OnClick.Add(this, [this](InputElement&, InputItem& input) {
        if (IsActiveAndEnabled()) {
            OnClick(input);
        }
    });
    textMesh->Area().OnSizeChanged.Add(this, &BaseTextDisplay::FitCollider);
    Reformat();
}

void BaseTextDisplay::RaiseLink(const std::string& link) {
    if (OnLinkClicked.IsEmpty()) {
        URIHandler::Handle(link);
    } else {
        OnLinkClicked(link);
    }
}

void BaseTextDisplay::SwapTranslationState() {
    if (translationState == TranslationState::Translated) {
        ResetToOriginal();
    } else {
        TranslateToSystemLanguage();
    }
}

void BaseTextDisplay::TranslateToSystemLanguage() {
    TranslateTo(Translation::CurrentISOCode());
}

void BaseTextDisplay::TranslateTo(const std::string& targetIsoCode) {
    if (translationState == TranslationState::AwaitingTranslation || originalText.empty() ||
        Strings::IsNullOrEmpty(originalLanguage) || targetIsoCode.empty() || targetIsoCode == originalLanguage) {
        return;
    }
    // The state changes before the request, because a cached translation is delivered inside the
    // call and OnTranslationComplete takes an answer only while one is awaited.
    ChangeTranslationState(TranslationState::AwaitingTranslation);
    RealtimeTranslation::Translate(originalText, targetIsoCode, originalLanguage.value_or(""),
                                   [label = Ref<BaseTextDisplay>(this)](const Translated& translation) {
                                       if (label) {
                                           label->OnTranslationComplete(translation);
                                       }
                                   });
}

void BaseTextDisplay::ResetToOriginal() {
    // Text goes before state, so listeners to the state change find the new text already shown.
    ChangeText(FormatText(originalText));
    ChangeTranslationState(TranslationState::Untranslated);
}

void BaseTextDisplay::OnTranslationComplete(const Translated& translation) {
    // The label may have been given another text or been reset since it asked, so an answer to an
    // earlier question is ignored.
    const bool isAwaited = translationState == TranslationState::AwaitingTranslation &&
                           translation.originalText == originalText && translation.originalIsoCode == originalLanguage;
    if (isAwaited && translation.IsValid() && IsActiveAndEnabled()) {
        ChangeText(FormatText(*translation.translatedText));
        ChangeTranslationState(TranslationState::Translated);
    }
}

void BaseTextDisplay::ChangeTranslationState(TranslationState target) {
    translationState = target;
    OnTranslationStateChanged();
}

void BaseTextDisplay::OnClick(const InputItem& /*input*/) {
    if (translationOnClick) {
        SwapTranslationState();
    }
}

void BaseTextDisplay::OnAttached() {
    textMesh = &Object().GetOrAdd<TextRenderer>();
}

void BaseTextDisplay::OnCreate() {
    // Text the renderer already had is left alone, and hasText stays false so that Reformat does
    // not overwrite it.
    if (!hasText && Text().empty()) {
        SetText("");
    }
}

void BaseTextDisplay::OnEnable() {
    // An answer that came while the label was hidden has been dropped, so it must not go on waiting.
    if (translationState != TranslationState::Untranslated) {
        ResetToOriginal();
    }
    FitCollider();
}

void BaseTextDisplay::Reformat() {
    if (hasText) {
        ResetToOriginal();
    }
}

void BaseTextDisplay::FitCollider() {
    if (!isInteractive || !IsActiveAndEnabled()) {
        return;
    }
    const Rect area = textMesh->TextRect();
    auto& collider = Object().GetOrAdd<BoxCollider2D>();
    // The margin is shared by opposite sides: at 0.01 units per pixel, a margin of 20 turns a text
    // of 2 by 0.5 into a collider of 2.2 by 0.7, which reaches 0.1 past each edge.
    collider.size = area.Size() + Vector2(tapMargin * textMesh->UnitsPerPixel());
    collider.offset = area.Center();
}

} // namespace Com::Brenmoor::Talvane
