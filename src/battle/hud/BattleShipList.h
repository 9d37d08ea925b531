#pragma once

#include "battle/hud/BattlePlayerGroup.h"

namespace Com::Brenmoor::Talvane::Battles {

/// The ships of one side of a battle, grouped by owner. Rows are only added until the battle is left.
class BattleShipList final : public Component {
public:
    /// The flag tells a double tap.
    Event<BattleShipListItem&, bool> OnClickItem;

    UITemplateList<BattlePlayerGroup> groups;

    Ref<BattlePlayerGroup> Find(const std::optional<std::string>& owner) const;
    /// A new, expanded group under the owner's name.
    Ref<BattlePlayerGroup> CreateAndAdd(const std::optional<std::string>& owner);
    void Clear() { groups.Clear(); }

    /// Highlights the rows of those two entities, and no others.
    void SetSelected(int ship_id, int alternate_id) const;
};

} // namespace Com::Brenmoor::Talvane::Battles
