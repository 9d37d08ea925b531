#pragma once

#include "base/Lifetime.h"
#include "base/Vectors.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Com::Brenmoor {

class Component;
class SceneObject;

/// Fills a new, empty object with its components and children.
using ObjectBuilder = std::function<void(SceneObject&)>;

/// Whether a search also enters descendants whose own active flag is off. The flags of the searched object and of its
/// ancestors never count, so a hidden tree is searched as it will be when shown.
enum class Inactive { Skip, Include };

/// Which placement an object keeps when it changes its parent.
enum class Keep { Local, World };

/// A node of the scene: a name, a placement relative to its parent, ordered children, and the components that give it
/// a look and a behaviour. The scene owns every object; whatever keeps one beyond the current call holds a Ref.
///
/// Space is left-handed: x right, y up, z away from the viewer. Angles are in degrees, counterclockwise about z.
/// Include Component.h to add or find components.
class SceneObject final : public Tracked {
public:
    /// An empty, active object at its parent's origin and on its parent's layer.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    /// An object filled by `builder`, which it remembers so that it can be copied. No hook runs before the builder has
    /// returned, and none at all if the builder leaves the object inactive.
    static SceneObject& Build(std::string name, ObjectBuilder builder, SceneObject* parent = nullptr);

    /// Runs this object's builder again; the copy takes over its local placement, size, layer, tag and active flag.
    /// Throws for an object that did not come from Build.
    SceneObject& Copy(SceneObject* newParent = nullptr) const;

    ~SceneObject();

    /// Destroys the object and its descendants at the end of the frame. Until then everything goes on as before.
    void Destroy();
    void DestroyAfter(float gameSeconds);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down, joined by slashes.
    std::string Path() const;

    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }

    Brenmoor::Layer Layer() const { return layer; }
    void SetLayer(Brenmoor::Layer value) { layer = value; }
    void SetLayerWithChildren(Brenmoor::Layer value);

    /// The object's own flag, whatever its ancestors say.
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    /// Runs the hooks that the change calls for at once, parents before children. No change, no hooks.
    void SetActive(bool active);

    // Hierarchy

    SceneObject* Parent() const { return parent; }
    /// The object becomes the last child, or a root. Throws if it would become its own ancestor.
    void SetParent(SceneObject* newParent, Keep keep = Keep::Local);
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    /// The first descendant of that name, depth first, active or not.
    Ref<SceneObject> FindDescendant(std::string_view descendantName) const;
    bool IsSelfOrDescendantOf(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    /// An index out of range means the nearer end.
    void SetSiblingIndex(int index);

    // Placement relative to the parent

    const Vector3& LocalPosition() const { return localPosition; }
    void SetLocalPosition(const Vector3& value);
    const Quaternion& LocalRotation() const { return localRotation; }
    void SetLocalRotation(const Quaternion& value);
    /// Applied about z, then x, then y. Each reads back in [0, 360).
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);
    const Vector3& LocalScale() const { return localScale; }
    void SetLocalScale(const Vector3& value);

    // Placement in the world

    Vector3 Position() const { return Vector3(WorldMatrix()[3]); }
    void SetPosition(const Vector3& value);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& value);
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    /// The product of the scales from the root down, which is exact unless a rotated child is scaled unevenly.
    Vector3 WorldScale() const;
    void SetWorldScale(const Vector3& value);

    Vector3 Right() const;
    Vector3 Up() const;
    Vector3 Forward() const;
    /// Turns the z axis along `direction`. One too short to point anywhere, such as zero, changes nothing.
    void LookAlong(const Vector3& direction, const Vector3& up = {0, 1, 0});
    void LookAt(const Vector3& point, const Vector3& up = {0, 1, 0});
    /// Turns the object about its own axes.
    void Rotate(const Vector3& degrees);

    Vector3 LocalToWorld(const Vector3& point) const;
    /// An axis that is scaled to nothing maps to 0.
    Vector3 WorldToLocal(const Vector3& point) const;

    const Matrix4& WorldMatrix() const {
        if (worldMatrixIsStale) {
            RefreshWorldMatrix();
        }
        return worldMatrix;
    }

    /// Changes whenever the world matrix does, and is never 0: a key for caching what is derived from it.
    std::uint32_t PlacementVersion() const {
        WorldMatrix();
        return placementVersion;
    }

    // Components. T may be a base class or an interface. A search always covers this object, active or not.

    /// On an active object the component's create and enable hooks run before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args);
    template <class T>
    T& GetOrAdd();
    template <class T>
    Ref<T> Get() const;
    /// The nearest on this object or an ancestor, active or not.
    template <class T>
    Ref<T> GetInParents() const;
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const;
    /// Depth first, parents before children.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// Calls OnMessage of every component, enabled or not, on the active ones of this object and its ancestors.
    void SendUpwards(std::string_view message);

    /// Changes whenever the shape of the tree from here down may have: an object in it is added, removed, moved,
    /// activated or deactivated, or a component added, removed, enabled or disabled. A key for caching a walk of it.
    std::uint32_t TreeVersion() const { return treeVersion; }

private:
    friend class Component;
    friend class Resources;
    friend class Scene;

    using ComponentTest = bool (*)(const Component&);

    SceneObject(std::string name, SceneObject* parent);

    static SceneObject& CreateDormant(std::string name, SceneObject* parent);
    void RunBuilder(std::shared_ptr<const ObjectBuilder> newBuilder);
    void TakePlacementOf(const SceneObject& original);
    void Wake();

    /// Takes ownership. A plain pointer spares every caller of Add the instantiation of a smart one.
    void Attach(Component* component, std::uint8_t frameHooks);
    std::unique_ptr<Component> Detach(Component& component);
    Component* Find(ComponentTest test) const;
    Component* FindInParents(ComponentTest test) const;
    Component* FindInChildren(ComponentTest test, Inactive inactive) const;
    void FindAllInChildren(ComponentTest test, Inactive inactive, std::vector<Component*>& found) const;

    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    void Notify(void (Component::*notice)());
    void NotifyParentOfChange();
    void NotifyParentChanged();

    /// Tells this object and its ancestors that their trees have changed.
    void NoteTreeChange();
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);
    void Retire();
    void ExpireWithDescendants();

    void InvalidateWorldMatrix();
    void RefreshWorldMatrix() const;

    mutable Matrix4 worldMatrix{1};
    mutable std::uint32_t placementVersion = 0;
    mutable bool worldMatrixIsStale = true;
    Brenmoor::Layer layer = Brenmoor::Layer::Default;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    /// Held inactive whatever its flag says: still being built, a stored template, or being destroyed.
    bool dormant = true;
    bool retired = false;
    std::uint32_t treeVersion = 0;
    Vector3 localPosition{0};
    Quaternion localRotation{1, 0, 0, 0};
    Vector3 localScale{1};
    SceneObject* parent;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::shared_ptr<const ObjectBuilder> builder;
    std::string name;
    std::string tag;
};

} // namespace Com::Brenmoor
