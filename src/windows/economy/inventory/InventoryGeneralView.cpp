/*
 * Works out which item stacks to show and lays their tiles out in centred rows. A refresh runs
 * Begin, then Get for each tile, then End: Begin resets the shared cursor and measures the pitch,
 * Get takes or copies the next tile and lets Place move the cursor, and End hides the tiles left
 * over. The grid code knows nothing of items, so other views can use it with their own tile type.
 */
#include "windows/economy/inventory/InventoryGeneralView.h"

#include "client/managers/StationManager.h"
#include "engine/canvas/UiRect.h"
#include "model/codex/CodexDefinition.h"
#include "model/codex/ItemIds.h"
#include "model/station/Station.h"
#include "ui/input/ScrollingArea.h"
#include "ui/items/ItemDisplay.h"

namespace Com::Brenmoor::Talvane::Windows::Items {
namespace {

/// The main resources lead, in this order; everything else follows them.
/// In world units, a little more than the bar takes.
constexpr float ScrollBarRoom = 0.15F;

constexpr std::array Leading{"credits", "chips", "oxi", "helium3", "pyrite", "ore"};

// Gives 0 for "credits" and 5 for "ore"; any other id gives 6, the array's size, and so sorts
// after all of the leading ones.
std::size_t LeadingPlace(const std::string& id) {
    return static_cast<std::size_t>(std::ranges::find(Leading, id) - Leading.begin());
}

bool ComesBefore(const InventoryGeneralView::Stack& a, const InventoryGeneralView::Stack& b) {
    const std::size_t placeA = LeadingPlace(a.definition->_id);
    const std::size_t placeB = LeadingPlace(b.definition->_id);
    if (placeA != placeB) {
        return placeA < placeB;
    }
    // Equal places within the array mean the same id, and a sort needs false for equal elements.
    if (placeA < Leading.size()) {
        return false;
    }
    // Among the other items the greater name comes first, and for equal names the higher quality.
    if (a.definition->name != b.definition->name) {
        return a.definition->name > b.definition->name;
    }
    return a.definition->quality > b.definition->quality;
}

} // namespace

void InventoryGrid::Begin(SceneObject& cellTemplate) {
    x = y = index = 0;
    pitch = Size;
    SceneObject& grid = *cellTemplate.Parent();
    float width = 0;
    // The grid takes the width of the scrolling window, less the scroll bar's room, and centres its rows in it.
    const Ref<ScrollingArea> window = grid.GetInParents<ScrollingArea>();
    const Ref<UiRect> area = grid.Get<UiRect>();
    // The check keeps the width, and with it the pitch, above zero.
    if (window && area && window->BoundsWidth() > ScrollBarRoom) {
        width = window->BoundsWidth() - ScrollBarRoom;
        area->SetWidth(width);
        // A row has xCount + 1 = 11 tiles. A usable width of 11 gives a pitch of 1, while one of
        // 15 keeps the full 1.15 and leaves the rest as equal margins.
        pitch = std::min(Size, width / (xCount + 1));
    }
    // Measured from the grid's top left corner, so that no tile ever lies outside the grid.
    const float middle = std::max(width, static_cast<float>(xCount + 1) * pitch) / 2;
    // Half a tile down puts the upper edge of the first row on the grid's top edge.
    cellTemplate.SetLocalPosition({middle, -Size / 2, cellTemplate.LocalPosition().z});
}

void InventoryGrid::Place(SceneObject& cell, const SceneObject& cellTemplate) {
    // Column 5 sits on the template's own place, and columns 0 and 10 lie five pitches to its left
    // and right. Rows go down, hence the negative pitch.
    cell.SetLocalPosition(cellTemplate.LocalPosition() +
                          Vector3(static_cast<float>(x) * pitch - static_cast<float>(xCount) / 2 * pitch,
                                  static_cast<float>(y) * -pitch, 0));
    cell.SetActive(true);
    // x runs from 0 to xCount inclusive, so the row wraps after the eleventh tile.
    if (++x > xCount) {
        x = 0;
        ++y;
    }
    ++index;
}

void InventoryGrid::FitHeight(SceneObject& grid) const {
    // Place has already moved the cursor on, so x above zero means a row that is begun but not
    // full. After 12 tiles y is 1 and x is 1, which makes two rows.
    const int rows = y + (x > 0 ? 1 : 0);
    if (const Ref<UiRect> area = grid.Get<UiRect>()) {
        area->SetHeight(rows > 0 ? Size + static_cast<float>(rows - 1) * pitch : 0);
    }
}

std::vector<InventoryGeneralView::Stack> InventoryGeneralView::Stacks() const {
    std::vector<Stack> stacks;
    const Inventory& owned = StationManager::station->inventory;
    for (const auto& [key, definition] : CodexDefinition::instance->items) {
        if (!definition || !Filter(definition->type)) {
            continue;
        }
        const int count = owned.CountOf(definition->_id);
        // Credits and chips stay listed even at a count of zero; research items are left out
        // whatever their count.
        if ((count == 0 && key != ItemIds::Credits && key != ItemIds::Chips) ||
            definition->type == ItemType::Research) {
            continue;
        }
        stacks.push_back({definition, count});
    }
    std::ranges::stable_sort(stacks, ComesBefore);
    return stacks;
}

Ref<ItemDisplay> InventoryGeneralView::Get() {
    // Place advances the index, so each call returns the next tile, and a new copy is made only
    // when the earlier refreshes left none.
    if (index >= std::ssize(current)) {
        current.push_back(CopyOf(*cellTemplate, cellTemplate->Object().Parent()));
    }
    const Ref<ItemDisplay> cell = current[index];
    Place(cell->Object(), cellTemplate->Object());
    return cell;
}

void InventoryGeneralView::UpdateItemArea() {
    Begin(cellTemplate->Object());
    for (const Stack& stack : Stacks()) {
        Get()->Set(stack.definition, stack.count);
    }
    // y counts full rows, so 14 stacks are followed by 52 empty tiles to make 66. From six full
    // rows on nothing is added, and a last row may stay partly filled.
    while (y < yCount) {
        Get()->SetNone();
    }
    End(*cellTemplate->Object().Parent(), current);
}

} // namespace Com::Brenmoor::Talvane::Windows::Items
