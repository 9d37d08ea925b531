/*
 * Describes the mail window and the fleet report window as trees of nodes. The template functions
 * take a component and bind the nodes they make to its reference fields, which is how the code
 * that fills rows and switches pages reaches them. MailWindowTemplate nests the page templates and
 * those nest their row templates; FleetBattleReportTemplate does the same with groups and ships.
 * Several parts start hidden and wait for the owning component to show them.
 */
#include "windows/social/mail/MailTemplates.h"

#include "model/social/MailBoxItem.h"
#include "tutorials/TutorialPlacement.h"
#include "tutorials/first/ReportTutorials.h"
#include "tutorials/intros/IntroductionTutorial.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/ScrollingArea.h"
#include "ui/items/AllianceNameDisplay.h"
#include "ui/items/CorporationFactionIcon.h"
#include "ui/kit/Actions.h"
#include "ui/kit/Bars.h"
#include "ui/kit/Forms.h"
#include "ui/kit/Items.h"
#include "ui/kit/Kit.h"
#include "ui/text/TimestampText.h"
#include "windows/economy/inventory/ItemScrollArea.h"
#include "windows/social/mail/BattleReportMailItem.h"
#include "windows/social/mail/FleetBattleReportWindow.h"
#include "windows/social/mail/MailWindow.h"
#include "windows/social/mail/MailboxList.h"
#include "windows/social/mail/PersonalFeedView.h"
#include "windows/social/mail/PlayerMailView.h"
#include "windows/social/mail/RewardsView.h"

