#pragma once

#include "engine/scene/Component.h"

#include <span>
#include <vector>

/// Lays objects out one after another by the size of what they show.
namespace Com::Brenmoor::Talvane::AlignmentTools {

/// Downward, rightward, upward.
enum class Layout { Vertical, Horizonal, VerticalInverted };

/// Lengths are in the units of the items' parent.
struct AlignmentSettings {
    Layout layout = Layout::Vertical;
    float horizonalSpacing = 0;
    float verticalSpacing = 0;
    /// The step of every item; with 0 or less each is measured.
    float width = 0;
    float height = 0;
};

/// Puts the first at its parent's origin. Returns where a further item would go.
Vector2 Align(std::span<SceneObject* const> targets, const AlignmentSettings& settings);

/// Rows go downward, each centred on its own.
void AlignAsGridCentered(std::span<SceneObject* const> targets, int columns, float spacing);

/// The objects of those components that still exist.
template <class T>
std::vector<SceneObject*> ObjectsOf(const std::vector<Ref<T>>& components) {
    std::vector<SceneObject*> objects;
    for (const Ref<T>& component : components) {
        if (component) {
            objects.push_back(&component->Object());
        }
    }
    return objects;
}

} // namespace Com::Brenmoor::Talvane::AlignmentTools
