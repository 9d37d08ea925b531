#pragma once

#include "ui/text/BaseTextDisplay.h"

namespace Com::Brenmoor::Talvane {

/// A label whose links can be tapped. An empty text is shown as one space, so that the label keeps its height.
class RichTextDisplay : public BaseTextDisplay {
protected:
    RichTextDisplay();

    void ShowText(const std::string& text) override;
    void OnClick(const InputItem& input) override;
};

/// The label in the world. While it is blank its renderer is off, and so adds nothing to the bounds of a view.
class TextDisplayPro final : public RichTextDisplay {
protected:
    void ShowText(const std::string& text) override;
};

/// The label on a canvas.
class TextDisplayProUI final : public RichTextDisplay {};

} // namespace Com::Brenmoor::Talvane
