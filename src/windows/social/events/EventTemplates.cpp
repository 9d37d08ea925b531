/*
 * Lays out the goal event window as a tree of kit nodes and binds those nodes to the fields of the
 * views that drive them. EventWindowTemplate is the root: it places the header above three stacked
 * tab views, each built by its own template, and wraps the frame in two tutorials. The templates
 * set only the starting state, mostly a visible loading notice with the results hidden. After that
 * the views switch the bound nodes on and off, so a field left unbound here would be missing when
 * its view uses it.
 */
#include "windows/social/events/EventTemplates.h"

#include "tutorials/TutorialPlacement.h"
#include "tutorials/panels/PanelTutorials.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/InputElement.h"
#include "ui/input/ScrollingArea.h"
#include "ui/items/AllianceNameDisplay.h"
#include "ui/items/InventoryAnimatedRow.h"
#include "ui/items/ItemDisplay.h"
#include "ui/kit/Items.h"
#include "ui/kit/Kit.h"
#include "ui/render/ResourcePlaceholder.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TimestampText.h"
#include "ui/text/UsernameDisplay.h"
#include "windows/social/events/GoalEventInfoView.h"
#include "windows/social/events/GoalEventLeaderboardView.h"
#include "windows/social/events/GoalEventWindow.h"
#include "windows/social/scores/LeaderboardItemDisplay.h"

