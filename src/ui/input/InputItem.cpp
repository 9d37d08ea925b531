/*
 * Describes one press as a single camera sees it: the pixel positions are shared between cameras,
 * and each item converts them through its own. From these it derives the movement and decides
 * whether a release is a click.
 */
#include "ui/input/InputItem.h"

#include "base/Format.h"
#include "engine/render/Camera.h"
#include "ui/input/InputCamera.h"

namespace Com::Brenmoor::Talvane {

// All three positions start equal, so a new press has no movement in its first frame.
InputItem::InputData::InputData(Vector2 pixelPosition)
    : pixelCurrentPosition(pixelPosition),
      pixelDownPosition(pixelPosition),
      pixelLastPosition(pixelPosition),
      downAt(DateTime::UtcNow()) {}

InputItem::InputItem(InputCamera& camera, std::shared_ptr<InputData> data)
    : inputCamera(camera), inputData(std::move(data)) {}

Vector3 InputItem::GetWorldMovement() const {
    // Both points are converted with the camera as it stands now, so the camera's own motion since
    // the last frame does not count as movement of the pointer.
    return ToWorld(inputData->pixelCurrentPosition) - ToWorld(inputData->pixelLastPosition);
}

Vector3 InputItem::GetWorldAbsoluteMovement() const {
    return ToWorld(inputData->pixelCurrentPosition) - ToWorld(inputData->pixelDownPosition);
}

bool InputItem::HasInputMoved() const {
    // A press that has scrolled counts as moved even when it ends where it began.
    return inputData->hasScrolled || glm::length(GetAbsoluteMovement()) >= MinMovementDistance;
}

bool InputItem::IsConsideredClick() const {
    // A long hold is no click, even if the pointer stayed still.
    return IsUpAndNotConsumed() && !HasInputMoved() &&
           (DateTime::UtcNow() - DownAt()).TotalMilliseconds() < ClickDurationMilliseconds;
}

std::string InputItem::ToString() const {
    const Vector3 position = CurrentPosition();
    return Format("[InputItem state:{0} isConsumed:{1} currentPosition:({2:F2}, {3:F2})]", EnumName(CurrentState()),
                  IsConsumed(), position.x, position.y);
}

Vector3 InputItem::ToViewport(Vector2 pixels) const {
    return {inputCamera->Parent().ScreenToViewport(pixels), 0};
}

Vector3 InputItem::ToWorld(Vector2 pixels) const {
    return inputCamera->Parent().ScreenToWorld(Vector3(pixels, 0));
}

} // namespace Com::Brenmoor::Talvane
