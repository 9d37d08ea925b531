/*
 * Lays out five corporation windows as trees of nodes and registers them. Each template takes its
 * window, view or row by reference and binds nodes to that object's members, which is how the
 * classes behind the windows reach their labels, buttons and containers. Window templates bring in
 * pages through View, and pages bring in rows through List or Template. Parts that stand in for
 * one another are built together, with alternatives hidden at first, and the bound classes are
 * left to switch between them. A member that no template binds gets nothing from here, so layout
 * and class have to change together.
 */
#include "windows/social/corporations/CorporationTemplates.h"

#include "tutorials/TutorialPlacement.h"
#include "tutorials/intros/IntroductionTutorial.h"
#include "ui/controls/ProgressBars.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/controls/forms/FormSlider.h"
#include "ui/input/ScrollingArea.h"
#include "ui/items/AllianceNameDisplay.h"
#include "ui/items/CorporationFactionIcon.h"
#include "ui/items/ItemDisplay.h"
#include "ui/kit/Bars.h"
#include "ui/kit/Forms.h"
#include "ui/kit/Items.h"
#include "ui/kit/Kit.h"
#include "ui/render/FadeInCanvasGroup.h"
#include "ui/render/Icons.h"
#include "ui/render/Picture.h"
#include "ui/render/SpriteExtensions.h"
#include "ui/text/TimestampText.h"
#include "ui/text/TranslationConsts.h"
#include "windows/economy/outposts/OutpostListItem.h"
#include "windows/economy/outposts/OutpostTemplates.h"
#include "windows/economy/outposts/ProjectView.h"
#include "windows/social/corporations/CorpMemberWindow.h"
#include "windows/social/corporations/CorporationCreateWindow.h"
#include "windows/social/corporations/CorporationDesignWindow.h"
#include "windows/social/corporations/CorporationDiplomacyView.h"
#include "windows/social/corporations/CorporationInfoView.h"
#include "windows/social/corporations/CorporationInfoWindow.h"
#include "windows/social/corporations/CorporationMembersView.h"
#include "windows/social/corporations/CorporationPages.h"
#include "windows/social/corporations/CorporationProfilePopup.h"
#include "windows/social/corporations/CorporationWarStatsDisplay.h"
#include "windows/social/mail/MailTemplates.h"
#include "windows/social/mail/PersonalFeedView.h"
#include "windows/social/scores/ReplayLeadeboardItem.h"
#include "windows/social/scores/ScoresTemplates.h"

