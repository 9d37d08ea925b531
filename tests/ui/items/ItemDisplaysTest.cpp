/*
 * Checks how the item controls turn items, amounts and statistics into text, frames, icons and
 * popups. Most tests show one or more controls, set an item by its id and read back the label or
 * sprite. Labels keep their translation tags, so a test reads either the shown text or the
 * original one with its tags. Costs are measured against the station's inventory, which tests
 * change through the account and then announce with Publish. Weapon statistics come from a static
 * function and are also checked without a scene.
 */
#include "base/Culture.h"
#include "engine/canvas/CanvasImage.h"
#include "model/ColorPallet.h"
#include "model/codex/CodexDefinition.h"
#include "model/ships/HardpointStats.h"
#include "support/ui/ItemsTest.h"
#include "ui/text/Translation.h"
#include "windows/economy/items/ItemInfoPopup.h"
#include "windows/economy/items/ItemTemplates.h"
#include "windows/economy/items/SubsystemInfoPopup.h"

#include <gmock/gmock.h>

namespace Com::Brenmoor::Talvane {
namespace {

using namespace Kit;
using testing::ElementsAre;
using testing::EndsWith;

using ItemDisplays = ItemsTest;

/// The lines as a player reads them in the language given.
std::vector<std::string> Read(const std::vector<std::string>& lines, const std::string& language = "EN") {
    // The language goes along with each call, so one test can read the same tagged line in two
    // languages.
    std::vector<std::string> read;
    for (const std::string& line : lines) {
        read.push_back(Translation::TranslateString(line, std::optional<std::string>(language), {}));
    }
    return read;
}

HardpointStats Cannon() {
    // Leaves the target and the shield penetration at their defaults. Both still show up in the
    // statistics, as "Target: Enemy" and "Penetration: 10%".
    return {.targetRange = 1200,
            .aoeRange = 40,
            .projectileCount = 3,
            .projectileSpeed = 85.5F,
            .projectileHealth = 20,
            .damageType = DamageType::Energy,
            .damage = 120,
            .recharge = 2.5F,
            .energyCost = 14,
            .armorDamage = 150,
            .shieldDamage = 50};
}

TEST_F(ItemDisplays, ATileShowsItsAmountAndEmptiesAgain) {
    Ref<ItemDisplay> tile;
    Ref<ItemDisplay> row;
    Show(Column({ItemTile().Bind(tile), ItemRow().Bind(row)}));

    // An amount of 0 is shown like any other. Thousands are grouped up to 999,999, and from a
    // million on the number is shortened.
    for (const auto& [count, text] : {std::pair{0, "0"}, {999'999, "999,999"}, {1'000'000, "1.00m"}}) {
        tile->Set("ore", count);
        EXPECT_TRUE(tile->amountContainer->IsActiveSelf());
        EXPECT_EQ(tile->amountText->Text(), text);
    }
    // Without a count the amount disappears, although the same tile has just shown one.
    tile->Set("subtl");
    EXPECT_FALSE(tile->amountContainer->IsActiveSelf());
    EXPECT_TRUE(Shows(tile->frame, "ItemSprites", "ItemFrameLegendary"));

    // Emptying has to undo what "subtl" left behind: the icon, the ship badge and the legendary
    // frame.
    tile->SetNone();
    row->SetNone();
    EXPECT_FALSE(tile->icon->IsVisible());
    EXPECT_FALSE(tile->shipTypeIcon->IsVisible());
    EXPECT_TRUE(Shows(tile->frame, "ItemSprites", "ItemFrameNormal"));
    EXPECT_EQ(row->nameText->Text() + row->qualityAndTypeText->Text(), "????");
}

TEST_F(ItemDisplays, ARowJoinsTheQualityInItsColourToTheTypeAsTheLanguageDoes) {
    Ref<ItemDisplay> row;
    Show(ItemRow().Bind(row));
    row->Set("subtl");
    // The original text is still untranslated, so one row can be read in both languages. Spanish
    // puts the type first and a dot between the two, and in both the colour tag encloses the
    // quality alone.
    const std::string joined = row->qualityAndTypeText->OriginalText();
    const std::string legendary = ColorPallet::SetColorTag("Legendary", ColorPallet::ItemLegendary);
    const std::string legendario = ColorPallet::SetColorTag("Legendario", ColorPallet::ItemLegendary);
    EXPECT_THAT(Read({joined}), ElementsAre(legendary + " Subsystem"));
    EXPECT_THAT(Read({joined}, "ES"), ElementsAre("Subsistema · " + legendario));
}

TEST_F(ItemDisplays, TheBadgeNamesTheShipClassAndResearchIsABlueprint) {
    Ref<ItemDisplay> tile;
    Show(ItemTile().Bind(tile));
    // In the plain cases the fourth letter of the id goes with the class: c, d, b or t.
    // "subturkeyi" has a t there and must still read Battleship. The type counts as well: "subtc"
    // has a badge as a subsystem but none as a crate.
    const struct {
        const char* id;
        ItemType type;
        std::string badge;
    } cases[] = {
        {"subcc", ItemType::Subsystem, "Corvette"},
        {"subdc", ItemType::Subsystem, "Destroyer"},
        {"subturkeyi", ItemType::Subsystem, "Battleship"},
        {"subtc", ItemType::Subsystem, "Titan"},
        {"subpc", ItemType::Subsystem, ""},
        {"rigbarc", ItemType::Rigging, "Battleship"},
        {"unheard-of", ItemType::Rigging, ""},
        {"celtarc", ItemType::PowerCell, "Titan"},
        {"subtc", ItemType::Crate, ""},
    };
    for (const auto& [id, type, badge] : cases) {
        // The definition is built by hand, so an id needs no entry among the known items. The
        // borrowed "ore" icon keeps the picture out of the question.
        tile->Set(MakeShared<ItemDefinition>(ItemDefinition{._id = id, .icon = "ore", .type = type}));
        EXPECT_TRUE(badge.empty() ? !tile->shipTypeIcon->IsVisible()
                                  : Shows(tile->shipTypeIcon, "IconSprites", "ShipType" + badge))
            << id;
    }

    // Research is recognised by the shader of the icon's material. The first two ids are research
    // by themselves, while ore is only when forced. The last call follows a forced one on the same
    // tile, so it also shows that the material is changed back.
    const auto isBlueprint = [&](const std::string& id, bool forceResearch) {
        tile->Set(id, 1, forceResearch);
        return tile->icon->Get<CanvasImage>()->Material()->Shader() == "Blueprint";
    };
    EXPECT_TRUE(isBlueprint("rflack", false));
    EXPECT_TRUE(isBlueprint("rcoup", false));
    EXPECT_TRUE(isBlueprint("ore", true));
    EXPECT_FALSE(isBlueprint("ore", false));
}

TEST_F(ItemDisplays, CostsFollowTheStationAndARowThatIsNotSetStaysBlank) {
    Ref<TinyItemDisplay> line;
    // Gets the same station updates as the other line, but has no item and so must not start to
    // show a cost.
    Ref<TinyItemDisplay> unset;
    Ref<LargeItemDisplay> column;
    Show(Column({CostLine().Bind(line), CostLine().Bind(unset), ItemColumn(ItemStyle::StationCost).Bind(column)}));
    line->Set("ore", 500);
    column->Set("ore", 500);

    // One short of the price is red and exactly the price is green. The item is not set again in
    // between; the labels follow the published station.
    account->station.inventory["ore"] = 499;
    Publish();
    EXPECT_THAT(line->label->Text(), EndsWith(" <color=#FF4C4C>499<b>/</b>500</color>"));
    account->station.inventory["ore"] = 500;
    Publish();
    EXPECT_THAT(line->label->Text(), EndsWith(" <color=#4CFF4C>500<b>/</b>500</color>"));
    EXPECT_EQ(column->labelText->Text(), "<color=#4CFF4C>500/500</color>");
    EXPECT_EQ(unset->label->OriginalText(), "");

    // The new style is followed by another Set, which writes the label anew. As a reward, an
    // amount of 0 is shown as unknown.
    column->displayType = ItemStyle::Reward;
    column->Set("ore", 0);
    EXPECT_EQ(column->labelText->Text(), " x??");
    // A hidden item gives nothing away: its name becomes five question marks, its amount is left
    // out and its icon turns black.
    line->displayType = ItemStyle::Hidden;
    line->Set("ore", 1);
    EXPECT_EQ(line->label->Text(), "<color=#858585>" + std::string(5, '?') + "</color>");
    EXPECT_EQ(line->item->icon->Color(), Color::Black());
}

TEST_F(ItemDisplays, AListOfLinesTakesTheRoomOfItsRowsOrCentresThem) {
    Ref<InventoryList> list;
    Show(Column({CostList().Bind(list)}).Width(400));
    list->Load({{"ore", 1}, {"helium3", 2}, {"pyrite", 3}});
    Step();
    EXPECT_EQ(list->All().back()->ItemId(), "pyrite");
    // Without centring, the list grows to the height of its rows.
    EXPECT_NEAR(list->Get<UiRect>()->Height(), 3 * list->height, 1e-4);

    list->centerVertical = true;
    list->Load({{"ore", 1}, {"helium3", 2}});
    Step();
    // Two rows are two heights tall, and the container sits at half of that, one height.
    EXPECT_NEAR(list->container->LocalPosition().y, list->height, 0.05);
    list->Load({});
    EXPECT_EQ(list->Count(), 0);
}

TEST_F(ItemDisplays, RevealedTilesAppearInTurnAroundTheMiddle) {
    Ref<InventoryAnimatedRow> row;
    Show(RevealedItems().Width(800).Bind(row));
    row->Set({{"ore", 1}, {"helium3", 2}, {"pyrite", 3}});
    // Passes in small steps, because the tiles come out one after another. At 0.3 seconds the
    // second is out and the third is not.
    Advance(0.3, FrameSeconds);
    EXPECT_TRUE(row->Current()[1]->Object().IsActiveSelf());
    EXPECT_FALSE(row->Current()[2]->Object().IsActiveSelf());

    Advance(1);
    // Neighbours are 136 / 102.4 + 0.1, about 1.43, apart. With three tiles the middle one is at 0
    // and the others one pitch to each side.
    const float pitch = 136 / 102.4F + 0.1F;
    EXPECT_NEAR(row->Current()[0]->Object().LocalPosition().x, -pitch, 1e-3);
    EXPECT_NEAR(row->Current()[2]->Object().LocalPosition().x, pitch, 1e-3);
    EXPECT_NEAR(row->Current()[2]->Object().LocalScale().x, 1, 1e-3);
    EXPECT_FALSE(row->noItems->IsActiveSelf());

    // An empty set must remove the old tiles as well as show the notice.
    row->Set({});
    EXPECT_TRUE(row->noItems->IsActiveSelf());
    EXPECT_TRUE(row->Current().empty());
}

TEST_F(ItemDisplays, ASubsystemTileReportsTapsEvenWhenEmpty) {
    // The popups can only open once their windows are registered.
    Windows::Items::RegisterItemWindows();
    Ref<SubsystemDisplay> tile;
    Show(SubsystemTile().Bind(tile));
    int taps = 0;
    tile->OnClick.Add(&*tile, [&taps] { ++taps; });
    // Switches off the popup but not the click event, so the tap below still counts.
    tile->interactive = false;

    tile->Set(Subsystem{SubsystemId::Titan_Utility_Podric_Unique});
    EXPECT_TRUE(Shows(tile->frame, "ItemSprites", "ItemFrameUnique"));
    EXPECT_TRUE(Shows(tile->shipTypeIcon, "IconSprites", "ShipTypeTitan"));
    player.Tap(tile);

    tile->interactive = true;
    tile->Set(std::nullopt);
    player.Tap(tile);
    // One tap came from a filled tile that is not interactive, the other from an interactive one
    // that is empty. Both are reported, and neither may open the popup.
    EXPECT_EQ(taps, 2);
    EXPECT_FALSE(tile->icon->IsVisible());
    EXPECT_FALSE(Player::Find<Windows::Items::SubsystemInfoPopup>());

    // Only filled and interactive together does a tap open the popup, in addition to being
    // reported.
    tile->Set(Subsystem{SubsystemId::Corvette_ECM_Excellent});
    player.Tap(tile);
    EXPECT_EQ(taps, 3);
    EXPECT_TRUE(player.WaitFor<Windows::Items::SubsystemInfoPopup>());
}

TEST_F(ItemDisplays, AnItemButtonOpensOnlyTheItemThatIsShown) {
    Windows::Items::RegisterItemWindows();
    Ref<ItemDisplay> tile;
    Show(WithItemInfo(ItemTile()).Bind(tile));
    // The button is wrapped round the tile before any item is set, so it has to ask the tile at
    // the moment of the tap.
    tile->SetNone();
    player.Tap(tile);
    EXPECT_FALSE(Player::Find<Windows::Items::ItemInfoPopup>());

    tile->Set("ore", 5);
    player.Tap(tile);
    EXPECT_TRUE(player.WaitFor<Windows::Items::ItemInfoPopup>());
}

// Needs no fixture, as the lines are made from the numbers alone. A share above 100% is green and
// one below it red, and three projectiles turn the damage of 120 into "120x3".
TEST(WeaponStats, OnlyWhatAppliesIsListed) {
    EXPECT_THAT(Read(StatsList::GetStats(Cannon())),
                ElementsAre("Target: Enemy", "Range: 1,200m", "AOE: 40m", "Energy  damage: 120x3", "Speed: 85.5m/sec",
                            "Armor: 20", "Energy: 14", "Recharge: 2.5sec", "Penetration: 10%",
                            "Armor Damage: <color=#32a300>150%</color>", "Shield Damage: <color=#cf0000>50%</color>"));
    // The penetration has to be set to 0 here, since its default would add a line. Only the target
    // remains.
    EXPECT_THAT(Read(StatsList::GetStats(HardpointStats{.shieldPenetration = 0})), ElementsAre("Target: Enemy"));
    // Negative damage is a repair and is shown without its sign. Index 1 skips the target line.
    EXPECT_EQ(Read(StatsList::GetStats(HardpointStats{.damage = -50})).at(1), "Repair: 50");
    // A single projectile adds no "x1".
    EXPECT_EQ(Read(StatsList::GetStats(HardpointStats{.projectileCount = 1, .damage = 7})).at(1), "Impact  damage: 7");
    EXPECT_THAT(Read(StatsList::GetStats(
                         HardpointStats{.target = HardpointTargetType::Ally, .damage = -50, .shieldPenetration = 0}),
                     "ES"),
                ElementsAre("Objetivo: aliado", "Reparación: 50"));
}

TEST_F(ItemDisplays, StatRowsAlsoHoldWhatThePlainLinesLeaveOut) {
    Ref<StatsList> list;
    Show(Column({StatLines().Bind(list)}).Width(400));
    // A speed of 0.05 gets a row in the list but no plain line, so the counts are two and one.
    const HardpointStats crawling{.projectileSpeed = 0.05F, .shieldPenetration = 0};
    list->Set(crawling);
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(StatsList::GetStats(crawling).size(), 1);

    ShipEffectBonuses bonuses;
    // This bonus too gets a row of its own and is missing from the plain lines, which name only
    // the health.
    bonuses[ShipEffect::FleetCpuBoostAdditive] = 5;
    bonuses[ShipEffect::HealthBoostAdditive] = 1500;
    list->Set(bonuses);
    EXPECT_EQ(list->Count(), 2);
    EXPECT_EQ(list->All().front()->background->Color().a, 0.5F);
    EXPECT_THAT(StatsList::GetStats(bonuses), ElementsAre("{T:Bonus_HealthBoostAdditive|a:1,500}"));

    // The number is written into the tag when the line is made, so the list has to be set again to
    // change from 1,500 to 1.500.
    Culture::SetDesktop(Culture::Named("es_ES.UTF-8"));
    list->Set(bonuses);
    EXPECT_THAT(StatsList::GetStats(bonuses), ElementsAre("{T:Bonus_HealthBoostAdditive|a:1.500}"));
    EXPECT_EQ(list->All().back()->label->OriginalText(), "{T:Bonus_HealthBoostAdditive|a:1.500}");
    // The culture is shared by the whole process, so it has to be put back or later tests would
    // see Spanish numbers.
    Culture::SetDesktop(Culture::Invariant());
}

TEST_F(ItemDisplays, Gallery) {
    UITemplateListInventory tiles;
    // Filled in the order of the layout: the two rows first, then the hexagonal tile, the small
    // tile and the bare icon. The five ids further down are given out by that order.
    std::vector<Ref<ItemDisplay>> displays;
    std::vector<Ref<LargeItemDisplay>> columns;
    Ref<SubsystemDisplay> subsystem;
    Ref<InventoryList> costs;
    Ref<StatsList> stats;
    Ref<ShipIcon> ship;
    const Node things = Column({
        Section("Inventory"),
        InventoryTiles(tiles),
        Row({ItemRow().Grow().Bind(displays), ItemRow().Grow().Bind(displays)}),
        Row({HexItemTile().Bind(displays), ItemTile().Size(64).Bind(displays), ItemIcon().Bind(displays),
             SubsystemTile().Bind(subsystem), ShipPicture().Bind(ship)})
            .Gap(3),
        Section("Cost"),
        Row({CostList().Grow().Bind(costs), ItemColumn(ItemStyle::StationCost).Bind(columns),
             ItemColumn(ItemStyle::Reward).Bind(columns)})
            .Gap(4)
            .Align(Place::Start),
    });
    ShowFramed("Items", Row({OnCanvas(things).Grow(2), Column({Section("Statistics"), StatLines().Bind(stats)}).Grow()})
                            .Gap(4)
                            .Align(Place::Stretch));

    tiles.Set({{"credits", 250},
               {"ore", 2'500'000},
               {"helium3", 999'999},
               {"pyrite", 8400},
               {"flackm1c", 1},
               {"gaussm2u", 2},
               {"railgunm3r", 3},
               {"shieldm2e", 4},
               {"missilem3l", 5},
               {"rigtarr", 1},
               {"celcxx", 1},
               {"subturkeyi", 1},
               {"rflack", 12},
               {"ctechr", 7},
               {"subdu", 2},
               {"warpkeyl", 1}});
    const std::array ids{"pulsecannonm3l", "rigdaru", "celbarr", "hullhu", "credits"};
    // at() throws if the layout binds fewer displays than there are ids.
    for (std::size_t index = 0; index < ids.size(); ++index) {
        displays.at(index)->Set(ids[index], 12);
    }
    // Index 0 is the cost column and index 1 the reward, in the order in which the layout binds
    // them.
    columns[0]->Set("hullar", 4000);
    columns[1]->Set("cresourcesl", 3);
    subsystem->Set(Subsystem{SubsystemId::Destroyer_Stealth_Masterpiece});
    ship->Set(CodexDefinition::GetShipDefinition("corsair"));
    costs->Load({{"ore", 500}, {"helium3", 90'000'000}, {"credits", 10}});
    stats->Set(Cannon());
    player.Screenshot("ui-items");

    // One tile for each entry set above, whatever its kind or amount.
    EXPECT_EQ(tiles.Count(), 16);
    EXPECT_FALSE(log.Contains("Sprite not found"));
}

} // namespace
} // namespace Com::Brenmoor::Talvane