namespace Com::Brenmoor::Talvane::Windows::Events {
namespace {

using namespace Kit;

// Applied to the item template, which the rows copy for each reward.
constexpr float TierItemSide = 80;

Node TierItem() {
    return ItemTile().Size(TierItemSide);
}

// The timer takes the spare width, which pushes the score and rank figures to the right edge.
// Captions of both figures are bound as well as their values, because no text is given for them
// here.
Node HeaderTemplate(GoalEventHeader& header) {
    const auto figure = [](Ref<BaseTextDisplay>& caption, Ref<BaseTextDisplay>& value) {
        return Column({Caption().Tint(Tone::Muted).Bind(caption), Heading().Bind(value)}).Gap(0).Width(200);
    };
    return Card(Row({
                        Icon("clock").Tint(Tone::Accent),
                        Column({
                                   Caption("{T:Event_TimeRemaining}").Tint(Tone::Muted),
                                   Heading().Then([&header](const Site& site) {
                                       // The timer is a component added to the heading's own
                                       // object while the node is built, so it is stored by hand
                                       // and not through Bind. The lambda keeps a reference to the
                                       // header, which must still exist when it runs.
                                       header.timerText =
                                           site.object.Add<TimestampText>(TimestampText::DisplayMode::TimeUntilDayHour);
                                   }),
                               })
                            .Gap(0)
                            .Grow(),
                        figure(header.scoreLabel, header.scoreText),
                        figure(header.rankLabel, header.rankText),
                    })
                    .Gap(2))
        .Padding(2, 1);
}

// One layout for both ladders: it touches just the fields that the score and rank rows inherit
// from EventRewardDisplay. The whole card is the tap target, and a tap reaches the list through
// the row's OnSelect. Inside this function the type parameter Row hides the kit's function of that
// name, hence the Kit:: prefix on the nested rows.
template <class Row>
Node TierTemplate(Row& row) {
    return Card(Column({
                           Kit::Row({
                                        Icon("right").Size(28).Tint(Tone::Accent).Bind(row.accordionArrow),
                                        Value().Grow().Bind(row.scoreText),
                                        Caption("{T:Event_YourTier}").Tint(Tone::Good).Bind(row.currentContainer),
                                    })
                               .Gap(1.5F),
                           Kit::Row({Template(row.itemTemplate, TierItem)}).Gap(1).Bind(row.itemContainer),
                       })
                    .Gap(1))
        .Padding(2, 1)
        .Tappable()
        .Bind(row.input);
}

// The two messages and the pair of prizes share one place in a stack, and
// CollectEventPrizeView::Show keeps one of the three active. None starts hidden, so the view's Set
// has to run before the card is fit to be seen. The button sits outside the stack: it stays in
// view in every state and is merely disabled when there is nothing to collect.
Node CollectTemplate(CollectEventPrizeView& view) {
    const auto prize = [](std::string caption, Ref<InventoryAnimatedRow>& items) {
        return Column({Caption(std::move(caption)).Tint(Tone::Muted), RevealedItems().Bind(items)}).Gap(0.5F).Grow();
    };
    return Card(
               Column(
                   {
                       Section("{T:Event_Prize}"),
                       Stack({
                           Body("{T:Event_NoReward}").Centred().Tint(Tone::Muted).Bind(view.noEntryContainer),
                           Body("{T:Event_RewardsCollected}").Centred().Tint(Tone::Good).Bind(view.collectedContainer),
                           Row({prize("{T:Event_RankPrize}", view.rankRewardsDisplay),
                                prize("{T:Event_ScorePrize}", view.scoreRewardsDisplay)})
                               .Gap(3)
                               .Bind(view.pendingContainer),
                       }),
                       TextButton("{T:Event_CollectButtonLabel}").Primary().At(Anchor::Center).Bind(view.collectButton),
                   })
                   .Gap(1.5F))
        .Padding(2, 1.5F);
}

// Three blocks from top to bottom: the portrait with the event's text, the player's standing, and
// the two reward ladders. GoalEventInfoView::UpdateEventState switches the corporation and
// progress lines, and UpdateSelfScore switches between loading and loaded.
Node InfoTemplate(GoalEventInfoView& view) {
    const Node about =
        Column({
                   Paragraph().Bind(view.descriptionText),
                   CorporationName().Bind(view.corporationName),
                   Row({Icon("hourglass").Size(32).Tint(Tone::Accent),
                        Paragraph("{T:Event_ProgressNote}").Tint(Tone::Muted).Grow()})
                       .Gap(1.5F)
                       .Bind(view.progressContainer),
                   Row({Icon("corporation").Size(32).Tint(Tone::Warning), Paragraph("{T:Event_NoCorporation}").Grow()})
                       .Gap(1.5F)
                       .Hidden()
                       .Bind(view.noCorpContainer),
               })
            .Gap(1.5F)
            .Grow();
    // The prize card lies inside the loaded container, so it can't show before a score entry has
    // arrived, even when the view has made the card itself active.
    const Node standing = Stack({
        Body("{T:Event_LoadingStanding}").Centred().Tint(Tone::Muted).Bind(view.loadingContainer),
        Column({
                   Body("{T:Event_NoContribution}")
                       .Centred()
                       .Tint(Tone::Muted)
                       .Hidden()
                       .Bind(view.noContributionContainer),
                   View(view.collectView, CollectTemplate),
               })
            .Gap(1.5F)
            .Hidden()
            .Bind(view.loadedContainer),
    });
    // The ladders can differ in height, as each has its own number of tiers and its own open row.
    // Aligning to the start keeps both headings level at the top.
    const Node ladders = Row({
                                 Column({Section("{T:Event_ScoreRewards}"),
                                         List(view.scoreRewardList, TierTemplate<GoalEventRewardDisplay>)})
                                     .Grow(),
                                 Column({Section("{T:Event_RankRewards}"),
                                         List(view.leaderboardRewardList, TierTemplate<RankRewardDisplay>)})
                                     .Grow(),
                             })
                             .Align(Place::Start)
                             .Gap(3);
    return Column(
               {
                   Row({Node("Portrait").Size(176).With<CharacterPlaceholder>().Bind(view.characterContainer), about})
                       .Align(Place::Start)
                       .Gap(3),
                   standing,
                   ladders,
               })
        .Gap(2);
}

// Shared by the leaderboard and the contributions list. The number columns have fixed widths and
// the two names split what is left, so the columns line up from row to row whatever the length of
// a name.
Node LeaderRowTemplate(LeaderboardItemDisplay& row) {
    return Card(Row({
                        Heading().Centred().Width(96).Bind(row.rankText),
                        PlayerName().Grow().Bind(row.usernameDisplay),
                        CorporationName().Grow().Bind(row.allianceDisplay),
                        Caption().Tint(Tone::Muted).Width(96).Bind(row.memberCountText),
                        Caption().Tint(Tone::Muted).Width(96).Bind(row.sectorCountText),
                        Value().RightAligned().Width(160).Bind(row.scoreText),
                        Caption().RightAligned().Width(96).Bind(row.movementText),
                    })
                    .Gap(2))
        .Padding(2, 0.5F);
}

// The list starts hidden inside a bound column, and that column, not the list, is what the view's
// content field refers to.
Node LeaderboardTemplate(GoalEventLeaderboardView& view) {
    return Stack({
        Notice("hourglass", "{T:Event_LoadingLeaders}").Bind(view.loader),
        Column({List(view.leaderList, LeaderRowTemplate)}).Hidden().Bind(view.content),
    });
}

// Four states lie on top of each other, with just the loader visible at first. Unlike in the
// leaderboard, the list itself is hidden here, without a bound container around it, so it is the
// list's own object that has to be activated.
Node ContributionsTemplate(EventContributionsView& view) {
    return Stack({
        Notice("hourglass", "{T:Event_LoadingContributions}").Bind(view.loader),
        Notice("members", "{T:Event_NoContributions}").Hidden().Bind(view.noContributions),
        Notice("corporation", "{T:Event_ContributionsCorpOnly}").Hidden().Bind(view.invalidEvent),
        List(view.leaderList, LeaderRowTemplate).Hidden(),
    });
}

// The tab views all start hidden and share one scroll area, so the window has to activate the view
// of the chosen tab. The header stands outside the scroll area and stays in place while a tab's
// content moves.
Node EventWindowTemplate(GoalEventWindow& window) {
    const Node frame = Frame(window, WindowLayer::Back, FrameSize::Large, "{T:Title_Event}",
                             {
                                 Tab("{T:Event_TabInfo}").Bind(window.infoButton),
                                 Tab("{T:Event_TabLeaderboard}").Bind(window.leaderboardButton),
                                 Tab("{T:Event_TabContributions}").Bind(window.contributionButton),
                             },
                             Column({
                                        View(HeaderTemplate),
                                        Scroll(Stack({
                                                   View(window.infoView, InfoTemplate).Hidden(),
                                                   View(window.leaderboardView, LeaderboardTemplate).Hidden(),
                                                   View(window.contributionView, ContributionsTemplate).Hidden(),
                                               }))
                                            .Grow(),
                                    })
                                 .Gap(1.5F));
    // Each tab has its own, which waits for it.
    const Node info = Tutorial<GoalEventInfoTutorial>(frame, [&window](auto& tutorial, SceneObject&) {
        // Reads the view through the window's field, so infoView must be bound by the time this
        // callback runs.
        tutorial.infoView = window.infoView->Get<GoalEventInfoView>();
    });
    // Wraps the node that already carries the info tutorial, not the bare frame. Returning a
    // wrapper around the frame would drop the first tutorial.
    return Tutorial<GoalEventLeadersTutorial>(info, [&window](auto& tutorial, SceneObject&) {
        tutorial.leadersView = window.leaderboardView->Get<GoalEventLeaderboardView>();
    });
}

} // namespace

// The one entry point of these templates: the others are local to this source and are reached
// through the window's template.
void RegisterEventWindows() {
    RegisterWindow(EventWindowTemplate);
}

} // namespace Com::Brenmoor::Talvane::Windows::Events
