/*
 * Draws plain blocks of colour and reads single pixels back, with a matcher that forgives small
 * differences in each channel.
 */
#include "support/engine/DrawingTest.h"

namespace Com::Brenmoor {

testing::Matcher<Color32> IsColor(std::uint32_t rgb) {
    const auto channel = [rgb](const char* name, std::uint8_t Color32::*field, int shift) {
        // Kept as int so that the bounds cannot wrap: for 0xFF8000 red may be 252 to 258, green
        // 125 to 131 and blue -3 to 3. Alpha is not compared.
        const int wanted = static_cast<int>(rgb >> shift & 0xFF);
        return testing::ResultOf(
            name, [field](Color32 color) -> int { return color.*field; },
            testing::AllOf(testing::Ge(wanted - 3), testing::Le(wanted + 3)));
    };
    return testing::AllOf(channel("red", &Color32::r, 16), channel("green", &Color32::g, 8),
                          channel("blue", &Color32::b, 0));
}

void PrintTo(const Color32& color, std::ostream* stream) {
    *stream << color.ToColor().ToHex() << " with alpha " << int{color.a};
}

DrawingTest::DrawingTest() {
    Display::SetSize(200, 100);
    camera.Object().SetPosition({0, 0, -50});
    camera.SetClearing(ClearMode::Color);
}

SpriteRenderer& DrawingTest::AddBlock(Vector3 position, Vector2 size, std::uint32_t rgb, SceneObject* parent) {
    auto& block = SceneObject::Create("Block", parent).Add<SpriteRenderer>(white);
    block.Object().SetLocalPosition(position);
    block.SetSize(size);
    block.SetTint(Color::FromRgb(rgb));
    return block;
}

Color32 DrawingTest::PixelAt(Vector3 point) const {
    // The conversion cuts off fractions. The origin falls on pixel (100, 50), and the world point
    // (1, 0) on (110, 50).
    const glm::ivec2 pixel(camera.WorldToScreen(point));
    return Graphics::Capture(pixel.x, pixel.y, 1, 1).At(0, 0);
}

} // namespace Com::Brenmoor
