/*
 * Lays out the item windows as trees of kit nodes and registers them. Each template binds nodes to
 * the Ref fields of its window, and the window's class works on the nodes through those fields.
 * Classes such as HardpointInfoPopup use their fields without a check, so a Bind dropped here
 * breaks them when they are filled or opened. Shared pieces such as InfoArea, StatRows and Footer
 * keep the windows alike, and RegisterItemWindows hands the finished templates to the kit.
 */
#include "windows/economy/items/ItemTemplates.h"

#include "tutorials/TutorialPlacement.h"
#include "tutorials/intros/IntroductionTutorial.h"
#include "tutorials/shipyard/EquipmentInfoTutorials.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/InputElement.h"
#include "ui/items/ItemDisplay.h"
#include "ui/items/StatsList.h"
#include "ui/items/SubsystemDisplay.h"
#include "ui/kit/Items.h"
#include "ui/kit/Kit.h"
#include "ui/text/BaseTextDisplay.h"
#include "windows/economy/items/FleetSlotInfoPopup.h"
#include "windows/economy/items/HardpointInfoPopup.h"
#include "windows/economy/items/ItemConsumePopup.h"
#include "windows/economy/items/ItemGrids.h"
#include "windows/economy/items/ItemInfoArea.h"
#include "windows/economy/items/ItemInfoPopup.h"
#include "windows/economy/items/MixedInventoryList.h"
#include "windows/economy/items/RewardsListDisplay.h"
#include "windows/economy/items/RiggingInfoPopup.h"
#include "windows/economy/items/ScrapItemPopup.h"
#include "windows/economy/items/SubsystemInfoPopup.h"
#include "windows/economy/items/SubsystemItemInfoPopup.h"
#include "windows/economy/items/SubsystemMergeWindow.h"

