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

/// A radial gradient around `centre` that reaches `reach` from there, for the discs that name it.
std::string Gradient(int id, Vector2 centre, float reach, std::string_view stops) {
    return Format(R"(<radialGradient id="g{0}" gradientUnits="userSpaceOnUse" cx="{1:F1}" cy="{2:F1}" r="{3:F1}">)"
                  R"({4}</radialGradient>)",
                  id, centre.x, centre.y, reach, stops);
}

/// A glow of one colour that thins out as the square of the distance left to its rim, so that it meets what lies
/// around it without a visible edge: a straight fade ends in a crease that the eye reads as a seam.
std::string Glow(int id, Vector2 centre, float radius, const char* colour) {
    constexpr int Steps = 8;
    std::string stops;
    for (int step = 0; step <= Steps; ++step) {
        const float offset = static_cast<float>(step) / Steps;
        stops += Format(R"(<stop offset="{0:F3}" stop-color="{1}" stop-opacity="{2:F3}"/>)", offset, colour,
                        (1 - offset) * (1 - offset));
    }
    return Gradient(id, centre, radius, stops) + Disc(centre.x, centre.y, radius, Format("url(#g{0})", id));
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
        svg += Glow(++gradient, cloud, size.x * share, palette.nebula);
    }
    for (int count = 0; count < StarCount; ++count) {
        const Vector2 star = anywhere();
        const float brightness = random.Value();
        svg += Disc(star.x, star.y, 0.5F + brightness * brightness, "#E4F0FA", 0.3F + 0.6F * brightness);
    }
    const Vector2 planet = Vector2{random.Range(0.65F, 0.85F), random.Range(0.55F, 0.85F)} * size;
    const float radius = size.y * random.Range(0.3F, 0.45F);
    svg += Glow(++gradient, planet, radius * 1.25F, palette.planet);
    // Lit from the upper left, the far side fading into space.
    svg += Gradient(++gradient, planet - radius * 0.55F, radius * 1.45F,
                    Format(R"(<stop offset="0" stop-color="{0}"/><stop offset="1" stop-color="{1}"/>)", palette.planet,
                           Space)) +
           Disc(planet.x, planet.y, radius, Format("url(#g{0})", gradient));
    return svg + "</svg>";
}

} // namespace

WebResponse PaintPicture(std::string_view name, int width, int height) {
    return PaintPicture(name, width, height, name);
}

WebResponse PaintPicture(std::string_view name, int width, int height, std::string_view subject) {
    const std::string svg = DrawSpace(Random(std::hash<std::string_view>{}(subject)), Vector2(width, height));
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
