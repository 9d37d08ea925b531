/*
 * Keeps template copies under the scroll target and places them by their measured sizes. Items
 * that Create has made take effect once Add lists them; adding, removing and sorting then go
 * through one common step that realigns the grid, if that is automatic, and restricts the
 * scrolling. Alignments are repeated in later frames for sizes that settle late.
 */
#pragma once

#include "ui/input/ScrollArea.h"
#include "ui/layout/LateAlign.h"
#include "ui/layout/TransformExtensions.h"
#include "ui/lists/ItemSequence.h"

namespace Com::Brenmoor::Talvane {

/// A scroll area that lays copies of one template out in a grid, rightward and downward from where the template stands.
template <class T>
class TemplateScrollArea : public ScrollArea, public ItemSequence<T> {
public:
    Ref<T> itemTemplate;
    float verticalSpacing = 0;
    float horizontalSpacing = 0;
    CenterMode centerMode = CenterMode::Vertical;
    float contentPaddingVertical = 0;
    float contentPaddingHorizontal = 0;
    // Anything below 1 acts as 1.
    int collumCount = 1;
    bool autoAlign = true;
    /// Beyond this the oldest item goes.
    int maxItems = 100;

    /// A copy of the template, to be filled and then added.
    Ref<T> Create() const { return CopyOf(*itemTemplate); }

    void Add(Ref<T> item) {
        this->current.push_back(item);
        item->Object().SetParent(target.Get());
        // With `autoAlign` off the item stays here until the next alignment.
        item->Object().SetLocalPosition(itemTemplate->Object().LocalPosition());
        item->Object().SetActive(true);
        OnItemAdded(*item);
        Changed();
        if (this->Count() > maxItems) {
            Remove(this->current.front());
        }
    }

    // By value, because Add passes the list's own front element, which the erase would otherwise
    // overwrite while it is still needed.
    void Remove(Ref<T> item) {
        std::erase(this->current, item);
        OnItemRemoved(*item);
        item->Object().SetActive(false);
        item->Object().Destroy();
        Changed();
    }

    void Clear() {
        this->ForEach([this](T& item) { Remove(item); });
    }

    template <class Less>
    void Sort(Less less) {
        this->SortItems(less);
        Changed();
    }

    /// Like Sort, but without `autoAlign` it leaves the scroll position alone too.
    template <class Less>
    void Resort(Less less) {
        this->SortItems(less);
        if (autoAlign) {
            Align();
        }
    }

    void Align() {
        lateAlign.Arm();
        AlignNow();
    }

protected:
    void OnEnable() override {
        ScrollArea::OnEnable();
        Align();
    }

    void OnLateUpdate() override {
        if (lateAlign.TakeTurn()) {
            AlignNow();
        }
    }

    // In world units, since AlignNow converts the size; an override has to keep to that.
    virtual Bounds GetBounds(T& item) const { return TransformExtensions::GetBounds(item.Object()); }
    virtual void OnItemAdded(T&) {}
    virtual void OnItemRemoved(T&) {}

private:
    void Changed() {
        if (autoAlign) {
            Align();
        }
        Restrict();
    }

    void AlignNow() {
        // Items destroyed elsewhere have to go first, since the loop uses each one unchecked.
        this->DropDestroyed();
        Vector3 cursor(0);
        int column = 0;
        for (const Ref<T>& item : this->current) {
            const Vector2 size = ToLocalUnits(Vector2(GetBounds(*item).Size()));
            item->Object().SetLocalPosition(itemTemplate->Object().LocalPosition() + cursor);
            // With two columns, items of 40 by 20 and spacings of 5, the places are (0, 0), (45,
            // 0) and (0, -25) from the template.
            cursor.x += size.x + horizontalSpacing;
            if (++column >= collumCount) {
                cursor = {0, cursor.y - size.y - verticalSpacing, 0};
                column = 0;
            }
        }
        AutoFit(contentPaddingHorizontal, contentPaddingVertical, centerMode);
    }

    LateAlign lateAlign;
};

} // namespace Com::Brenmoor::Talvane
