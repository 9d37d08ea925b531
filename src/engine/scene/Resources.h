#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace Com::Brenmoor {

/// The templates that can be asked for by name. A name is only ever looked up in this list, so it may come from a
/// server; asking for one that is missing logs an error and gives an empty Ref.
class Resources {
public:
    /// Asks the caches of pictures, meshes and sounds to drop what nothing uses any more.
    static inline Event<> OnUnloadUnused;

    /// A name that is registered again gets the new builder.
    static void Register(std::string name, ObjectBuilder builder);

    /// A template whose root carries a T, which `build` receives: `Register<FleetWindow>("FleetWindow", Build)`.
    template <class T, class Builder>
    static void Register(std::string name, Builder build) {
        Register(std::move(name), [build](SceneObject& root) { build(root.Add<T>()); });
    }

    /// Runs `extension` on every later instance of a template, after its own builder and before any hook.
    static void Extend(std::string_view name, ObjectBuilder extension);

    static bool Contains(std::string_view name);
    static std::vector<std::string> Names();

    /// The template's one stored instance, to read and to Copy. It is never active in the scene.
    static Ref<SceneObject> Load(std::string_view name);
    template <class T>
    static Ref<T> Load(std::string_view name) {
        return ComponentOf<T>(Load(name));
    }

    /// A new instance, active unless its builder says otherwise.
    static Ref<SceneObject> Instantiate(std::string_view name, SceneObject* parent = nullptr);
    template <class T>
    static Ref<T> Instantiate(std::string_view name, SceneObject* parent = nullptr) {
        return ComponentOf<T>(Instantiate(name, parent));
    }

    static void UnloadUnused() { OnUnloadUnused(); }

    /// Forgets every template.
    static void Clear();

private:
    template <class T>
    static Ref<T> ComponentOf(const Ref<SceneObject>& root) {
        return root ? root->Get<T>() : Ref<T>();
    }
};

} // namespace Com::Brenmoor
