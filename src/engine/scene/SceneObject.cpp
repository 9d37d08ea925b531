/*
 * Maintains the scene tree: it creates, moves, activates, searches and retires nodes. A new object
 * is dormant from CreateDormant until Wake, so that a builder can fill it before its hooks run.
 * RefreshActivity turns changed flags into hooks, first settling the subtree and then letting the
 * affected components create and enable themselves. An object is owned by the list that Siblings
 * returns, and changes place by Detach and reinsertion. Destroy only files a request; the scene
 * later calls Retire, Detach and ExpireWithDescendants, in that order.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <stdexcept>

namespace Com::Brenmoor {

namespace {

/// Hooks may add to or reorder the list being walked. Nothing is freed before the frame ends, so pointers stay good.
template <class T>
std::vector<T*> Snapshot(const std::vector<std::unique_ptr<T>>& owned) {
    std::vector<T*> pointers;
    pointers.reserve(owned.size());
    for (const auto& item : owned) {
        pointers.push_back(item.get());
    }
    return pointers;
}

} // namespace

SceneObject::SceneObject(std::string name, SceneObject* parent) : parent(parent), name(std::move(name)) {}

// Defined here, where Component is complete; the header only declares it, and destroying the list
// of components needs the full type.
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = CreateDormant(std::move(name), parent);
    object.Wake();
    return object;
}

SceneObject& SceneObject::Build(std::string name, ObjectBuilder builder, SceneObject* parent) {
    SceneObject& object = CreateDormant(std::move(name), parent);
    object.RunBuilder(std::make_shared<const ObjectBuilder>(std::move(builder)));
    object.Wake();
    return object;
}

SceneObject& SceneObject::Copy(SceneObject* newParent) const {
    if (!builder) {
        throw std::logic_error("Cannot copy '" + Path() + "': it was not built by a template function of its own");
    }
    SceneObject& copy = CreateDormant(name, newParent);
    // Set ahead of the builder, because children take their parent's layer when they are created.
    // Otherwise they would get the layer of the new parent.
    copy.layer = layer;
    copy.RunBuilder(builder);
    // Comes after the builder, to override what it set, and before Wake, so the copy of an object
    // that was switched off runs no enable hooks.
    copy.TakePlacementOf(*this);
    copy.Wake();
    return copy;
}

SceneObject& SceneObject::CreateDormant(std::string name, SceneObject* parent) {
    // The constructor is private, which rules out std::make_unique.
    std::unique_ptr<SceneObject> created(new SceneObject(std::move(name), parent));
    SceneObject& object = *created;
    object.layer = parent ? parent->layer : Brenmoor::Layer::Default;
    object.Siblings().push_back(std::move(created));
    return object;
}

void SceneObject::RunBuilder(std::shared_ptr<const ObjectBuilder> newBuilder) {
    builder = std::move(newBuilder);
    try {
        (*builder)(*this);
    } catch (...) {
        // The half-filled object is already in the tree, so it is doomed like any other. It stays
        // dormant, as the exception also skips the caller's Wake.
        Destroy();
        throw;
    }
}

void SceneObject::TakePlacementOf(const SceneObject& original) {
    SetLocalPosition(original.localPosition);
    SetLocalRotation(original.localRotation);
    SetLocalScale(original.localScale);
    layer = original.layer;
    tag = original.tag;
    activeSelf = original.activeSelf;
    for (Component* component : Snapshot(components)) {
        component->CopyPlacement(original);
    }
}

void SceneObject::Wake() {
    dormant = false;
    NotifyParentOfChange();
    RefreshActivity();
}

void SceneObject::Destroy() {
    Scene::Doom(*this);
}

void SceneObject::DestroyAfter(float gameSeconds) {
    Scene::DoomAt(*this, Time::GameTime() + gameSeconds);
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::SetLayerWithChildren(Brenmoor::Layer value) {
    layer = value;
    for (const auto& child : children) {
        child->SetLayerWithChildren(value);
    }
}

void SceneObject::SetActive(bool active) {
    if (activeSelf != active) {
        activeSelf = active;
        NotifyParentOfChange();
        RefreshActivity();
    }
}

void SceneObject::NoteTreeChange() {
    for (SceneObject* changed = this; changed; changed = changed->parent) {
        ++changed->treeVersion;
    }
}

void SceneObject::RefreshActivity() {
    NoteTreeChange();
    // The flags of the whole tree are settled first, and every component is created before any is enabled, so that a
    // hook can rely on its neighbours. Each step looks at the state anew, because a hook may have changed it.
    std::vector<Component*> affected;
    PropagateActivity(affected);
    for (Component* component : affected) {
        component->CreateIfActive();
    }
    for (Component* component : affected) {
        component->RefreshEnabled();
    }
}

void SceneObject::PropagateActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf && !dormant && (!parent || parent->activeInHierarchy);
    // The flags below depend on this one and on the descendants' own, so an unchanged value ends
    // the walk. Switching a child on under a hidden parent compares false with false and affects
    // no component.
    if (active == activeInHierarchy) {
        return;
    }
    activeInHierarchy = active;
    for (const auto& component : components) {
        if (!active) {
            component->StopAllRoutines();
        }
        // An object's components are listed before those of its children, which gives the hooks
        // their order of parents first.
        affected.push_back(component.get());
    }
    for (const auto& child : children) {
        child->PropagateActivity(affected);
    }
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    // A retired object stays where it is, so its own destroy hooks cannot move it out of reach of
    // the destruction under way.
    if (newParent == parent || retired) {
        return;
    }
    if (newParent && newParent->IsSelfOrDescendantOf(*this)) {
        throw std::logic_error("Cannot move '" + Path() + "' below itself");
    }
    // Read before the move, since these values depend on the ancestors.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();

    SceneObject* const oldParent = parent;
    // Detach looks itself up in the list of the current parent, so it must come before the parent
    // is replaced.
    std::unique_ptr<SceneObject> self = Detach();
    parent = newParent;
    Siblings().push_back(std::move(self));
    InvalidateWorldMatrix();

    if (oldParent) {
        oldParent->Notify(&Component::OnChildrenChanged);
    }
    NotifyParentOfChange();
    NotifyParentChanged();
    // After the notices, on which a rectangle moves to its new anchors.
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        SetWorldScale(scale);
    }
    // The new ancestors may differ in activity from the old ones, so the object can wake or go to
    // sleep here. This also notes the tree change for them, as Detach did for the old ones.
    RefreshActivity();
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view descendantName) const {
    for (const auto& child : children) {
        if (child->name == descendantName) {
            return *child;
        }
        if (Ref<SceneObject> found = child->FindDescendant(descendantName)) {
            return found;
        }
    }
    return {};
}

bool SceneObject::IsSelfOrDescendantOf(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsSelfOrDescendantOf(ancestor));
}

// The object must be in the list, because the place where both ends meet is returned without a
// test. Among five siblings the one at index 3 is found from the back on the second comparison,
// with front at 1; the one at index 2 is where the two meet.
int SceneObject::SiblingIndex() const {
    // Long lists are mostly taken down from one end or the other, so the search works inwards from both.
    const auto& siblings = Siblings();
    int front = 0;
    int back = static_cast<int>(siblings.size()) - 1;
    while (front < back && siblings[front].get() != this && siblings[back].get() != this) {
        ++front;
        --back;
    }
    return front < back && siblings[front].get() == this ? front : back;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (index != SiblingIndex()) {
        std::unique_ptr<SceneObject> self = Detach();
        // The index counts places in the finished list, so no correction is needed after the
        // removal. Moving A to 2 in A, B, C leaves B, C, and inserting at 2 gives B, C, A.
        siblings.insert(siblings.begin() + index, std::move(self));
        NotifyParentOfChange();
    }
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    return parent ? parent->children : Scene::MutableRoots();
}

// Hands ownership to the caller and leaves the parent pointer as it was. The callers rely on that,
// to reinsert the object or to notify the parent.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    if (parent) {
        parent->NoteTreeChange();
    }
    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    // Moved out before the erase, which would otherwise destroy the object.
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void SceneObject::Notify(void (Component::*notice)()) {
    // The size is read on every turn, because a notice may attach components; those added at the
    // end are notified too.
    for (std::size_t index = 0; index < components.size(); ++index) {
        components[index]->Call(notice);
    }
}

void SceneObject::NotifyParentOfChange() {
    if (parent) {
        parent->Notify(&Component::OnChildrenChanged);
    }
}

void SceneObject::NotifyParentChanged() {
    Notify(&Component::OnParentChanged);
    for (SceneObject* child : Snapshot(children)) {
        child->NotifyParentChanged();
    }
}

void SceneObject::Attach(Component* component, std::uint8_t frameHooks) {
    Component& added = *components.emplace_back(component);
    // The host is set before the first hook, so that OnAttached can reach its object.
    added.host = this;
    added.frameHooks = frameHooks;
    NoteTreeChange();
    added.Call(&Component::OnAttached);
    added.CreateIfActive();
    added.RefreshEnabled();
}

std::unique_ptr<Component> SceneObject::Detach(Component& component) {
    // The component must belong to this object: the search result is used as found.
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    std::unique_ptr<Component> detached = std::move(*place);
    components.erase(place);
    NoteTreeChange();
    return detached;
}

Component* SceneObject::Find(ComponentTest test) const {
    const auto found = std::ranges::find_if(components, [test](const auto& component) { return test(*component); });
    return found == components.end() ? nullptr : found->get();
}

Component* SceneObject::FindInParents(ComponentTest test) const {
    Component* const own = Find(test);
    return own || !parent ? own : parent->FindInParents(test);
}

Component* SceneObject::FindInChildren(ComponentTest test, Inactive inactive) const {
    if (Component* own = Find(test)) {
        return own;
    }
    for (const auto& child : children) {
        if (child->activeSelf || inactive == Inactive::Include) {
            if (Component* found = child->FindInChildren(test, inactive)) {
                return found;
            }
        }
    }
    return nullptr;
}

void SceneObject::FindAllInChildren(ComponentTest test, Inactive inactive, std::vector<Component*>& found) const {
    for (const auto& component : components) {
        if (test(*component)) {
            found.push_back(component.get());
        }
    }
    for (const auto& child : children) {
        if (child->activeSelf || inactive == Inactive::Include) {
            child->FindAllInChildren(test, inactive, found);
        }
    }
}

void SceneObject::SendUpwards(std::string_view message) {
    for (SceneObject* receiver = this; receiver; receiver = receiver->parent) {
        // Activity is checked before each component, since a receiver may switch its object off.
        // That silences the rest of the object, but the message still travels on to the ancestors.
        for (std::size_t index = 0; receiver->activeInHierarchy && index < receiver->components.size(); ++index) {
            receiver->components[index]->Receive(message);
        }
    }
}

void SceneObject::Retire() {
    // Being dormant forces the refresh below to deactivate the subtree, and no later refresh can
    // wake the object. The children are not yet marked, so one that a hook moves elsewhere can
    // become active again.
    retired = true;
    dormant = true;
    RefreshActivity();
    for (std::size_t index = 0; index < components.size(); ++index) {
        components[index]->Retire();
    }
    // A destroy hook may move children out, to a pool for instance, or move others in.
    while (!std::ranges::all_of(children, &SceneObject::retired)) {
        for (SceneObject* child : Snapshot(children)) {
            if (child->parent == this && !child->retired) {
                child->Retire();
            }
        }
    }
}

// Ends the lifetimes of the subtree without freeing memory. It follows Retire, so the destroy
// hooks run while these lifetimes still last.
void SceneObject::ExpireWithDescendants() {
    EndLifetime();
    for (const auto& component : components) {
        component->EndLifetime();
    }
    for (const auto& child : children) {
        child->ExpireWithDescendants();
    }
}

} // namespace Com::Brenmoor
