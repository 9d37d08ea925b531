/*
 * Builds the nodes of two item lists that window templates share. MixedItems and CrateContents
 * each wrap an expand function in a Widget; it adds the list component to the site's object and
 * binds the cell templates and headers that the list needs. The component is bound to the caller's
 * field, through which the window reaches it.
 */
#include "windows/economy/items/ItemGrids.h"

#include "engine/canvas/UiRect.h"
#include "ui/items/ItemDisplay.h"
#include "ui/items/SubsystemDisplay.h"
#include "ui/kit/Items.h"
#include "ui/kit/Kit.h"
#include "windows/economy/items/MixedInventoryList.h"
#include "windows/economy/items/RewardsListDisplay.h"

namespace Com::Brenmoor::Talvane::Kit {
namespace {

/// The distance between the middles of two tiles, in world units.
constexpr float Pitch = 1.1F;

// Template is given a function without arguments, so the style is fixed here.
Node ContentLine() {
    return ItemLine(ItemStyle::Reward);
}

} // namespace

// A named function, so that its address can serve as the default itemCell of MixedItems.
Node TappableItemTile() {
    return ItemTile().Tappable();
}

Node MixedItems(Ref<MixedInventoryList>& field, int rows, Node (*itemCell)(), Node (*subsystemCell)()) {
    // The captures are copies, so expand does not depend on the arguments once MixedItems has
    // returned.
    const auto expand = [rows, itemCell, subsystemCell](const Site& site) {
        MixedInventoryList& list = site.object.Add<MixedInventoryList>();
        list.rows = rows;
        list.spacing = site.Units(Pitch * Theme::PixelsPerUnit);
        return Node("MixedItems",
                    {Template(list.itemTemplate, itemCell), Template(list.subsystemTemplate, subsystemCell)})
            .Then([&list](const Site& site) {
                // The tiles hang from the top left corner, where the first one's middle lies half a place in.
                site.object.GetOrAdd<UiRect>().SetPivot({0, 1});
                // With a spacing of 1.1 the first middle lies at (0.55, -0.55); y is negative
                // because the tiles run down from the top edge.
                const Vector3 first(list.spacing / 2, -list.spacing / 2, 0);
                for (SceneObject* cell : {&list.itemTemplate->Object(), &list.subsystemTemplate->Object()}) {
                    cell->GetOrAdd<UiRect>().SetPivot({0.5F, 0.5F});
                    cell->SetLocalPosition(first);
                }
            });
    };
    return Widget("MixedItems", expand).Bind(field);
}

Node CrateContents(Ref<RewardsListDisplay>& field) {
    const auto expand = [](const Site& site) {
        RewardsListDisplay& list = site.object.Add<RewardsListDisplay>();
        return Column({
                          Section("{T:ItemConsume_Contains}").Bind(list.containHeader),
                          Template(list.rowTemplate, ContentLine),
                          Section("{T:ItemConsume_MayContain}").Bind(list.possibleHeader),
                      })
            .Gap(0.5F);
    };
    return Widget("CrateContents", expand).Bind(field);
}

} // namespace Com::Brenmoor::Talvane::Kit
