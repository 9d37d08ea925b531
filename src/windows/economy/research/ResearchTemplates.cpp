/*
 * Lays out the research lab window, its rows and the view that starts a level, each as a tree of
 * kit nodes. Bind ties a node to a field of the row, window or view passed in, and the code of
 * those classes then works on the fields. ResearchWindow and ResearchUnlockView use most of them
 * without a null check, so a Bind removed here breaks code elsewhere. The row layout goes straight
 * to the two lists, while the two window layouts are registered.
 */
#include "windows/economy/research/ResearchTemplates.h"

#include "tutorials/TutorialPlacement.h"
#include "tutorials/intros/IntroductionTutorial.h"
#include "ui/controls/TimerCollectDisplay.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/ScrollingArea.h"
#include "ui/items/InventoryList.h"
#include "ui/kit/Actions.h"
#include "ui/kit/Bars.h"
#include "ui/kit/Items.h"
#include "ui/kit/Kit.h"
#include "windows/economy/modules/ModuleTemplates.h"
#include "windows/economy/research/ResearchScrollItem.h"
#include "windows/economy/research/ResearchUnlockView.h"
#include "windows/economy/research/ResearchWindow.h"

namespace Com::Brenmoor::Talvane::Windows::Researchs {
namespace {

using namespace Kit;

// The Stack holds three alternative states of a row: ready, busy and maxed. The last two start
// hidden, so a new row begins as ready until its own code picks another.
Node ResearchRowTemplate(ResearchScrollItem& row) {
    // The timer node is bound twice, as timerCollect and as busyContainer, so hiding the busy
    // state hides the timer itself.
    return Card(Row({
                        ItemTile().Size(112).Bind(row.item),
                        Column({
                                   Row({
                                       Value().Bind(row.nameText).Grow(),
                                       Caption().Tint(Tone::Warning).Bind(row.levelText),
                                       Value().RightAligned().Tint(Tone::Accent).Width(80).Bind(row.percentText),
                                   }),
                                   Caption().Tint(Tone::Muted).Bind(row.descriptionText),
                                   Stack({
                                       Row({
                                               Column({Caption().Bind(row.progressText), Bar().Bind(row.progressBar)})
                                                   .Gap(0.5F)
                                                   .Grow(),
                                               TextButton("{T:Research_Start}").Bind(row.researchButton),
                                           })
                                           .Gap(2)
                                           .Bind(row.readyContainer),
                                       ProductionTimer().Bind(row.timerCollect).Hidden().Bind(row.busyContainer),
                                       Row({Icon("check").Tint(Tone::Good), Body("{T:Research_Maxed}")})
                                           .Gap(1)
                                           .Hidden()
                                           .Bind(row.maxedContainer),
                                   }),
                               })
                            .Gap(1)
                            .Grow(),
                    })
                    .Gap(2))
        .Padding(2, 1);
}

// The research page and the upgrade page share one Stack, and ResearchWindow::ShowPage decides
// which is seen. The Scroll node is both scrollingArea and researchContainer, so switching pages
// hides the whole scrolling part. Despite their names, topList and bottomList stand side by side
// in a Row as two growing columns.
Node ResearchWindowTemplate(ResearchWindow& window) {
    // Set before the window is handed to UpgradeTab and UpgradePage below.
    window.moduleType = ModuleType::ResearchLab;
    return Tutorial<Research_InfoTutorial>(
        Frame(window, WindowLayer::Back, FrameSize::Full, "",
              {Tab("{T:Research_Tab}").Bind(window.researchButton), UpgradeTab(window)},
              Stack({
                  Scroll(Row({
                                 List(window.topList, ResearchRowTemplate, Direction::Down, 1.5F).Grow(),
                                 List(window.bottomList, ResearchRowTemplate, Direction::Down, 1.5F).Grow(),
                             })
                             .Align(Place::Start)
                             .Gap(2))
                      .Bind(window.scrollingArea)
                      .Bind(window.researchContainer),
                  UpgradePage(window, "research"),
              })));
}

// The upper texts describe the research line as a whole, and the card below them describes the
// single level on offer. All of it is filled by ResearchUnlockView::Refresh.
Node UnlockTemplate(ResearchUnlockView& view) {
    return Frame(
        view, WindowLayer::Middle, FrameSize::Medium, "",
        Column(
            {
                Title().Centred().Bind(view.researchNameText),
                Paragraph().Centred().Tint(Tone::Muted).Bind(view.researchDescriptionText),
                Card(Column({
                                Heading().Centred().Tint(Tone::Warning).Bind(view.levelText),
                                Value().Centred().Bind(view.nameText),
                                Paragraph().Centred().Tint(Tone::Muted).Bind(view.descriptionText),
                            })
                         .Gap(1)),
                Section("{T:Research_Cost}"),
                CostList().Bind(view.costList),
                Row({Icon("clock").Tint(Tone::Muted), Value().Bind(view.durationText)}).Gap(1).Justify(Place::Center),
                TextButton("{T:Research_Start}").Primary().Bind(view.researchButton),
            })
            .Gap(2)
            .Padding(2, 1));
}

} // namespace

// Each template's parameter type names the window class that it builds.
void RegisterResearchWindows() {
    RegisterWindow(ResearchWindowTemplate);
    RegisterWindow(UnlockTemplate);
}

} // namespace Com::Brenmoor::Talvane::Windows::Researchs
