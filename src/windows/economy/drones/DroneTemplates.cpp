/*
 * Builds the widget trees of the drone bay and of the mission chooser. The templates lay out nodes
 * and bind them to fields of the window or row passed in, so that the component can fill and
 * switch them through those fields. The bay has a fixed row for small, medium and large drones,
 * while the chooser hands a row template to its list. RegisterDroneWindows is the way in to both
 * window templates, which are local to this code.
 */
#include "windows/economy/drones/DroneTemplates.h"

#include "tutorials/TutorialPlacement.h"
#include "tutorials/intros/IntroductionTutorial.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/kit/Bars.h"
#include "ui/kit/Kit.h"
#include "ui/render/Icons.h"
#include "ui/render/Picture.h"
#include "windows/economy/drones/DroneBayWindow.h"
#include "windows/economy/drones/DroneMissionWindow.h"
#include "windows/economy/modules/ModuleTemplates.h"

namespace Com::Brenmoor::Talvane::Windows::Drones {
namespace {

using namespace Kit;

// The idle caption and the busy column share one Stack, so they take up the same spot. The busy
// column starts hidden, which leaves a new row reading as idle. Whoever activates busyContainer
// must also hide idleContainer, or the two overlap.
Node DroneRowTemplate(DroneBayItem& row) {
    return Card(Row({
                        Icon("drone").Size(96).Tint(Tone::Accent),
                        Column({
                                   Row({Value().Bind(row.nameText).Grow(),
                                        Caption().Tint(Tone::Warning).Bind(row.levelText)}),
                                   Bar(Tone::Good).Bind(row.levelProgressBar),
                                   Caption().Tint(Tone::Muted).Bind(row.expText),
                               })
                            .Gap(0.5F)
                            .Width(400),
                        Column({
                                   Value().Bind(row.missionText),
                                   Stack({
                                       Caption("{T:Drones_StatusAwait}").Tint(Tone::Muted).Bind(row.idleContainer),
                                       Column({
                                                  Row({Icon("clock").Size(26).Tint(Tone::Muted),
                                                       Caption().Bind(row.timeText).Grow()}),
                                                  Bar().Bind(row.progressBar),
                                              })
                                           .Gap(0.5F)
                                           .Hidden()
                                           .Bind(row.busyContainer),
                                   }),
                               })
                            .Gap(0.5F)
                            .Grow(),
                        TextButton().Width(220).Bind(row.actionButton),
                    })
                    .Gap(3))
        .Padding(2, 1.5F);
}

// The row component is added when the widget is built, and the queue is passed along with it. The
// lambda captures the queue by value because it can run after this call has returned, when a
// reference to the parameter would dangle.
Node DroneRow(QueueType queue) {
    return Widget("Drone",
                  [queue](const Site& site) { return DroneRowTemplate(site.object.Add<DroneBayItem>(queue)); });
}

// moduleType is set before the window goes to Frame, UpgradeTab and UpgradePage, so it is already
// in place for all three. The drones page and the upgrade page lie in one Stack and take the same
// space, with a tab for each.
Node DroneBayTemplate(DroneBayWindow& window) {
    window.moduleType = ModuleType::DroneBay;
    return Tutorial<DroneBayTutorial>(Frame(
        window, WindowLayer::Back, FrameSize::Large, "",
        {Tab("{T:Drones_Tab}").Bind(window.dronesButton), UpgradeTab(window)},
        Stack({
            Column({
                       Column({Heading("{T:Drones_HeaderTitle}"), Paragraph("{T:Drones_HeaderBody}").Tint(Tone::Muted)})
                           .Gap(0.5F)
                           .Padding(1, 0),
                       DroneRow(QueueType::DroneSmall),
                       DroneRow(QueueType::DroneMedium),
                       DroneRow(QueueType::DroneLarge),
                   })
                .Gap(2)
                .Bind(window.dronesContainer),
            UpgradePage(window, "drone"),
        })));
}

// Looks up the three mission sprites as the row is built and keeps them in the row, so that a
// later change of picture needs no lookup. Until such a change, iconSprite shows the scan icon.
Node MissionRowTemplate(DroneMissionItem& row) {
    row.asteroidIcon = Icons::Get("mine");
    row.shipIcon = Icons::Get("salvage");
    row.distressIcon = Icons::Get("alert");
    return Card(Row({
                        Icon("scan").Size(72).Tint(Tone::Accent).Bind(row.iconSprite),
                        Column({Value().Bind(row.missionLabel), Caption().Tint(Tone::Muted).Bind(row.descriptionLabel)})
                            .Gap(0.5F)
                            .Grow(),
                        Column({
                                   Caption().Centred().Tint(Tone::Warning).Bind(row.levelLabel),
                                   TextButton("{T:Drones_ButtonDispatch}").Bind(row.dispatchButton),
                               })
                            .Gap(0.5F)
                            .Width(220),
                    })
                    .Gap(2))
        .Padding(2, 1);
}

// The list gets the function MissionRowTemplate itself, not finished rows, so rows can be built as
// missions are added. The scroll area is fixed at 640 high: a longer list scrolls instead of
// stretching the window.
Node MissionsTemplate(DroneMissionWindow& window) {
    return Frame(window, WindowLayer::Middle, FrameSize::Medium, "",
                 Column({
                            Row({
                                    Icon("drone").Tint(Tone::Accent),
                                    Heading().Bind(window.droneNameLabel).Grow(),
                                    Value().Tint(Tone::Warning).Bind(window.droneLevelLabel),
                                })
                                .Gap(2)
                                .Padding(1, 0),
                            Scroll(Stack({List(window.items, MissionRowTemplate, Direction::Down, 1)})).Height(640),
                        })
                     .Gap(2));
}

} // namespace

// Only the functions are passed, so the parameter type of a template is what ties it to its window
// class. A new window template in this namespace needs a line here as well.
void RegisterDroneWindows() {
    RegisterWindow(DroneBayTemplate);
    RegisterWindow(MissionsTemplate);
}

} // namespace Com::Brenmoor::Talvane::Windows::Drones
