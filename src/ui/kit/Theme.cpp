/*
 * Resolves the tones and text roles that templates name. StyleOf yields a tone, not a colour, so a
 * text's colour takes a second step through ColorOf.
 */
#include "ui/kit/Theme.h"

namespace Com::Brenmoor::Talvane::Kit::Theme {

// Plain, like a value outside the enum, ends at white.
Color ColorOf(Tone tone) {
    switch (tone) {
    case Tone::Text:
        return Text;
    case Tone::Muted:
        return Muted;
    case Tone::Accent:
        return Accent;
    case Tone::Good:
        return Good;
    case Tone::Warning:
        return Warning;
    case Tone::Danger:
        return Danger;
    case Tone::Line:
        return Line;
    case Tone::Plain:
        break;
    }
    return Color::White();
}

// Body leaves the switch for the last return: as large as Value and Button, but not bold.
TextStyle StyleOf(TextRole role) {
    switch (role) {
    case TextRole::Display:
        return {64, true, Tone::Text};
    case TextRole::Title:
        return {36, true, Tone::Text};
    case TextRole::Heading:
        return {29, true, Tone::Text};
    case TextRole::Value:
    case TextRole::Button:
        return {26, true, Tone::Text};
    case TextRole::Caption:
        return {22, false, Tone::Muted};
    case TextRole::Body:
        break;
    }
    return {26, false, Tone::Text};
}

} // namespace Com::Brenmoor::Talvane::Kit::Theme
