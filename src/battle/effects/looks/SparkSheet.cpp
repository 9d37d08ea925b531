/*
 * Paints the spark shapes from formulas into one 512 by 512 texture and tells where each shape
 * lies in it. PaintSheet asks Brightness about every pixel of a shape's cell and stores the answer
 * as alpha over white. Material wraps the sheet in an additive material on its first call and
 * returns that same one afterwards. The order of SparkShape numbers the cells, and PaintSheet and
 * CellOf must place a number alike.
 */
#include "battle/effects/looks/SparkSheet.h"

#include "engine/render/Noise.h"

namespace Com::Brenmoor::Talvane::Battles {

namespace {

constexpr int CellSide = 128;
// Four columns make 16 cells, of which the twelve shapes fill the first three rows.
constexpr int Columns = 4;
/// More than full brightness, so that the heart of a spark burns out as it would on film.
constexpr float Exposure = 1.35F;
constexpr int SheetSide = CellSide * Columns;

/// 1 inside a shape and 0 outside, from the distance beyond its edge.
float Inside(float beyond) {
    // The edge itself gives 0.5. The ramp is 0.06 wide, about four pixels of a cell, which smooths
    // the outline.
    return InverseLerp(0.03F, -0.03F, beyond);
}

/// Bright along the edges of a honeycomb.
float Honeycomb(Vector2 at) {
    static constexpr Vector2 Period{1, std::numbers::sqrt3_v<float>};
    const auto toEdge = [](Vector2 point) {
        const Vector2 local = glm::abs(point - glm::round(point / Period) * Period);
        return 0.5F - std::max(local.x, glm::dot(local, Period / 2.0F));
    };
    // The centres of the hexagons form two rectangular grids, half a period apart. `toEdge` is 0.5
    // at a centre, 0 on an edge and negative beyond it, so the larger value belongs to the hexagon
    // that holds the point.
    return Bell(std::max(toEdge(at), toEdge(at + Period / 2.0F)), 0.11F);
}

float Bubble(Vector2 at) {
    const float radius = glm::length(at);
    const float cells = (0.3F + 0.7F * Honeycomb(at * 3.6F)) * (0.12F + std::pow(radius, 4.0F));
    return 0.8F * Bell(radius - 0.88F, 0.04F) + cells * Inside(radius - 0.88F);
}

/// `at` runs from (-1, -1) to (1, 1).
float Brightness(SparkShape shape, Vector2 at) {
    const float radius = glm::length(at);
    const float angle = std::atan2(at.y, at.x);
    const Vector2 away = glm::abs(at);
    const float falloff = Clamp01(1 - radius);
    switch (shape) {
    case SparkShape::Glow:
        return Bell(radius, 0.28F) * 0.7F + falloff * falloff * 0.6F;
    case SparkShape::Star:
        return Bell(radius, 0.2F) + falloff * (Bell(away.y, 0.05F) + Bell(away.x, 0.05F) + falloff * falloff * 0.5F);
    case SparkShape::Ring:
        return 0.4F * Bell(radius - 0.88F, 0.025F) + std::pow(radius / 0.88F, 5.0F) * Inside(radius - 0.88F) *
                                                         (0.32F + 0.6F * Noise::Fractal(at.x * 4 + 7, at.y * 4 + 7, 2));
    case SparkShape::Puff:
        return SmoothStep(0, 1, falloff * (1.15F + 1.9F * Noise::Fractal(at.x * 2.2F + 9, at.y * 2.2F + 9, 3)));
    case SparkShape::Comet:
        // The head sits at 0.7 of the half cell, which is 0.35 of the whole width; Tracer relies
        // on that number. Both branches have a width of 0.45 there (0.24 + 0.3 * 0.7), so no seam
        // shows. The lower limit of -0.4 keeps the tail at least 0.12 wide.
        return at.x > 0.7F ? Bell(at.x - 0.7F, 0.14F) * Bell(at.y, 0.45F)
                           : InverseLerp(-0.95F, 0.6F, at.x) * Bell(at.y, 0.24F + 0.3F * std::max(at.x, -0.4F));
    case SparkShape::Shard:
        return Inside(std::max({at.y - 0.45F + 0.5F * at.x, -at.y - 0.35F + 0.3F * at.x, -at.x - 0.6F + 0.4F * at.y}));
    case SparkShape::Plus:
        // The smaller coordinate limits the thickness of the arms and the larger one their length.
        return Inside(std::max(std::min(away.x, away.y) - 0.18F, std::max(away.x, away.y) - 0.6F)) + falloff * 0.4F;
    case SparkShape::Ripple:
        return Bubble(at) * Bell(angle, 0.85F) * 1.4F;
    case SparkShape::Bubble:
        return Bubble(at);
    case SparkShape::Dart: {
        const float body = std::min(0.3F, (0.9F - at.x) * 0.6F);
        const float fins = std::min(0.85F, (-0.2F - at.x) * 1.8F);
        return Inside(std::max(away.y - std::max(body, fins), -0.8F - at.x)) * (at.y > 0 ? 1 : 0.7F);
    }
    case SparkShape::Crackle: {
        const float fork = std::sin(angle * 2.5F + 4.5F * Noise::Fractal(at.x * 3 + 5, at.y * 3 + 5, 2));
        // Bolts run where the sine crosses zero. It changes sign where the angle jumps from pi to
        // -pi, but Bell is even, so the join stays hidden.
        return Bell(fork * radius, 0.09F) * std::sqrt(falloff) * 1.3F;
    }
    case SparkShape::Mine:
        return Inside(radius - 0.5F - 0.38F * std::pow(Clamp01(std::cos(angle * 6)), 4.0F)) * Lerp(0, 1, radius * 2);
    }
    return 0;
}

Bitmap PaintSheet() {
    Bitmap sheet(SheetSide, SheetSide, {255, 255, 255, 0});
    // Mine has to remain the last shape, or those after it are left unpainted.
    for (int cell = 0; cell <= static_cast<int>(SparkShape::Mine); ++cell) {
        for (int y = 0; y < CellSide; ++y) {
            for (int x = 0; x < CellSide; ++x) {
                const Vector2 at = (Vector2(x, y) + 0.5F) * (2.0F / CellSide) - 1.0F;
                // Fades the outer 7% of a cell to nothing, so that filtering and the smaller mip
                // levels don't bring in a neighbour.
                const float margin = InverseLerp(1, 0.93F, std::max(std::abs(at.x), std::abs(at.y)));
                const float alpha = Brightness(static_cast<SparkShape>(cell), at) * margin;
                // Rows are filled from the last one backwards to match CellOf: Shard, number 5,
                // starts at column 128 and row 383, and its corner there is (0.25, 0.25).
                sheet.At(cell % Columns * CellSide + x, SheetSide - 1 - (cell / Columns * CellSide + y)) =
                    Color32::From({1, 1, 1, alpha});
            }
        }
    }
    return sheet;
}

} // namespace

const MaterialPtr& SparkSheet::Material() {
    static const MaterialPtr material = [] {
        MaterialPtr sheet =
            Brenmoor::Material::Additive(Texture::Create(SheetSide, SheetSide, PaintSheet, {.mipLevels = 4}));
        sheet->SetColor("_Color", Color::White().Scaled(Exposure));
        return sheet;
    }();
    return material;
}

Rect SparkSheet::CellOf(SparkShape shape) {
    const int cell = static_cast<int>(shape);
    // The division of `cell` must stay in integers to give the row. Dart, number 9, lands in
    // column 1 and row 2, so its corner is (0.25, 0.5).
    return Rect::FromCorner(Vector2(cell % Columns, cell / Columns) / float{Columns}, Vector2(1.0F / Columns));
}

} // namespace Com::Brenmoor::Talvane::Battles
