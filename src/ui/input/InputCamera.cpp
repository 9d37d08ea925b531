/*
 * Polls the mouse or the first touch once per frame and delivers it as one shared press to the
 * elements under each camera. The primary camera's OnUpdate drives this: ProcessTouches advances
 * the press, ProcessCast lets the enabled cameras cast it in depth order, and ClearInputs drops it
 * after its last state has gone out. Because the cameras share the press data, an element that
 * consumes it under one camera also blocks the click under the later ones. The wheel takes a
 * separate path with a temporary item.
 */
#include "ui/input/InputCamera.h"

#include "engine/canvas/CanvasPointer.h"
#include "engine/input/InputState.h"
#include "engine/physics/Collisions.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {

namespace {

using State = InputItem::State;

// Kept sorted by OnEnable; the front one is the primary camera.
std::vector<Ref<InputCamera>> inputCameras;
/// Empty between presses.
std::shared_ptr<InputItem::InputData> currentPress;
/// A handler may make another camera the primary one, which must not poll the same frame again.
std::int64_t lastPolledFrame = -1;

struct Hit {
    Ref<InputElement> element;
    float distance;
};

void AddHit(std::vector<Hit>& hits, const Component& collider, const Vector3& point, float distance) {
    // A collider without an element beside it is skipped, so it does not shield what lies behind.
    Ref<InputElement> element = collider.Get<InputElement>();
    if (element && CanvasPointer::Reaches(collider.Object(), point)) {
        hits.push_back({std::move(element), distance});
    }
}

} // namespace

InputCamera::InputCamera(LayerMask layerMasks, Mode mode) : layerMasks(layerMasks), mode(mode) {
    // The camera stands at distance 0 in its own hits, so consuming would take the clicks from the
    // elements behind it.
    ConsumeInput = false;
}

const std::vector<Ref<InputCamera>>& InputCamera::All() {
    return inputCameras;
}

Camera& InputCamera::Parent() const {
    return *Get<Camera>();
}

bool InputCamera::IsPrimaryCamera() const {
    return !inputCameras.empty() && inputCameras.front() == this;
}

void InputCamera::OnEnable() {
    const auto depth = [](const Ref<InputCamera>& camera) { return camera->Parent().Depth(); };
    // A camera goes after those of equal depth: with 10 and 5 present, a 7 lands between them and
    // another 5 at the end.
    inputCameras.insert(std::ranges::upper_bound(inputCameras, depth(this), std::greater(), depth), this);
}

void InputCamera::OnDisable() {
    std::erase(inputCameras, this);
    input.reset();
    if (inputCameras.empty()) {
        currentPress.reset();
        lastPolledFrame = -1;
    }
}

void InputCamera::OnUpdate() {
    if (IsPrimaryCamera() && std::exchange(lastPolledFrame, Time::FrameCount()) != Time::FrameCount()) {
        ProcessTouches();
    }
}

void InputCamera::ProcessTouches() {
    const auto& touches = InputState::Touches();
    const bool isMultiTouch = touches.size() > 1;
    // A press that goes down and up within one frame may no longer be held, but WentDown still
    // starts it, and its Up follows in the next frame. A second finger ends the press as a Cancel,
    // which is no click.
    const bool pressed =
        (InputState::IsHeld(MouseButton::Left) || InputState::WentDown(MouseButton::Left)) && !isMultiTouch;
    const Vector2 position = touches.empty() ? InputState::MousePosition() : touches.front().position;

    if (currentPress) {
        const State ending = isMultiTouch ? State::Cancel : State::Up;
        currentPress->state = pressed ? State::Drag : ending;
        currentPress->pixelLastPosition = std::exchange(currentPress->pixelCurrentPosition, position);
        // Consumption holds for one frame, so an element that consumed the Down does not hide the
        // later Up from others.
        currentPress->isConsumed = false;
        currentPress->isOverConsumer = false;
    } else if (pressed) {
        currentPress = std::make_shared<InputItem::InputData>(position);
    }
    if (currentPress) {
        ProcessCast();
    }
    // Comes after the cast, so that the elements still hear the Up or Cancel.
    if (!pressed) {
        ClearInputs();
    }

    if (const Vector2 delta = InputState::WheelDelta(); delta != Vector2(0)) {
        for (const Ref<InputCamera>& camera : std::vector(inputCameras)) {
            if (camera->ProcessMouseWheel(position, delta)) {
                break;
            }
        }
    }
}

