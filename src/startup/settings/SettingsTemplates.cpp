/*
 * Builds the widget trees of the settings window, the e-mail link window and the review prompt,
 * and opens the first and last of them. Each template receives a window, describes its layout as
 * nested nodes, and ties controls to the window's fields through Bind, so the window classes can
 * use their controls without knowing the layout. Small row and column builders feed the larger
 * templates. Nothing here reads or writes a setting: behaviour belongs to the window and view
 * classes. RegisterSettingsWindows hands the templates over, and the two GameWindowController
 * methods ask for a window by its type.
 */
#include "startup/settings/SettingsTemplates.h"

#include "startup/settings/ConnectionViews.h"
#include "startup/settings/EmailLinkWindow.h"
#include "startup/settings/ReviewWindow.h"
#include "startup/settings/SettingsWindow.h"
#include "startup/signin/SessionViews.h"
#include "tutorials/TutorialPlacement.h"
#include "tutorials/intros/IntroductionTutorial.h"
#include "tutorials/panels/PanelTutorials.h"
#include "ui/input/ScrollingArea.h"
#include "ui/kit/Forms.h"
#include "ui/kit/Kit.h"
#include "ui/windows/GameWindowController.h"
#include "windows/social/users/UsersTemplates.h"

namespace Com::Brenmoor::Talvane::Startup {
namespace {

using namespace Kit;

// Shared by the link, logout and achievements buttons, so that they come out equally wide from row
// to row.
constexpr float RowButtonWidth = 168;
constexpr int ReviewStars = 5;

// The rows sit in an inner column of their own with no gap, so the half-unit gap falls only
// between the heading and the first row. Callers may still set another gap on the column that
// holds several groups.
Node Group(std::string heading, std::vector<Node> rows) {
    return Column({Section(std::move(heading)), Column(std::move(rows)).Gap(0)}).Gap(0.5F);
}

// Lays out every state of a connection side by side in one row, with only the unlinked state
// visible at first. The view is expected to show one state at a time through the bound fields; two
// visible ones would share the width, since each of them grows. The icon stays in all states.
Node ConnectionRow(ConnectionView& view, const char* icon, std::string name, Node connected,
                   std::vector<Node> others = {}) {
    // The name is copied into the unlinked part only. A caller that wants a name in the linked
    // state or in a further one has to put it into that node itself, as PlatformRow does.
    std::vector<Node> parts{
        Icon(icon).Tint(Tone::Muted).Size(32),
        Row({Body(name).Grow(), CompactButton("{T:Settings_Link}").Width(RowButtonWidth).Bind(view.connectButton)})
            .Grow()
            .Bind(view.notConnectedView),
        connected.Grow().Hidden().Bind(view.connectedView),
    };
    // Further states are appended as they come: unlike the connected node, they are not hidden or
    // bound here, so the caller must do both.
    std::ranges::move(others, std::back_inserter(parts));
    return Row(std::move(parts)).Gap(1.5F).Height(Theme::TouchTarget);
}

// Once linked, the address takes the place of the name and a logout button that of the link
// button. There is no further state, so the default empty list is used.
Node EmailRow(EmailView& view) {
    return ConnectionRow(view, "mail", "{T:Account_Email}",
                         Row({
                             Body().Grow().Literal().Bind(view.emailAddress),
                             CompactButton("{T:Settings_Logout}").Width(RowButtonWidth).Bind(view.logoutButton),
                         }));
}

// Has three states where the e-mail row has two: not linked, linked, and unavailable. The linked
// state offers no button, so this row gives no way to undo the link. The unavailable state is
// hidden here because ConnectionRow hides only the connected one.
Node PlatformRow(GooglePlayView& view) {
    return ConnectionRow(view, "link", LoginView::Platform,
                         Row({
                             Body(LoginView::Platform).Grow(),
                             Icon("check").Tint(Tone::Good).Size(28),
                             Value("{T:Settings_Linked}").Tint(Tone::Good),
                         }),
                         {Row({Body(LoginView::Platform).Grow(), Value("{T:Settings_Unavailable}").Tint(Tone::Muted)})
                              .Grow()
                              .Hidden()
                              .Bind(view.unavailableView)});
}

// Here only the end of the row changes: the icon and label stay, while the button and the word for
// unavailable are separate fields. The view has to hide one when it shows the other, or both
// appear next to each other.
Node AchievementsRow(GooglePlayAchievementButton& view) {
    return Row({
                   Icon("trophy").Tint(Tone::Muted).Size(32),
                   Body("{T:Settings_Achievements}").Grow(),
                   CompactButton("{T:Settings_Show}").Width(RowButtonWidth).Bind(view.showButton),
                   Value("{T:Settings_Unavailable}").Tint(Tone::Muted).Hidden().Bind(view.unavailableView),
               })
        .Gap(1.5F)
        .Height(Theme::TouchTarget);
}

// Returns a bare column, so that the caller can still set its gap and growth. A switch added here
// also needs a field in SettingsWindow and an entry in its Toggles table, or it will neither show
// nor change a setting.
Node DeviceSettings(SettingsWindow& window) {
    // Each language is named in itself, for a player who cannot read the other.
    const Node languages = Row({
        Radio("English").Grow().Bind(window.languageEnglishButton),
        Radio("Español").Grow().Bind(window.languageSpanishButton),
    });
    // The full textures switch is bound to performanceModeSwitch, whose table entry negates the
    // setting: the label says the opposite of the field's name, and the two must be changed
    // together.
    return Column({
        Group("{T:Settings_Language}", {languages}),
        Group(
            "{T:Settings_Audio}",
            {
                Row({Body().Width(200).Bind(window.globalVolumeText), Slider().Grow().Bind(window.globalVolumeSlider)}),
                Switch("{T:Settings_Music}").Bind(window.musicVolumeButton),
                Switch("{T:Settings_GeneralVoice}").Bind(window.generalVoiceButton),
                Switch("{T:Settings_BattlelVoice}").Bind(window.battleVoiceButton),
            }),
        Group("{T:Settings_Device}",
              {
                  Switch("{T:Settings_ChatTranslation}").Bind(window.chatTranslationButton),
                  Switch("{T:Settings_AutoSendChat}").Bind(window.autoSendChatSwitch),
                  Switch("{T:Settings_FullTextures}").Bind(window.performanceModeSwitch),
              }),
    });
}

// The three connection rows are passed to View as functions, not called here, because each needs a
// view object of its own and not the window. The switch against calls for aid is another negated
// one: on means that the stored setting is false.
Node AccountSettings(SettingsWindow& window) {
    return Column({
        Marked(Group("{T:Settings_Account}", {View(EmailRow), View(PlatformRow), View(AchievementsRow)}), "account"),
        Group("{T:Settings_Notifications}",
              {
                  Switch("{T:Settings_NotifyMail}").Bind(window.mailNotificationButton),
                  Switch("{T:Settings_NotifyDrones}").Bind(window.droneNotificationsButton),
                  Switch("{T:Settings_NotifyCorporation}").Bind(window.corpNotificationsButton),
              }),
        Group("{T:Settings_Battles}",
              {
                  Switch("{T:Settings_NoCallForAid}").Bind(window.callForAidSwitch),
                  Switch("{T:Settings_ShowReplays}").Bind(window.personalReplaySwitch),
              }),
        Group("{T:Settings_BlockListTitle}", {Windows::Users::BlockedPlayers(window.bannedUserList)}),
    });
}

// Sets the two columns of settings in a scrolling area and keeps the five figures below it,
// outside the scroll, so they stay in sight. The finished frame is then wrapped in the tutorial
// that points at the account group.
Node SettingsTemplate(SettingsWindow& window) {
    // Takes the field by reference, because Bind must reach the window's own member and not a copy
    // of it.
    const auto figure = [](Ref<BaseTextDisplay>& field) { return Caption().Centred().Grow().Bind(field); };
    const Node frame =
        Frame(window, WindowLayer::Back, FrameSize::Large, "{T:Title_Settings}",
              Column({
                         // The list of blocked players has no end, so the settings scroll; their start shows the
                         // account.
                         Scroll(Row({DeviceSettings(window).Gap(3.5F).Grow(), AccountSettings(window).Gap(2).Grow()})
                                    .Align(Place::Start)
                                    .Gap(6)
                                    .Padding(2, 0))
                             .Grow()
                             .Bind(window.scrollArea)
                             .Over(MessageAt("accountMessage", Anchor::TopLeft, 330, -150)),
                         Well(Row({
                             figure(window.stationPingText),
                             figure(window.regionPingText),
                             figure(window.battlePingText),
                             figure(window.fpsText),
                             figure(window.versionText),
                         })),
                     })
                  .Gap(2));
    // The window is captured by reference and its scrollArea is read inside the callback, not
    // while the nodes are being described.
    return Tutorial<Settings_InfoTutorial>(frame, [&window](auto& tutorial, SceneObject& here) {
        tutorial.scrollArea = window.scrollArea;
        // The marker names are plain strings that must equal those given to Marked in
        // AccountSettings and to MessageAt above. The compiler cannot notice if one is renamed
        // alone.
        tutorial.accountHighlight = FindMarker(here, "account");
        tutorial.accountMessage = FindMarker(here, "accountMessage");
    });
}

// The tutorial gets no callback, since it needs no fields filled in from this window. The input
// fields and the tick are only bound; reading them and submitting is left to EmailLinkWindow.
Node EmailLinkTemplate(EmailLinkWindow& window) {
    return Tutorial<EmailLink_InfoTutorial>(
        Frame(window, WindowLayer::Middle, FrameSize::Small, "{T:EmailLink_Title}",
              Column({
                         Paragraph("{T:EmailLink_Message}").Tint(Tone::Muted),
                         EmailField("{T:Account_Email}").Bind(window.emailInput),
                         PasswordField("{T:Account_Password}").Bind(window.passwordInput),
                         Tickbox("{T:EmailLink_Newsletter}").Bind(window.subscribeTick),
                         TextButton("{T:EmailLink_Submit}").Primary().Bind(window.submitButton),
                     })
                  .Gap(2)
                  .Padding(2, 1)));
}

// The stars are decoration: none is bound to a field, so the answer comes from the three buttons
// alone.
Node ReviewTemplate(ReviewWindow& window) {
    std::vector<Node> stars;
    // The generator runs once for each star, so every position gets a node of its own; five calls
    // give five icons.
    std::generate_n(std::back_inserter(stars), ReviewStars, [] { return Icon("star").Tint(Tone::Warning).Size(64); });
    return Frame(window, WindowLayer::Middle, FrameSize::Small, "{T:Title_Review}",
                 Column({
                            Row(std::move(stars)).Justify(Place::Center),
                            Paragraph("{T:Review_Question}").Centred(),
                            Row({
                                    TextButton("{T:Review_Never}").Grow().Bind(window.neverButton),
                                    TextButton("{T:Review_Later}").Grow().Bind(window.laterButton),
                                    TextButton("{T:Review_Now}").Primary().Grow().Bind(window.nowButton),
                                })
                                .Gap(2),
                        })
                     .Gap(3)
                     .Padding(2, 1));
}

} // namespace

// Each template is told apart by the window type of its parameter. A new template in this file can
// be used only after it gets a line here, because the templates have no linkage outside the file.
void RegisterSettingsWindows() {
    RegisterWindow(SettingsTemplate);
    RegisterWindow(EmailLinkTemplate);
    RegisterWindow(ReviewTemplate);
}

} // namespace Com::Brenmoor::Talvane::Startup

namespace Com::Brenmoor::Talvane {

// Defined in a second namespace block because GameWindowController belongs to the outer namespace,
// and C++ lets a member be defined only in a namespace that encloses its class.
void GameWindowController::OpenSettings() {
    LoadAndOpenWindow<Startup::SettingsWindow>();
}

void GameWindowController::OpenReview() {
    LoadAndOpenWindow<Startup::ReviewWindow>();
}

} // namespace Com::Brenmoor::Talvane
