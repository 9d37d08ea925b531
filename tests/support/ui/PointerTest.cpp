/*
 * Sets up a tagged UI camera and small helpers that build objects to see and to touch. Showing and
 * taking input are separate: ShowBox adds a sprite, TakeInput a collider and an InputElement, so a
 * test that needs both calls both with the same size.
 */
#include "support/ui/PointerTest.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace Com::Brenmoor::Talvane {

PointerTest::PointerTest() : uiCamera(AddCamera(Layer::UI, 10)) {
    uiCamera->Object().SetTag(std::string(Camera::MainTag));
}

Vector2 PointerTest::At(float x, float y) const {
    return Vector2(uiCamera->Parent().WorldToScreen({x, y, 0}));
}

InputCamera& PointerTest::AddCamera(Layer layer, int depth) {
    // At z = -50 the camera stands off the plane z = 0, where AddObject puts objects by default.
    SceneObject& object = AddObject({0, 0, -50});
    auto& camera = object.Add<Camera>();
    camera.SetDepth(depth);
    camera.SetLayers(layer);
    return object.Add<InputCamera>(layer, InputCamera::Mode::TwoD);
}

SceneObject& PointerTest::AddObject(const Vector3& position, SceneObject* parent) {
    SceneObject& object = SceneObject::Create("object", parent);
    object.SetLayer(Layer::UI);
    object.SetLocalPosition(position);
    return object;
}

SceneObject& PointerTest::ShowBox(SceneObject& object, Vector2 size) {
    // One white pixel is enough, as the size set below decides how large it shows.
    auto& sprite = object.Add<SpriteRenderer>(Sprite::Create(Texture::Create(Bitmap(1, 1, Color32{255, 255, 255}))));
    sprite.SetSize(size);
    return object;
}

InputElement& PointerTest::TakeInput(SceneObject& object, Vector2 size) {
    object.Add<BoxCollider2D>(size);
    // An InputElement already on the object is reused rather than doubled.
    return object.GetOrAdd<InputElement>();
}

} // namespace Com::Brenmoor::Talvane
