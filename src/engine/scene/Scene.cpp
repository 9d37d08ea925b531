/*
 * Drives the frame over one shared state: the root objects, a list of components per hook, and the
 * doomed. Update, PrepareToDraw and EndFrame send their hooks through Run, which first gives
 * waiting components their start hook. Doom and DoomAt only record a reference; DestroyDoomed
 * later runs the destroy hooks, detaches the dead and frees them last. The hook lists hold plain
 * pointers, so a component has to leave them before it is freed.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Prefetch.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Time.h"

#include <array>
#include <map>

namespace Com::Brenmoor {

namespace {

struct SceneState {
    std::vector<std::unique_ptr<SceneObject>> roots;

    /// For each frame hook, the components that override it, in the order they were enabled. One that is disabled
    /// keeps its place until the frame ends, so off and on within a frame neither skips nor doubles its turn.
    std::array<std::vector<Component*>, Component::FrameHookCount> scheduled;
    bool hasIdleComponents = false;

    std::vector<Ref<Component>> doomedComponents;
    std::vector<Ref<SceneObject>> doomedObjects;
    // Ordered by due time, with room for several objects at the same time.
    std::multimap<double, Ref<SceneObject>> doomedAtGameTime;
};

SceneState& State() {
    // Never destroyed: objects leave through Clear, which runs their hooks while the rest of the program still exists.
    static auto& state = *new SceneState;
    return state;
}

Ref<SceneObject> FindTagged(const std::vector<std::unique_ptr<SceneObject>>& objects, std::string_view tag) {
    for (const auto& object : objects) {
        // An inactive object hides its whole subtree from the search.
        if (!object->IsActiveInHierarchy()) {
            continue;
        }
        if (object->Tag() == tag) {
            return *object;
        }
        if (Ref<SceneObject> found = FindTagged(object->Children(), tag)) {
            return found;
        }
    }
    return {};
}

} // namespace

std::vector<std::unique_ptr<SceneObject>>& Scene::MutableRoots() {
    return State().roots;
}

Ref<SceneObject> Scene::FindWithTag(std::string_view tag) {
    return FindTagged(Roots(), tag);
}

void Scene::Update() {
    Run(Component::UpdateHook, &Component::OnUpdate);
    RoutineScheduler::ResumeAfterUpdates();
    Run(Component::LateUpdateHook, &Component::OnLateUpdate);
}

void Scene::PrepareToDraw() {
    Run(Component::RenderHook, &Component::OnRender);
}

void Scene::EndFrame() {
    Run(Component::EndOfFrameHook, &Component::OnEndOfFrame);
    RoutineScheduler::ResumeAtEndOfFrame();

    auto& timed = State().doomedAtGameTime;
    // The earliest entry comes first, so the loop may stop at the first that is not due. With
    // entries at 2 and 5 and a game time of 3, the first is doomed and the second stays.
    while (!timed.empty() && Time::HasReached(Time::GameTime(), timed.begin()->first)) {
        State().doomedObjects.push_back(timed.begin()->second);
        timed.erase(timed.begin());
    }
    DestroyDoomed();
}

void Scene::Clear() {
    // The roots are read anew on each turn, as destroy hooks may add or remove some.
    while (!Roots().empty()) {
        Doom(*Roots().back());
        DestroyDoomed();
    }
    State().doomedAtGameTime.clear();
}

void Scene::Schedule(Component& component) {
    for (int hook = 0; hook < Component::FrameHookCount; ++hook) {
        // Picks the hooks that the component has but is not yet listed for. With frameHooks 0b110
        // and scheduledHooks 0b010 only bit 2 is added, so a component that kept its place is not
        // listed twice.
        if (component.frameHooks & ~component.scheduledHooks & (1 << hook)) {
            State().scheduled[hook].push_back(&component);
        }
    }
    component.scheduledHooks = component.frameHooks;
}

void Scene::Unschedule(const Component& component) {
    // Only notes that there is something to drop. Erasing here would shift the list that Run may
    // be walking.
    State().hasIdleComponents |= component.scheduledHooks != 0;
}

void Scene::Doom(Component& component) {
    State().doomedComponents.emplace_back(component);
}

void Scene::Doom(SceneObject& object) {
    State().doomedObjects.emplace_back(object);
}

void Scene::DoomAt(SceneObject& object, double gameTime) {
    State().doomedAtGameTime.emplace(gameTime, object);
}

void Scene::RunStarts() {
    constexpr int StartBit = 1 << Component::StartHook;
    auto& waiting = State().scheduled[Component::StartHook];
    while (!waiting.empty()) {
        // The list is swapped out before it is walked, because a start hook may schedule further
        // components; the outer loop then picks those up.
        for (Component* component : std::exchange(waiting, {})) {
            component->scheduledHooks &= ~StartBit;
            // One that was disabled before its start keeps the bit in frameHooks, so the next
            // Schedule lists it for the start hook again.
            if (component->running) {
                component->frameHooks &= ~StartBit;
                component->Call(&Component::OnStart);
            }
        }
    }
}

void Scene::Run(Component::FrameHook hook, void (Component::*method)()) {
    RunStarts();
    const auto& components = State().scheduled[hook];
    // The count is fixed beforehand, so components scheduled during the pass get no turn in it.
    // Access is by index because such additions may reallocate the list.
    for (std::size_t index = 0, count = components.size(); index < count; ++index) {
        // Most components work on their object, and a large scene does not fit in the cache.
        if (index + PrefetchLead < count) {
            // The object's address is read from the component, so the component is asked for half
            // a lead earlier. Were the lead 8, turn 10 would ask for component 18 and for the
            // object of component 14, itself asked for on turn 6.
            Prefetch<2>(components[index + PrefetchLead]);
            Prefetch<3>(&components[index + PrefetchLead / 2]->Object());
        }
        Component& component = *components[index];
        // A component switched back on during the pass may still owe its start hook, and gets no
        // other frame hook before it.
        const bool awaitsStart = component.frameHooks & (1 << Component::StartHook);
        if (component.running && !awaitsStart) {
            component.Call(method);
        }
    }
}

void Scene::DestroyDoomed() {
    SceneState& state = State();
    // These keep the dead allocated until the function returns, so hooks and the sweep below can
    // still touch them.
    std::vector<std::unique_ptr<SceneObject>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;

    // The hooks may doom more.
    while (!state.doomedComponents.empty() || !state.doomedObjects.empty()) {
        for (const Ref<Component>& doomed : std::exchange(state.doomedComponents, {})) {
            if (Component* component = doomed.Get()) {
                // Retire comes while the component is still in its object's list; only afterwards
                // is it taken out and its lifetime ended.
                component->Retire();
                deadComponents.push_back(component->Object().Detach(*component));
                component->EndLifetime();
                component->Call(&Component::OnDetached);
            }
        }
        for (const Ref<SceneObject>& doomed : std::exchange(state.doomedObjects, {})) {
            if (SceneObject* object = doomed.Get()) {
                object->Retire();
                deadObjects.push_back(object->Detach());
                object->ExpireWithDescendants();
                // Detach leaves the parent pointer in place, so the parent can still be told, and
                // finds the child already gone from its list.
                object->NotifyParentOfChange();
            }
        }
    }

    // Nothing may point at the dead when they are freed on return.
    RoutineScheduler::Sweep();
    DropIdleComponents();
}

void Scene::DropIdleComponents() {
    if (!std::exchange(State().hasIdleComponents, false)) {
        return;
    }
    for (auto& components : State().scheduled) {
        std::erase_if(components, [](Component* component) {
            if (!component->running) {
                // Without this reset Schedule would take the component for listed and leave it out
                // when it is enabled again.
                component->scheduledHooks = 0;
            }
            return !component->running;
        });
    }
}

} // namespace Com::Brenmoor
