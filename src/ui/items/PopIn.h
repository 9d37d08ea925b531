#pragma once

#include "engine/scene/SceneObject.h"
#include "ui/render/DGenericTween.h"

namespace Com::Brenmoor::Talvane {

/// The tiles of a reward appear this far apart.
inline constexpr float SecondsBetweenPops = 0.2F;

/// Shows an object and, after the delay, lets it spring up from nothing. Its depth is left alone, since that orders
/// its parts. The spring overshoots its size for a moment; an object whose drawn size places others (a row in a
/// scrolling list) grows with an easing that stays within it.
inline void PopIn(SceneObject& object, float delay = 0,
                  DGenericTween::Easing easing = DGenericTween::Easing::EASEOUTBACK) {
    constexpr float Seconds = 0.5F;
    DGenericTween::DestroyAll(object);
    object.SetActive(true);
    const auto scale = [&object](float size) { object.SetLocalScale({size, size, 1}); };
    DGenericTween::Create(object, scale, Seconds, easing).time = -delay;
}

/// Where the middle of a tile lies in a row that is centred on 0.
inline float PlaceInCentredRow(std::size_t index, std::size_t count, float pitch) {
    return pitch * (static_cast<float>(index) - static_cast<float>(count - 1) / 2);
}

} // namespace Com::Brenmoor::Talvane
