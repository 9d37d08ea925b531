#pragma once

#include "base/DateTime.h"
#include "base/EnumNames.h"
#include "base/Vectors.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

class InputCamera;
class InputElement;

/// One press as one input camera sees it. Positions are in that camera's viewport, 0 to 1 across and up.
class InputItem {
public:
    static constexpr double ClickDurationMilliseconds = 700;
    static constexpr float MinMovementDistance = 0.06f;

    /// A press is Down for a frame, Drag while it is held, then Up, or Cancel if a second finger joined it. An element
    /// that the pointer has left is told so once, with Out.
    NAMED_MEMBER_ENUM(State, int, Down = 0, Drag = 1, Up = 2, Out = 3, Cancel = 4);

    /// The press itself, which all cameras share: that is how the interface shields the world.
    struct InputData {
        explicit InputData(Vector2 pixelPosition);

        State state = State::Down;
        /// In this frame, a consuming element has taken the press going down or up.
        bool isConsumed = false;
        /// In this frame, a consuming element has had the press in any state.
        bool isOverConsumer = false;
        /// The press has scrolled a list, and so is no tap however near its start it ends.
        bool hasScrolled = false;
        Vector2 pixelCurrentPosition;
        Vector2 pixelDownPosition;
        Vector2 pixelLastPosition;
        DateTime downAt;
    };

    InputItem(InputCamera& camera, std::shared_ptr<InputData> data);

    State CurrentState() const { return inputData->state; }
    bool IsConsumed() const { return inputData->isConsumed; }
    bool IsOverConsumer() const { return inputData->isOverConsumer; }
    DateTime DownAt() const { return inputData->downAt; }

    bool IsDown() const { return CurrentState() == State::Down; }
    bool IsDrag() const { return CurrentState() == State::Drag; }
    bool IsUp() const { return CurrentState() == State::Up; }
    bool IsOut() const { return CurrentState() == State::Out; }
    bool IsCancelled() const { return CurrentState() == State::Cancel; }
    bool IsDownAndNotConsumed() const { return IsDown() && !IsConsumed(); }
    bool IsUpAndNotConsumed() const { return IsUp() && !IsConsumed(); }
    bool IsUpOrCancelled() const { return IsUp() || IsCancelled(); }

    Vector3 CurrentPosition() const { return ToViewport(inputData->pixelCurrentPosition); }
    Vector3 DownPosition() const { return ToViewport(inputData->pixelDownPosition); }
    Vector3 LastPosition() const { return ToViewport(inputData->pixelLastPosition); }

    /// Since the previous frame; the absolute forms count from where the press went down.
    Vector3 GetMovement() const { return CurrentPosition() - LastPosition(); }
    Vector3 GetAbsoluteMovement() const { return CurrentPosition() - DownPosition(); }
    /// In the camera's own plane, so only meaningful with an orthographic one.
    Vector3 GetWorldMovement() const;
    Vector3 GetWorldAbsoluteMovement() const;

    bool HasInputMoved() const;
    bool IsConsideredClick() const;

    std::string ToString() const;

    Ref<InputCamera> inputCamera;
    /// What this camera hit in its previous cast of the press.
    std::vector<Ref<InputElement>> tracked;
    std::shared_ptr<InputData> inputData;

private:
    Vector3 ToViewport(Vector2 pixels) const;
    Vector3 ToWorld(Vector2 pixels) const;
};

} // namespace Com::Brenmoor::Talvane
