#pragma once

#include "base/Event.h"
#include "engine/scene/RoutineHandle.h"
#include "engine/scene/SceneObject.h"

namespace Com::Brenmoor {

/// One aspect of a scene object: a look, a shape or a behaviour. It is made by SceneObject::Add, so its constructor
/// cannot reach its object yet.
///
/// No hook runs while the object is inactive. When a tree becomes active all its components are created, then all are
/// enabled, parents before children. An exception ends only the hook that threw it, and is logged. A frame hook that a
/// class does not override costs nothing.
class Component : public Tracked {
public:
    enum FrameHook { StartHook, UpdateHook, LateUpdateHook, RenderHook, EndOfFrameHook, FrameHookCount };

    virtual ~Component();

    SceneObject& Object() const { return *host; }

    /// The component's own flag, whatever the state of its object.
    bool IsEnabled() const { return enabledSelf; }
    void SetEnabled(bool enabled);
    /// Already true in OnEnable, and already false in OnDisable.
    bool IsActiveAndEnabled() const { return enabledSelf && !retired && host->IsActiveInHierarchy(); }

    /// Removes this component, but not its object, at the end of the frame.
    void DestroyComponent();

    // The same as on Object().

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return host->Add<T>(std::forward<Args>(args)...);
    }
    template <class T>
    Ref<T> Get() const {
        return host->Get<T>();
    }
    template <class T>
    Ref<T> GetInParents() const {
        return host->GetInParents<T>();
    }
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return host->GetInChildren<T>(inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        return host->GetAllInChildren<T>(inactive);
    }

    /// Subscribes a method of this component, or a lambda, until just before the next OnDisable.
    template <class... Args, class Method, class T>
    void WhileEnabled(Event<Args...>& event, Method T::*method) {
        KeepWhileEnabled(event.Add(static_cast<T*>(this), method));
    }
    template <class... Args, class Handler>
    void WhileEnabled(Event<Args...>& event, Handler handler) {
        KeepWhileEnabled(event.Add(this, std::move(handler)));
    }

    /// Runs the routine up to its first wait, and from there on frame by frame. It stops when the object is deactivated
    /// or the component destroyed, but not when the component is merely disabled. On an inactive object nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineGeneration; }

protected:
    Component();

    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first of the per-frame hooks below.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    /// After every update and routine step of the frame.
    virtual void OnLateUpdate() {}
    /// After layout, just before the frame is drawn.
    virtual void OnRender() {}
    virtual void OnEndOfFrame() {}
    virtual void OnDisable() {}
    /// Only for a component that has had OnCreate.
    virtual void OnDestroy() {}
    /// Receives SceneObject::SendUpwards.
    virtual void OnMessage(std::string_view /*message*/) {}

    // Notices of the tree's structure, for the engine's own bookkeeping. They reach inactive objects too.

    virtual void OnAttached() {}
    /// After DestroyComponent has taken it off its object, which lives on.
    virtual void OnDetached() {}
    /// The object or one of its ancestors has a new parent.
    virtual void OnParentChanged() {}
    /// A child was added, removed or reordered, or changed its own active flag.
    virtual void OnChildrenChanged() {}
    /// The object is a fresh copy of `original`: take over the size that it has been given since it was built.
    virtual void CopyPlacement(const SceneObject& /*original*/) {}

private:
    friend class RoutineScheduler;
    friend class Scene;
    friend class SceneObject;

    using HookMethod = void (Component::*)();

    /// An override, accessible from here or not, changes what `&T::OnUpdate` is.
    template <class T>
    static consteval std::uint8_t FrameHooksOf() {
        return !requires(HookMethod& hook) { hook = &T::OnStart; } << StartHook |
               !requires(HookMethod& hook) { hook = &T::OnUpdate; } << UpdateHook |
               !requires(HookMethod& hook) { hook = &T::OnLateUpdate; } << LateUpdateHook |
               !requires(HookMethod& hook) { hook = &T::OnRender; } << RenderHook |
               !requires(HookMethod& hook) { hook = &T::OnEndOfFrame; } << EndOfFrameHook;
    }

    template <class T>
    static bool Is(const Component& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    }

    void KeepWhileEnabled(Subscription subscription);
    void CreateIfActive();
    void RefreshEnabled();
    void Retire();
    void Receive(std::string_view message);
    void Call(HookMethod hook);
    void LogHookFailure() const;

    SceneObject* host = nullptr;
    std::vector<ScopedSubscription> subscriptionsWhileEnabled;
    std::uint32_t routineGeneration = 0;
    /// One bit a FrameHook: those the class overrides, and those the scene has it listed for.
    std::uint8_t frameHooks = 0;
    std::uint8_t scheduledHooks = 0;
    bool enabledSelf = true;
    bool hasBeenCreated = false;
    /// Between OnEnable and OnDisable.
    bool running = false;
    bool retired = false;
};

/// Copies the object of `original` (see SceneObject::Copy) and returns the copy's T.
template <class T>
Ref<T> CopyOf(const T& original, SceneObject* parent = nullptr) {
    return original.Object().Copy(parent).template Get<T>();
}

template <class T, class... Args>
T& SceneObject::Add(Args&&... args) {
    T* const component = new T(std::forward<Args>(args)...);
    Attach(component, Component::FrameHooksOf<T>());
    return *component;
}

template <class T>
T& SceneObject::GetOrAdd() {
    T* const existing = dynamic_cast<T*>(Find(&Component::Is<T>));
    return existing ? *existing : Add<T>();
}

template <class T>
Ref<T> SceneObject::Get() const {
    return dynamic_cast<T*>(Find(&Component::Is<T>));
}

template <class T>
Ref<T> SceneObject::GetInParents() const {
    return dynamic_cast<T*>(FindInParents(&Component::Is<T>));
}

template <class T>
Ref<T> SceneObject::GetInChildren(Inactive inactive) const {
    return dynamic_cast<T*>(FindInChildren(&Component::Is<T>, inactive));
}

template <class T>
std::vector<Ref<T>> SceneObject::GetAllInChildren(Inactive inactive) const {
    std::vector<Component*> found;
    FindAllInChildren(&Component::Is<T>, inactive, found);
    std::vector<Ref<T>> all;
    all.reserve(found.size());
    for (Component* component : found) {
        all.emplace_back(dynamic_cast<T*>(component));
    }
    return all;
}

} // namespace Com::Brenmoor
