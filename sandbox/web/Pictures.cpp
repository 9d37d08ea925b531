#include "sandbox/web/Pictures.h"

#include "base/Format.h"
#include "base/Random.h"

#include <SDL_image.h>

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

constexpr int StarCount = 140;
constexpr int JpegQuality = 88;

struct Palette {
    const char* nebula;
    const char* planet;
};

constexpr std::array<Palette, 5> Palettes{{
    {"#1E6FA8", "#7FD6F2"},
    {"#6A3AA8", "#E2A6F0"},
    {"#A8502A", "#FFC27A"},
    {"#1C8A74", "#9BEBC4"},
    {"#A02C52", "#FF9C8C"},
}};

std::string Disc(float x, float y, float radius, std::string_view fill, float opacity = 1) {
    return Format(R"(<circle cx="{0:F1}" cy="{1:F1}" r="{2:F1}" fill="{3}" opacity="{4:F2}"/>)", x, y, radius, fill,
                  opacity);
}

/// A disc that fades from the colour at `centre` to another at `reach` from there.
std::string ShadedDisc(int id, Vector2 position, float radius, Vector2 centre, float reach, const char* inner,
                       const char* outer, float outerOpacity) {
    return Format(R"(<radialGradient id="g{0}" gradientUnits="userSpaceOnUse" cx="{1:F1}" cy="{2:F1}" r="{3:F1}">)"
                  R"(<stop offset="0" stop-color="{4}"/><stop offset="1" stop-color="{5}" stop-opacity="{6:F2}"/>)"
                  R"(</radialGradient>)",
                  id, centre.x, centre.y, reach, inner, outer, outerOpacity) +
           Disc(position.x, position.y, radius, Format("url(#g{0})", id));
}

std::string DrawSpace(Random random, Vector2 size) {
    constexpr const char* Space = "#060A14";
    const Palette& palette = random.Pick(Palettes);
    const auto anywhere = [&] { return Vector2{random.Value(), random.Value()} * size; };

    std::string svg =
        Format(R"(<svg width="{0}" height="{1}"><rect width="{0}" height="{1}" fill="{2}"/>)", size.x, size.y, Space);
    int gradient = 0;
    for (const float share : {0.55F, 0.35F}) {
        const Vector2 cloud = anywhere();
        svg += ShadedDisc(++gradient, cloud, size.x * share, cloud, size.x * share, palette.nebula, palette.nebula, 0);
    }
    for (int count = 0; count < StarCount; ++count) {
        const Vector2 star = anywhere();
        const float brightness = random.Value();
        svg += Disc(star.x, star.y, 0.5F + brightness * brightness, "#E4F0FA", 0.3F + 0.6F * brightness);
    }
    const Vector2 planet = Vector2{random.Range(0.65F, 0.85F), random.Range(0.55F, 0.85F)} * size;
    const float radius = size.y * random.Range(0.3F, 0.45F);
    svg += ShadedDisc(++gradient, planet, radius * 1.25F, planet, radius * 1.25F, palette.planet, palette.planet, 0);
    svg += ShadedDisc(++gradient, planet, radius, planet - radius * 0.55F, radius * 1.45F, palette.planet, Space, 1);
    return svg + "</svg>";
}

} // namespace

WebResponse PaintPicture(std::string_view name, int width, int height) {
    const std::string svg = DrawSpace(Random(std::hash<std::string_view>{}(name)), Vector2(width, height));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
        IMG_LoadTyped_RW(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), 1, "SVG"), SDL_FreeSurface);
    if (!picture) {
        throw std::runtime_error(IMG_GetError());
    }

    // Either format takes far less room than the pixels themselves.
    std::string file(static_cast<std::size_t>(picture->pitch * picture->h), '\0');
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> output(
        SDL_RWFromMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
    const bool isJpeg = name.ends_with(".jpg");
    if ((isJpeg ? IMG_SaveJPG_RW(picture.get(), output.get(), 0, JpegQuality)
                : IMG_SavePNG_RW(picture.get(), output.get(), 0)) != 0) {
        throw std::runtime_error(IMG_GetError());
    }
    file.resize(static_cast<std::size_t>(SDL_RWtell(output.get())));
    return {.contentType = isJpeg ? "image/jpeg" : "image/png", .body = std::move(file)};
}

} // namespace Com::Brenmoor::Talvane::Sandbox