void InputCamera::ProcessCast() {
    // Copies, because a handler may switch cameras on and off.
    const auto press = currentPress;
    for (const Ref<InputCamera>& camera : std::vector(inputCameras)) {
        if (camera->IsActiveAndEnabled()) {
            camera->Cast(press);
        }
    }
}

void InputCamera::ClearInputs() {
    currentPress.reset();
    for (const Ref<InputCamera>& camera : inputCameras) {
        camera->input.reset();
    }
}

void InputCamera::Cast(const std::shared_ptr<InputItem::InputData>& press) {
    if (!input) {
        input = std::make_shared<InputItem>(*this, press);
    }
    // Held here because a handler may disable this camera, which resets the member.
    const std::shared_ptr<InputItem> item = input;
    const Elements hits = CastInputs(*item);

    // Elements that the pointer has left hear Out before the rest hear the real state. If A and B
    // were tracked and only B is hit now, A gets Out and B gets Drag. The state is shared, so it
    // must be restored before the hits and the next camera use it.
    const State state = std::exchange(press->state, State::Out);
    for (const Ref<InputElement>& element : std::exchange(item->tracked, hits)) {
        if (element && std::ranges::count(hits, element) == 0) {
            element->Accept(*item);
        }
    }
    press->state = state;

    for (const Ref<InputElement>& element : hits) {
        element->Accept(*item);
    }
}

bool InputCamera::ProcessMouseWheel(Vector2 position, Vector2 delta) {
    const InputItem item(*this, std::make_shared<InputItem::InputData>(position));
    for (const Ref<InputElement>& element : CastInputs(item)) {
        element->OnMouseWheel(*element, delta);
        if (element->ConsumeInput) {
            return true;
        }
    }
    return false;
}

InputCamera::Elements InputCamera::CastInputs(const InputItem& item) {
    Elements hits = GetAll(Parent().ViewportRay(Vector2(item.CurrentPosition())));
    // CanHit may cast again through DoesHit, which uses the unfiltered GetAll and so does not come
    // back here.
    std::erase_if(hits, [&](const Ref<InputElement>& element) { return !element->CanHit(item); });
    return hits;
}

InputCamera::Elements InputCamera::GetAll(const Ray& ray) {
    std::vector<Hit> hits = {{this, 0}};
    if (mode != Mode::ThreeD) {
        for (const Ref<Collider2D>& collider : Collisions::OverPoint(Vector2(ray.origin), layerMasks)) {
            // A 2D hit has no ray distance, so its depth from the camera stands in: with the
            // camera at z -10, a collider at -2 gets 8 and sorts before one at 0, which gets 10.
            const float z = collider->Object().Position().z;
            AddHit(hits, *collider, {ray.origin.x, ray.origin.y, z}, z - Object().Position().z);
        }
    }
    if (mode != Mode::TwoD) {
        for (const RayHit& hit : Collisions::AlongRay(ray, layerMasks)) {
            AddHit(hits, *hit.collider, hit.point, hit.distance);
        }
    }
    // Stable, so the camera, added first, stays ahead of other hits at distance 0.
    std::ranges::stable_sort(hits, {}, &Hit::distance);

    Elements elements;
    std::ranges::transform(hits, std::back_inserter(elements), &Hit::element);
    return elements;
}

bool InputCamera::DoesHit(Vector2 viewportPosition, const InputElement& element) {
    for (const Ref<InputElement>& hit : GetAll(Parent().ViewportRay(viewportPosition))) {
        // Tested before consumption, so a window that consumes input still counts as hit itself.
        if (hit == &element) {
            return true;
        }
        if (hit->ConsumeInput) {
            return false;
        }
    }
    return false;
}

} // namespace Com::Brenmoor::Talvane
