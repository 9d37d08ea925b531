/*
 * Keeps one row per ship, found by entity id, and shows or hides the rows together. Clicks on a
 * row are passed on through OnClickItem with the double tap flag.
 */
#include "battle/hud/BattlePlayerGroup.h"

#include "ui/input/InputElement.h"
#include "ui/render/Picture.h"
#include "views/entities/EntityVisual.h"
#include "world/battle/BattleEntityData.h"

namespace Com::Brenmoor::Talvane::Battles {

void BattlePlayerGroup::Add(EntityVisual& ship) {
    const int id = ship.Entity->Id();
    Ref<BattleShipListItem> row = rows.Find([id](const BattleShipListItem& item) { return item.EntityId() == id; });
    if (!row) {
        row = AddRow();
    }
    row->Set(ship);
    // A ship that arrives while the group is folded must stay hidden until it is opened.
    row->Object().SetActive(!isCollapsed);
}

void BattlePlayerGroup::SetCollapse(bool collapse) {
    isCollapsed = collapse;
    for (const Ref<BattleShipListItem>& row : rows) {
        row->Object().SetActive(!collapse);
    }
    // Flipping the icon upside down marks the folded state.
    collapseIcon->Object().SetLocalScale({1, collapse ? -1 : 1, 1});
}

void BattlePlayerGroup::OnEnable() {
    WhileEnabled(collapseInput->OnClick, &BattlePlayerGroup::ToggleCollapse);
}

Ref<BattleShipListItem> BattlePlayerGroup::AddRow() {
    const Ref<BattleShipListItem> row = rows.Add();
    row->SetSelected(false);
    // Subscribed once, when the row is made, so that setting a ship on it again does not report
    // each click twice.
    row->Get<InputElement>()->OnClick.Add(
        this, [this, row](InputElement& input, InputItem&) { OnClickItem(*row, input.WasDoubleTap()); });
    return row;
}

} // namespace Com::Brenmoor::Talvane::Battles
