#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "support/engine/EngineTest.h"

namespace Com::Brenmoor {

/// Matches a pixel whose red, green and blue are each within 3 of those in a number such as 0xFF8000.
testing::Matcher<Color32> IsColor(std::uint32_t rgb);
void PrintTo(const Color32& color, std::ostream* stream);

/// A black screen of 200 by 100 pixels under an orthographic camera, on which a world unit is ten pixels and the origin
/// is the middle.
class DrawingTest : public EngineTest {
protected:
    DrawingTest();

    /// A sprite of one colour, added to a new object.
    SpriteRenderer& AddBlock(Vector3 position, Vector2 size, std::uint32_t rgb, SceneObject* parent = nullptr);
    /// Draws the scene and gives the pixel that shows a world point.
    Color32 PixelAt(Vector3 point) const;

    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    SpritePtr white = Sprite::Create(Texture::Create(Bitmap(4, 4, {255, 255, 255})));
};

} // namespace Com::Brenmoor
