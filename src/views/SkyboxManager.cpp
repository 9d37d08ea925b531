/*
 * Keeps a single fade for the whole sky in static members: a switch sets its two ends and its
 * starting point, and each update moves it on and writes the mix to the sky's material.
 */
#include "views/SkyboxManager.h"

#include "base/Format.h"
#include "engine/render/Sky.h"
#include "engine/scene/Time.h"

#include <charconv>

namespace Com::Brenmoor::Talvane {
namespace {

std::string_view HexOf(SectorType type) {
    switch (type) {
    case SectorType::AsteroidField:
        return "B78200";
    case SectorType::DebrisField:
        return "0072FF";
    case SectorType::GasCloud:
        return "47F800";
    case SectorType::Nebula:
        return "981301";
    default:
        return "0076FF";
    }
}

} // namespace

void SkyboxManager::Set(SectorType targetType, float multi) {
    // Starting from the mix on screen lets a switch in mid-fade go on without a jump.
    previous = current;
    type = targetType;
    lerp = multi;
    target = HexToColor(HexOf(targetType));
}

Color SkyboxManager::HexToColor(std::string_view hex) {
    std::uint32_t rgb = 0;
    const char* const end = hex.data() + hex.size();
    // The parse stops at the first character that is no hex digit, so "12G456" ends short of the
    // end and is refused.
    if (hex.size() != 6 || std::from_chars(hex.data(), end, rgb, 16).ptr != end) {
        throw std::invalid_argument(Format("Not a colour: {0}", hex));
    }
    return Color::FromRgb(rgb);
}

void SkyboxManager::OnUpdate() {
    // Unscaled time keeps the pace at any game speed. A fade started at 0.25 takes three quarters
    // of a second, and past 1 the clamp holds the target.
    lerp += Time::UnscaledDelta();
    current = Lerp(previous, target, std::clamp(lerp, 0.0F, 1.0F));
    Sky::Material()->SetColor("_Color", current);
}

} // namespace Com::Brenmoor::Talvane
