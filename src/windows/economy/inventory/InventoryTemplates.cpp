/*
 * Describes the inventory window's object tree with the UI kit and ties its nodes to the fields of
 * the window and its two views. The window's template is a frame with five tabs, a header of main
 * resources and credits, and a scrolling area that holds both views. Tiles are given only as
 * templates, because the views copy and place them at run time. InventoryWindow and the views rely
 * on these bindings for every control they use.
 */
#include "windows/economy/inventory/InventoryTemplates.h"

#include "engine/canvas/UiRect.h"
#include "tutorials/TutorialPlacement.h"
#include "tutorials/intros/IntroductionTutorial.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/InputElement.h"
#include "ui/input/ScrollingArea.h"
#include "ui/items/ItemDisplay.h"
#include "ui/items/SubsystemDisplay.h"
#include "ui/kit/Items.h"
#include "ui/kit/Kit.h"
#include "ui/render/SpriteExtensions.h"
#include "ui/text/BaseTextDisplay.h"
#include "windows/economy/inventory/InventoryGeneralView.h"
#include "windows/economy/inventory/InventorySubsystemView.h"
#include "windows/economy/inventory/InventoryWindow.h"

namespace Com::Brenmoor::Talvane::Windows::Items {
namespace {

using namespace Kit;

constexpr float HeaderTileSide = 80;

Node InventoryTile() {
    return WithItemInfo(ItemTile(), true);
}

// Built as a function of its own so that it can be handed to Template; it differs from the plain
// tile only in having its interaction switched on.
Node StoredSubsystemTile() {
    return SubsystemTile().Configure<SubsystemDisplay>([](SubsystemDisplay& tile) { tile.itemInteraction = true; });
}

/// The views place the tiles themselves, from the top left corner.
Node CellGrid(Node cellTemplate) {
    // InventoryGrid positions tiles by their middles. With a pivot elsewhere, the whole grid would
    // be shifted against its edges.
    const Node centred = cellTemplate.Then([](const Site& site) {
        site.object.GetOrAdd<UiRect>().SetPivot({0.5F, 0.5F});
    });
    // The top left origin matches InventoryGrid, which measures to the right and downwards from
    // that corner.
    return Node("Grid", {centred}).Origin(Anchor::TopLeft);
}

Node GeneralTemplate(InventoryGeneralView& view) {
    return CellGrid(Template(view.cellTemplate, InventoryTile));
}

Node SubsystemsTemplate(InventorySubsystemView& view) {
    return Column({
        Caption().Centred().Bind(view.storageLabel),
        CellGrid(Template(view.cellTemplate, StoredSubsystemTile)),
    });
}

// The whole card is bound as the button, so a tap on the icon, the amount or the plus does the
// same.
Node Credits(InventoryWindow& window) {
    return Row({
                   Art(SpriteExtensions::LoadSprite("ItemSprites", "credits")).Size(48),
                   Title().MinWidth(120).Bind(window.creditCountText),
                   Icon("plus").Size(32).Tint(Tone::Accent),
               })
        .Gap(1)
        .Padding(2, 1)
        .On(Skin::Card)
        .Tappable()
        .Bind(window.creditButton);
}

Node Header(InventoryWindow& window) {
    return Row({
                   InventoryTile().Size(HeaderTileSide).Bind(window.oreButton),
                   InventoryTile().Size(HeaderTileSide).Bind(window.pyriteButton),
                   InventoryTile().Size(HeaderTileSide).Bind(window.helium3Button),
                   ItemTile().Size(HeaderTileSide).Bind(window.chipsButton),
                   Spacer(),
                   Credits(window),
               })
        .Gap(1.5F);
}

// Both views share one Stack and thus the same place, and the window shows one at a time. The
// subsystems start hidden, which fits a window that opens on the resources. The views must stay
// inside the Scroll node, since the grid finds its width by looking for a ScrollingArea among its
// parents.
Node InventoryWindowTemplate(InventoryWindow& window) {
    return Tutorial<Inventory_InfoTutorial>(Frame(
        window, WindowLayer::Back, FrameSize::Full, "{T:Title_Inventory}",
        {
            Tab("{T:Inventory_TabResources}").Bind(window.resourcesButton),
            Tab("{T:Inventory_TabEquipment}").Bind(window.equipmentButton),
            Tab("{T:Inventory_TabCrates}").Bind(window.cratesButton),
            Tab("{T:Inventory_TabSpecial}").Bind(window.specialButton),
            Tab("{T:Inventory_TabSubsystems}").Bind(window.subsystemButton),
        },
        Column({
            Header(window),
            Divider(),
            Scroll(Stack({
                       View(window.generalView, GeneralTemplate),
                       Tutorial<Inventory_SubsystemTutorial>(View(window.subsystemView, SubsystemsTemplate)).Hidden(),
                   }))
                .Bind(window.container),
        })));
}

} // namespace

void RegisterInventoryWindows() {
    // Hands over the function itself; it takes the window that the tree is to be bound to.
    RegisterWindow(InventoryWindowTemplate);
}

} // namespace Com::Brenmoor::Talvane::Windows::Items
