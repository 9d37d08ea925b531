#pragma once

// The controls of forms, for either surface.

#include "ui/controls/forms/FormNumericInput.h"
#include "ui/controls/forms/FormSlider.h"
#include "ui/controls/forms/FormTextInput.h"
#include "ui/controls/forms/FormToggles.h"
#include "ui/input/TextInputElement.h"
#include "ui/kit/Node.h"

namespace Com::Brenmoor::Talvane::Kit {

using FieldKind = TextInputElement::ValidationType;

/// A `TextInputElement`, whose rules are set with `Configure` or `Lengths`. The placeholder may hold translation
/// markup, and is no part of the field's text. With `.Wrapped()` and a height it takes several lines, and
/// `.With<FormTextInput>()` makes it report finished texts.
Node TextField(std::string placeholder = {}, FieldKind kind = FieldKind::TEXT);
Node PasswordField(std::string placeholder = {});
Node EmailField(std::string placeholder = {});
Node NumberField();
/// The shortest and longest text of a field: `TextField().Then(Lengths(1, 200))`.
Node::Step Lengths(int least, int most);

/// A `FormNumericInput`.
Node Stepper();
/// A `FormSlider`.
Node Slider();

// These three start switched off. A caption takes taps too.

/// A `FormSwitch`, at the right end of its row if it has a caption.
Node Switch(std::string caption = {});
/// A `FormRadioButton`.
Node Radio(std::string caption = {});
/// A `UITickbox`.
Node Tickbox(std::string caption = {});

/// A `ColorPickerSprite` over a palette. Give it a size.
Node ColorPicker(std::shared_ptr<Sprite> palette);

/// A control under its caption.
Node Labelled(std::string caption, Node control);

} // namespace Com::Brenmoor::Talvane::Kit
