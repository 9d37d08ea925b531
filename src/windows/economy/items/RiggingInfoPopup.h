#pragma once

#include "base/Shared.h"
#include "ui/items/StatsList.h"
#include "ui/lists/UITemplateList.h"
#include "ui/windows/Window.h"

namespace Com::Brenmoor::Talvane {
class GenericButton;
class ItemDisplay;
struct ItemDefinition;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Items {

/// A rigging or a power cell: its durability, the class of hull that takes it, and its bonuses.
class RiggingInfoPopup : public Window {
public:
    Ref<ItemDisplay> itemIcon;
    Ref<BaseTextDisplay> durabilityText;
    Ref<BaseTextDisplay> categoryText;
    Ref<BaseTextDisplay> descriptionText;
    Ref<StatsListItem> statsItem;
    Ref<SceneObject> scrapContainer;
    Ref<GenericButton> scrapButton;

    const UITemplateList<StatsListItem>& StatsLines() const { return statsList; }

    void Set(const Shared<ItemDefinition>& shownItem, bool showScrapping);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ScrapButton_OnClick();

    Shared<ItemDefinition> item;
    UITemplateList<StatsListItem> statsList;
    bool madeStatsList = false;
};

} // namespace Com::Brenmoor::Talvane::Windows::Items
