/*
 * Finds, creates and highlights the groups of ships by owner, and passes clicks in any group on to
 * its own listeners.
 */
#include "battle/hud/BattleShipList.h"

#include "model/UsernameUtils.h"
#include "ui/text/BaseTextDisplay.h"

namespace Com::Brenmoor::Talvane::Battles {

Ref<BattlePlayerGroup> BattleShipList::Find(const std::optional<std::string>& owner) const {
    // Two absent owners compare equal, so ships without a player share one group.
    return groups.Find([&owner](const BattlePlayerGroup& group) { return group.owner == owner; });
}

// Does not look for an existing group, so call Find first or the owner is listed twice.
Ref<BattlePlayerGroup> BattleShipList::CreateAndAdd(const std::optional<std::string>& owner) {
    const Ref<BattlePlayerGroup> group = groups.Add();
    group->owner = owner;
    group->titleText->SetText(UsernameUtils::Pretty(owner.value_or("")));
    group->OnClickItem.Add(this,
                           [this](BattleShipListItem& item, bool wasDoubleTap) { OnClickItem(item, wasDoubleTap); });
    group->Object().SetActive(true);
    return group;
}

void BattleShipList::SetSelected(int ship_id, int alternate_id) const {
    for (const Ref<BattlePlayerGroup>& group : groups) {
        for (const Ref<BattleShipListItem>& row : group->rows) {
            // Writing every row also clears the previous highlight.
            row->SetSelected(row->EntityId() == ship_id || row->EntityId() == alternate_id);
        }
    }
}

} // namespace Com::Brenmoor::Talvane::Battles
