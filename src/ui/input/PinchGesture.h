#pragma once

#include "base/EnumNames.h"
#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

/// Turns two fingers on the screen into a stream of pinch events, for zooming. The scene needs exactly one.
class PinchGesture : public Component {
public:
    NAMED_MEMBER_ENUM(State, int, Start = 0, Adjust = 1, End = 2);

    /// All in screen pixels.
    struct PinchEvent {
        float distance;
        /// The change since the previous event.
        float delta;
        /// The change since the pinch began.
        float absolute;
        State state;

        std::string ToString() const;
    };

    static inline Event<const PinchEvent&> Pinch;

    /// Between the first two fingers; 0 with fewer.
    static float CurrentDistance();

    bool IsDown() const { return isDown; }

protected:
    void OnUpdate() override;

private:
    void Report(float newDistance, State state);

    float distance = 0;
    float startDistance = 0;
    bool isDown = false;
};

} // namespace Com::Brenmoor::Talvane
