/*
 * Keeps a scene object's position, rotation and scale relative to its parent and derives its world
 * placement from them. The world setters convert their value through the parent and end in the
 * local setters, which mark the world matrix stale, here and below, only when the value differs.
 * RefreshWorldMatrix rebuilds the matrix later, while Rotation, WorldScale and WorldToLocal do
 * without it and walk up the parents at every call.
 */
#include "engine/scene/Rotations.h"
#include "engine/scene/SceneObject.h"

namespace Com::Brenmoor {

namespace {

const Matrix4 Unmoved(1);

// Divides axis by axis, giving 0 where the factor is 0 instead of an infinity: (6, 4, 5) by (2, 0,
// 1) is (3, 0, 5).
Vector3 Unscaled(const Vector3& value, const Vector3& scale) {
    const auto divide = [](float length, float factor) { return factor == 0 ? 0 : length / factor; };
    return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

} // namespace

void SceneObject::SetLocalPosition(const Vector3& value) {
    if (localPosition != value) {
        localPosition = value;
        InvalidateWorldMatrix();
    }
}

void SceneObject::SetLocalRotation(const Quaternion& value) {
    if (localRotation != value) {
        // Kept at unit length, because SetRotation and WorldToLocal use the conjugate as the
        // inverse, which holds only for unit quaternions.
        localRotation = glm::normalize(value);
        InvalidateWorldMatrix();
    }
}

Vector3 SceneObject::LocalEulerAngles() const {
    return EulerFromRotation(localRotation);
}

void SceneObject::SetLocalEulerAngles(const Vector3& degrees) {
    SetLocalRotation(RotationFromEuler(degrees));
}

void SceneObject::SetLocalScale(const Vector3& value) {
    if (localScale != value) {
        localScale = value;
        InvalidateWorldMatrix();
    }
}

void SceneObject::SetPosition(const Vector3& value) {
    SetLocalPosition(parent ? parent->WorldToLocal(value) : value);
}

Quaternion SceneObject::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void SceneObject::SetRotation(const Quaternion& value) {
    // Solves parent * local = value for local. Under a parent turned 90 degrees about an axis, a
    // world turn of 120 about it is stored as 30.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value);
}

Vector3 SceneObject::EulerAngles() const {
    return EulerFromRotation(Rotation());
}

void SceneObject::SetEulerAngles(const Vector3& degrees) {
    SetRotation(RotationFromEuler(degrees));
}

// Multiplies the scales up the chain axis by axis; the rotations in between play no part.
Vector3 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

void SceneObject::SetWorldScale(const Vector3& value) {
    SetLocalScale(parent ? Unscaled(value, parent->WorldScale()) : value);
}

Vector3 SceneObject::Right() const {
    return Rotation() * Vector3(1, 0, 0);
}

Vector3 SceneObject::Up() const {
    return Rotation() * Vector3(0, 1, 0);
}

Vector3 SceneObject::Forward() const {
    return Rotation() * Vector3(0, 0, 1);
}

void SceneObject::LookAlong(const Vector3& direction, const Vector3& up) {
    if (PointsSomewhere(direction)) {
        SetRotation(RotationAlong(direction, up));
    }
}

void SceneObject::LookAt(const Vector3& point, const Vector3& up) {
    LookAlong(point - Position(), up);
}

void SceneObject::Rotate(const Vector3& degrees) {
    // The new turn is multiplied on the right, so it is about the object's own axes as they stand
    // now.
    SetLocalRotation(localRotation * RotationFromEuler(degrees));
}

Vector3 SceneObject::LocalToWorld(const Vector3& point) const {
    return Vector3(WorldMatrix() * Vector4(point, 1));
}

// Undoes the placement in reverse: the outermost parent first, then position, rotation and scale.
// With position (1, 0, 0), scale 2 and no rotation or parent, (5, 0, 0) becomes (4, 0, 0) and then
// (2, 0, 0).
Vector3 SceneObject::WorldToLocal(const Vector3& point) const {
    const Vector3 inParent = parent ? parent->WorldToLocal(point) : point;
    return Unscaled(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

void SceneObject::InvalidateWorldMatrix() {
    // A matrix is only ever refreshed after its parent's, so everything below a stale one is stale already.
    if (!worldMatrixIsStale) {
        worldMatrixIsStale = true;
        for (const auto& child : children) {
            child->InvalidateWorldMatrix();
        }
    }
}

void SceneObject::RefreshWorldMatrix() const {
    const Matrix4& above = parent ? parent->WorldMatrix() : Unmoved;
    if (localRotation == Quaternion(1, 0, 0, 0) && localScale == Vector3(1)) {
        // Most objects are only moved from their parents, whose axes then carry over as they are: the numbers of the
        // full product at a fraction of its cost.
        worldMatrix = above;
        worldMatrix[3] =
            above[0] * localPosition.x + above[1] * localPosition.y + above[2] * localPosition.z + above[3];
    } else {
        const glm::mat3 axes = glm::mat3_cast(localRotation);
        // Scaling whole columns applies the scale before the rotation, the order that WorldToLocal
        // undoes.
        const Matrix4 local(Vector4(axes[0] * localScale.x, 0), Vector4(axes[1] * localScale.y, 0),
                            Vector4(axes[2] * localScale.z, 0), Vector4(localPosition, 1));
        worldMatrix = parent ? above * local : local;
    }
    worldMatrixIsStale = false;
    // When the unsigned counter wraps round it goes to 1, so a refreshed object never has version
    // 0.
    placementVersion = std::max(placementVersion + 1, 1u);
}

} // namespace Com::Brenmoor
