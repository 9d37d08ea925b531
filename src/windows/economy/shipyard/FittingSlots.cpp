/*
 * Slot logic of the fitting editor: hit tests, comparison of what is fitted now with what the ship
 * had, and clear clicks passed on with the slot itself as argument.
 */
#include "windows/economy/shipyard/FittingSlots.h"

#include "engine/canvas/UiRect.h"
#include "ui/input/InputElement.h"
#include "ui/items/ItemDisplay.h"

namespace Com::Brenmoor::Talvane::Windows::Shipyard {
namespace {

bool Holds(const ItemDisplay& item, Vector2 point) {
    // The flat point is given the item's own z to make it a world point. An item without a UiRect
    // holds no point.
    const Ref<UiRect> area = item.Get<UiRect>();
    return area && area->ContainsWorldPoint({point, item.Object().Position().z});
}

} // namespace

bool HardpointDisplay::Covers(Vector2 point) const {
    return Holds(*item, point);
}

void HardpointDisplay::OnEnable() {
    WhileEnabled(clearButton->OnClick, [this] { OnClickClear(*this); });
}

void RiggingDisplay::Refresh() {
    const bool isFitted = newItem && newItem->durability > 0;
    if (isFitted) {
        item->Set(newItem->_id, newItem->durability);
    } else {
        item->SetNone();
    }
    // IsLocked reads the active flag of lockedContainer, so Refresh has to run again after locking
    // or unlocking.
    clearButton->Object().SetActive(isFitted && !IsLocked());
}

bool RiggingDisplay::IsChanged() const {
    if (!newItem) {
        return oldItem.has_value();
    }
    return oldItem && oldItem->_id != newItem->_id;
}

bool RiggingDisplay::IsUsingAndNew(const std::string& _id) const {
    // The same item with durability 40 before and 100 now counts as new; equal id and durability
    // mean the fitted copy.
    if (!newItem || (oldItem && oldItem->_id == newItem->_id && oldItem->durability == newItem->durability)) {
        return false;
    }
    return newItem->_id == _id;
}

bool RiggingDisplay::IsLocked() const {
    return lockedContainer->IsActiveSelf();
}

bool RiggingDisplay::Covers(Vector2 point) const {
    return Holds(*item, point);
}

void RiggingDisplay::OnEnable() {
    WhileEnabled(clearButton->OnClick, [this] { OnClickClear(*this); });
}

} // namespace Com::Brenmoor::Talvane::Windows::Shipyard
