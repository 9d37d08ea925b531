#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Ray.h"

#include <string_view>
#include <vector>

namespace Com::Brenmoor {

/// What a camera draws over.
enum class ClearMode {
    /// Stars and a nebula, tinted by the "_Color" of the sky's material.
    Sky,
    /// The background colour.
    Color,
    /// The picture of the cameras before it, all of which counts as behind.
    Depth,
    /// The picture of the cameras before it, whose models can still hide things.
    Nothing,
};

/// Draws the renderers on its layers over the whole screen, looking along its object's z axis. Cameras draw in the
/// order of their depth. A perspective camera draws solid models first and the rest from far to near. An orthographic
/// one draws everything from far to near, so that a model can stand between the sprites of a window.
///
/// Viewport points run from (0, 0) at the bottom left to (1, 1), and screen points likewise in pixels. The z of both
/// is the distance in front of the camera.
class Camera : public Component {
public:
    static constexpr std::string_view MainTag = "MainCamera";

    /// The first enabled camera whose object has `MainTag`.
    static Ref<Camera> Main();
    /// The enabled cameras, in drawing order.
    static std::vector<Camera*> All();

    int Depth() const { return depth; }
    void SetDepth(int value) { depth = value; }

    LayerMask Layers() const { return layers; }
    void SetLayers(LayerMask value) { layers = value; }

    ClearMode Clearing() const { return clearing; }
    void SetClearing(ClearMode value) { clearing = value; }

    const Color& Background() const { return background; }
    void SetBackground(const Color& value) { background = value; }

    bool IsOrthographic() const { return orthographic; }
    void SetOrthographic(bool value) { orthographic = value; }

    /// Half the height of an orthographic view, in world units.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float value);

    /// The vertical angle of a perspective view, in degrees.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees);

    float NearPlane() const { return nearPlane; }
    float FarPlane() const { return farPlane; }
    /// The distances between which things are drawn. Below a field of view of 60 degrees the near plane recedes with
    /// the magnification, which keeps depth precise for models that are then thousands of units away.
    void SetPlanes(float nearDistance, float farDistance);

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    Vector3 WorldToViewport(const Vector3& point) const;
    Vector3 WorldToScreen(const Vector3& point) const;
    Vector3 ViewportToWorld(const Vector3& point) const;
    Vector3 ScreenToWorld(const Vector3& point) const;
    Vector2 ScreenToViewport(Vector2 point) const;
    Vector2 ViewportToScreen(Vector2 point) const;

    /// The ray through a point of the picture, from the camera's own position or plane.
    Ray ViewportRay(Vector2 point) const;
    Ray ScreenRay(Vector2 point) const;

    CameraView View() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the width and height of what is seen at a distance.
    Vector2 HalfSizeAt(float distance) const;
    Matrix4 Projection() const;

    int depth = 0;
    LayerMask layers = LayerMask::All();
    ClearMode clearing = ClearMode::Depth;
    Color background{0, 0, 0, 1};
    bool orthographic = true;
    float orthographicSize = 5;
    float fieldOfView = 60;
    float nearPlane = 0.5F;
    float farPlane = 10000;
};

} // namespace Com::Brenmoor
