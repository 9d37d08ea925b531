/*
 * Builds the control centre window, along with an upgrade tab and page that accept any
 * ModuleWindow. ControlCenterTemplate stacks the overview and the upgrade page in one frame, and
 * the window shows one at a time. The upgrade page gets a StationModuleInfoPopup component whose
 * fields its nodes are bound to, while each bonus tile gets a component that fills its own label.
 */
#include "windows/economy/modules/ModuleTemplates.h"

#include "tutorials/TutorialPlacement.h"
#include "tutorials/intros/IntroductionTutorial.h"
#include "ui/controls/TimerCollectDisplay.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/items/InventoryList.h"
#include "ui/kit/Actions.h"
#include "ui/kit/Items.h"
#include "ui/kit/Kit.h"
#include "ui/windows/GameWindowController.h"
#include "windows/economy/modules/ControlCenterWindow.h"
#include "windows/economy/modules/StationModuleInfoPopup.h"

namespace Com::Brenmoor::Talvane {

namespace Windows {
namespace {

using namespace Kit;

// Starts hidden, since it stands in for the upgrade offer only while its reason holds. The caller
// binds it to the field that shows it.
Node Obstacle(const char* icon, std::string text) {
    return Row({Icon(icon).Tint(Tone::Warning), Body(std::move(text))}).Gap(2).Justify(Place::Center).Hidden();
}

// The cost list takes the width left over by the fixed column, so the button stays in place
// however many costs there are.
Node UpgradeOffer(StationModuleInfoPopup& page) {
    return Row({
        CostList().Bind(page.costList).Grow(),
        Column({
                   Value().Centred().Tint(Tone::Muted).Bind(page.durationText),
                   TextButton("{T:Shipyard_UpgradeButton}").Primary().Bind(page.upgradeButton),
               })
            .Width(280),
    });
}

// The well at the bottom holds four alternatives: the offer, the running upgrade's timer and two
// obstacles. Only the offer starts visible, and the page's component reaches each through its own
// container field. The least height keeps the well from shrinking when a one-line obstacle
// replaces the offer.
Node UpgradeTemplate(StationModuleInfoPopup& page, const char* icon) {
    return Column({
                      Row({
                              Icon(icon).Size(112).Tint(Tone::Accent),
                              Column({
                                         Row({Title().Bind(page.nameText), Spacer(),
                                              Heading().Tint(Tone::Warning).Bind(page.levelText)}),
                                         Paragraph().Tint(Tone::Muted).Bind(page.descriptionText),
                                     })
                                  .Grow(),
                          })
                          .Gap(3)
                          .Padding(2, 1),
                      Row({
                              Card(Column({Section("{T:Module_Current}"), Paragraph().Bind(page.currentLevelText)}))
                                  .Grow(),
                              Icon("next").Tint(Tone::Accent).At(Anchor::Center),
                              Card(Column({Section("{T:Module_Next}"), Paragraph().Bind(page.nextLevelText)})).Grow(),
                          })
                          .Align(Place::Stretch)
                          .Gap(2)
                          .Grow(),
                      Well(Column({
                                      UpgradeOffer(page).Bind(page.upgradeContainer),
                                      Column({Heading("{T:Module_Upgrading}"),
                                              ProductionTimer().Bind(page.busyTimeDisplay)})
                                          .Hidden()
                                          .Bind(page.productionContainer),
                                      Obstacle("lock", "{T:Module_NeedsControlCenter}")
                                          .Bind(page.requiredControlCenterContainer),
                                      Obstacle("hourglass", "{T:Module_AlreadyUpgrading}")
                                          .Bind(page.alreadyUpgradingContainer),
                                  })
                               .Justify(Place::Center))
                          .Padding(3, 2)
                          .MinHeight(200),
                  })
        .Gap(2);
}

Node BonusTile(StationBonus bonus, const char* icon) {
    // The component looks for the text display on its own object, so it has to be added to the
    // body and not to the row or the card. The bonus is captured by value because this runs when
    // the node is built, after BonusTile has returned.
    const auto follow = [bonus](const Site& site) { site.object.Add<ControlCenterBonusItem>(bonus); };
    return Card(Row({Icon(icon).Size(48).Tint(Tone::Accent), Body().Then(follow).Grow()}).Gap(2));
}

// Tiles fill two columns in the order given: six fleet bonuses make three full rows, and five
// station bonuses leave the last row half empty. A further tile also needs a text for its bonus,
// because ControlCenterBonusItem makes the text key from the bonus itself.
Node OverviewTemplate() {
    using enum StationBonus;
    return Column({
                      Section("{T:ControlCenter_Fleets}"),
                      Grid(2,
                           {
                               BonusTile(FleetCap, "fleet"),
                               BonusTile(FleetCpuCap, "cpu"),
                               BonusTile(ShipHangerSize, "ship"),
                               BonusTile(ShipBuildSpeed, "shipyard"),
                               BonusTile(ShipRepairSpeed, "repair"),
                               BonusTile(SubsystemStorage, "inventory"),
                           }),
                      Section("{T:ControlCenter_Station}"),
                      Grid(2,
                           {
                               BonusTile(ControlModuleLevel, "command"),
                               BonusTile(ResearchSpeed, "research"),
                               BonusTile(CraftingSkill, "workshop"),
                               BonusTile(DroneSpeed, "drone"),
                               BonusTile(DroneFind, "scan"),
                           }),
                  })
        .Gap(2.5F);
}

Node ControlCenterTemplate(ControlCenterWindow& window) {
    // The base class is shared between modules, so the template states which one this window
    // stands for.
    window.moduleType = ModuleType::ControlCenter;
    // The overview starts visible and the upgrade page hidden, which agrees with the page that
    // ControlCenterWindow::OnEnable selects.
    return Tutorial<ControlCenter_InfoTutorial>(
        Frame(window, WindowLayer::Back, FrameSize::Large, "",
              {Tab("{T:ControlCenter_Overview}").Bind(window.overviewButton), UpgradeTab(window)},
              Stack({OverviewTemplate().Bind(window.overviewContainer), UpgradePage(window, "command")})));
}

} // namespace

// Binds the base class's button, the same one that ControlCenterWindow::ShowPage highlights for
// the upgrade page.
Node UpgradeTab(ModuleWindow& window) {
    return Tab("{T:Shipyard_UpgradeButton}").Bind(window.upgradeButton);
}

// The page's component is added to the widget's own object first, so that UpgradeTemplate has
// fields to bind to. It stays hidden until the window shows infoView.
Node UpgradePage(ModuleWindow& window, const char* icon) {
    // Only the pointer is captured, and the template is expanded after this function returns, so
    // the icon name must outlive the call, as a string literal does.
    const auto expand = [icon](const Site& site) {
        return UpgradeTemplate(site.object.Add<StationModuleInfoPopup>(), icon);
    };
    return Widget("Upgrade", expand).Hidden().Bind(window.infoView);
}

// The upgrade page needs no registration of its own, being part of the window that contains it.
void RegisterModuleWindows() {
    RegisterWindow(ControlCenterTemplate);
}

} // namespace Windows

void GameWindowController::OpenControlCenter() {
    LoadAndOpenWindow<Windows::ControlCenterWindow>();
}

} // namespace Com::Brenmoor::Talvane
