#pragma once

#include "base/Shared.h"
#include "ui/items/BaseItemDisplay.h"

namespace Com::Brenmoor::Talvane {

class BaseTextDisplay;
struct InventoryItem;

/// Shows one item as a tile, with whichever of its labels the template has. It keeps what it was last given and does
/// not follow the station.
class ItemDisplay : public BaseItemDisplay {
public:
    static constexpr int NoAmount = -1;

    // All optional.
    Ref<BaseTextDisplay> amountText;
    /// Shown together with the amount.
    Ref<SceneObject> amountContainer;
    Ref<BaseTextDisplay> nameText;
    Ref<BaseTextDisplay> typeText;
    Ref<BaseTextDisplay> rarityText;
    /// The quality and the type as one phrase, in the order of the player's language.
    Ref<BaseTextDisplay> qualityAndTypeText;

    /// Empty while nothing is shown.
    const Shared<ItemDefinition>& Item() const { return item; }
    std::optional<std::string> Id() const;

    /// A negative count is not shown. With `forceResearch` any item is drawn as a blueprint.
    void Set(Shared<ItemDefinition> definition, int count, bool forceResearch = false);
    void Set(Shared<ItemDefinition> definition, bool forceResearch = false);
    /// This and the next throw for an id that the codex does not hold.
    void Set(const std::string& itemId, int count = NoAmount, bool forceResearch = false);
    void Set(const InventoryItem& entry, bool forceResearch = false);
    void SetNone();

    void SetIconColor(const Color& color);
    void SetAmountColor(const Color& color);

private:
    void ShowPictures(bool forceResearch);
    void ShowAmount(int count);
    void ShowLabels();

    Shared<ItemDefinition> item;
};

/// The same class serves on a canvas.
using ItemDisplayUI = ItemDisplay;

} // namespace Com::Brenmoor::Talvane
