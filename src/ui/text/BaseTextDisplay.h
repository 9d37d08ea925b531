#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace Com::Brenmoor {
class TextRenderer;
}

namespace Com::Brenmoor::Talvane {

class InputItem;
struct Translated;

/// A label. It keeps the text it was given, and shows it through the TextRenderer on its object with translation
/// markers expanded and the names of players and corporations in their colours. All of it works while the object is
/// inactive. A label does not follow a change of language by itself.
class BaseTextDisplay : public Component {
public:
    enum class Size { Small, Normal, Large, Huge, Tiny };
    enum class TranslationState { Untranslated, AwaitingTranslation, Translated };

    static constexpr int FontSizeTiny = 20;
    static constexpr int FontSizeSmall = 22;
    static constexpr int FontSizeNormal = 25;
    static constexpr int FontSizeLarge = 30;
    static constexpr int FontSizeHuge = 64;

    /// With no listener, a tapped link goes to the URIHandler.
    Event<const std::string&> OnLinkClicked;
    Event<> OnTextChanged;
    Event<> OnTranslationStateChanged;

    /// A tap on an interactive label swaps between the source text and its machine translation.
    bool translationOnClick = false;

    /// What is shown, with its rich-text tags.
    const std::string& Text() const;
    void SetText(std::string_view text) { UpdateText(text, std::nullopt); }
    /// `language` is what the text is written in, for machine translation.
    void UpdateText(std::string_view text, std::optional<std::string> language);
    /// Shows the text without formatting it, and keeps the source text.
    void ChangeText(const std::string& text);
    virtual std::string FormatText(std::string_view text) const;

    const std::string& OriginalText() const { return originalText; }
    bool IsDisplayingOriginal() const { return originalText == Text(); }

    Brenmoor::Color Color() const;
    void SetColor(const Brenmoor::Color& color);
    void SetSize(Size size);
    TextRenderer& TextMesh() const { return *textMesh; }

    /// For what another player wrote: apart from name tags, all markup is shown as it was typed. To put such text
    /// inside markup of our own, see TextTools::AsLiteral.
    void SetLiteral(bool literal);
    bool IsLiteral() const { return isLiteral; }

    /// Lets the label take taps, on a collider that follows its text, and turns names into links.
    void MakeInteractive();
    bool IsInteractive() const { return isInteractive; }
    void RaiseLink(const std::string& link);

    TranslationState CurrentTranslationState() const { return translationState; }
    void SwapTranslationState();
    void TranslateToSystemLanguage();
    void TranslateTo(const std::string& targetIsoCode);
    void ResetToOriginal();
    void OnTranslationComplete(const Translated& translation);
    void ChangeTranslationState(TranslationState target);

    /// For owners that want the label to follow Translation::OnCurrentLanguageChanged.
    void Translation_OnCurrentLanguageChanged() { ResetToOriginal(); }

protected:
    /// `tapMargin` is how much wider and higher than its text the label is to the touch, in canvas pixels.
    explicit BaseTextDisplay(float tapMargin) : tapMargin(tapMargin) {}

    /// Puts the finished text into the renderer.
    virtual void ShowText(const std::string& text) = 0;
    virtual void OnClick(const InputItem& input);

    void OnAttached() override;
    void OnCreate() override;
    void OnEnable() override;

private:
    void Reformat();
    void FitCollider();

    Ref<TextRenderer> textMesh;
    std::string originalText;
    std::optional<std::string> originalLanguage;
    TranslationState translationState = TranslationState::Untranslated;
    float tapMargin;
    bool hasText = false;
    bool isLiteral = false;
    bool isInteractive = false;
};

} // namespace Com::Brenmoor::Talvane
