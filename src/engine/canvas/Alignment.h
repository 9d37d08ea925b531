#pragma once

namespace Com::Brenmoor {

/// Where something goes in the room it is given. Start is the left or the top.
enum class Alignment { Start, Center, End, Stretch };

/// The share of the spare room that lies before something so aligned.
constexpr float LeadingShare(Alignment alignment) {
    if (alignment == Alignment::Center) {
        return 0.5f;
    }
    return alignment == Alignment::End ? 1.0f : 0.0f;
}

} // namespace Com::Brenmoor
