/*
 * Lays out the profile, report and bounty windows and the list of blocked players. Each template
 * builds a tree of nodes and binds its widgets to the Ref fields of the popup or view it is given;
 * the window code works through those fields and does not know the layout. Named markers in the
 * trees are looked up again by the tutorials, so a marker's name must be the same in both places.
 * RegisterUserWindows registers the three window templates, while BlockedPlayers returns a node
 * for a caller to place.
 */
#include "windows/social/users/UsersTemplates.h"

#include "tutorials/TutorialPlacement.h"
#include "tutorials/intros/IntroductionTutorial.h"
#include "tutorials/panels/PanelTutorials.h"
#include "ui/controls/GenericButton.h"
#include "ui/controls/ToolTip.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/items/AllianceNameDisplay.h"
#include "ui/kit/Actions.h"
#include "ui/kit/Forms.h"
#include "ui/kit/Items.h"
#include "ui/kit/Kit.h"
#include "ui/render/SpriteManager.h"
#include "ui/text/TimestampText.h"
#include "windows/social/scores/ReplayLeadeboardItem.h"
#include "windows/social/scores/ScoresTemplates.h"
#include "windows/social/users/BannedUserList.h"
#include "windows/social/users/BountyPlayerPopup.h"
#include "windows/social/users/ReportPlayerPopup.h"
#include "windows/social/users/UserProfilePopup.h"