namespace Com::Brenmoor::Talvane::Windows::Items {
namespace {

using namespace Kit;

constexpr float LargeTileSide = 128;
/// More than the station can have.
constexpr int EquipRows = 5;
constexpr int ArrowsPerRow = 3;

// Binds the optional ownedText too, so the popups built with InfoArea all show the owned count.
Node InfoAreaTemplate(ItemInfoArea& area) {
    return Column({
                      ItemRow().Bind(area.item),
                      Paragraph().Bind(area.descriptionText),
                      Caption().Bind(area.ownedText),
                  })
        .Gap(1.5F);
}

Node InfoArea(Ref<ItemInfoArea>& field) {
    return View(field, InfoAreaTemplate);
}

// The background field is bound to the whole card, not to a node behind it.
Node StatRowTemplate(StatsListItem& line) {
    return Row({Icon("diamond").Size(16).Tint(Tone::Accent).Bind(line.icon), Body().Grow().Bind(line.label)})
        .Gap(1.5F)
        .Padding(2, 0)
        .Height(44)
        .On(Skin::Card)
        .Bind(line.background);
}

// The height is fixed and the list scrolls, so the number of stats does not move the nodes below.
// At 300, fewer than seven rows of 44 fit, and the rest is reached by scrolling.
Node StatRows(Ref<StatsListItem>& rowTemplate, float height) {
    return Scroll(Column({Template(rowTemplate, StatRowTemplate)}).Gap(0.5F)).Height(height);
}

// The fixed height keeps the footer's place even when a popup hides a button in it, as
// HardpointInfoPopup does for an item that launches no ships.
Node Footer(std::vector<Node> content) {
    return Row(std::move(content)).Justify(Place::Center).Gap(2).Height(Theme::TouchTarget);
}

Node QuietSubsystemTile() {
    return SubsystemTile().Size(LargeTileSide).Configure<SubsystemDisplay>([](SubsystemDisplay& tile) {
        tile.interactive = false;
    });
}

// The attack tab is bound to activeButton and the ability tab to abilityButton, in line with
// ViewActive and ViewAbility. The scrap button is bound twice: scrapArea, which Set hides when the
// popup is not interactive, is the button itself, so the fighter button beside it is not hidden
// with it.
Node HardpointTemplate(HardpointInfoPopup& popup) {
    return Tutorial<Hardpoint_InfoTutorial>(Frame(
        popup, WindowLayer::Middle, FrameSize::Medium, "{T:Title_HardpointInfo}",
        Column({
                   InfoArea(popup.info),
                   Row({Icon("cpu").Size(32).Tint(Tone::Accent), Value().Bind(popup.cpuText)}).Gap(1),
                   TabBar({
                       Tab("{T:ItemInfo_TabPassive}").Bind(popup.passiveButton),
                       Tab("{T:ItemInfo_TabAttack}").Bind(popup.activeButton),
                       Tab("{T:ItemInfo_TabAbility}").Bind(popup.abilityButton),
                   }),
                   StatRows(popup.statsItem, 300),
                   Footer({
                       TextButton("{T:Inspector_Scrap}").Dangerous().Bind(popup.scrapButton).Bind(popup.scrapArea),
                       TextButton("{T:ItemInfo_FighterStats}").Bind(popup.figherStatsButton),
                   }),
               })
            .Gap(1.5F)));
}

Node ItemInfoTemplate(ItemInfoPopup& popup) {
    return Frame(popup, WindowLayer::Middle, FrameSize::Small, "{T:Title_Item}",
                 Column({
                            InfoArea(popup.info),
                            TextButton("{T:ItemInfo_GetMore}").Primary().At(Anchor::Center).Bind(popup.getMoreButton),
                        })
                     .Gap(2));
}

// The whole footer is bound as scrapContainer, so hiding that removes the row and not only its
// button.
Node RiggingTemplate(RiggingInfoPopup& popup) {
    return Frame(
        popup, WindowLayer::Middle, FrameSize::Small, "",
        Column({
                   Row({
                           ItemTile().Size(LargeTileSide).Bind(popup.itemIcon),
                           Column({Value().Bind(popup.durabilityText), Value().Bind(popup.categoryText)}).Grow(),
                       })
                       .Gap(2),
                   Paragraph().Bind(popup.descriptionText),
                   StatRows(popup.statsItem, 240),
                   Footer({TextButton("{T:Inspector_Scrap}").Dangerous().Bind(popup.scrapButton)})
                       .Bind(popup.scrapContainer),
               })
            .Gap(1.5F));
}

Node SubsystemTemplate(SubsystemInfoPopup& popup) {
    const Node facts = Column({
        Heading().Bind(popup.nameText),
        Row({Caption().Bind(popup.qualityText), Caption().Bind(popup.typeText), Caption().Bind(popup.categoryText)})
            .Gap(2),
    });
    // Scrap and merge lie in one container, so scrapContainer shows or hides them together, while
    // each has a Ref of its own for its clicks.
    return Frame(popup, WindowLayer::Middle, FrameSize::Small, "{T:Title_Subsystem}",
                 Column({
                            Row({QuietSubsystemTile().Bind(popup.icon), facts.Gap(0.5F).Grow()}).Gap(2),
                            Paragraph().Bind(popup.descriptionText),
                            Card(Paragraph().Bind(popup.bonusText)),
                            Footer({
                                       TextButton("{T:Inspector_Scrap}").Dangerous().Bind(popup.scrapButton),
                                       TextButton("{T:ItemInfo_Merge}").Primary().Bind(popup.mergeButton),
                                   })
                                .Bind(popup.scrapContainer),
                        })
                     .Gap(1.5F));
}

// The same layout as ItemInfoTemplate; only the button differs.
Node SubsystemKitTemplate(SubsystemItemInfoPopup& popup) {
    return Frame(popup, WindowLayer::Middle, FrameSize::Small, "{T:Title_Item}",
                 Column({
                            InfoArea(popup.info),
                            TextButton("{T:ItemInfo_Assemble}").Primary().At(Anchor::Center).Bind(popup.CraftButton),
                        })
                     .Gap(2));
}

// The name takes the width left between the tile and the button, which keeps the button at the
// right edge however short the name is.
Node EquipRowTemplate(FleetSlotInfoEquipView& row) {
    return Card(Row({
                        ItemTile().Size(64).Bind(row.currentItem),
                        Value().Grow().Bind(row.fleetName),
                        CompactButton().MinWidth(200).Bind(row.equipButton),
                    })
                    .Gap(1.5F));
}

// The two columns share the width 3 to 2. The right one is bound with its header, so hiding
// rightContainer removes the whole fleet side.
Node FleetSlotTemplate(FleetSlotInfoPopup& popup) {
    std::vector<Node> column{Section("{T:ItemInfo_Fleets}")};
    // Each View adds a row to popup.equips, and as row i stands for fleet i, the order made here
    // is the order of the fleets. The column ends up with 1 + 5 = 6 nodes, because the header
    // comes first and is not in equips.
    std::generate_n(std::back_inserter(column), EquipRows, [&] { return View(EquipRowTemplate).Bind(popup.equips); });
    return Frame(popup, WindowLayer::Middle, FrameSize::Wide, "{T:Title_FleetSlotInfo}",
                 Row({
                         Column({
                                    InfoArea(popup.info),
                                    Body().Wrapped().Bind(popup.durationText),
                                    Body().Wrapped().Bind(popup.bonusText),
                                })
                             .Gap(1.5F)
                             .Grow(3),
                         Column(std::move(column)).Gap(1).Grow(2).Bind(popup.rightContainer),
                     })
                     .Align(Place::Start)
                     .Gap(3));
}

// The open button has no label here, because ItemConsumePopup::ChangeAmount writes it together
// with the amount. All three buttons lie in interactionContainer, so a crate shown without
// interaction loses them at once and keeps its contents, which scroll within 280.
Node ConsumeTemplate(ItemConsumePopup& popup) {
    return Frame(popup, WindowLayer::Middle, FrameSize::Medium, "{T:Title_ItemConsume}",
                 Column({
                            InfoArea(popup.info),
                            Scroll(CrateContents(popup.rewardList)).Height(280),
                            Footer({
                                       IconButton("minus").Bind(popup.minusButton),
                                       TextButton().Primary().MinWidth(360).Bind(popup.openButton),
                                       IconButton("plus").Bind(popup.addButton),
                                   })
                                .Bind(popup.interactionContainer),
                        })
                     .Gap(1.5F));
}

// One window serves plain items and subsystems: both heads are built, each in a container of its
// own, so that either can be switched off whole. The reward tiles and the valuing text are stacked
// in a well of fixed height, so the scrap button below stays put while one gives way to the other.
Node ScrapTemplate(ScrapItemPopup& popup) {
    const Node subsystemFacts = Column({
        Heading().Bind(popup.subsystemNameText),
        Row({Caption().Bind(popup.subsystemQualityText), Caption().Bind(popup.subsystemTypeText),
             Caption().Bind(popup.subsystemCategoryText)})
            .Gap(2),
    });
    return Tutorial<ScrapItem_InfoTutorial>(
        Frame(popup, WindowLayer::Middle, FrameSize::Small, "{T:Title_ScrapItem}",
              Column({
                         Row({ItemTile().Size(LargeTileSide).Bind(popup.itemDisplay)})
                             .Justify(Place::Center)
                             .Bind(popup.itemContainer),
                         Row({QuietSubsystemTile().Bind(popup.subsystemDisplay), subsystemFacts.Gap(0.5F).Grow()})
                             .Gap(2)
                             .Bind(popup.subsystemContainer),
                         Footer({
                             IconButton("minus").Bind(popup.decButton),
                             Title().Centred().MinWidth(200).Bind(popup.amountText),
                             IconButton("plus").Bind(popup.incButton),
                         }),
                         Section("{T:ScrapItem_Rewards}"),
                         Well(Stack({
                                  Row({MixedItems(popup.rewardList, 5)}).Justify(Place::Center),
                                  Body("{T:ScrapShip_Valuing}").Centred().Tint(Tone::Muted).Bind(popup.rewardLoader),
                              }))
                             .Height(150),
                         TextButton("{T:Inspector_Scrap}").Dangerous().At(Anchor::Center).Bind(popup.scrapButton),
                     })
                  .Gap(1.5F)));
}

// The whole row is the button, so a tap on either stat or on the arrows counts as swapButton. The
// block icon lies over the row and stays hidden until incompatable is switched on.
Node MergeRowTemplate(SubsystemMergeRow& row) {
    std::vector<Node> arrows;
    // The icons enter row.arrows from left to right, so index 0 is the leftmost of the three.
    std::generate_n(std::back_inserter(arrows), ArrowsPerRow, [&] { return Icon("right").Size(32).Bind(row.arrows); });
    return Row({
                   Body().Grow().Bind(row.targetStat),
                   Row(std::move(arrows)).Gap(0),
                   Body().Grow().RightAligned().Bind(row.donorStat),
               })
        .Gap(2)
        .Padding(2, 0)
        .Height(Theme::TouchTarget)
        .On(Skin::Card)
        .Over(Icon("block").Size(40).Tint(Tone::Danger).At(Anchor::Center).Hidden().Bind(row.incompatable))
        .Tappable()
        .Bind(row.swapButton);
}

// The names given to Marked and WithMessageAnchor are the ones that FindMarker looks up at the end
// of this function, so a name changed in one place has to change in the other.
Node MergeTemplate(SubsystemMergeWindow& window) {
    const Node target =
        WithMessageAnchor(Marked(Column({
                                     Caption("{T:Merge_Target}").Centred(),
                                     QuietSubsystemTile().At(Anchor::Center).Bind(window.targetSubsystemDisplay),
                                 }),
                                 "targetLocation"),
                          "targetMessageLocation", Anchor::Right, 270, 0);
    // The tile and the text for no donor are stacked in one fixed size of 240 by 128, so the
    // arrows beside them keep their places when one replaces the other. The tile is bound twice:
    // selectionContainer is the tile itself, not a box around it.
    const Node donor = WithMessageAnchor(
        Marked(Column({
                   Caption("{T:Merge_Donor}").Centred(),
                   Row({
                           Icon("left").Size(56).Tappable().Bind(window.previousButton),
                           Stack({
                                     QuietSubsystemTile()
                                         .At(Anchor::Center)
                                         .Bind(window.donorSubsystemDisplay)
                                         .Bind(window.selectionContainer),
                                     Caption("{T:Merge_NoDonor}").Wrapped().Centred().Bind(window.noSelectionContainer),
                                 })
                               .Size(240, LargeTileSide),
                           Icon("right").Size(56).Tappable().Bind(window.nextButton),
                       })
                       .Gap(1),
               }),
               "donorLocation"),
        "donorMessageLocation", Anchor::Bottom, -200, -268);
    // The rows go to three named fields, so a fourth stat would need a field in the window as well
    // as a View here.
    const Node stats = WithMessageAnchor(Marked(Column({
                                                           View(window.mergeRowA, MergeRowTemplate),
                                                           View(window.mergeRowB, MergeRowTemplate),
                                                           View(window.mergeRowC, MergeRowTemplate),
                                                       })
                                                    .Gap(1.5F),
                                                "statsLocation"),
                                         "statsMessageLocation", Anchor::Bottom, 100, -66);
    const Node frame =
        Frame(window, WindowLayer::Middle, FrameSize::Medium, "{T:Title_MergeSubsystem}",
              Column({
                         Row({target, Spacer(), donor}).Align(Place::Start),
                         stats,
                         Row({Caption("{T:Merge_Cost}"), Row({Template(window.costItemTemplate, ItemTile)})}).Gap(2),
                         TextButton("{T:ItemInfo_Merge}").Primary().At(Anchor::Center).Bind(window.requestMergeButton),
                     })
                  .Gap(1.5F));
    // The tutorial points at nodes inside this frame, so its six places can be looked up only once
    // the frame's objects exist. That is why they are set in a callback and searched for under
    // here.
    return Tutorial<SubsystemMerge_Tutorial>(frame, [](SubsystemMerge_Tutorial& tutorial, SceneObject& here) {
        tutorial.targetLocation = FindMarker(here, "targetLocation");
        tutorial.targetMessageLocation = FindMarker(here, "targetMessageLocation");
        tutorial.donorLocation = FindMarker(here, "donorLocation");
        tutorial.donorMessageLocation = FindMarker(here, "donorMessageLocation");
        tutorial.statsLocation = FindMarker(here, "statsLocation");
        tutorial.statsMessageLocation = FindMarker(here, "statsMessageLocation");
    });
}

} // namespace

// Takes templates of whole windows only. InfoAreaTemplate, StatRowTemplate, EquipRowTemplate and
// MergeRowTemplate lay out parts and are reached through View or Template instead. A new window in
// these templates needs a line here.
void RegisterItemWindows() {
    RegisterWindow(HardpointTemplate);
    RegisterWindow(ItemInfoTemplate);
    RegisterWindow(RiggingTemplate);
    RegisterWindow(SubsystemTemplate);
    RegisterWindow(SubsystemKitTemplate);
    RegisterWindow(FleetSlotTemplate);
    RegisterWindow(ConsumeTemplate);
    RegisterWindow(ScrapTemplate);
    RegisterWindow(MergeTemplate);
}

} // namespace Com::Brenmoor::Talvane::Windows::Items
