#pragma once

#include <string>
#include <string_view>

namespace Com::Brenmoor {

enum class KeyboardKind { Text, Email, Number };

/// How a text field wants its keyboard.
struct KeyboardOptions {
    KeyboardKind kind = KeyboardKind::Text;
    /// The text is a password.
    bool secure = false;
};

/// The one on-screen keyboard, played by the real one: while it is shown, typing edits its text. Enter closes it as
/// done; Escape and losing the focus close it without that.
class SoftKeyboard {
public:
    static void Open(std::string initialText, KeyboardOptions newOptions = {});
    /// Leaves the text and IsDone as they are.
    static void Close() { shown = false; }

    static bool IsShown() { return shown; }
    /// Whether the last opening ended with Enter.
    static bool IsDone() { return done; }
    static const KeyboardOptions& Options() { return options; }

    static const std::string& Text() { return text; }
    /// Lets a field hand back its filtered text, so that backspace does not work on letters it never showed.
    static void SetText(std::string value) { text = std::move(value); }

    /// The keys of a shown keyboard; a hidden one ignores them.
    static void Type(std::string_view typed);
    static void EraseLast();
    static void Finish();

private:
    static inline std::string text;
    static inline KeyboardOptions options;
    static inline bool shown = false;
    static inline bool done = false;
};

} // namespace Com::Brenmoor
