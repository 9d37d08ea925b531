#pragma once

#include "ui/layout/AlignmentTools.h"
#include "ui/layout/LateAlign.h"
#include "ui/lists/ItemSequence.h"

namespace Com::Brenmoor::Talvane {

/// Copies a list's template to the origin of the template's parent, or of the list if the template lives elsewhere.
template <class T>
Ref<T> CopyIntoList(const T& itemTemplate, SceneObject& list) {
    SceneObject* const parent = itemTemplate.Object().Parent();
    Ref<T> item = CopyOf(itemTemplate, parent && parent->IsSelfOrDescendantOf(list) ? parent : &list);
    item->Object().SetLocalPosition(Vector3(0));
    return item;
}

/// Rows or tiles copied from one template and laid out one after another, again after every change. Removed items can
/// be kept, hidden, for reuse. The layout's settings are fields of the list.
template <class T>
class TemplateList : public Component, public ItemSequence<T>, public AlignmentTools::AlignmentSettings {
public:
    using Layout = AlignmentTools::Layout;

    Event<> OnAlign;

    Ref<T> itemTemplate;
    /// An item is pooled while the pool holds at most this many.
    int maxPooled = 30;

    /// How far a vertical list reaches down; negative for an inverted one.
    float ContentHeight() const { return contentHeight; }

    /// An item that is not listed yet, as active as the template. Fill it, then add it.
    Ref<T> Create() {
        std::erase_if(pool, [](const Ref<T>& item) { return !item; });
        if (pool.empty()) {
            return CopyIntoList(*itemTemplate, Object());
        }
        const Ref<T> item = pool.front();
        pool.erase(pool.begin());
        item->Object().SetLocalPosition(Vector3(0));
        item->Object().SetActive(itemTemplate->Object().IsActiveSelf());
        return item;
    }

    void Add(Ref<T> item) {
        this->current.push_back(item);
        item->Object().SetActive(true);
        OnItemAdded(*item);
        Align(true);
    }

    Ref<T> CreateAndAdd() {
        const Ref<T> item = Create();
        Add(item);
        return item;
    }

    void Remove(Ref<T> item, bool returnToPool) {
        Dismiss(*item, returnToPool);
        Align(true);
    }

    void Clear(bool returnToPool) {
        if (!this->current.empty()) {
            this->ForEach([&](T& item) { Dismiss(item, returnToPool); });
            Align(true);
        }
    }

    /// The items take their new places at the next alignment.
    template <class Less>
    void Sort(Less less) {
        this->SortItems(less);
    }

    /// With `useLateAlign` the alignment is repeated in the next frames.
    void Align(bool useLateAlign = true) {
        if (useLateAlign) {
            lateAlign.Arm();
        }
        this->DropDestroyed();
        contentHeight = -AlignmentTools::Align(AlignmentTools::ObjectsOf(this->current), *this).y;
        OnAlign();
    }

protected:
    void OnEnable() override { Align(true); }

    void OnLateUpdate() override {
        if (lateAlign.TakeTurn()) {
            Align(false);
        }
    }

    virtual void OnItemAdded(T&) {}
    virtual void OnItemRemoved(T&) {}

private:
    void Dismiss(T& item, bool returnToPool) {
        std::erase(this->current, &item);
        std::erase(pool, &item);
        OnItemRemoved(item);
        item.Object().SetActive(false);
        if (returnToPool && std::ssize(pool) <= maxPooled) {
            pool.emplace_back(item);
        } else {
            item.Object().Destroy();
        }
    }

    std::vector<Ref<T>> pool;
    float contentHeight = 0;
    LateAlign lateAlign;
};

} // namespace Com::Brenmoor::Talvane