namespace Com::Brenmoor::Talvane::Windows::Users {
namespace {

using namespace Kit;

constexpr float AwardSide = 92;
// Centred on a badge of 92, an icon of 52 leaves a rim of 20 of the background on each side, where
// the colour of the level shows.
constexpr float AwardIconSide = 52;
// Upper limit for the comment on a report. The lower limit used with it is 0, so a report may go
// without a comment.
constexpr int LongestComment = 500;

// Builds one badge and stores it in the given field of the info view. The icon is fixed here by
// name, while the sprite of the background depends on the level and is left to the award's Reload.
// The tooltip has no text yet either; SetAward supplies it. The lambda keeps just the pointer to
// the icon name, so callers should pass a literal or another string that outlives the building of
// the widget.
Node Award(Ref<UserProfileAward>& field, const char* iconName) {
    return Widget("Award",
                  [iconName](const Site& site) {
                      // The component has to exist before the tree below it, as the two pictures
                      // are bound to its fields.
                      UserProfileAward& award = site.object.Add<UserProfileAward>();
                      return Stack({
                                       Art().Size(AwardSide).Bind(award.background),
                                       Art(SpriteManager::GetPlayerAwardSprite(iconName))
                                           .Size(AwardIconSide)
                                           .At(Anchor::Center)
                                           .Bind(award.icon),
                                   })
                          .Size(AwardSide)
                          .Tappable()
                          .With<ToolTipButton>();
                  })
        .Bind(field);
}

// The left column of the profile. Its grouping matters to the info view's Show: the divider and
// the bounty row are separate bindings that are hidden together when there is no bounty, and the
// four buttons share one container so that a single call hides them on the player's own profile.
// The spacer takes up the free height and pushes the buttons to the bottom.
Node Identity(UserProfileInfoView& view) {
    return Column({
                      PlayerName(TextRole::Title).Bind(view.username),
                      CorporationName().Bind(view.alliance),
                      Caption().Tint(Tone::Muted).Bind(view.dateAdded),
                      Row({Art().Size(56).Bind(view.leagueIcon), Heading().Bind(view.scoreText)}).Gap(1.5F),
                      Divider().Bind(view.bountySpacer),
                      Row({
                              Icon("bounty").Size(32).Tint(Tone::Warning),
                              Body("{T:UserProfile_FleetBounty}").Grow(),
                              Value().Tint(Tone::Warning).Bind(view.bountyAmount),
                          })
                          .Gap(1.5F)
                          .Bind(view.bountyContainer),
                      Spacer(),
                      Row({
                              IconButton("mail").Bind(view.converstionButton),
                              TextButton("{T:UserProfile_PlaceBounty}").Bind(view.bountyButton),
                              TextButton("{T:UserProfile_Duel}").Primary().Bind(view.pvpButton),
                              IconButton("flag").Bind(view.reportButton),
                          })
                          .Gap(1.5F)
                          .Bind(view.interactionContainer),
                  })
        .Gap(1.5F);
}

// Sets the identity column, fixed at 470, beside the awards and figures, which take the remaining
// width. Both halves are marked so that the tutorial can highlight them. Each message is placed
// towards the opposite half, so that it does not cover what it explains: the one for "info" is
// anchored right, the one for "awards" left. The left offset of 235 is half of the 470, so the two
// numbers should change together.
Node InfoTemplate(UserProfileInfoView& view) {
    return Row({
                   Marked(Identity(view).Width(470), "info"),
                   Marked(Column({
                                     Section("{T:UserProfile_AwardsSubTitle}"),
                                     Grid(4,
                                          {
                                              Award(view.oreCollectionAward, "PlayerAward_Ore"),
                                              Award(view.qualityCollectionAward, "PlayerAward_ItemQuality"),
                                              Award(view.battlesCompleteAward, "PlayerAward_TotalBattles"),
                                              Award(view.battleScoreAward, "PlayerAward_HighestBattle"),
                                              Award(view.bountiesCompleteAward, "PlayerAward_BountiesComplete"),
                                              Award(view.dailyGoalsAward, "PlayerAward_DailyGoals"),
                                              Award(view.miningAward, "PlayerAward_Mining"),
                                              Award(view.growthAward, "PlayerAward_Growth"),
                                          }),
                                     Section("{T:UserProfile_Stats}"),
                                     Caption().Wrapped().Bind(view.statsText),
                                 })
                              .Gap(1.5F)
                              .Grow(),
                          "awards"),
               })
        .Gap(4)
        .Align(Place::Stretch)
        .Over(MessageAt("infoMessage", Anchor::Right, -300, 0))
        .Over(MessageAt("awardsMessage", Anchor::Left, 235, 0));
}

// The three parts lie on top of each other, and the replay view decides which can be seen. The
// notice starts hidden and the loader visible, which matches the state the view sets when it is
// enabled. The notice appears once an answer has brought no replays.
Node ReplaysTemplate(UserProfileReplayView& view) {
    return Stack({
        Scroll(Column({Template(view.replayItemTemplate, ReplayRowTemplate)}).Gap(1.5F)),
        Notice("replay", "{T:UserProfile_NoReplays}").Hidden().Bind(view.privateContainer),
        Body("{T:Mail_Loading}").Centred().Tint(Tone::Muted).Bind(view.loader),
    });
}

Node ProfileTemplate(UserProfilePopup& popup) {
    // Of the four stacked views just the loader starts visible, in line with the popup's
    // SetLoading. The popup's view controller switches between these same four, so a view added
    // here must be added there as well, or it will not be hidden with the others.
    const Node frame = Frame(popup, WindowLayer::Middle, FrameSize::Large, "",
                             {
                                 Tab("{T:UserProfile_Info}").Bind(popup.infoMenuButton),
                                 Tab("{T:UserProfile_Replays}").Bind(popup.replayMenuButton),
                             },
                             Stack({
                                 Body("{T:Mail_Loading}").Centred().Tint(Tone::Muted).Bind(popup.loaderView),
                                 View(popup.profileView, InfoTemplate).Hidden(),
                                 Notice("person", "{T:UserProfile_NotFound}").Hidden().Bind(popup.errorView),
                                 View(ReplaysTemplate).Hidden().Bind(popup.replayContent),
                             }));
    // Runs on the built window, since it searches the tree for markers and reads the bound
    // profileView. The "Message" markers say where a text goes and the plain ones what to
    // highlight; all four are set in InfoTemplate.
    return Tutorial<UserProfileTutorial>(frame, [&popup](auto& tutorial, SceneObject& here) {
        tutorial.infoArea = FindMarker(here, "infoMessage");
        tutorial.infoHighlight = FindMarker(here, "info");
        tutorial.awardsArea = FindMarker(here, "awardsMessage");
        tutorial.awardsHighlight = FindMarker(here, "awards");
        tutorial.infoContainer = popup.profileView->Object();
    });
}

Node ReportTemplate(ReportPlayerPopup& popup) {
    // The reasons and the comment are gathered in one node first, so that the "reason" marker
    // below can enclose them all. The three tick boxes are independent widgets here: that just one
    // is chosen at a time is the work of the popup's Choose, so a further reason needs a handler
    // there too.
    const Node reason = Column({
                                   Section("{T:ReportPlayer_Reason}"),
                                   Tickbox("{T:ReportPlayer_BadLanguage}").Bind(popup.badLanguageButton),
                                   Tickbox("{T:ReportPlayer_Harassment}").Bind(popup.harrasmentButton),
                                   Tickbox("{T:ReportPlayer_Griefing}").Bind(popup.griefingButton),
                                   TextField("{T:ReportPlayer_Comment}")
                                       .Then(Lengths(0, LongestComment))
                                       .Wrapped()
                                       .Height(144)
                                       .Bind(popup.commentInput),
                               })
                            .Gap(1.5F);
    // The block tick box stands apart from the reasons with a marker of its own, because blocking
    // a player is a separate action from reporting them.
    const Node frame =
        Frame(popup, WindowLayer::Middle, FrameSize::Medium, "",
              Column({
                         PlayerName(TextRole::Title).Bind(popup.username).At(Anchor::Center),
                         Marked(Tickbox("{T:ReportPlayer_Block}").Bind(popup.blockSwitch), "block"),
                         Marked(reason, "reason"),
                         TextButton("{T:UserProfile_Report}").Dangerous().At(Anchor::Center).Bind(popup.reportButton),
                     })
                  .Gap(1.5F)
                  .Padding(2, 1)
                  .Over(MessageAt("blockMessage", Anchor::Bottom, 0, 150))
                  .Over(MessageAt("reasonMessage", Anchor::Top, 0, -70)));
    // Captures nothing, unlike the profile's tutorial: all it needs are the four markers, found
    // from the window's root.
    return Tutorial<ReportPlayer_Tutorial>(frame, [](auto& tutorial, SceneObject& here) {
        tutorial.blockHighlight = FindMarker(here, "block");
        tutorial.blockMessage = FindMarker(here, "blockMessage");
        tutorial.reasonHighlight = FindMarker(here, "reason");
        tutorial.reasonMessageLocation = FindMarker(here, "reasonMessage");
    });
}

// This tutorial is given no markers, so the layout can change without regard to names. The row
// under the stepper is aligned to its start because the limits on the right may wrap onto several
// lines, and the tax on the left should then stay level with the first.
Node BountyTemplate(BountyPlayerPopup& popup) {
    return Tutorial<Bounty_PlaceTutorial>(
        Frame(popup, WindowLayer::Middle, FrameSize::Small, "",
              Column({
                         PlayerName(TextRole::Title).Bind(popup.username).At(Anchor::Center),
                         Stepper().Bind(popup.amountInput),
                         Row({
                                 Caption().Tint(Tone::Warning).Bind(popup.taxLabel),
                                 Spacer(),
                                 Caption().Wrapped().RightAligned().Tint(Tone::Muted).Bind(popup.minMaxLabel),
                             })
                             .Align(Place::Start),
                         TextButton("{T:Bounty_Submit}").Primary().At(Anchor::Center).Bind(popup.submitButton),
                     })
                  .Gap(2)
                  .Padding(2, 1)));
}

// One blocked player with a button to lift the block. The height is that of a touch target, so
// neighbouring rows stay far enough apart for a finger, and the name takes the width left by icon
// and button.
Node BannedRowTemplate(BannedUserListItem& row) {
    return Row({
                   Icon("block").Size(28).Tint(Tone::Muted),
                   PlayerName(TextRole::Body).Grow().Bind(row.username),
                   CompactButton("{T:Settings_UnblockButton}").Width(168).Bind(row.removeButton),
               })
        .Gap(1.5F)
        .Height(Theme::TouchTarget);
}

} // namespace

// Gives other screens the list as a node to embed and binds it to the caller's reference, through
// which the list is filled later.
Node BlockedPlayers(Ref<BannedUserList>& list) {
    return List(list, BannedRowTemplate, Direction::Down, 0);
}

// The parameter type of each template tells which window it builds, so passing the function is
// enough. A new window of this group needs its own line here.
void RegisterUserWindows() {
    RegisterWindow(ProfileTemplate);
    RegisterWindow(ReportTemplate);
    RegisterWindow(BountyTemplate);
}

} // namespace Com::Brenmoor::Talvane::Windows::Users
