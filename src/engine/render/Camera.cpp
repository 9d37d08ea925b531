/*
 * Converts points and rays between world, viewport and screen, and packs a camera's state into the
 * view that drawing uses. Enabling and disabling maintain a file-wide list of cameras, which Main
 * searches and All copies and sorts. Screen conversions go through the viewport ones, scaled by
 * the display's size. HalfSizeAt gives the conversions and the orthographic matrix the same
 * extent, so they must change together.
 */
#include "engine/render/Camera.h"

#include "engine/render/Display.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace Com::Brenmoor {

namespace {

constexpr float SmallestExtent = 1e-4F;
constexpr float WidestFieldOfView = 179;
constexpr float UsualFieldOfView = 60;

std::vector<Camera*> enabledCameras;

float HalfTangent(float degrees) {
    return std::tan(glm::radians(degrees) / 2);
}

} // namespace

Ref<Camera> Camera::Main() {
    const auto found =
        std::ranges::find_if(enabledCameras, [](const Camera* camera) { return camera->Object().Tag() == MainTag; });
    return found != enabledCameras.end() ? Ref<Camera>(*found) : Ref<Camera>();
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras = enabledCameras;
    // Cameras of equal depth stay in the order they were enabled. Sorting a copy leaves that order
    // intact for Main.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

void Camera::SetOrthographicSize(float value) {
    orthographicSize = std::max(SmallestExtent, value);
}

void Camera::SetFieldOfView(float degrees) {
    // The upper limit stays short of 180 degrees, where the tangent of the half angle grows
    // without bound.
    fieldOfView = std::min(std::max(SmallestExtent, degrees), WidestFieldOfView);
}

void Camera::SetPlanes(float nearDistance, float farDistance) {
    nearPlane = nearDistance;
    farPlane = farDistance;
}

int Camera::PixelWidth() const {
    return Display::Width();
}

int Camera::PixelHeight() const {
    return Display::Height();
}

float Camera::Aspect() const {
    return Display::Size().x / Display::Size().y;
}

Vector3 Camera::WorldToViewport(const Vector3& point) const {
    const Vector3 seen = glm::conjugate(Object().Rotation()) * (point - Object().Position());
    // A point in the camera's own plane has no picture; it is put far off the screen instead.
    const float distance = std::abs(seen.z) < SmallestExtent ? SmallestExtent : seen.z;
    // With a half size of (10, 5), a point 5 to the right lands at 5 / 10 * 0.5 + 0.5 = 0.75. The
    // unadjusted z is returned, so a negative one still marks a point behind the camera.
    return {Vector2(seen) / HalfSizeAt(distance) * 0.5F + 0.5F, seen.z};
}

Vector3 Camera::WorldToScreen(const Vector3& point) const {
    const Vector3 viewport = WorldToViewport(point);
    return {ViewportToScreen(Vector2(viewport)), viewport.z};
}

Vector3 Camera::ViewportToWorld(const Vector3& point) const {
    const Vector3 seen((Vector2(point) * 2.0F - 1.0F) * HalfSizeAt(point.z), point.z);
    return Object().Position() + Object().Rotation() * seen;
}

Vector3 Camera::ScreenToWorld(const Vector3& point) const {
    return ViewportToWorld({ScreenToViewport(Vector2(point)), point.z});
}

Vector2 Camera::ScreenToViewport(Vector2 point) const {
    return point / Display::Size();
}

Vector2 Camera::ViewportToScreen(Vector2 point) const {
    return point * Display::Size();
}

Ray Camera::ViewportRay(Vector2 point) const {
    if (orthographic) {
        return {ViewportToWorld({point, 0}), Object().Forward()};
    }
    // In perspective the view shrinks to the camera's position at distance 0, so the direction is
    // taken from the picture at distance 1.
    const Vector3 seen((point * 2.0F - 1.0F) * HalfSizeAt(1), 1);
    return {Object().Position(), Object().Rotation() * glm::normalize(seen)};
}

Ray Camera::ScreenRay(Vector2 point) const {
    return ViewportRay(ScreenToViewport(point));
}

CameraView Camera::View() const {
    const SceneObject& eye = Object();
    // The translation applies to a point first, then the inverse rotation. The object's scale
    // plays no part.
    const Matrix4 worldToView = glm::translate(glm::mat4_cast(glm::conjugate(eye.Rotation())), -eye.Position());
    return {
        .worldToView = worldToView,
        .viewProjection = Projection() * worldToView,
        .position = eye.Position(),
        .right = eye.Right(),
        .up = eye.Up(),
        .forward = eye.Forward(),
        .pixelSize = Display::Size(),
        .orthographic = orthographic,
    };
}

void Camera::OnEnable() {
    enabledCameras.push_back(this);
}

// The list holds bare pointers, so a camera has to leave it before it is destroyed.
void Camera::OnDisable() {
    std::erase(enabledCameras, this);
}

Vector2 Camera::HalfSizeAt(float distance) const {
    return Vector2(Aspect(), 1) * (orthographic ? orthographicSize : distance * HalfTangent(fieldOfView));
}

Matrix4 Camera::Projection() const {
    if (orthographic) {
        const Vector2 half = HalfSizeAt(0);
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
    }
    // At 30 degrees this is tan 30 / tan 15, about 2.15, which moves a near plane of 0.5 to about
    // 1.08. From 60 degrees up it stays 1.
    const float magnification = std::max(HalfTangent(UsualFieldOfView) / HalfTangent(fieldOfView), 1.0F);
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearPlane * magnification, farPlane);
}

} // namespace Com::Brenmoor
