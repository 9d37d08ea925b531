/*
 * Finds the mask that applies to an object and hands its rectangle to the batcher as a clip.
 * Enabled masks register in one list, which `Governing` searches at each step up the parents.
 */
#include "engine/render/SpriteMask.h"

#include "engine/render/Batcher.h"
#include "engine/render/Boxes.h"

namespace Com::Brenmoor {

namespace {

std::vector<const SpriteMask*> enabledMasks;

} // namespace

const SpriteMask* SpriteMask::Governing(const SceneObject& object) {
    for (const SceneObject* ancestor = &object; ancestor; ancestor = ancestor->Parent()) {
        const SpriteMask* onChild = nullptr;
        for (const SpriteMask* mask : enabledMasks) {
            if (&mask->Object() == ancestor) {
                return mask;
            }
            // A mask on the ancestor itself wins at once, while one on a child waits until the
            // list is through. Among several such children, the one enabled last wins.
            if (mask->Object().Parent() == ancestor) {
                onChild = mask;
            }
        }
        if (onChild) {
            return onChild;
        }
    }
    return nullptr;
}

Bounds SpriteMask::WorldBounds() const {
    return Transformed(Bounds::FromCenter(Vector3(0), Vector3(size, 0)), Object().WorldMatrix());
}

void SpriteMask::PushClip(Batcher& batcher, bool outside) const {
    // The search starts at the grandparent, because from the parent it could find this same mask
    // again, as a child.
    const SceneObject* parent = isNested ? Object().Parent() : nullptr;
    if (const SpriteMask* outer = parent && parent->Parent() ? Governing(*parent->Parent()) : nullptr) {
        outer->PushClip(batcher, false);
    }
    const Rect rect = Rect::FromCenter({0, 0}, size);
    batcher.PushClip(Object().WorldMatrix(), rect, shape.get(), shape ? shape->BorderScale() : 0, outside);
}

void SpriteMask::OnEnable() {
    enabledMasks.push_back(this);
}

void SpriteMask::OnDisable() {
    std::erase(enabledMasks, this);
}

} // namespace Com::Brenmoor
