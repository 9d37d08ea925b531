/*
 * Checks decoding and encoding of bitmaps, then curves and noise, through plain values without a
 * scene. Bitmaps count rows from the top and textures from the bottom, so creating a texture turns
 * the picture's rows round. Decoding reports a bad file by returning no value, which the tests for
 * good files unwrap directly.
 */
#include "engine/render/Curve.h"
#include "engine/render/Noise.h"
#include "support/engine/DrawingTest.h"

namespace Com::Brenmoor {

namespace {

/// Two pixels, one above the other: opaque red, then half clear blue.
const std::vector<std::uint8_t> TinyPng{
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
    0x01, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x99, 0x81, 0xB6, 0x27, 0x00, 0x00, 0x00, 0x10, 0x49,
    0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0x00, 0x44, 0x0C, 0xFF, 0x1B, 0x00, 0x11, 0x79, 0x03, 0x7E,
    0xDA, 0x0F, 0x18, 0xC8, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

TEST(Bitmap, DecodesAPngWhoseTextureThenCountsRowsFromTheBottom) {
    const Bitmap bitmap = Bitmap::Decode(TinyPng).value();
    EXPECT_THAT(bitmap.Pixels(), testing::ElementsAre(Color32{255, 0, 0, 255}, Color32{0, 0, 255, 128}));

    const TexturePtr texture = Texture::Create(bitmap);
    EXPECT_EQ(texture->Pixel(0, 1), Color::FromRgb(0xFF0000));
    // Coordinates outside clamp to the nearest pixel, here the blue one at the bottom. Wrapping
    // would have given the red row, as -5 modulo 2 is 1.
    EXPECT_EQ(texture->Pixel(-5, -5).b, 1);
}

TEST(Bitmap, EncodesFilesThatDecodeAgain) {
    const Bitmap bitmap(24, 16, {200, 100, 50});
    const std::vector<std::uint8_t> jpeg = bitmap.EncodeJpeg();
    EXPECT_THAT(std::vector(jpeg.begin(), jpeg.begin() + 2), testing::ElementsAre(0xFF, 0xD8));

    for (const auto& file : {jpeg, bitmap.EncodePng()}) {
        const Bitmap decoded = Bitmap::Decode(file).value();
        EXPECT_EQ(decoded.Width(), 24);
        EXPECT_THAT(decoded.At(23, 15), IsColor(0xC86432));
    }
}

TEST(Bitmap, RefusesOversizedDamagedAndForeignFiles) {
    // One pixel over the limit. The encoders still write such a picture, so it is the decoder that
    // has to refuse it.
    const Bitmap tooWide(Bitmap::MaxSide + 1, 1);
    const std::vector<std::uint8_t> files[] = {
        {},
        {'G', 'I', 'F', '8', '9', 'a'},
        {TinyPng.begin(), TinyPng.begin() + 40},
        {0xFF, 0xD8, 0xFF, 0xE0, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0},
        tooWide.EncodePng(),
        tooWide.EncodeJpeg(),
    };
    for (const auto& file : files) {
        EXPECT_FALSE(Bitmap::Decode(file)) << "A file of " << file.size() << " bytes";
    }
}

TEST(Bitmap, FitsAnSvgIntoTheMiddle) {
    // A square drawing of 2 by 2 fits 40 by 20 at a scale of 10 and is centred over x 10 to 30.
    // The rectangle fills its upper half, rows 0 to 9, so the pixel at 12, 12 is clear, as is the
    // margin at x 8.
    const Bitmap bitmap =
        Bitmap::DecodeSvg(R"(<svg viewBox="0 0 2 2"><rect width="2" height="1" fill="#0f0"/></svg>)", 40, 20).value();
    EXPECT_EQ(bitmap.At(12, 8), (Color32{0, 255, 0}));
    EXPECT_EQ(bitmap.At(12, 12).a, 0);
    EXPECT_EQ(bitmap.At(8, 8).a, 0);
    EXPECT_FALSE(Bitmap::DecodeSvg("not a drawing", 20, 20));
}

TEST(Curve, PassesThroughItsKeysAndIsLevelBeyondThem) {
    // The keys are given out of order, so the curve has to sort them by time.
    const Curve straight{{2, 0}, {0, 0}, {1, 4}};
    const Curve smooth = Curve::Smooth({{0, 0}, {1, 4}, {2, 0}});
    // At 0.25 the smooth curve eases in: 3 × 0.0625 - 2 × 0.015625 = 0.15625 of the way to 4,
    // which is 0.625. The straight one has already reached 1.
    const struct {
        float time, straight, smooth;
    } cases[] = {{-1, 0, 0}, {0.25F, 1, 0.625F}, {1, 4, 4}, {1.5F, 2, 2}, {9, 0, 0}};
    for (const auto& expected : cases) {
        EXPECT_FLOAT_EQ(straight.Evaluate(expected.time), expected.straight);
        EXPECT_FLOAT_EQ(smooth.Evaluate(expected.time), expected.smooth);
    }
    // A steep rise followed by an almost level stretch tempts a smooth curve to overshoot; it must
    // stay within its keys.
    EXPECT_LE(Curve::Smooth({{0, 0}, {0.1F, 0.99F}, {1, 1}}).Evaluate(0.4F), 1);
}

TEST(Noise, IsSmoothVariedAndRepeatsWhereAsked) {
    std::vector<float> values;
    for (int step = 0; step < 2000; ++step) {
        values.push_back(Noise::Gradient(static_cast<float>(step) * 0.01F, 300));
        // The first value is compared with itself, as it has no predecessor.
        EXPECT_NEAR(values.back(), values[std::max(step - 1, 0)], 0.03F);
    }
    EXPECT_GT(std::ranges::max(values) - std::ranges::min(values), 0.4F);
    // Both coordinates are shifted by 4, one up and one down, and the noise has to repeat.
    EXPECT_NEAR(Noise::Fractal(0.3F, 1.6F, 4, 4), Noise::Fractal(4.3F, -2.4F, 4, 4), 1e-4F);
    EXPECT_TRUE(std::isfinite(Noise::Gradient(1e30F, NAN)));
}

} // namespace

} // namespace Com::Brenmoor
