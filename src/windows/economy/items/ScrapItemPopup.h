#pragma once

#include "client/ErrorText.h"
#include "model/Inventory.h"
#include "model/ships/Subsystem.h"
#include "ui/windows/GameEventWindow.h"

namespace Com::Brenmoor::Talvane {
class GenericButton;
class ItemDisplay;
class MixedInventoryList;
class SubsystemDisplay;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Items {

/// Scraps a number of one item, or one stored subsystem. While the player chooses how many, it asks the server what
/// they would bring, once the choice has rested for a moment. Its close button leads back to the item's popup.
class ScrapItemPopup : public GameEventWindow {
public:
    /// How long a choice rests before its preview is asked for.
    static constexpr float PreviewDelay = 1.2F;

    Ref<GenericButton> scrapButton;
    Ref<GenericButton> decButton;
    Ref<GenericButton> incButton;
    Ref<BaseTextDisplay> amountText;
    Ref<MixedInventoryList> rewardList;
    Ref<SceneObject> rewardLoader;
    Ref<SceneObject> itemContainer;
    Ref<ItemDisplay> itemDisplay;
    Ref<SceneObject> subsystemContainer;
    Ref<SubsystemDisplay> subsystemDisplay;
    Ref<BaseTextDisplay> subsystemNameText;
    Ref<BaseTextDisplay> subsystemQualityText;
    Ref<BaseTextDisplay> subsystemTypeText;
    Ref<BaseTextDisplay> subsystemCategoryText;

    int Count() const { return count; }
    int Max() const { return max; }

    void Set(const std::string& id);
    void Set(const Subsystem& scrapped);
    void SendScrapRequest(bool isDryRun);
    void LoadNow(bool dryRun);

    void CraftButton_OnClick() { SendScrapRequest(false); }
    void IncButton_OnClick();
    void DecButton_OnClick();

    /// Also opens the popup of what was being scrapped.
    void Close() override;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnStationUpdated() override { Refresh(); }

private:
    void Refresh();
    void OnPreview(int askedCount, const ErrorText& error, const Inventory& rewards);

    std::optional<std::string> _id;
    std::optional<Subsystem> subsystem;
    int count = 0;
    int max = 0;
    float loadDelay = 0;
    bool requireLoad = false;
};

} // namespace Com::Brenmoor::Talvane::Windows::Items
