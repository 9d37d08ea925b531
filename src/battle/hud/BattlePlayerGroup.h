#pragma once

#include "battle/hud/BattleShipListItem.h"
#include "ui/lists/UITemplateList.h"

namespace Com::Brenmoor::Talvane {
class InputElement;
}

namespace Com::Brenmoor::Talvane::Battles {

/// The rows of one owner's ships, under a title that folds them away.
class BattlePlayerGroup final : public Component {
public:
    /// The flag tells a double tap.
    Event<BattleShipListItem&, bool> OnClickItem;

    /// Absent for the ships of no player.
    std::optional<std::string> owner;
    Ref<BaseTextDisplay> titleText;
    Ref<Picture> collapseIcon;
    Ref<InputElement> collapseInput;
    UITemplateList<BattleShipListItem> rows;

    /// A ship that is listed already keeps its row.
    void Add(EntityVisual& ship);
    void SetCollapse(bool collapse);
    void ToggleCollapse() { SetCollapse(!isCollapsed); }

protected:
    void OnEnable() override;

private:
    Ref<BattleShipListItem> AddRow();

    bool isCollapsed = false;
};

} // namespace Com::Brenmoor::Talvane::Battles