namespace Com::Brenmoor::Talvane::Windows {

using namespace Corporations;
using namespace Users;
namespace {

using namespace Kit;

// Shared by the info page, the pending application, the profile's first tab and the npc page, so a
// change here resizes the emblem in all four. The founding form (160) and the designer (240) set
// sizes of their own.
constexpr float EmblemSide = 200;
constexpr float StanceSide = 48;
// Used in both member lists and in the list of ranks. The rank entries are 56 high, so an icon of
// 40 leaves 16 over, or 8 above and 8 below when centred; a larger icon needs taller entries.
constexpr float RankIconSide = 40;

// The TimestampText is added by a callback, because the object exists only once the node is built.
// The mode is captured by value, since the callback can run after this function has returned.
// Callers bind the result afterwards, when the component is already part of the node.
Node Timestamp(TimestampText::DisplayMode mode) {
    return Caption().Then([mode](const Site& site) { site.object.Add<TimestampText>(mode); });
}

// The label is taken by reference so that binding fills the view's own member. With a copy, the
// view's reference would stay empty.
Node Statistic(Ref<BaseTextDisplay>& label) {
    return Body().Bind(label);
}

// The Info page.

Node InfoPage(CorporationInfoView& view) {
    // The inner Stack is given the emblem's own side of 200, so that BottomRight means the corner
    // of the emblem. Anchored to the column, which is 260 wide, the edit button would stand clear
    // of the picture.
    const Node emblem = Column({
                                   Stack({Emblem().Size(EmblemSide).Bind(view.factionIcon)})
                                       .Size(EmblemSide)
                                       .Over(IconButton("edit").At(Anchor::BottomRight).Bind(view.editIconButton)),
                                   Heading().Centred().Tint(Tone::Accent).Bind(view.scoreText),
                               })
                            .Gap(1)
                            .Width(260);
    // Six statistics in a grid of two columns make three rows: members and regions, strongest and
    // newest member, loyalty and alliance. A seventh would open a fourth row with one empty cell.
    // Grow gives this column the width that the emblem's fixed 260 leaves.
    const Node facts =
        Column({
                   Title().Literal().Bind(view.nameText),
                   Row({Caption("{T:Corp_Leader}"), PlayerName().Bind(view.ownerText)}).Justify(Place::Start),
                   Card(Grid(2,
                             {
                                 Statistic(view.statMemberCountText),
                                 Statistic(view.statRegionsOwnedText),
                                 Statistic(view.statStrongestMemberText),
                                 Statistic(view.statNewestMemberText),
                                 Statistic(view.loyaltyText),
                                 Statistic(view.allianceText),
                             })
                            .Gap(1)),
               })
            .Gap(1.5F)
            .Grow();
    // The description's upper length comes from the view's own constant, so the field and the code
    // that handles its text share one limit. The lower bound is 1, which puts an empty description
    // out of range.
    return Column({
                      Row({emblem, facts}).Align(Place::Start).Gap(3),
                      Section("{T:Corp_Description}"),
                      TextField()
                          .Wrapped()
                          .Height(200)
                          .Then(Lengths(1, CorporationInfoView::DescriptionLength))
                          .Bind(view.descriptionText),
                      TextButton("{T:Corp_Leave}").Dangerous().At(Anchor::Right).Bind(view.leaveButton),
                  })
        .Gap(2)
        .Padding(1);
}

// The Members page.

Node MemberRowTemplate(CorporationMemberItem& row) {
    // The row holds all three presence icons itself, because onlinePip is a single picture that
    // gets no icon in this layout. Whatever fills the row picks one of the three for it, so they
    // have to be in place before the row is filled.
    row.onlineIcon = Icons::Get("CorpPresenceOnline");
    row.recentIcon = Icons::Get("CorpPresenceRecent");
    row.inactiveIcon = Icons::Get("CorpPresenceInactive");
    // All columns but the status text have a set width: 40 for the icon, then 300, 140 and 220,
    // which makes 700 before gaps and the button's room. The status text grows into the rest, so a
    // long status cannot push the score or the online time out of line with other rows.
    return Card(Row({
                        Art().Size(RankIconSide).Bind(row.rankIcon),
                        Column({PlayerName().Bind(row.username), Caption().Bind(row.rankText)}).Gap(0).Width(300),
                        Value().RightAligned().Tint(Tone::Accent).Width(140).Bind(row.scoreText),
                        Caption().WithLinks().Grow().Bind(row.statusText),
                        Row({Art().Size(28).Bind(row.onlinePip), Caption().Bind(row.onlineTime)}).Gap(1).Width(220),
                        // The button's room is kept on the player's own row, so that the columns line up.
                        Stack({IconButton("settings").Bind(row.manageButton)}).Width(Theme::TouchTarget),
                    })
                    .Gap(2)
                    .MinHeight(Theme::TouchTarget))
        .Padding(2, 1);
}

// The send button's container is visible at first, while the locked and sent notices start hidden.
// The view therefore has to hide the button as well as show a notice when sending is not possible.
Node MembersPage(CorporationMembersView& view) {
    // Every member reads the message; only the controls beneath it change with the rank and the cool-down.
    const Node message = TextField()
                             .Wrapped()
                             .Height(120)
                             .Then(Lengths(1, CorporationMembersView::MessageLength))
                             .Bind(view.messageText);
    const Node controls = Row({TextButton("{T:Corp_SendAlert}").Bind(view.sendAlertButton)})
                              .Justify(Place::End)
                              .Bind(view.messageContainer);
    const Node locked = Row({Icon("lock").Tint(Tone::Muted), Body("{T:Corp_MessageLocked}").Tint(Tone::Muted)})
                            .Gap(1)
                            .Hidden()
                            .Bind(view.messageLockedContainer);
    // With adds the TimestampText before Bind is reached, so the node already carries it when
    // sendTime is bound. Keep the two in this order.
    const Node sent = Row({Icon("hourglass").Tint(Tone::Warning), Body("{T:Corp_NextAlert}"),
                           Value().With<TimestampText>().Bind(view.sendTime)})
                          .Gap(1)
                          .Hidden()
                          .Bind(view.messageSentContainer);
    return Column({
                      Section("{T:Corp_Message}"),
                      message,
                      controls,
                      locked,
                      sent,
                      Section("{T:Corp_TabMembers}"),
                      List(view.MemberList, MemberRowTemplate),
                  })
        .Gap(1.5F)
        .Padding(1);
}

// The Diplomacy page.

Node StateBadge(DiplomacyStateDisplay& badge) {
    // Each face is returned hidden, so a badge that has not been given a state shows nothing. The
    // returned row is bound as a whole: showing or hiding the container takes icon and caption
    // along.
    const auto face = [](const char* icon, const char* text, Tone tone) {
        return Row({Icon(icon).Size(32).Tint(tone), Caption(text).Tint(tone)}).Gap(1).Hidden();
    };
    // The five faces lie in one Stack and take the same place, so the display has to hide the old
    // face when it shows a new one, or the two overlap. The warm-up face is written out instead of
    // using the helper because it also holds a countdown, bound separately from its container.
    return Stack({
        face("dot", "{T:Diplomacy_StateNeutral}", Tone::Muted).Bind(badge.neutralDisplay),
        face("shields", "{T:Diplomacy_StateAllied}", Tone::Good).Bind(badge.alliedDisplay),
        face("attack", "{T:Diplomacy_StateWar}", Tone::Danger).Bind(badge.warDisplay),
        Row({Icon("hourglass").Size(32).Tint(Tone::Warning), Caption("{T:Diplomacy_StateWarmup}").Tint(Tone::Warning),
             Timestamp(TimestampText::DisplayMode::TimeUntilHMS).Tint(Tone::Warning).Bind(badge.warWarpupTimer)})
            .Gap(1)
            .Hidden()
            .Bind(badge.warWarmup),
        face("hourglass", "{T:Diplomacy_StateCooldown}", Tone::Accent).Bind(badge.peaceCooldown),
    });
}

// Serves both sides of a war. The five counts run in the same order on the left and on the right,
// not mirrored, so a ship type is found at the same position in either group. A new type needs a
// member in the side display and a line here.
Node SideStats(CorporationWarStatsSideDisplay& side) {
    const auto line = [](const char* icon, Ref<BaseTextDisplay>& label) {
        return Column({Icon(icon).Size(28).Tint(Tone::Muted), Caption().Centred().Bind(label)}).Gap(0);
    };
    return Row({
        line("ShipTypeCorvette", side.corvettesDestroyed),
        line("ShipTypeDestroyer", side.destroyersDestroyed),
        line("ShipTypeBattleship", side.battleshipsDestroyed),
        line("ShipTypeTitan", side.titansDestroyed),
        line("ShipTypeUtility", side.otherDestroyed),
    });
}

// Builds the war panel for two kinds of row. With names, the top line has seven nodes: name,
// score, spacer, caption, spacer, score, name. Without them it has five, and leftName and
// rightName are not bound here, so code that fills the display must allow for their absence. The
// loading text is visible first and the content hidden, and the display swaps them once it has
// figures.
Node WarStatsBody(CorporationWarStatsDisplay& display, bool withNames) {
    std::vector<Node> top;
    if (withNames) {
        top.push_back(CorporationName(TextRole::Body).Bind(display.leftName));
    }
    // The bar below says who is ahead; the scores themselves take no side.
    top.push_back(Heading().Bind(display.leftScoreText));
    top.push_back(Spacer());
    top.push_back(Caption("{T:Diplomacy_WarScore}").Tint(Tone::Muted));
    top.push_back(Spacer());
    top.push_back(Heading().Bind(display.rightScoreText));
    if (withNames) {
        top.push_back(CorporationName(TextRole::Body).Bind(display.rightName));
    }
    return Stack({
        Body("{T:Diplomacy_WarLoading}").Centred().Tint(Tone::Muted).Bind(display.loader),
        Column({
                   Row(std::move(top)),
                   Bar(Tone::Plain).Height(16).Bind(display.scoreBar).Then([&display](const Site&) {
                       // These references can be read only after scoreBar is bound, which is why
                       // they are set in a callback placed after Bind. Left and right are two
                       // parts of the same control, its bar and its background, so resizing or
                       // hiding scoreBar affects both. The captured reference leads to the display
                       // object itself, which must still exist when the callback runs.
                       display.leftBar = display.scoreBar->bar;
                       display.rightBar = display.scoreBar->background;
                   }),
                   Row({View(display.leftSide, SideStats), Spacer(), View(display.rightSide, SideStats)}),
               })
            .Gap(1)
            .Hidden()
            .Bind(display.content),
    });
}

// The names are left out because the diplomacy row that holds this panel already shows both sides
// in its own top line. The wrapper also gives View a function with the display as its sole
// parameter, which WarStatsBody with its extra flag is not.
Node WarStatsTemplate(CorporationWarStatsDisplay& display) {
    return WarStatsBody(display, false);
}

Node DiplomacyRowTemplate(CorporationDiplomacyItem& row) {
    // The two spacers share the free width equally, which puts the badge midway between the names,
    // not in the middle of the row. With one long and one short name it sits off centre.
    const Node sides = Row({
        Art().Size(StanceSide).Bind(row.firstSideStance),
        CorporationName(TextRole::Heading).Bind(row.firstSideName),
        Spacer(),
        View(row.stateDisplay, StateBadge),
        Spacer(),
        CorporationName(TextRole::Heading).Bind(row.secondSideName),
        Art().Size(StanceSide).Bind(row.secondSideStance),
    });
    // The request button is created without a caption, unlike the two response buttons below.
    // Whoever shows this container has to set the button's text along with the label.
    const Node request = Row({Body().Grow().Bind(row.requestLabel), CompactButton().Bind(row.requestButton)})
                             .Gap(2)
                             .Hidden()
                             .Bind(row.requestContainer);
    const Node response = Row({
                                  Body().Grow().Bind(row.responseLabel),
                                  CompactButton("{T:Diplomacy_Reject}").Bind(row.responseRejectButton),
                                  CompactButton("{T:Diplomacy_Accept}").Bind(row.responseAcceptButton),
                              })
                              .Gap(2)
                              .Hidden()
                              .Bind(row.responseContainer);
    // Request, response and war panel all start hidden, so a row that nobody has filled in shows
    // just the two sides. They are stacked in a column and not laid over each other, so more than
    // one of them can be shown at once.
    return Card(Column({sides, request, response, View(row.warDisplay, WarStatsTemplate).Hidden()}).Gap(1))
        .Padding(2, 1);
}

// Wars and other relations use the same row template, so each row in either list carries the war
// panel and both request lines, and its contents decide which appear. A change to the row shows up
// in both lists. The two notices start hidden, and the view shows one when its list is empty.
Node DiplomacyPage(CorporationDiplomacyView& view) {
    return Column({
                      Row({Value().Bind(view.warCount), Spacer(), Value().Bind(view.allianceCount)}),
                      Section("{T:Diplomacy_Wars}"),
                      Notice("attack", "{T:Diplomacy_NoWars}").Hidden().Bind(view.noWarsContainer),
                      List(view.WarList, DiplomacyRowTemplate),
                      Section("{T:Diplomacy_Relations}"),
                      Notice("diplomacy", "{T:Diplomacy_NoAlliances}").Hidden().Bind(view.noAlliancesContainer),
                      List(view.AllianceList, DiplomacyRowTemplate),
                  })
        .Gap(1.5F)
        .Padding(1);
}

// The Feed, Buildings, Projects and Battles pages.

Node FeedPage(CorporationFeedView& view) {
    // Template binds a single model row, not a finished list as List does on the other pages, so
    // the feed view makes its rows from feedItemTemplate itself. The empty notice is visible from
    // the start and has to be hidden once there are entries.
    return Column({
                      Notice("feed", "{T:Corp_NoFeed}").Height(240).Bind(view.emptyNotice),
                      Template(view.feedItemTemplate, Mail::FeedRowTemplate),
                  })
        .Gap(1.5F)
        .Padding(1);
}

// The notice starts hidden here, so nothing claims that there are no buildings before the view has
// found its list empty.
Node OutpostsPage(CorporationOutpostsView& view) {
    return Column({
                      Notice("building", "{T:Corp_NoBuildings}").Height(240).Hidden().Bind(view.emptyNotice),
                      List(view.OutpostList, OutpostRowTemplate),
                  })
        .Padding(1);
}

// There are exactly two panels, each a member of the view, so no list and no empty notice is
// needed. Both grow, which splits the width evenly, and Start keeps them level at the top when one
// is taller.
Node ProjectsPage(CorporationProjectsView& view) {
    return Row({View(view.projectA, ProjectPanelTemplate).Grow(), View(view.projectB, ProjectPanelTemplate).Grow()})
        .Align(Place::Start)
        .Gap(2)
        .Padding(1);
}

/// The replay rows of the leaderboards, fading in one after another as this tab shows them.
Node BattleRowTemplate(ReplayLeadeboardItem& row) {
    // The component is added to the result of the shared template, so rows built from
    // ReplayRowTemplate elsewhere do not fade in.
    return ReplayRowTemplate(row).With<FadeInCanvasGroup>();
}

Node BattlesPage(CorporationBattleView& view) {
    return Column({
                      Body("{T:Corp_LoadingBattles}").Centred().Tint(Tone::Muted).Height(120).Bind(view.loader),
                      List(view.LeaderboardList, BattleRowTemplate),
                  })
        .Padding(1);
}

// All seven pages lie in one Stack and start hidden, so the window is blank until its class shows
// one. Tabs and pages are bound separately and nothing here links them: a new page needs a tab, a
// page in the Stack and code that joins the two. One scrolling area serves all the pages, so the
// scroll position belongs to the window and not to a page.
Node CorporationWindowTemplate(CorporationInfoWindow& window) {
    return Frame(
        window, WindowLayer::Back, FrameSize::Full, "{T:Title_Corp}",
        {
            Tab("{T:Corp_TabInfo}").Bind(window.infoButton),
            Tab("{T:Corp_TabMembers}").Bind(window.membersButton),
            Tab("{T:Corp_TabBuildings}").Bind(window.sectorsButton),
            Tab("{T:Corp_TabProjects}").Bind(window.projectsButton),
            Tab("{T:Corp_TabDiplomacy}").Bind(window.diplomacyButton),
            Tab("{T:Corp_TabFeed}").Bind(window.feedButton),
            Tab("{T:Corp_TabBattles}").Bind(window.battleButton),
        },
        Scroll(Stack({
                   Tutorial<Corporation_InfoTutorial>(View(InfoPage)).Hidden().Bind(window.infoView),
                   Tutorial<Corporation_MembersTutorial>(View(MembersPage)).Hidden().Bind(window.membersView),
                   Tutorial<Corporation_OutpostsTutorial>(View(OutpostsPage)).Hidden().Bind(window.outpostsView),
                   Tutorial<Corporation_ProjectsTutorial>(View(ProjectsPage)).Hidden().Bind(window.projectsView),
                   Tutorial<Corporation_DiplomacyTutorial>(View(DiplomacyPage)).Hidden().Bind(window.diplomacyView),
                   Tutorial<Corporation_FeedTutorial>(View(FeedPage)).Hidden().Bind(window.feedView),
                   View(BattlesPage).Hidden().Bind(window.battlesView),
               }))
            .Bind(window.scrollingArea));
}

// The member window.

Node RankEntry(MemberRank rank, std::vector<Ref<MemberRankChangeItem>>& items) {
    // The rank is captured by value because the callback runs later, when the loop variable in the
    // caller is gone. Art supplies the Picture that is dereferenced here, so this callback has to
    // stay on an Art node.
    return Row({Art().Size(RankIconSide).Then([rank](const Site& site) {
                    SpriteExtensions::SetCorporationRankIcon(*site.object.Get<Picture>(), rank);
                }),
                Body(TranslationConsts::MemberRankName(rank)).Grow()})
        .Gap(1.5F)
        .Padding(6, 0, 1, 0)
        .Height(56)
        .Tappable()
        .Then([rank](const Site& site) { site.object.Add<MemberRankChangeItem>().rank = rank; })
        .Bind(items);
}

// Members and applicants share this window. The rank list with the kick button is visible first
// and the accept and reject part is hidden, so for an applicant the class has to switch both
// containers.
Node MemberWindowTemplate(CorpMemberWindow& window) {
    std::vector<Node> entries;
    // This list sets both which ranks can be picked and their order from top to bottom. It is
    // written out by hand, so a rank added to MemberRank does not appear until it is added here
    // too. All entries go into window.items, and each carries its own rank, so code can match on
    // that instead of on its position.
    for (const MemberRank rank :
         {MemberRank::Owner, MemberRank::HighOfficer, MemberRank::CommsOfficer, MemberRank::DiplomacyOfficer,
          MemberRank::ProjectOfficer, MemberRank::Officer, MemberRank::Member}) {
        entries.push_back(RankEntry(rank, window.items));
    }
    // The arrow lies over the column and is not one of its children, so moving it to another rank
    // leaves the entries where they are. Every entry has the same height, which makes the step
    // from one rank to the next the same all the way down.
    const Node ranks = Column(std::move(entries))
                           .Gap(0.5F)
                           .Over(Icon("right").Tint(Tone::Accent).At(Anchor::Left, 8, 0).Bind(window.currentAccess));
    return Tutorial<CorpMember_InfoTutorial>(
        Frame(window, WindowLayer::Middle, FrameSize::Small, "{T:Title_CorpMember}",
              Column({
                         PlayerName(TextRole::Title).Centred().Bind(window.usernameText),
                         Column({
                                    Well(ranks),
                                    TextButton("{T:Corp_Kick}").Dangerous().At(Anchor::Center).Bind(window.kickButton),
                                })
                             .Gap(2)
                             .Bind(window.memberContainer),
                         Column({
                                    Paragraph("{T:Corp_ApplicantExplanation}").Centred(),
                                    Row({
                                            TextButton("{T:Corp_MemberReject}").Dangerous().Bind(window.rejectButton),
                                            TextButton("{T:Corp_MemberAccept}").Primary().Bind(window.acceptButton),
                                        })
                                        .Justify(Place::Center)
                                        .Gap(2),
                                })
                             .Gap(2)
                             .Hidden()
                             .Bind(window.guestContainer),
                     })
                  .Gap(2)
                  .Padding(2, 1)));
}

// Founding.

Node CreateForm(CorporationCreateView& view) {
    // The whole well around the emblem is the design button, not just the picture. The emblem
    // inside is bound on its own as corpIcon, so it can be redrawn after a visit to the designer
    // without touching the button.
    return Column(
               {
                   Paragraph("{T:CorpCreate_Subinfo}").Centred().Tint(Tone::Muted),
                   Row({
                           Column({
                                      Caption("{T:CorpCreate_CreateFaction}"),
                                      Well(Emblem().Size(160).Bind(view.corpIcon)).Tappable().Bind(view.designButton),
                                      Caption("{T:CorpCreate_TapToDesign}").Centred().Tint(Tone::Muted),
                                  })
                               .Gap(1)
                               .Width(220),
                           Column({
                                      Labelled("{T:CorpCreate_CreateName}",
                                               TextField("{T:CorpCreate_NameHint}").Bind(view.nameInput)),
                                      Caption("{T:CorpCreate_NameRules}").Wrapped().Tint(Tone::Muted),
                                      Labelled("{T:CorpCreate_CreateCost}",
                                               Row({ItemIcon().Bind(view.costAmount), Value().Bind(view.costText)})
                                                   .Gap(1)
                                                   .Justify(Place::Start)),
                                  })
                               .Gap(2)
                               .Grow(),
                       })
                       .Align(Place::Start)
                       .Gap(3),
                   TextButton("{T:CorpCreate_CreateButton}").Primary().At(Anchor::Center).Bind(view.createButton),
               })
        .Gap(2.5F);
}

// The form and the pending application are two states of one window. The form is visible first;
// when an application is waiting, the class has to hide createContainer and show joinCointainer,
// as both occupy the same Stack.
Node CreateWindowTemplate(CorporationCreateWindow& window) {
    return Tutorial<CorpCreate_InfoTutorial>(Frame(
        window, WindowLayer::Back, FrameSize::Medium, "{T:Title_Corp}",
        Stack(
            {
                Column({Heading("{T:CorpCreate_Subtitle}").Centred(), View(CreateForm)})
                    .Gap(2)
                    .Bind(window.createContainer),
                Column({
                           Heading("{T:Corp_JoinPending}").Centred(),
                           Emblem().Size(EmblemSide).At(Anchor::Center).Bind(window.joiningIcon),
                           CorporationName(TextRole::Title).Centred().Bind(window.joiningName),
                           Paragraph("{T:Corp_JoinPendingExplanation}").Centred().Tint(Tone::Muted),
                           TextButton("{T:Corp_CancelJoin}").Dangerous().At(Anchor::Center).Bind(window.joiningCancel),
                       })
                    .Gap(2)
                    .Hidden()
                    .Bind(window.joinCointainer),
            })
            .Padding(2, 1)));
}

// The emblem designer.

Node LayerTab(const char* caption, Ref<InputElement>& tab, Ref<Picture>& pip) {
    // The glow that marks the chosen layer starts hidden on each of the three tabs, so none looks
    // chosen until the window shows a pip. The tab and its pip are bound separately: taps come
    // from the tab, while the pip is just shown or hidden.
    return Stack({
                     Swatch(Skin::Glow).Hidden().Bind(pip),
                     Label(TextRole::Button, caption).Centred(),
                 })
        .Height(Theme::TouchTarget)
        .Grow()
        .On(Skin::Button)
        .Tappable()
        .Bind(tab);
}

// The caption has a fixed width of 180 so that the six sliders in the column start at the same
// place, whatever the length of their translated captions.
Node DesignSlider(const char* caption, Ref<FormSlider>& slider) {
    return Row({Caption(caption).Width(180), Slider().Grow().Bind(slider)}).Gap(1);
}

// The preview emblem of 240 sits centred in a well of 280, which leaves 20 on each side. The
// colour chart is a plain swatch whose sprite is set when its Picture is configured. That one node
// is bound to two references, so the chart that is seen and the area that takes taps always
// coincide.
Node DesignerTemplate(CorporationDesignWindow& window) {
    return Frame(window, WindowLayer::Middle, FrameSize::Wide, "{T:Title_CorpDesign}",
                 Column({
                            Row({
                                LayerTab("{T:CorpDesign_Primary}", window.privaryIconTab, window.primaryIconPip),
                                LayerTab("{T:CorpDesign_Secondary}", window.secondaryIconTab, window.secondaryIconPip),
                                LayerTab("{T:CorpDesign_Background}", window.backgroundTab, window.backgroundPip),
                            }),
                            Row({
                                    Well(Emblem().Size(240).At(Anchor::Center).Bind(window.corpIcon)).Size(280),
                                    Column({
                                               DesignSlider("{T:CorpDesign_Picture}", window.designSlider),
                                               DesignSlider("{T:CorpDesign_Rotation}", window.rotationSlider),
                                               DesignSlider("{T:CorpDesign_Scale}", window.scaleSlider),
                                               DesignSlider("{T:CorpDesign_Opacity}", window.transparencySlider),
                                               DesignSlider("{T:CorpDesign_OffsetX}", window.offsetXSlider),
                                               DesignSlider("{T:CorpDesign_OffsetY}", window.offsetYSlider),
                                           })
                                        .Gap(1)
                                        .Grow(),
                                })
                                .Align(Place::Start)
                                .Gap(3),
                            Swatch(Skin::Flat)
                                .Height(120)
                                .Tappable()
                                .Configure<Picture>(
                                    [](Picture& picture) { picture.SetSprite(CorporationDesignWindow::ColorChart()); })
                                .Bind(window.colorPicker)
                                .Bind(window.colorPickerInput),
                            TextButton("{T:CorpDesign_Accept}").Primary().At(Anchor::Center).Bind(window.acceptButton),
                        })
                     .Gap(2)
                     .Padding(2, 1));
}

// The profile of another corporation.

Node ProfileDiplomacyActions(CorporationProfileDiplomacyActions& actions) {
    // Three answers share one place: the current state, the two request buttons, or the note that
    // this is for officers. All are hidden until Set has a profile to judge by, and one at most
    // should be shown, since they overlap.
    return Stack({
        View(actions.diplomacyStateDisplay, StateBadge).Hidden(),
        Row({
                TextButton("{T:Diplomacy_DeclareWar}").Dangerous().Bind(actions.warButton),
                TextButton("{T:Diplomacy_RequestAlliance}").Bind(actions.allyButton),
            })
            .Gap(2)
            .Hidden()
            .Bind(actions.diplomacyOwnerContainer),
        Caption("{T:Diplomacy_OfficersOnly}")
            .Centred()
            .Tint(Tone::Muted)
            .Hidden()
            .Bind(actions.diplomacyMemberContainer),
    });
}

// The name and description are marked Literal, which the texts of the npc page in the same popup
// are not, so keep the mark if these labels are moved or merged. The diplomacy part grows and the
// join button does not, which holds the button at the end of the row even while the diplomacy part
// shows nothing.
Node ProfileInfo(CorporationProfileInfoView& view) {
    return Column({
                      Row({
                              Emblem().Size(EmblemSide).Bind(view.infoDisplay),
                              Column({
                                         Title().Literal().Bind(view.nameLabel),
                                         Caption().Tint(Tone::Muted).Bind(view.dateAdded),
                                         Fact("{T:Corp_ProfileMembers}", Value().Bind(view.memberCountText)),
                                         Fact("{T:Corp_ProfileSectors}", Value().Bind(view.sectorCountText)),
                                         Fact("{T:Corp_ProfileScore}", Value().Bind(view.scoreText)),
                                     })
                                  .Gap(1)
                                  .Grow(),
                          })
                          .Align(Place::Start)
                          .Gap(3),
                      Well(Paragraph().Literal().Bind(view.description)).MinHeight(120),
                      Row({
                              View(view.diplomacyActions, ProfileDiplomacyActions).Grow(),
                              TextButton("{T:Corp_Join}").Primary().Bind(view.joinButton),
                          })
                          .Gap(2),
                  })
        .Gap(2);
}

Node ProfileMemberRow(CorporationProfileMember& row) {
    return Card(Row({Art().Size(RankIconSide).Bind(row.rankIcon), PlayerName().Grow().Bind(row.username),
                     Caption().Bind(row.rankText)})
                    .Gap(2))
        .Padding(2, 0.5F);
}

// The count stands outside the Scroll, so it stays in view while the members move beneath it.
Node ProfileMembers(CorporationProfileMembersView& view) {
    return Column({Value().Bind(view.memberCount), Scroll(List(view.MemberList, ProfileMemberRow))}).Gap(1.5F);
}

Node AllianceRow(CorporationAllianceStatsDisplay& row) {
    return Card(Row({CorporationName().Bind(row.leftName), Icon("shields").Tint(Tone::Good),
                     CorporationName().Bind(row.rightName)})
                    .Justify(Place::Center)
                    .Gap(2))
        .Padding(2, 1);
}

// These rows have no line of their own for the two sides, so the panel is asked to include the
// names.
Node ProfileWarRow(CorporationWarStatsDisplay& row) {
    return Card(WarStatsBody(row, true)).Padding(2, 1);
}

// Each kind of row needs a column of its own, because rows are added to the parent of their
// template. In the second column the heading, notice and template hold positions 0, 1 and 2, and
// WarRowIndex is 3. Wars A, B and C, each inserted at 3, end up as C, B, A. Adding or removing a
// child there means changing WarRowIndex as well.
Node ProfileDiplomacy(CorporationProfileDiplomacyView& view) {
    return Scroll(
        Column({
                   Column({
                              Section("{T:Diplomacy_Alliances}"),
                              Notice("diplomacy", "{T:Diplomacy_NoAlliances}").Hidden().Bind(view.noAlliancesContainer),
                              Template(view.allianceTemplate, AllianceRow),
                          })
                       .Gap(1.5F),
                   // The war rows take their place after these three.
                   Column({
                              Section("{T:Diplomacy_Wars}"),
                              Notice("attack", "{T:Diplomacy_NoWars}").Hidden().Bind(view.noWarsContainer),
                              Template(view.warTemplate, ProfileWarRow),
                          })
                       .Gap(1.5F),
               })
            .Gap(1.5F));
}

// Six views share the Stack, one for each View method of the popup. Only the loading text is
// visible at first, which suits a popup that opens before its profile has arrived. The not-found
// and npc views have no tab, so they are reached by the outcome of loading alone. Scrolling is
// left to the member and diplomacy pages, as there is no shared area here.
Node ProfileTemplate(CorporationProfilePopup& popup) {
    return Frame(
        popup, WindowLayer::Middle, FrameSize::Large, "{T:Title_CorpProfile}",
        {
            Tab("{T:Corp_TabInfo}").Bind(popup.infoMenuButton),
            Tab("{T:Corp_TabMembers}").Bind(popup.membersMenuButton),
            Tab("{T:Corp_TabDiplomacy}").Bind(popup.diplomacyMenuButton),
        },
        Stack({
                  Body("{T:Corp_ProfileLoading}").Centred().Tint(Tone::Muted).Bind(popup.loaderView),
                  Notice("warning", "{T:Corp_ProfileNotFound}").Hidden().Bind(popup.notFoundView),
                  Column({
                             Emblem().Size(EmblemSide).At(Anchor::Center).Bind(popup.npcFaction),
                             Title().Centred().Bind(popup.npcCorpName),
                             Paragraph().Centred().Bind(popup.npcCorpDesc),
                         })
                      .Gap(2)
                      .Hidden()
                      .Bind(popup.npcView),
                  Tutorial<CorpProfile_InfoTutorial>(View(popup.infoView, ProfileInfo)).Hidden(),
                  Tutorial<CorpProfile_MembersTutorial>(View(popup.membersView, ProfileMembers)).Hidden(),
                  Tutorial<CorpProfile_DiplomacyTutorial>(View(popup.diplomacyView, ProfileDiplomacy)).Hidden(),
              })
            .Padding(2, 1));
}

} // namespace

// The one function here that other code can call, since the templates are in an unnamed namespace.
// Each call passes just a function, so the window type comes from that template's parameter. Pages
// and rows are not registered, because the window templates reach them. A new window must be added
// to this list as well as given a template.
void RegisterCorporationWindows() {
    RegisterWindow(CorporationWindowTemplate);
    RegisterWindow(MemberWindowTemplate);
    RegisterWindow(CreateWindowTemplate);
    RegisterWindow(DesignerTemplate);
    RegisterWindow(ProfileTemplate);
}

} // namespace Com::Brenmoor::Talvane::Windows
