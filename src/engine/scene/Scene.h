#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Com::Brenmoor {

/// The one scene: it owns the root objects, calls the per-frame hooks and carries out destruction.
class Scene {
public:
    static const std::vector<std::unique_ptr<SceneObject>>& Roots() { return MutableRoots(); }

    /// The first active object with that tag.
    static Ref<SceneObject> FindWithTag(std::string_view tag);

    /// Every T on an active object. This walks the whole scene.
    template <class T>
    static std::vector<Ref<T>> FindAll() {
        std::vector<Ref<T>> found;
        for (const auto& root : Roots()) {
            if (root->IsActiveInHierarchy()) {
                const auto below = root->GetAllInChildren<T>();
                found.insert(found.end(), below.begin(), below.end());
            }
        }
        return found;
    }

    /// The first half of a frame: start hooks, updates, routines, late updates.
    static void Update();
    /// The render hooks, which run after layout and just before drawing.
    static void PrepareToDraw();
    /// The end-of-frame hooks and routines, then destruction.
    static void EndFrame();
    /// Destroys everything now, with the usual hooks, the newest root first. Never call it from a hook.
    static void Clear();

private:
    friend class Component;
    friend class SceneObject;

    static std::vector<std::unique_ptr<SceneObject>>& MutableRoots();
    static void Schedule(Component& component);
    static void Unschedule(const Component& component);
    static void Doom(Component& component);
    static void Doom(SceneObject& object);
    static void DoomAt(SceneObject& object, double gameTime);

    static void RunStarts();
    static void Run(Component::FrameHook hook, void (Component::*method)());
    static void DestroyDoomed();
    static void DropIdleComponents();
};

} // namespace Com::Brenmoor
