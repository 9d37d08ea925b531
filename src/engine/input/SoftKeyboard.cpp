#include "engine/input/SoftKeyboard.h"

#include "base/Utf8.h"

namespace Com::Brenmoor {

void SoftKeyboard::Open(std::string initialText, KeyboardOptions newOptions) {
    text = std::move(initialText);
    options = newOptions;
    shown = true;
    done = false;
}

void SoftKeyboard::Type(std::string_view typed) {
    if (!shown) {
        return;
    }
    for (const char byte : typed) {
        // A line break ends the editing as Enter does, and whatever follows it in the same input is not the field's.
        if (byte == '\n' || byte == '\r') {
            Finish();
            return;
        }
        if (options.kind != KeyboardKind::Number || (byte >= '0' && byte <= '9')) {
            text += byte;
        }
    }
}

void SoftKeyboard::EraseLast() {
    if (shown) {
        text = Utf8::WithoutLastCharacter(text);
    }
}

void SoftKeyboard::Finish() {
    if (shown) {
        shown = false;
        done = true;
    }
}

} // namespace Com::Brenmoor
