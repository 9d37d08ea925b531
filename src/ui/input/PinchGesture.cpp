#include "ui/input/PinchGesture.h"

#include "base/Format.h"
#include "engine/input/InputState.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {

namespace {

bool IsEnded(const TouchPoint& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
}

} // namespace

std::string PinchGesture::PinchEvent::ToString() const {
    return Format("[PinchEvent absolute:{0} delta:{1} distance:{2} state:{3}]", absolute, delta, distance,
                  EnumName(state));
}

float PinchGesture::CurrentDistance() {
    const auto& touches = InputState::Touches();
    return touches.size() < 2 ? 0 : glm::distance(touches[0].position, touches[1].position);
}

void PinchGesture::OnUpdate() {
    const auto& touches = InputState::Touches();
    if (touches.size() != 2) {
        if (isDown) {
            Report(distance, State::End);
        }
    } else if (isDown) {
        Report(CurrentDistance(), std::ranges::any_of(touches, IsEnded) ? State::End : State::Adjust);
    } else {
        startDistance = distance = CurrentDistance();
        Report(distance, State::Start);
    }
}

void PinchGesture::Report(float newDistance, State state) {
    const float delta = newDistance - std::exchange(distance, newDistance);
    isDown = state != State::End;
    Pinch({distance, delta, distance - startDistance, state});
}

} // namespace Com::Brenmoor::Talvane
