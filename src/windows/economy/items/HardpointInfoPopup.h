/*
 * Declares the popup for one hardpoint item, whose tabs share a single stats list. Set has to run
 * before the View methods, ResetMenu and the scrap and fighter handlers, since they dereference
 * the stored item or definition.
 */
#pragma once

#include "base/Shared.h"
#include "ui/items/StatsList.h"
#include "ui/lists/UITemplateList.h"
#include "ui/windows/Window.h"

namespace Com::Brenmoor::Talvane {
class GenericButton;
class UISubmenuButton;
struct HardpointDefinition;
struct ItemDefinition;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Items {

class ItemInfoArea;

/// A weapon or a fitting: its CPU, and in three tabs its passive bonuses, its automatic attack and its ability.
class HardpointInfoPopup : public Window {
public:
    // AutoAttack goes with activeButton and ViewActive, ActiveAttack with abilityButton and
    // ViewAbility.
    enum class Viewing : std::uint8_t { Passive, AutoAttack, ActiveAttack };

    Ref<ItemInfoArea> info;
    Ref<BaseTextDisplay> cpuText;
    // The template from which ResetMenu makes statsList, so it must be bound before the first tab
    // is drawn.
    Ref<StatsListItem> statsItem;
    Ref<UISubmenuButton> passiveButton;
    Ref<UISubmenuButton> activeButton;
    Ref<UISubmenuButton> abilityButton;
    Ref<SceneObject> scrapArea;
    Ref<GenericButton> scrapButton;
    Ref<GenericButton> figherStatsButton;

    // The View methods move this only to a tab that has content; ResetMenu draws whichever tab
    // stands here.
    Viewing CurrentlyViewing = Viewing::Passive;

    const Shared<HardpointDefinition>& Definition() const { return definition; }
    const UITemplateList<StatsListItem>& StatsLines() const { return statsList; }

    void Set(const Shared<ItemDefinition>& shownItem, bool interactive);
    void ViewPassive();
    void ViewActive();
    void ViewAbility();
    void ResetMenu();

    void PassiveButton_OnClick() { ViewPassive(); }
    void ActiveButton_OnClick() { ViewActive(); }
    void AbilityButton_OnClick() { ViewAbility(); }
    void ScrapButton_OnClick();
    void FigherStatsButton_OnClick();

protected:
    void OnEnable() override;

private:
    Shared<ItemDefinition> item;
    Shared<HardpointDefinition> definition;
    UITemplateList<StatsListItem> statsList;
    bool madeStatsList = false;
};

} // namespace Com::Brenmoor::Talvane::Windows::Items
