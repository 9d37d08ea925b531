/*
 * Builds the node trees for the missions window with its three tabs, the login notice and the two
 * progress popups. Each template takes the view, row or window it is for and binds controls into
 * that object's public fields; text, visibility and click handling are then left to that object's
 * own code. Window templates nest the view templates through View and repeat rows through
 * Template, while small helpers supply the shared cards, progress lines and collect buttons.
 * Tutorials reach their targets by marker name, so a name given to Marked or MessageAt must match
 * the one passed to FindMarker. RegisterMissionWindows hands over the four window templates.
 */
#include "windows/social/missions/MissionTemplates.h"

#include "tutorials/TutorialPlacement.h"
#include "tutorials/first/MissionTutorials.h"
#include "tutorials/intros/IntroductionTutorial.h"
#include "tutorials/panels/PanelTutorials.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/ProgressBars.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/ScrollingArea.h"
#include "ui/items/ItemDisplay.h"
#include "ui/kit/Bars.h"
#include "ui/kit/Items.h"
#include "ui/kit/Kit.h"
#include "ui/render/FadeInCanvasGroup.h"
#include "ui/render/Picture.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TimestampText.h"
#include "windows/social/missions/DailyMissionsView.h"
#include "windows/social/missions/LoginNoticeWindow.h"
#include "windows/social/missions/MissionsView.h"
#include "windows/social/missions/MissionsWindow.h"
#include "windows/social/missions/ProgressPopups.h"
#include "windows/social/self/BountyTemplates.h"
#include "windows/social/self/BountyView.h"

