/*
 * Describes the layout of the sign-in window and builds it. Each template lays out one view and
 * binds its controls to that view's fields, which the view's code then uses without searching the
 * scene. SignInScreen stacks the views in one panel under the wordmark, with the notice picture
 * and the build label beside them, and CreateAuthWindow puts the result under a new AuthWindow. A
 * control that a view uses without a null check has to be bound here.
 */
#include "engine/scene/Resources.h"
#include "engine/text/TextRenderer.h"
#include "startup/signin/AuthWindow.h"
#include "startup/signin/IntroScene.h"
#include "startup/signin/LoadingView.h"
#include "startup/signin/SessionViews.h"
#include "startup/signin/WaitingViews.h"
#include "ui/controls/ExternalImage.h"
#include "ui/kit/Forms.h"
#include "ui/kit/Kit.h"

namespace Com::Brenmoor::Talvane::Startup {
namespace {

using namespace Kit;

// Width of the column that holds the wordmark and the panel.
constexpr float PanelWidth = 600;
/// On a wider screen the title and the panel stay this near the middle, and the ships.
constexpr float WidestStage = 1720;
// The letters are spread over the panel's width by spacers, so this size changes the gaps between
// them as well as their height.
constexpr float WordmarkSize = 104;
// Looser than single spacing, because the loading text is a list of steps and not running prose.
constexpr float ProgressLineSpacing = 1.45F;

// The common frame of the views. Pages start hidden, so that the seven that share the panel do not
// all show at once.
Node Page(std::vector<Node> children) {
    return Column(std::move(children)).Gap(2).Hidden();
}

// The title grows to take whatever width the icon leaves.
Node Headline(const char* icon, Tone tone, std::string text) {
    return Row({Icon(icon).Tint(tone), Title(std::move(text)).Grow()}).Gap(2);
}

// All but the terms and the two buttons is fixed text or the name field; the length limits are not
// set here but by RegisterView::OnEnable.
Node RegisterTemplate(RegisterView& view) {
    return Page({
        Title("{T:AuthFlow_Title}"),
        Labelled("{T:AuthFlow_NameYour}", TextField("{T:AuthFlow_NameHint}").Bind(view.usernameField)),
        TextButton("{T:AuthFlow_PlayButton}").Primary().Height(76).Bind(view.registerButton),
        Caption("{T:AuthFlow_Terms}").Wrapped().Centred().WithLinks().Bind(view.termsText),
        Divider(),
        Row({
            Body("{T:AuthFlow_LoginLabel}").Tint(Tone::Muted).Grow(),
            TextButton("{T:AuthFlow_LoginButton}").MinWidth(180).Bind(view.loginButton),
        }),
    });
}

// Holds two bodies, the form and the loader, which LoginView::ShowLoader and HideLoader swap.
Node LoginTemplate(LoginView& view) {
    const Node form = Column({
        Row({IconButton("back").Bind(view.backButton), Title("{T:AuthFlow_LoginTitle}").Grow()}).Gap(2),
        EmailField("{T:Account_Email}").Bind(view.emailInput),
        PasswordField("{T:Account_Password}").Bind(view.passwordInput),
        TextButton("{T:AuthFlow_LoginButton}").Primary().Bind(view.loginButton),
        Divider(),
        Row({
                TextButton(LoginView::Platform).Grow().Bind(view.platformLogin),
                TextButton("{T:AuthFlow_CodeButton}").Grow().Bind(view.codeLoginButton),
            })
            .Gap(2),
    });
    const Node loader = Row({Icon("hourglass").Tint(Tone::Accent), Heading().Bind(view.loadingMessage)});
    // The form starts shown and the loader hidden, the same state that HideLoader restores.
    return Page({
        form.Gap(2).Bind(view.loginContainer),
        loader.Gap(2).Padding(0, 8).Justify(Place::Center).Hidden().Bind(view.loadingContainer),
    });
}

// The numeric field suits a code of digits; CodeLoginView still strips other characters before it
// sends one.
Node CodeLoginTemplate(CodeLoginView& view) {
    return Page({
        Row({IconButton("back").Bind(view.backButton), Title("{T:AuthFlow_CodeTitle}").Grow()}).Gap(2),
        Paragraph("{T:AuthFlow_CodeDesc}").Tint(Tone::Muted),
        TextField("{T:AuthFlow_CodeButton}", FieldKind::NUMERIC_CODE).Centred().Bind(view.codeField),
        TextButton("{T:AuthFlow_LoginButton}").Primary().Bind(view.loginButton),
    });
}

// The paragraph is left empty, as its text changes with each step of the loading.
Node LoadingTemplate(LoadingView& view) {
    return Page({
        Headline("station", Tone::Accent, "{T:AuthFlow_Loading}"),
        Divider(),
        Paragraph()
            .Tint(Tone::Plain)
            .Configure<TextRenderer>([](TextRenderer& text) { text.SetLineSpacing(ProgressLineSpacing); })
            .Bind(view.loadingMessage),
    });
}

// The countdown has no text here, because RetryView writes it on enabling and on every update.
Node RetryTemplate(RetryView& view) {
    return Page({
        Headline("refresh", Tone::Warning, "{T:AuthFlow_RetryConnection}"),
        Paragraph("{T:AuthFlow_RetryMessage}").Tint(Tone::Muted),
        Well(Heading().Centred().Bind(view.countText)),
    });
}

// The message has a height limit, since its length is up to the status record. OfflineView itself
// writes only the time, so offlineMessage has to be filled by whoever shows the view.
Node OfflineTemplate(OfflineView& view) {
    return Page({
        Headline("repair", Tone::Warning, "{T:AuthFlow_OfflineTitle}"),
        Paragraph("{T:AuthFlow_GameOffline}").Tint(Tone::Muted),
        Well(Paragraph().MaxHeight(240).Bind(view.offlineMessage)),
        Row({Icon("clock").Tint(Tone::Muted).Size(28), Caption().Bind(view.serverTime)}),
    });
}

Node NewVersionTemplate(NewVersionView& view) {
    return Page({
        Headline("upgrade", Tone::Accent, "{T:AuthFlow_NewVersionTitle}"),
        Paragraph("{T:AuthFlow_NewVersionMessage}").Tint(Tone::Muted),
        TextButton("{T:AuthFlow_NewVersionButton}").Primary().Bind(view.downloadButton),
    });
}

/// The game's name, set wide in front of a glow, over a ruled motto.
Node Wordmark() {
    std::vector<Node> letters;
    // Goes char by char, which gives whole letters only for plain ASCII; a letter of several bytes
    // would be split.
    for (const char letter : std::string_view("TALVANE")) {
        letters.push_back(
            Label(TextRole::Display, std::string(1, letter)).Configure<TextRenderer>([](TextRenderer& text) {
                text.SetFontSize(WordmarkSize);
            }));
        letters.push_back(Spacer());
    }
    // Without the spacer after the last letter, the seven letters keep six equal gaps and the E
    // ends flush with the right edge.
    letters.pop_back();
    // A lambda, so that the motto gets a fresh rule on either side; both grow equally and keep it
    // centred.
    const auto rule = [] { return Swatch(Skin::Flat).Tint(Tone::Accent, 0.7F).Height(2).Grow(); };
    const Node text = Column({
        Row(std::move(letters)).Gap(0),
        Row({rule(), Value("{T:AuthFlow_Motto}").Tint(Tone::Accent), rule()}).Gap(2),
    });
    // At 1000 it is wider than the 600 of the panel, so the glow spreads beyond the letters. It
    // comes first in the stack to lie behind them.
    const Node glow = Swatch(Skin::Halo).Tint(Tone::Accent, 0.3F).Size(1000, 380).At(Anchor::Center);
    return Stack({Node("Glow").Over(glow), text.Gap(0)});
}

/// Draws nothing unless the status record names a picture.
Node LoginNotice() {
    return Art().Size(480, 240).With<ExternalImage>();
}

// Creates the view components in the window's fields as it goes, so the window must exist before
// this is called.
Node SignInScreen(AuthWindow& window) {
    const Node views = Column({
        View(window.registerView, RegisterTemplate),
        View(window.loginView, LoginTemplate),
        View(window.codeLoginView, CodeLoginTemplate),
        View(window.loadingView, LoadingTemplate),
        View(window.retryView, RetryTemplate),
        View(window.offlineView, OfflineTemplate),
        View(window.newVersionView, NewVersionTemplate),
    });
    // The first spacer pushes the notice to the right edge, and the one inside the last column
    // pushes it to the bottom.
    const Node stage = Row({
        Column({Wordmark(), views.Padding(4).On(Skin::Window)}).Gap(5).Padding(0, 21, 0, 0).Width(PanelWidth),
        Spacer(),
        Column({Spacer(), LoginNotice().Bind(window.loginNotices)}),
    });
    // The outer row centres the stage once it has reached its greatest width: a canvas 2400 wide
    // leaves 340 free on each side of 1720.
    return WorldScreen(Depth::Hud,
                       {
                           Row({stage.Align(Place::Stretch).Padding(8, 0, 8, 9).Grow().MaxWidth(WidestStage)})
                               .Align(Place::Stretch)
                               .Justify(Place::Center),
                           Stack({Caption().Bind(window.buildInfoLabel)}).Padding(3, 2).At(Anchor::BottomRight),
                       });
}

} // namespace

// The intro scene's builder is registered first, under the name that AuthWindow holds for it, so
// that it is there before any window exists.
void CreateAuthWindow(SceneObject& gameWindow) {
    Resources::Register(std::string(AuthWindow::IntroBackgroundName), BuildIntroScene);
    SceneObject::Build("AuthWindow", [game = Ref<SceneObject>(gameWindow)](SceneObject& root) {
        // The component is added before the screen is built, because the templates bind controls
        // and views into its fields.
        AuthWindow& window = root.Add<AuthWindow>();
        window.gameWindow = game;
        window.container = Instantiate(SignInScreen(window).Hidden(), &root);
    });
}

} // namespace Com::Brenmoor::Talvane::Startup
