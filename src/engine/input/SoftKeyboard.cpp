#include "engine/input/SoftKeyboard.h"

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
        if (options.kind != KeyboardKind::Number || (byte >= '0' && byte <= '9')) {
            text += byte;
        }
    }
}

void SoftKeyboard::EraseLast() {
    bool isContinuationByte = true;
    while (shown && isContinuationByte && !text.empty()) {
        isContinuationByte = (text.back() & 0xC0) == 0x80;
        text.pop_back();
    }
}

void SoftKeyboard::Finish() {
    if (shown) {
        shown = false;
        done = true;
    }
}

} // namespace Com::Brenmoor
