#pragma once

namespace Com::Brenmoor::Talvane {

/// Counts the frames in which a layout is repeated after a change, which picks up sizes that settle late. A new one is
/// armed.
class LateAlign {
public:
    void Arm() { framesLeft = Frames; }

    /// Asked once a frame.
    bool TakeTurn() {
        if (framesLeft == 0) {
            return false;
        }
        --framesLeft;
        return true;
    }

private:
    static constexpr int Frames = 3;

    int framesLeft = Frames;
};

} // namespace Com::Brenmoor::Talvane
