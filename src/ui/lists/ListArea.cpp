/*
 * Every change to the list ends in an alignment that places the items at once and arms two
 * repeats, which OnLateUpdate carries out.
 */
#include "ui/lists/ListArea.h"

#include "ui/layout/TransformExtensions.h"

namespace Com::Brenmoor::Talvane {

void ListArea::Add(SceneObject& item) {
    current.emplace_back(item);
    item.SetActive(true);
    item.SetParent(&Object());
    item.SetLocalPosition({0, 0, 0});
    Align(true);
}

void ListArea::Remove(SceneObject& item) {
    std::erase(current, Ref(item));
    item.SetActive(false);
    item.Destroy();
    Align(true);
}

void ListArea::Clear() {
    // Walks a copy, because Remove erases from the list.
    for (const Ref<SceneObject>& item : std::vector(current)) {
        Remove(*item);
    }
}

Ref<SceneObject> ListArea::Find(const std::function<bool(SceneObject&)>& matches) const {
    const auto found = std::ranges::find_if(current, [&](const Ref<SceneObject>& item) { return matches(*item); });
    return found == current.end() ? nullptr : *found;
}

void ListArea::Align(bool useLateAlign) {
    if (useLateAlign) {
        lateAlign = 2;
    }
    float y = 0;
    for (const Ref<SceneObject>& item : current) {
        TransformExtensions::SetLocalY(*item, y);
        // Heights of 20 and 30 with a spacing of 5 put the items at 0, -25 and -60.
        y -= TransformExtensions::GetYSize(*item) + verticalSpacing;
    }
}

void ListArea::OnLateUpdate() {
    if (lateAlign > 0) {
        // Passing true would arm the repeats again and never end.
        Align(false);
        --lateAlign;
    }
}

} // namespace Com::Brenmoor::Talvane