namespace Com::Brenmoor::Talvane::Windows::Missions {
namespace {

using namespace Kit;

// Side of the large reward tile, shared by the three daily cards, the login notice and the popups.
// SlidingReward derives its own size from it, so a change here also widens the popups.
constexpr float RewardSide = 128;
// Smaller tile for the referral row, where the reward stands at the end of a line of text.
constexpr float RowRewardSide = 80;

// Makes a value text whose object also carries a TimestampText in the given mode. The field
// receives that component, not the text node, so the view can set the time on it directly.
Node Timer(Ref<TimestampText>& field, TimestampText::DisplayMode mode) {
    // The field is captured by reference and written when the step runs, so it has to be one that
    // still exists then, such as a member of the view. The mode is copied.
    return Value().Then([&field, mode](const Site& site) { field = site.object.Add<TimestampText>(mode); });
}

// The label lies over the bar instead of beside it, and the two are bound separately, so the view
// has to update both to keep the number and the filled length in agreement.
Node ProgressLine(Ref<ProgressBarUI>& bar, Ref<BaseTextDisplay>& label) {
    return GlidingBar().Height(36).Bind(bar).Over(Caption().Centred().Tint(Tone::Text).Bind(label));
}

// Binds the button but returns the row around it. The daily cards bind that row to a second field,
// collectContainer, so the view holds one handle for the clicks and another for the whole block.
Node Collect(Ref<GenericButton>& button) {
    return Row({TextButton("{T:Button_Collect}").Bind(button)}).Justify(Place::Center);
}

// Common frame of the three daily cards: title, muted subtitle, then the content. Grow lets the
// cards share the width of their row, and since all three come from here, a change to padding or
// gap keeps them alike.
Node RewardCard(std::string title, std::string subtitle, Node content) {
    return Card(Column({
                           Heading(std::move(title)).Centred(),
                           Caption(std::move(subtitle)).Centred().Tint(Tone::Muted),
                           content,
                       })
                    .Gap(1.5F))
        .Padding(2)
        .Grow();
}

// The collect button and the countdown to the next drop lie in one stack of fixed height, so the
// card keeps its size when one gives way to the other. Neither starts hidden, so the choice
// between them belongs to the view.
Node DropTemplate(DailyRewardView& view) {
    return RewardCard(
        "{T:DailyMissions_DropTitle}", "{T:DailyMissions_DropSubTitle}",
        Column({
                   ItemTile().Size(RewardSide).At(Anchor::Center).Bind(view.dropReward),
                   Spacer(),
                   Stack({
                             Collect(view.collectButton).Bind(view.collectContainer),
                             Column({
                                        Caption("{T:DailyMissions_NextDrop}").Centred().Tint(Tone::Muted),
                                        Timer(view.dropTimer, TimestampText::DisplayMode::TimeUntilHMS).Centred(),
                                    })
                                 .Gap(0)
                                 .Bind(view.pendingContainer),
                         })
                       .Height(Theme::TouchTarget + 16),
               })
            .Gap(1.5F));
}

// The lower stack holds three alternatives: progress with its timer, the collect button, and the
// line saying the goal has been collected. They occupy the same place, so the view must leave just
// one of them active or they overlap. The fixed height matches the stacks of the neighbouring
// cards.
Node GoalTemplate(DailyMissionView& view) {
    return RewardCard(
        "{T:DailyMissions_MissionTitle}", "{T:DailyMissions_GoalSubTitle}",
        Column(
            {
                Row({Art().Size(40).Bind(view.leagueIcon), Caption().Bind(view.leagueName)})
                    .Justify(Place::Center)
                    .Gap(1),
                Row({
                        ItemTile().Size(RewardSide).Bind(view.missionReward),
                        Column({Value().Bind(view.missionSubTitle),
                                Paragraph().Tint(Tone::Muted).Bind(view.missionDescription)})
                            .Gap(0.5F)
                            .Grow(),
                    })
                    .Gap(2),
                Stack(
                    {
                        Column({ProgressLine(view.missionProgressBar, view.missionProgress),
                                Caption().Centred().Tint(Tone::Muted).Bind(view.missionTimer)})
                            .Gap(0.5F)
                            .Bind(view.progressContainer),
                        Collect(view.collectButton).Bind(view.collectContainer),
                        Body("{T:DailyMissions_GoalCollected}").Centred().Tint(Tone::Good).Bind(view.waitingContainer),
                    })
                    .Height(Theme::TouchTarget + 16),
            })
            .Gap(1.5F));
}

// Here the progress line stands above the stack, so it stays in view beside either the collect
// button or the pending text. The goal card differs: there the progress is itself one of the
// alternatives.
Node MajorTemplate(DailyMajorRewardView& view) {
    return RewardCard(
        "{T:DailyMissions_MajorTitle}", "{T:DailyMissions_MajorSubTitle}",
        Column(
            {
                ItemTile().Size(RewardSide).At(Anchor::Center).Bind(view.majorReward),
                Spacer(),
                ProgressLine(view.majorProgressBar, view.majorProgress),
                Stack(
                    {
                        Collect(view.collectButton).Bind(view.collectContainer),
                        Body("{T:DailyMissions_MajorPending}").Centred().Tint(Tone::Muted).Bind(view.pendingContainer),
                    })
                    .Height(Theme::TouchTarget + 16),
            })
            .Gap(1.5F));
}

// Lays out the goals tab as two layers, a loading notice and the real content. The content starts
// hidden and the notice does not, so the player sees the notice until the view switches them. The
// referral card is hidden on its own as well, so showing the container does not reveal it.
Node DailyTemplate(DailyMissionsView& view) {
    // One vertical offset for the three tutorial messages, which puts them level with each other
    // under the cards. The outer two are also moved 280 inward from their corners, by 280 and
    // -280, while the middle one stays at 0.
    constexpr float BelowCards = -110;
    const Node cards = Row({
                               Marked(View(DropTemplate), "drop"),
                               Marked(View(GoalTemplate), "goal"),
                               Marked(View(MajorTemplate), "major"),
                           })
                           .Align(Place::Stretch)
                           .Gap(2)
                           .Over(MessageAt("dropMessage", Anchor::BottomLeft, 280, BelowCards))
                           .Over(MessageAt("goalMessage", Anchor::Bottom, 0, BelowCards))
                           .Over(MessageAt("majorMessage", Anchor::BottomRight, -280, BelowCards));
    // The loader and the content share one stack, so the notice takes up no room above the cards
    // once the content is shown.
    const Node page = Stack({
        Notice("hourglass", "{T:DailyMissions_Loading}").Bind(view.loader),
        Column({
                   cards,
                   Card(Row({
                                Icon("share").Tint(Tone::Accent),
                                Paragraph("{T:DailyMissions_Referral}").Grow(),
                                ItemTile().Size(RowRewardSide).Bind(view.shareReward),
                            })
                            .Gap(2))
                       .Hidden()
                       .Bind(view.shareContainer),
               })
            .Gap(2)
            .Hidden()
            .Bind(view.container),
    });
    // The lookups start from the object the tutorial sits on and go by the names set above. A
    // card's marker and its message's marker are a pair, such as "goal" and "goalMessage"; rename
    // them here and above together.
    return Tutorial<DailyMissions_InfoTutorial>(page, [](auto& tutorial, SceneObject& here) {
        tutorial.goalHighlight = FindMarker(here, "goal");
        tutorial.goalMessage = FindMarker(here, "goalMessage");
        tutorial.dropHighlight = FindMarker(here, "drop");
        tutorial.dropMessage = FindMarker(here, "dropMessage");
        tutorial.majorHighlight = FindMarker(here, "major");
        tutorial.majorMessage = FindMarker(here, "majorMessage");
    });
}

// Holds the mission and the campaign-complete notice in one stack. Only the notice starts hidden;
// CurrentMissionView::OnStationUpdated then activates exactly one of the two. The button is
// created without a label because that method also chooses its text. Its "Collect" marker is
// looked up in CampaignTemplate, outside this template.
Node CurrentMissionTemplate(CurrentMissionView& view) {
    const Node current = Row({
                                 Icon("missions").Size(96).Tint(Tone::Accent),
                                 Column({
                                            Value().Bind(view.levelText),
                                            Title().Bind(view.titleText),
                                            Paragraph().Tint(Tone::Muted).Bind(view.descriptionText),
                                        })
                                     .Gap(0.5F)
                                     .Grow(),
                                 Column({Caption("{T:Title_ItemRewards}").Centred().Tint(Tone::Muted),
                                         Row({Template(view.rewardTemplate, ItemTile)}).Gap(1)})
                                     .Gap(0.5F),
                                 Marked(TextButton().Primary().Width(280).Bind(view.interactionButton), "Collect"),
                             })
                             .Gap(3);
    return Card(Stack({
                    current.Bind(view.currentContainer),
                    Notice("trophy", "{T:Missions_CampaignComplete}").Hidden().Bind(view.completeContainer),
                }))
        .Padding(3, 2);
}

// One row for a mission ahead, without a button, since only the current mission can be acted on.
// The FadeInCanvasGroup is required: MissionsView::OnStationUpdated fetches it from each new row
// and calls FadeIn without testing for it.
Node MissionRowTemplate(MissionsListItem& row) {
    return Card(Row({
                        Column({
                                   Caption().Tint(Tone::Muted).Bind(row.levelText),
                                   Heading().Bind(row.title),
                                   Paragraph().Tint(Tone::Muted).Bind(row.descriptionText),
                               })
                            .Gap(0.5F)
                            .Grow(),
                        Row({Template(row.rewardTemplate, ItemTile)}).Gap(1),
                    })
                    .Gap(3))
        .Padding(2, 1)
        .With<FadeInCanvasGroup>();
}

// Stacks the current mission, the room for the tutorial message, the heading and the rows ahead.
// The current mission is a view of its own with its own station updates; MissionsView fills only
// the heading and the rows.
Node CampaignTemplate(MissionsView& view) {
    // Below the collect button, where the message covers neither this mission's rewards nor the next one's.
    const Node collectRoom =
        Marked(Node("CollectRoom").Height(112).Over(MessageAt("CollectMessage", Anchor::Right, -220, 0)).Hidden(),
               "CollectRoom");
    // The heading starts hidden, and the view shows it once at least one row exists, so a player
    // on the last mission does not see a heading over an empty list.
    const Node campaign = Column({
        View(CurrentMissionTemplate),
        collectRoom,
        Section("{T:Missions_Ahead}").Hidden().Bind(view.aheadHeading),
        Column({Template(view.missionItemTemplate, MissionRowTemplate)}).Gap(1),
    });
    // The "Collect" marker lies inside the nested current-mission view, so the search has to start
    // at an object that encloses it. For the room the tutorial gets the address of the scene
    // object itself, which gives it the whole hidden strip and not just the message inside. That
    // pointer is valid only as long as the object is.
    return Tutorial<Missions_CollectTutorial>(campaign, [](Missions_CollectTutorial& tutorial, SceneObject& here) {
        tutorial.missionCollectButton = FindMarker(here, "Collect");
        tutorial.missionCollectMessage = FindMarker(here, "CollectMessage");
        tutorial.messageRoom = &FindMarker(here, "CollectRoom").Object();
    });
}

// All three views start hidden, and MissionsWindow shows one of them when it is enabled. They
// share one stack inside one scrolling area, which is why the window realigns and rewinds the
// scroll on a change of tab. For the hunts, Hidden applies to the node that Tutorial returns,
// around the view. A further tab needs a button and a view here, and also a place in
// MissionsWindow's view controller and highlight loop.
Node MissionsWindowTemplate(News::MissionsWindow& window) {
    return Tutorial<Missions_InfoTutorial>(
        Frame(window, WindowLayer::Back, FrameSize::Large, "{T:Title_Missions}",
              {
                  Tab("{T:Missions_TabGoals}").Bind(window.goalButton),
                  Tab("{T:Missions_TabHunts}").Bind(window.bountyButton),
                  Tab("{T:Missions_TabMissions}").Bind(window.missionsButton),
              },
              Scroll(Stack({
                         View(window.goalView, DailyTemplate).Hidden(),
                         Tutorial<Bounty_InfoTutorial>(View(window.bountyView, BountyTemplate)).Hidden(),
                         View(window.missionsView, CampaignTemplate).Hidden(),
                     }))
                  .Bind(window.scrollingArea)));
}

// No part of this layout is hidden or swapped. The event's title, description and time start
// without text and are bound for the window to fill, while the captions come from fixed text keys.
// The tile likewise shows nothing of its own until the window sets the drop.
Node LoginNoticeTemplate(LoginNoticeWindow& window) {
    return Frame(window, WindowLayer::Middle, FrameSize::Medium, "{T:Title_DailyReward}",
                 Column({
                            Card(Column({
                                            Caption("{T:LoginNotice_CurrentEvent}").Tint(Tone::Muted),
                                            Title().Bind(window.eventTitleText),
                                            Paragraph().Bind(window.eventDescriptionText),
                                            Body().Bind(window.eventTimeText),
                                        })
                                     .Gap(0.5F))
                                .Padding(2),
                            Row({
                                    ItemTile().Size(RewardSide).Bind(window.dailyDrop),
                                    Paragraph("{T:LoginNotice_DropReady}").Grow(),
                                })
                                .Gap(3),
                            TextButton("{T:Button_Collect}").Primary().At(Anchor::Center).Bind(window.collectButton),
                        })
                     .Gap(2.5F)
                     .Padding(2, 1));
}

/// The reward waits a little to the right of its place until the count reaches 100.
Node SlidingReward(ProgressPopup& popup) {
    // Offset in the object's local position. ProgressPopup::OnUnlocked multiplies the position it
    // finds by 1 - eased, so from 0.8 the reward stands at 0.4 when eased is 0.5 and at 0 when it
    // is 1.
    constexpr float StartOffset = 0.8F;
    // Two nested nodes: the inner one slides, and the outer one, 128 + 16 = 144 wide, keeps the
    // place in the row. Moving the inner node therefore does not push the percentage aside.
    return Node("RewardPlace", {Node("RewardSlide", {ItemTile().Size(RewardSide).Bind(popup.rewardDisplay)})
                                    .Size(RewardSide)
                                    .Then([](const Site& site) {
                                        // This is the same object that is bound to rewardContainer
                                        // below, so the popup's animation starts from the position
                                        // set here.
                                        site.object.SetLocalPosition({StartOffset, 0, 0});
                                    })
                                    .Bind(popup.rewardContainer)})
        .Size(RewardSide + 16);
}

// Shared body of both popups; the count is the one part that differs and goes between the reward
// and the button. The button is bound twice, as actionButton for its click and as buttonLabel for
// its text, so that OnUnlocked can turn "close" into "collect" on the same control.
Node PopupBody(ProgressPopup& popup, Node count) {
    return Column({
                      Heading().Centred().Bind(popup.nameLabel),
                      Row({Label(TextRole::Display).MinWidth(200).Bind(popup.percentLabel), SlidingReward(popup)})
                          .Justify(Place::Center)
                          .Gap(4),
                      count,
                      TextButton("{T:Progress_Close}")
                          .Primary()
                          .At(Anchor::Center)
                          .Bind(popup.actionButton)
                          .Bind(popup.buttonLabel),
                  })
        .Gap(2)
        .Padding(2, 1);
}

// PopupBody always places a count node, so an empty one stands in where there is no count to show.
Node AchievementPopupTemplate(AchievementProgressPopup& popup) {
    return Frame(popup, WindowLayer::Middle, FrameSize::Small, "{T:Title_AchievementProgress}",
                 PopupBody(popup, Node("NoCount")));
}

// The count line is bound to countLabel, which DailyGoalProgressPopup::RefreshCount rewrites on
// each refresh along with the percentage.
Node DailyGoalPopupTemplate(DailyGoalProgressPopup& popup) {
    return Frame(popup, WindowLayer::Middle, FrameSize::Small, "{T:Title_DailyGoalProgress}",
                 PopupBody(popup, Value().Centred().Bind(popup.countLabel)));
}

} // namespace

// Each call passes nothing but the template, whose parameter type says which window it builds. The
// views and rows need no entry here, because the window templates pull them in.
void RegisterMissionWindows() {
    RegisterWindow(MissionsWindowTemplate);
    RegisterWindow(LoginNoticeTemplate);
    RegisterWindow(AchievementPopupTemplate);
    RegisterWindow(DailyGoalPopupTemplate);
}

} // namespace Com::Brenmoor::Talvane::Windows::Missions
