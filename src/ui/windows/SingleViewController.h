#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

/// Keeps one of a set of views visible, as a window does with its tab pages.
class SingleViewController {
public:
    SingleViewController() = default;

    /// Each view is a Ref to an object or to a component.
    template <class... Views>
    explicit SingleViewController(const Ref<Views>&... views) : views{ObjectOf(*views)...} {}

    /// The others are hidden first. A view that is not in the set leaves all of them hidden.
    void Show(const SceneObject& view) const;

    template <class View>
    void Show(const Ref<View>& view) const {
        Show(ObjectOf(*view));
    }

private:
    static SceneObject& ObjectOf(SceneObject& object) { return object; }
    static SceneObject& ObjectOf(const Component& component) { return component.Object(); }

    std::vector<Ref<SceneObject>> views;
};

} // namespace Com::Brenmoor::Talvane
