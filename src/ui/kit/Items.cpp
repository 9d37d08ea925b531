/*
 * Describes items, costs, statistics and the signs of players and corporations as trees of nodes.
 * Each template takes a display component and binds its fields to the nodes that show them, and
 * most public functions just hand such a template to `View`. `TileFace` is the core that the tiles
 * share: larger templates place it, or `TileWithAmount` around it, in rows and columns. The fields
 * are bound by reference, so a component has to outlive the building of its nodes.
 */
#include "ui/kit/Items.h"

#include "engine/canvas/UiRect.h"
#include "ui/kit/Bars.h"
#include "ui/kit/Kit.h"

namespace Com::Brenmoor::Talvane::Kit {

namespace {

constexpr float TileSide = 96;
// Used both for the line itself and for the height that `ItemLines` tells its list. The two have
// to agree, or the list would reckon with another height than its lines have.
constexpr float LineHeight = 48;
constexpr Color TileGround{Theme::Space.r, Theme::Space.g, Theme::Space.b, 0.9F};

/// Lays an overlay over that part of what it covers, in fractions from the bottom left, so that a tile takes any size.
Node Covering(Vector2 min, Vector2 max, const Node& overlay) {
    // Runs as a build step because the rectangle exists only then. From 0.12 to 0.88, an overlay
    // leaves 12 percent free on each side: about 11.5 pixels on a tile of 96, and 13.4 on one of
    // 112.
    return overlay.Then([min, max](const Site& site) { site.object.Get<UiRect>()->SetAnchors(min, max); });
}

/// Nearly opaque, so that what is on it can be read over an icon.
Node OnDarkGround(Skin skin, const Node& content) {
    // `On` provides the `Picture` that is recoloured here, so the two calls cannot change places
    // in meaning: the ground's colour replaces the skin's.
    return content.On(skin).Configure<Picture>([](Picture& ground) { ground.SetColor(TileGround); });
}

// Stacks frame, icon and badge from back to front, and clears the display as part of the build so
// that it starts out empty. `useNewFrame` is read while the tile is being described, so it must be
// set before this call; changing it later moves nothing.
Node TileFace(BaseItemDisplay& display) {
    // On a tile of 96 pixels the icon is 0.62 * 96, about 60 pixels wide, in the new frame, and
    // 0.78 * 96, about 75, in the other.
    const float margin = display.useNewFrame ? 0.19F : 0.11F;
    // The badge is a square of 0.34, so its top edge comes to 0.56 + 0.34 = 0.90 in the new frame
    // and to 0.62 + 0.34 = 0.96 in the other.
    const Vector2 badgeCorner = display.useNewFrame ? Vector2(0.08F, 0.56F) : Vector2(0.04F, 0.62F);
    const Node badge = OnDarkGround(Skin::Disc, Node("Badge"))
                           .Bind(display.shipTypePlate)
                           .Over(Covering(Vector2(0.12F), Vector2(0.88F), Art().Bind(display.shipTypeIcon)));
    return Node("Tile")
        .Size(TileSide)
        .Over(Art().Bind(display.frame))
        .Over(Covering(Vector2(margin), Vector2(1 - margin), Art().Bind(display.icon)))
        .Over(Covering(badgeCorner, badgeCorner + 0.34F, badge))
        .Then([&display](const Site&) { display.Clear(); });
}

// The chip is only as wide as its amount, and the strip around it decides whether it sits in the
// middle or at the end. It is the strip that is bound and starts hidden, so that no empty plate
// shows on a tile without an amount.
Node TileWithAmount(ItemDisplay& display) {
    const Node chip = OnDarkGround(Skin::Plate, Stack({Value().Centred().Bind(display.amountText)}).Padding(0.75F, 0));
    const Node strip = Row({chip}).Justify(display.useNewFrame ? Place::Center : Place::End).Align(Place::Stretch);
    return TileFace(display).Over(
        Covering({0.04F, 0.04F}, {0.96F, 0.3F}, strip.Hidden().Bind(display.amountContainer)));
}

Node HexTileTemplate(ItemDisplay& display) {
    // Has to come before the call below, which reads the flag for the icon's margin, the badge's
    // corner and the place of the amount.
    display.useNewFrame = true;
    return TileWithAmount(display);
}

Node ItemIconTemplate(ItemDisplay& display) {
    return Art().Size(40).Bind(display.icon);
}

// The tile may be larger than `TileSide` because its overlays are placed by fractions. In a column
// of 136 pixels it has 12 to spare on either side.
Node NamedTileTemplate(ItemDisplay& display) {
    return Column({
                      TileWithAmount(display).Size(112).At(Anchor::Center),
                      Caption().Tint(Tone::Text).Wrapped().Centred().Height(54).Bind(display.nameText),
                  })
        .Width(136);
}

// Takes `TileFace` and not `TileWithAmount`, since `amountText` belongs to the label at the end of
// the row and can refer to one label only. The words grow, which pushes that label to the edge.
Node ItemRowTemplate(ItemDisplay& display) {
    const Node words = Column({
        Value().Bind(display.nameText),
        Caption().Bind(display.qualityAndTypeText),
    });
    return Row({TileFace(display).Size(72), words.Gap(0).Grow(), Value().Bind(display.amountText)})
        .Gap(2)
        .Padding(1, 1, 2, 1)
        .On(Skin::Card);
}

Node SubsystemTileTemplate(SubsystemDisplay& display) {
    return TileFace(display).Tappable();
}

Node ItemLineTemplate(TinyItemDisplay& line) {
    return Row({ItemIcon().Bind(line.item), Body().Bind(line.label)}).Height(LineHeight);
}

Node ItemColumnTemplate(LargeItemDisplay& column) {
    return Column({NamedItemTile().At(Anchor::Center).Bind(column.item), Value().Centred().Bind(column.labelText)})
        .Gap(0);
}

// Sets the style through `ListItemDisplay`, so that the same step serves the lines and the
// columns.
Node InStyle(ItemStyle style, const Node& row) {
    return row.Configure<ListItemDisplay>([style](ListItemDisplay& display) { display.displayType = style; });
}

Node RevealedItemsTemplate(InventoryAnimatedRow& row) {
    return Node("RevealedItems")
        .Height(176)
        .Over(Template(row.itemTemplate, NamedItemTile).At(Anchor::Center))
        .Over(Body("{T:Rewards_None}").Tint(Tone::Muted).Centred().Hidden().Bind(row.noItems));
}

Node StatLineTemplate(StatsListItem& line) {
    return Row({Icon("diamond").Size(16).Tint(Tone::Accent).Bind(line.icon), Body().Grow().Bind(line.label)})
        .Gap(1.5F)
        .Padding(2, 0)
        .Height(44)
        .On(Skin::Card)
        .Bind(line.background);
}

Node StatLinesTemplate(StatsList& list) {
    return Items<StatsListItem>(list, StatLineTemplate, Direction::Down, 0.5F);
}

// The mask with the secondary icon lies at the back, the container over it and the primary icon in
// front. Their order here is their order on the screen.
Node EmblemTemplate(CorporationFactionIcon& emblem) {
    // A mask in the world also clips its object's siblings and parent, hence the holder around the clip.
    const Node clipped = Node("Holder").Over(Node("Clip").Over(Art().Bind(emblem.secondaryIcon)));
    return Node("Emblem")
        .Size(TileSide)
        .Over(Art().Over(clipped).Bind(emblem.secondaryMask))
        .Over(Art().Bind(emblem.container))
        .Over(Art().Bind(emblem.primaryIcon));
}

Node EmblemAndNameTemplate(CorporationIconName& sign) {
    return Row({Emblem().Size(56).Bind(sign.iconDisplay), CorporationName().Bind(sign.nameDisplay)});
}

Node RankBadgeTemplate(SelfRankDisplay& badge) {
    const Node standing = Column({
        Row({Caption("{T:League_RankCaption}"), Value().Bind(badge.countText)}),
        Bar(Tone::Warning).Bind(badge.leagueProgressBar),
        Row({Caption().Tint(Tone::Text).Bind(badge.currentLeagueLabel), Spacer(),
             Caption().Bind(badge.nextLeagueLabel)}),
    });
    return Panel(Row({Art().Size(72).Bind(badge.leagueIcon), standing.Gap(0.5F).MinWidth(216).Grow()}).Gap(1.5F))
        .Padding(1.5F, 1, 2, 1);
}

} // namespace

Node ItemTile() {
    return View(TileWithAmount);
}

Node HexItemTile() {
    return View(HexTileTemplate);
}

Node ItemIcon() {
    return View(ItemIconTemplate);
}

Node NamedItemTile() {
    return View(NamedTileTemplate);
}

Node ItemRow() {
    return View(ItemRowTemplate);
}

Node WithItemInfo(Node display, bool showInteraction) {
    return display.Tappable().Then(
        [showInteraction](const Site& site) { site.object.Add<ItemInfoButton>().showInteraction = showInteraction; });
}

Node SubsystemTile() {
    return View(SubsystemTileTemplate);
}

Node ItemLine(ItemStyle style) {
    return InStyle(style, View(ItemLineTemplate));
}

Node CostLine() {
    return ItemLine(ItemStyle::StationCost);
}

Node ItemColumn(ItemStyle style) {
    return InStyle(style, View(ItemColumnTemplate));
}

// The list needs its line height in the units of the surface it is built on, known only from the
// site, so the 48 pixels are converted during the build.
Node ItemLines(ItemStyle style) {
    return Widget("ItemLines", [style](const Site& site) {
        InventoryList& list = site.object.Add<InventoryList>();
        list.displayType = style;
        list.height = site.Units(LineHeight);
        const Node rows("Rows", {Template(list.itemTemplate, ItemLineTemplate)});
        return Node("ItemLines", {rows.Bind(list.container)}).Origin(Anchor::TopLeft);
    });
}

Node CostList() {
    return ItemLines(ItemStyle::StationCost);
}

Node InventoryTiles(UITemplateListInventory& list) {
    return Tiles(TileSide, {InventoryTemplate(list)});
}

// `describe` must return a node with an `ItemDisplay`, which is looked up once the template is
// built. The assignment replaces the whole of `list`, so whatever was set on it before the build
// is lost. It is held by reference and must live until then.
Node InventoryTemplate(UITemplateListInventory& list, Node (*describe)()) {
    return CopyableWidget("Template", [describe](const Site&) { return describe(); }).Then([&list](const Site& site) {
        list = UITemplateListInventory(site.object.Get<ItemDisplay>());
    });
}

Node RevealedItems() {
    return View(RevealedItemsTemplate);
}

Node StatLines() {
    return View(StatLinesTemplate);
}

Node Strength(Node label) {
    return Row({Icon("bolt").Size(30).Tint(Tone::Warning), label});
}

Node ShipPicture() {
    return Art().Size(TileSide).With<ShipIcon>();
}

Node Emblem() {
    return View(EmblemTemplate);
}

Node CorporationName(TextRole role) {
    return Label(role).Tappable().With<AllianceNameDisplay>();
}

Node EmblemAndName() {
    return View(EmblemAndNameTemplate);
}

Node PlayerName(TextRole role) {
    return Label(role).Tappable().With<UsernameDisplay>();
}

Node RankBadge() {
    return View(RankBadgeTemplate);
}

} // namespace Com::Brenmoor::Talvane::Kit
