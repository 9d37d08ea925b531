/*
 * Fills a tile from an item definition. The overloads of `Set` all end in the first one, which
 * stores the item before it updates the pictures, the amount and the labels, as pictures and
 * labels read it from there. An empty definition is a valid state and takes the same path.
 */
#include "ui/items/ItemDisplay.h"

#include "base/Culture.h"
#include "model/Inventory.h"
#include "model/codex/CodexDefinition.h"
#include "ui/render/SpriteExtensions.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TranslationConsts.h"

namespace Com::Brenmoor::Talvane {

namespace {

constexpr int Million = 1'000'000;
constexpr const char* Unknown = "??";

// The cast keeps the fraction that integer division would lose: 1,500,000 becomes 1.50m, while
// 999,999 is still written out in full.
std::string AmountText(int count) {
    return count < Million ? DisplayFormat("{0:N0}", count)
                           : DisplayFormat("{0:N2}m", static_cast<float>(count) / Million);
}

} // namespace

std::optional<std::string> ItemDisplay::Id() const {
    return item ? std::optional(item->_id) : std::nullopt;
}

void ItemDisplay::Set(Shared<ItemDefinition> definition, int count, bool forceResearch) {
    item = std::move(definition);
    ShowPictures(forceResearch);
    ShowAmount(count);
    ShowLabels();
}

// A bool as second argument picks this overload and an int the one above: `Set(definition, true)`
// forces the blueprint, `Set(definition, 1)` shows an amount of 1.
void ItemDisplay::Set(Shared<ItemDefinition> definition, bool forceResearch) {
    Set(std::move(definition), NoAmount, forceResearch);
}

// The lookup comes before anything is changed, so the tile keeps its previous item when the id is
// unknown and this throws.
void ItemDisplay::Set(const std::string& itemId, int count, bool forceResearch) {
    Set(CodexDefinition::GetItemDefinition(itemId), count, forceResearch);
}

void ItemDisplay::Set(const InventoryItem& entry, bool forceResearch) {
    Set(entry._id, entry.amount, forceResearch);
}

void ItemDisplay::SetNone() {
    Set(Shared<ItemDefinition>());
}

void ItemDisplay::SetIconColor(const Color& color) {
    icon->SetColor(color);
}

void ItemDisplay::SetAmountColor(const Color& color) {
    if (amountText) {
        amountText->SetColor(color);
    }
}

void ItemDisplay::ShowPictures(bool forceResearch) {
    if (!item) {
        Clear();
        // In the world an empty hexagon is not drawn at all.
        if (frame && !frame->IsOnCanvas()) {
            frame->SetVisible(!useNewFrame);
        }
        return;
    }
    SetItemSprite(item->icon, forceResearch || item->type == ItemType::Research);
    if (frame) {
        // A reused tile may have had its frame hidden while it was empty.
        frame->SetVisible(true);
        SpriteExtensions::SetQualityFrame(frame, item->quality, useNewFrame);
    }
    UpdateShipIconOverlay(&*item);
}

// Zero counts as an amount and is shown. Without an `amountText` the container is hidden too,
// whatever the count.
void ItemDisplay::ShowAmount(int count) {
    const bool isShown = amountText && count >= 0;
    if (amountText) {
        amountText->Object().SetActive(isShown);
        amountText->SetText(AmountText(count));
    }
    if (amountContainer) {
        amountContainer->SetActive(isShown);
    }
}

void ItemDisplay::ShowLabels() {
    if (nameText) {
        nameText->SetText(item ? item->name : Unknown);
    }
    if (typeText) {
        typeText->SetText(item ? TranslationConsts::ItemTypeLabel(item->type) : Unknown);
    }
    if (rarityText) {
        rarityText->SetText(item ? TranslationConsts::QualityLabel(item->quality) : Unknown);
    }
    if (qualityAndTypeText) {
        qualityAndTypeText->SetText(item ? TranslationConsts::QualityAndTypeLabel(item->quality, item->type) : Unknown);
    }
}

} // namespace Com::Brenmoor::Talvane