namespace Com::Brenmoor::Talvane::Windows::Mail {
namespace {

using namespace Kit;
using FleetReports::FleetReportGroup;
using FleetReports::FleetReportShipStats;

constexpr float MailboxColumnWidth = 380;
// Shared by MiniShipIcon and the Pips grid, so a cell and its picture change size together.
constexpr float MiniIconSide = 30;

// The date label carries a TimestampText on the same object as its text. MailboxListItem::Set
// relies on that pair: for a mailbox without mail it disables the timestamp and writes to the
// label directly. MailBoxList::ReHighlight switches the two hidden swatches, the glow for the
// selected row and the disc for new mail.
Node MailboxRow(MailboxListItem& row, std::string caption) {
    return Card(Column({
                           Value(std::move(caption)).Bind(row.senderText),
                           Caption().Tint(Tone::Muted).With<TimestampText>().Bind(row.dateText),
                       })
                    .Gap(0.5F))
        .Tappable()
        .Bind(row.input)
        .Over(Swatch(Skin::Glow).Hidden().Bind(row.selection))
        .Over(
            Swatch(Skin::Disc).Size(16).Tint(Tone::Accent).At(Anchor::TopRight, -12, -12).Hidden().Bind(row.highlight));
}

Node PlayerRow(MailboxListItem& row) {
    return MailboxRow(row, "");
}

// The caption stays as given here, since MailboxListItem::Set writes no name for a system sender.
// PlayerRow starts blank because its name is filled in there.
Node SystemRow(MailboxListItem& row) {
    return MailboxRow(row, "{T:Mail_System}");
}

Node BattleRow(MailboxListItem& row) {
    return MailboxRow(row, "{T:Mail_BattleReports}");
}

// The fixed rows are views of their own, outside the template's list, so sorting the other
// mailboxes does not move them. The row for a new conversation stays hidden until ReHighlight
// finds a selected sender without a mailbox.
Node MailboxListTemplate(MailBoxList& list) {
    return Well(Scroll(Column({
        View(list.systemMailbox, SystemRow),
        View(list.battleMailbox, BattleRow),
        View(list.newMailbox, PlayerRow).Hidden(),
        Template(list.mailboxTemplate, PlayerRow),
    })));
}

// MirrorHeader moves the sender and the date to the two ends of their parent, so both have to stay
// direct children of this row. The date comes in already bound, because MailListItem holds a
// TimestampText and InventoryMailItem a plain label.
Node MailHeader(Ref<UsernameDisplay>& sender, Node date) {
    return Row({PlayerName(TextRole::Caption).Bind(sender), Spacer(), date.Tint(Tone::Muted)});
}

Node MailRowTemplate(MailListItem& row) {
    return Card(Column({
                           MailHeader(row.senderText, Caption().With<TimestampText>().Bind(row.dateText)),
                           Paragraph().WithLinks().Bind(row.messageText),
                       })
                    .Gap(0.5F));
}

// The date has no TimestampText here, because InventoryMailItem::Set writes a finished string into
// it. The tile function describes the template that rewardList copies for the mail's items.
Node InventoryMailRowTemplate(InventoryMailItem& row) {
    return Card(Column({
                           MailHeader(row.senderText, Caption().Bind(row.dateText)),
                           Paragraph().WithLinks().Bind(row.messageText),
                           Row({InventoryTemplate(row.rewardList, [] { return WithItemInfo(ItemTile(), false); })}),
                       })
                    .Gap(1));
}

Node MiniShipIcon() {
    return Art().Size(MiniIconSide);
}

Node Pips(Ref<SceneObject>& container, std::vector<Node> children = {}) {
    return Tiles(MiniIconSide, std::move(children)).Bind(container);
}

// The row has a single miniShipIcon field, so its template is declared once, in the attackers'
// grid, while the defenders' grid starts empty. Both columns grow, so the two sides share the
// width.
Node BattleReportRowTemplate(BattleReportMailItem& row) {
    return Card(
        Column({
                   Row({
                       Heading().Bind(row.fleetState),
                       Caption().Bind(row.typeText),
                       Spacer(),
                       Caption().Tint(Tone::Muted).Bind(row.dateText),
                   }),
                   Row({
                           Column({Caption("{T:Report_Attackers}").Tint(Tone::Muted),
                                   Pips(row.attackerPipContainer, {Template(row.miniShipIcon, MiniShipIcon)})})
                               .Grow(),
                           Column({Caption("{T:Report_Defenders}").Tint(Tone::Muted), Pips(row.defenderPipContainer)})
                               .Grow(),
                       })
                       .Align(Place::Start)
                       .Gap(2),
                   TextButton("{T:Mail_ViewReport}").At(Anchor::Right).Bind(row.viewButton),
               })
            .Gap(1));
}

Node MailListTemplate(MailList& list) {
    return Scroll(Column({
                             Template(list.mailItemTemplate, MailRowTemplate),
                             Template(list.inventoryTemplate, InventoryMailRowTemplate),
                             Template(list.battleReportTemplate, BattleReportRowTemplate),
                         })
                      .Gap(1.5F))
        .Bind(list.scrollView);
}

// The notice and the loading text start hidden, and ScrollingMailList switches them. The list
// below is emptied rather than hidden, so it stays enabled and goes on hearing of new mail.
Node ConversationTemplate(ScrollingMailList& list) {
    return Stack({
        View(list.mailList, MailListTemplate),
        Notice("mail", "{T:Mail_Empty}").Hidden().Bind(list.noMailContainer),
        Body("{T:Mail_Loading}").Centred().Tint(Tone::Muted).Hidden().Bind(list.mailLoader),
    });
}

// deleteContainer and chatContainer are bound to whole rows, so switching one off takes its field
// and button along. The upper bound of the text field comes from MailBoxItem, so a change to the
// model's limit carries over here.
Node PlayerMailTemplate(PlayerMailView& view) {
    return Row({
                   View(view.mailboxList, MailboxListTemplate).Width(MailboxColumnWidth),
                   Column({
                              Row({Spacer(), CompactButton("{T:Mail_Delete}").Dangerous().Bind(view.deleteButton)})
                                  .Bind(view.deleteContainer),
                              View(view.conversationMailList, ConversationTemplate).Grow(),
                              Row({
                                      TextField("{T:Mail_Placeholder}")
                                          .Then(Lengths(1, MailBoxItem::LongestMessage))
                                          .Grow()
                                          .Bind(view.textInput),
                                      TextButton("{T:Mail_Send}").Primary().Bind(view.sendButton),
                                  })
                                  .Gap(1.5F)
                                  .Bind(view.chatContainer),
                          })
                       .Gap(1.5F)
                       .Grow(),
               })
        .Gap(2)
        .Align(Place::Stretch);
}

// The right column has a fixed width, so the redeem buttons line up from row to row however long
// the description is.
Node RewardRowTemplate(RewardsViewItem& row) {
    return Card(
        Row({
                Column({
                           Row({Value().Bind(row.titleText).Grow(), Caption().Tint(Tone::Accent).Bind(row.typeText)}),
                           Paragraph().Tint(Tone::Muted).Bind(row.desciptionText),
                           Row({InventoryTemplate(row._rewardList, [] { return WithItemInfo(ItemTile(), false); })}),
                       })
                    .Gap(1)
                    .Grow(),
                Column({
                           Caption().Centred().Tint(Tone::Muted).Bind(row.redeemTitle),
                           Value().Centred().Bind(row.redeemTimer),
                           TextButton("{T:Mail_Redeem}").Bind(row.redeemButton),
                       })
                    .Gap(1)
                    .Width(240),
            })
            .Gap(2));
}

Node RewardsTemplate(RewardsView& view) {
    return Stack({
        Scroll(Column({Template(view.rewardItemTemplate, RewardRowTemplate)}).Gap(1.5F)),
        Notice("reward", "{T:Mail_NoRewards}").Hidden().Bind(view.noRewardsContainer),
    });
}

} // namespace

// Stands between two unnamed namespaces because the header declares it for other files; inside one
// of them it could not be linked to. The last caption is bound twice, as label and as container,
// so hiding pvpContainer hides that text and nothing else.
Node FeedRowTemplate(PersonalFeedItem& row) {
    return Card(Row({
                        Art().Size(56).Bind(row.icon),
                        Column({
                                   Paragraph().WithLinks().Bind(row.messageLabel),
                                   Row({
                                       Caption().Tint(Tone::Muted).With<TimestampText>().Bind(row.dateLabel),
                                       Spacer(),
                                       Caption().WithLinks().Bind(row.pvpMessage).Bind(row.pvpContainer),
                                   }),
                               })
                            .Gap(0.5F)
                            .Grow(),
                    })
                    .Gap(2));
}

namespace {

Node FeedTemplate(PersonalFeedView& view) {
    return Scroll(Column({Template(view.feedItemTemplate, FeedRowTemplate)}).Gap(1.5F));
}

/// A page that shows its content once the mailboxes have been listed.
template <class T>
Node SubPage(Ref<SceneObject>& page, Node (*describe)(T&)) {
    // T is deduced from the template passed in: RewardsTemplate makes it RewardsView. page is the
    // outer object with the MailSubView, while the view itself sits in sub.container. MailWindow
    // can therefore show or hide the page without touching the choice between loader and content.
    return Widget("Page",
                  [describe](const Site& site) {
                      // Added before the children are described, because their bindings write into
                      // its fields. describe is captured by value, as a parameter would not
                      // outlive the call to SubPage.
                      MailSubView& sub = site.object.Add<MailSubView>();
                      return Stack({
                          Body("{T:Mail_Loading}").Centred().Tint(Tone::Muted).Bind(sub.loader),
                          View(describe).Bind(sub.container),
                      });
                  })
        .Bind(page);
}

// The message page is the one visible at first, matching what MailWindow::OnEnable opens. The
// other two start hidden inside otherContainer, which is hidden too, so one of them appears only
// when both it and the container are on; MailWindow::ShowPage sets the two together.
Node MailWindowTemplate(MailWindow& window) {
    return Tutorial<Mail_InfoTutorial>(
        Frame(window, WindowLayer::Back, FrameSize::Full, "{T:Title_Mail}",
              {
                  Tab("{T:Mail_Messages}").Bind(window.playerMailButton),
                  Tab("{T:Mail_Rewards}").Bind(window.rewardMailButton),
                  Tab("{T:Mail_Feed}").Bind(window.feedButton),
              },
              Stack({
                  View(window.playerMailView, PlayerMailTemplate),
                  Stack({
                            Tutorial<Mail_RewardsTutorial>(SubPage(window.rewardMailView, RewardsTemplate)).Hidden(),
                            Tutorial<Mail_FeedTutorial>(SubPage(window.feedView, FeedTemplate)).Hidden(),
                        })
                      .Hidden()
                      .Bind(window.otherContainer),
              })));
}

// The report window.

Node ShipStatsTemplate(FleetReportShipStats& row) {
    // The skull lies over the corner of the picture and starts hidden, so a ship looks intact
    // until destroyedIcon is shown.
    return Row({
                   ShipPicture()
                       .Size(72)
                       .Bind(row.shipIcon)
                       .Over(Icon("skull")
                                 .Size(30)
                                 .Tint(Tone::Danger)
                                 .At(Anchor::TopRight)
                                 .Hidden()
                                 .Bind(row.destroyedIcon)),
                   Column({
                              Value().Bind(row.hull),
                              Row({
                                  Caption().Grow().Bind(row.damageGiven),
                                  Caption().Grow().Bind(row.damageTaken),
                                  Caption().Grow().Bind(row.repair),
                              }),
                          })
                       .Gap(0.5F)
                       .Grow(),
               })
        .Gap(1.5F);
}

// Lists nest here: the window has a list of groups for each side, and each group has its own
// shipList, with rows made by ShipStatsTemplate.
Node FleetGroupTemplate(FleetReportGroup& group) {
    return Card(Column({
                           Row({PlayerName().Grow().Bind(group.owner), Bar().Width(160).Bind(group.contribution)}),
                           List(group.shipList, ShipStatsTemplate, Direction::Down, 0.5F),
                       })
                    .Gap(1));
}

Node SideHeader(Ref<CorporationFactionIcon>& icon, Ref<AllianceNameDisplay>& name, Ref<BaseTextDisplay>& state) {
    return Row({
        Emblem().Size(72).Bind(icon),
        Column({CorporationName().Bind(name), Heading().Bind(state)}).Gap(0.5F).Grow(),
    });
}

/// The player's rewards, as tiles in one line that scrolls sideways.
Node RewardStrip(Ref<Items::ItemScrollArea>& field) {
    // The lambda captures nothing and can still read these two, because they are compile-time
    // constants and only their values are used. Binding a reference to one inside it would need a
    // capture.
    constexpr float Width = 720;
    constexpr float Height = 104;
    return Widget("Rewards",
                  [](const Site& site) {
                      auto& area = site.object.Add<Items::ItemScrollArea>();
                      area.allowVerticalScroll = false;
                      area.collumCount = 12;
                      // The component's fields take converted units, while the node's Size takes
                      // the plain numbers. bounds is built from the same Width and Height as that
                      // size, so the two stay in step.
                      area.horizontalSpacing = site.Units(Theme::Step);
                      area.bounds = Rect::FromCenter({0, 0}, {site.Units(Width), site.Units(Height)});
                      // target can only be set once the content object exists, hence the callback.
                      // area is a reference to the component, so capturing it refers to the
                      // component itself and stays valid after this lambda returns.
                      return Node("Window", {Node("Content", {Template(area.itemTemplate, ItemTile)})
                                                 .Then([&area](const Site& content) { area.target = content.object; })})
                          .Size(Width, Height);
                  })
        .Bind(field);
}

Node FleetBattleReportTemplate(FleetBattleReportWindow& window) {
    // The headers and the rewards stay in place while both fleet lists move together in one
    // scroll. Aligning to the start keeps a short side at the top beside a long one.
    const Node frame =
        Frame(window, WindowLayer::Middle, FrameSize::Large, "",
              Column({
                         Row({
                                 SideHeader(window.attackerIcon, window.attackerName, window.attackerState).Grow(),
                                 Column({Caption("{T:Report_Duration}").Centred().Tint(Tone::Muted),
                                         Value().Centred().Bind(window.durationText)})
                                     .Width(240),
                                 SideHeader(window.defenderIcon, window.defenderName, window.defenderState).Grow(),
                             })
                             .Gap(2),
                         Scroll(Row({
                                        List(window.attackerList, FleetGroupTemplate, Direction::Down, 1.5F).Grow(),
                                        List(window.defenderList, FleetGroupTemplate, Direction::Down, 1.5F).Grow(),
                                    })
                                    .Align(Place::Start)
                                    .Gap(2))
                             .Bind(window.scrollArea),
                         Divider(),
                         Row({
                                 Column({Caption("{T:Report_Rewards}").Tint(Tone::Muted), RewardStrip(window.rewards)})
                                     .Gap(0.5F),
                                 Value().Bind(window.expText).Grow(),
                                 IconTextButton("replay", "{T:Battle_Replay}").Primary().Bind(window.viewReplayButton),
                             })
                             .Gap(2),
                     })
                  .Gap(1.5F));
    // The scroll area is read in a callback because Bind fills window.scrollArea only when the
    // frame is built; read directly at this point, it would not refer to anything yet.
    const Node info =
        Tutorial<FleetReport_InfoTutorial>(frame, [&window](FleetReport_InfoTutorial& tutorial, SceneObject&) {
            tutorial.scrollingArea = window.scrollArea;
        });
    // This has to be the outer wrapper: its callback looks up the info tutorial on the object it
    // is given and adds it to the required ones, so that tutorial must already be there.
    return Tutorial<FleetReport_ChatTutorial>(info, [&window](FleetReport_ChatTutorial& tutorial, SceneObject& here) {
        tutorial.reportWindow = window;
        tutorial.required.push_back(here.Get<FleetReport_InfoTutorial>());
    });
}

} // namespace

// The window templates have internal linkage, so a further one needs its own call here; no other
// file could name it.
void RegisterMailWindows() {
    RegisterWindow(MailWindowTemplate);
    RegisterWindow(FleetBattleReportTemplate);
}

} // namespace Com::Brenmoor::Talvane::Windows::Mail
