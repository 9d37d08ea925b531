/*
 * Runs the form controls through real taps, typing and drags, and compares their values and
 * reports with what is drawn. The Forms tests are repeated in the world and on a canvas with the
 * same window, whose controls are bound to the members of Form. The Controls tests look at single
 * controls and end with a gallery window that shows them in many states. Values set by code before
 * the first layout have to survive it, which is why the fixture sets one before it activates the
 * form.
 */
#include "ui/kit/Forms.h"
#include "engine/canvas/UiRect.h"
#include "engine/scene/Resources.h"
#include "support/ui/InterfaceTest.h"
#include "ui/controls/Buttons.h"
#include "ui/controls/ToolTip.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/TextMeshInputRenderer.h"
#include "ui/kit/Actions.h"
#include "ui/kit/Bars.h"
#include "ui/kit/Kit.h"
#include "ui/render/Picture.h"
#include "ui/windows/Window.h"

namespace Com::Brenmoor::Talvane {
namespace {

using namespace Kit;
using State = GenericButton::State;
using testing::ElementsAre;

// The template fills these references when the window is created. The toggles are in layout order:
// switch, radio button, tickbox.
struct Form : Window {
    Ref<FormTextInput> name;
    Ref<TextInputElement> password;
    Ref<FormNumericInput> amount;
    Ref<FormSlider> volume;
    std::vector<Ref<FormToggle>> toggles;
    Ref<ProgressBar> bar;
    Ref<ProgressBar> glidingBar;
    Ref<ToolTipButton> hint;
};

Node FormContent(Form& form) {
    return Column({
        TextField("Commander name").With<FormTextInput>().Bind(form.name),
        PasswordField().Bind(form.password),
        Stepper().Bind(form.amount),
        Slider().Bind(form.volume),
        Switch("Music").Bind(form.toggles),
        Radio("English").Bind(form.toggles),
        Tickbox("Remember me").Bind(form.toggles),
        Bar().Bind(form.bar),
        GlidingBar().Bind(form.glidingBar),
        Row({Spacer(), Hint("Shields recharge between battles.").Bind(form.hint), Spacer()}),
    });
}

// A registered template is a plain function that takes only its window, so the surface is chosen
// at compile time and not by an argument.
template <Surface surface>
Node FormTemplate(Form& form) {
    const Node content = surface == Surface::Canvas ? OnCanvas(FormContent(form)) : FormContent(form);
    return Frame(form, WindowLayer::Back, FrameSize::Small, "Form", content);
}

class Forms : public InterfaceTest, public testing::WithParamInterface<Surface> {
protected:
    Forms() {
        RegisterWindow(GetParam() == Surface::Canvas ? FormTemplate<Surface::Canvas> : FormTemplate<Surface::World>);
        form = Resources::Instantiate<Form>("Form");
        // Set while the form is still inactive and has no layout; the slider test relies on this
        // value.
        form->volume->SetValue(0.25F);
        form->Object().SetActive(true);
        Step(5);
    }

    // Types behind the text already in the field instead of replacing it. Entering "An" and then
    // "na" therefore leaves "Anna".
    void Enter(TextInputElement& field, const std::string& text) {
        Tap(Ref(field));
        Type(text);
        PressKey(Key::Enter);
        Step();
    }

    // Compares the drawn widths, not the value, so it shows the limits and the gliding of the bar.
    static float ShareShown(const ProgressBar& bar) { return bar.bar->Area().Width() / bar.background->Area().Width(); }

    Ref<Form> form;
};

// The state is captured by value, because the callback runs on the created control, after this
// function has returned.
Node InState(Node button, State state) {
    return button.Configure<GenericButton>([state](GenericButton& control) { control.SetState(state); });
}

Node ButtonsIn(const char* caption, State state) {
    const auto in = [state](Node button) { return InState(button, state); };
    return Row({
                   Caption(caption).Width(132),
                   in(TextButton("Details")),
                   in(TextButton("Upgrade").Primary()),
                   in(TextButton("Scrap").Dangerous()),
                   in(IconTextButton("warp", "Recall")),
                   in(IconButton("edit")),
                   in(HudIcon("fleet")).Size(64).Configure<GenericButton>([](GenericButton& button) {
                       button.SetPip(3);
                   }),
                   in(CompactButton("Claim")),
                   in(Chip("Weapons")),
               })
        .Gap(2);
}

// Sets a real text and not a default, so a password field masks it and an address can be
// validated.
Node Holding(Node field, std::string text) {
    return field.Configure<TextInputElement>([text](TextInputElement& input) { input.SetText(text); });
}

Node SwitchedOn(Node toggle) {
    return toggle.Configure<FormToggle>([](FormToggle& control) { control.SetSelected(true); });
}

Node BarAt(const char* caption, Tone tone, float value) {
    return Labelled(caption, Bar(tone).Configure<ProgressBar>([value](ProgressBar& bar) { bar.value = value; }));
}

// Takes over the amount, the slider and the hint from Form. Its template leaves the other
// inherited references unbound, so they must not be used here.
struct Gallery : Form {
    Ref<TextInputElement> refused;
    Ref<TextInputElement> edited;
    Ref<GenericButton> held;
};

Node GalleryTemplate(Gallery& gallery) {
    const Node fields = Column({
        Section("Fields"),
        TextField("Commander name"),
        Holding(TextField(), "Third Expeditionary Wing of the Outer Reach").Bind(gallery.edited),
        Holding(PasswordField(), "hunter22"),
        Holding(EmailField(), "ann@nowhere").Bind(gallery.refused),
        Stepper().Bind(gallery.amount),
    });
    const Node choices = Column({
        Section("Choices"),
        SwitchedOn(Switch("Music")),
        Switch("Voice"),
        Row({SwitchedOn(Radio("English")).Grow(), Radio("Español").Grow()}),
        Row({SwitchedOn(Tickbox("Allies")).Grow(), Tickbox("Enemies").Grow()}),
        Slider().Bind(gallery.volume),

    });
    const Node bars = Column({
        Section("Progress"),
        BarAt("Research", Tone::Accent, 0.62F),
        BarAt("Hull", Tone::Good, 1),
        BarAt("Cargo", Tone::Warning, 0.84F),
        BarAt("Damage", Tone::Danger, 0),
        Node("Room").Height(64),
        Row({Body("Shield strength"), Hint("Recharges between battles").Bind(gallery.hint)}),
    });
    const Node buttons = Column({
        ButtonsIn("Enabled", State::Enabled),
        ButtonsIn("Highlighted", State::Highlight),
        ButtonsIn("Disabled", State::Disabled),
    });
    const Node others = Column({TextButton("Held down").Bind(gallery.held), DownloadedImage().Height(144)});
    const Node actions = Row({LinkButton("Guide", "https://example.com"), ShareButton("gallery"), SupportMailButton()});
    const Node content = Column({
        Row({buttons.Gap(2), others.Gap(2).Grow()}).Gap(5),
        Row({fields.Grow(), choices.Grow(), bars.Grow()}).Align(Place::Start).Gap(5),
        Row({actions.Gap(2), Spacer(), ProductionTimer().Width(530)}),
    });
    // The tabs appear in three states: highlighted, plain and disabled.
    return Frame(gallery, WindowLayer::Back, FrameSize::Full, "Controls",
                 {InState(Tab("Chosen"), State::Highlight), Tab("Other"), InState(Tab("Locked"), State::Disabled)},
                 content.Gap(3).Padding(1));
}

using Controls = InterfaceTest;

} // namespace

TEST_P(Forms, AFieldReportsOnlyFinishedValidTextsAndMasksPasswords) {
    std::vector<std::string> entered;
    form->name->OnInputEntered.Add([&](const std::string& text) { entered.push_back(text); });
    EXPECT_EQ(form->name->Text(), "") << "the placeholder is no part of the text";

    // "An" is finished but too short, so nothing is reported. The field keeps it, and the next
    // entry completes it to "Anna", the only report.
    Enter(form->name->Input(), "An");
    Enter(form->name->Input(), "na");
    Enter(*form->password, "secret");

    EXPECT_THAT(entered, ElementsAre("Anna"));
    EXPECT_EQ(form->password->Get<TextMeshInputRenderer>()->Text(), "******");
}

TEST_P(Forms, AStepperKeepsToItsBounds) {
    FormNumericInput& amount = *form->amount;
    amount.SetMin(1);
    // The lower bound is already 1 while the upper one is still below it.
    EXPECT_FALSE(amount.Validate()) << "the bounds are crossed until the upper one is set";
    amount.SetMax(10);
    std::vector<int> reported;
    amount.OnValueChanged.Add([&](int value) { reported.push_back(value); });

    // The value is 1 here, so the first tap changes nothing and the second gives 2. Typing 5
    // behind it makes 25, which is cut to 10, and the next increment has no room. Raising the
    // limit to 50 changes nothing, while lowering it to 5 pulls the value down. That makes three
    // reports: 2, 10 and 5.
    Tap(amount.deincrementButton);
    Tap(amount.incrementButton);
    Enter(amount.Input(), "5");
    Tap(amount.incrementButton);
    amount.SetMax(50);
    amount.SetMax(5);

    EXPECT_THAT(reported, ElementsAre(2, 10, 5));
    EXPECT_TRUE(amount.Validate());
}

TEST_P(Forms, ACountTypedWithAMinusIsReadWithoutItAndThenKeptToTheBounds) {
    FormNumericInput& amount = *form->amount;
    amount.SetMax(300);
    // Cleared first, since Enter would otherwise type behind the number already there.
    amount.Input().SetText("");
    Enter(amount.Input(), "-5");
    EXPECT_EQ(amount.Value(), 5);

    amount.Input().SetText("");
    // Without its minus this is 500, which the upper bound then cuts to 300.
    Enter(amount.Input(), "-500");
    EXPECT_EQ(amount.Value(), 300);
}

TEST_P(Forms, ASliderFollowsOnlyDragsThatBeganOnIt) {
    FormSlider& slider = *form->volume;
    EXPECT_NEAR(slider.Value(), 0.25, 1e-3) << "a value set before layout should survive it";
    // Lies outside the slider's range, so it can only mean that nothing was reported.
    float reported = -1;
    slider.OnValueChanged.Add([&](float value) { reported = value; });
    const Vector2 middle = CenterOf(slider.Object());

    // Ends on the slider but began on the bar, so it must not move the handle.
    Drag(CenterOf(form->bar->Object()), middle);
    EXPECT_EQ(reported, -1);

    // Once begun on the handle, the drag may leave the slider upwards. Only the horizontal
    // position counts, and that is the middle.
    Drag(CenterOf(slider.handle->Object()), middle + Vector2(0, 150));
    EXPECT_NEAR(reported, 0.5, 0.01);

    // Far beyond the right end the value stops at 1.
    Drag(middle, middle + Vector2(600, 0));
    EXPECT_FLOAT_EQ(reported, 1);
}

TEST_P(Forms, TogglesReportTapsButNotTheOwnersWrites) {
    for (const Ref<FormToggle>& toggle : form->toggles) {
        SCOPED_TRACE(toggle->Object().Name());
        std::vector<bool> reported;
        // Ends with each round, before the list that its handler writes to goes away.
        const ScopedSubscription listening = toggle->OnClick.Add([&](bool value) { reported.push_back(value); });

        Tap(toggle);
        Tap(toggle);
        // Changes the state without a report, so the list still holds only the two taps. The radio
        // button, too, goes off again at its second tap.
        toggle->SetSelected(true);
        Step(2);

        EXPECT_THAT(reported, ElementsAre(true, false));
        EXPECT_TRUE(toggle->IsSelected());
    }
}

TEST_P(Forms, OneBarJumpsAndTheOtherGlides) {
    // An empty bar still shows 2% of its width.
    EXPECT_NEAR(ShareShown(*form->bar), 0.02, 1e-3);
    // A value of 7 is more than full and is drawn as 1.
    form->bar->value = form->glidingBar->value = 7;
    Step();
    EXPECT_NEAR(ShareShown(*form->bar), 1, 1e-3);
    // In one step the gliding bar covers 8% of the way that is left: 0.02 + 0.98 * 0.08 is about
    // 0.098.
    EXPECT_NEAR(ShareShown(*form->glidingBar), 0.02 + 0.98 * 0.08, 1e-3);

    // After being switched off and on the bar stands at its value at once instead of gliding on
    // from where it was.
    form->glidingBar->Object().SetActive(false);
    form->glidingBar->Object().SetActive(true);
    Step();
    EXPECT_NEAR(ShareShown(*form->glidingBar), 1, 1e-3);
}

TEST_P(Forms, AHintShowsATooltipUntilTheNextTouch) {
    Tap(form->hint);
    const ToolTip& tip = *ToolTip::instance;
    ASSERT_TRUE(tip.container->IsActiveSelf());
    EXPECT_EQ(tip.message->Text(), "Shields recharge between battles.");
    EXPECT_NEAR(CenterOf(tip.background->Object()).x, CenterOf(form->hint->Object()).x, 1);
    // The lower edge of the tooltip floats 0.2 above the upper edge of the hint.
    EXPECT_NEAR(tip.background->Area().WorldCorners()[0].y, form->hint->Get<UiRect>()->WorldCorners()[2].y + 0.2, 1e-3);

    Tap(Vector2(5, 5));
    EXPECT_FALSE(tip.container->IsActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(OnBothSurfaces, Forms, testing::Values(Surface::World, Surface::Canvas),
                         [](const auto& info) { return info.param == Surface::World ? "World" : "Canvas"; });

TEST_F(Controls, ATooltipTurnsAwayFromTheCornerOfTheScreen) {
    SceneObject& target = SceneObject::Create("Target");
    target.SetPosition({8, 4.5F, 0});
    ToolTip::Show("Up in the corner", target);

    const auto corners = ToolTip::instance->background->Area().WorldCorners();
    // There is no room above or to the right, so the box hangs below the target, its upper edge at
    // 4.5 - 0.2, and reaches only 0.2 past it to the right. The arrow still points at x = 8.
    EXPECT_NEAR(corners[2].x, 8.2, 1e-3);
    EXPECT_NEAR(corners[2].y, 4.3, 1e-3);
    EXPECT_NEAR(ToolTip::instance->arrow->Object().Position().x, 8, 1e-3);
}

TEST_F(Controls, AStaggeredBarGivesEachStepAnEqualShare) {
    StaggeredProgressBar& bar = *Instantiate(StaggeredBar()).Get<StaggeredProgressBar>();
    // Without levels, or with a single one, there is no step to divide, and the bar counts as
    // full.
    EXPECT_EQ(bar.ToValue(5), 1) << "no levels";
    bar.Set({10});
    EXPECT_EQ(bar.ToValue(5), 1);

    // Three levels make two steps of half the bar each, however far apart they are. 50 is halfway
    // through the first, giving 0.25, and 550 halfway through the second, giving 0.75. Amounts
    // outside the levels stop at 0 and 1.
    bar.Set({0, 100, 1000});
    for (const auto& [amount, share] : {std::pair{-10, 0.0F}, {50, 0.25F}, {100, 0.5F}, {550, 0.75F}, {5000, 1.0F}}) {
        bar.SetValue(amount);
        EXPECT_FLOAT_EQ(bar.Get<SpriteProgressBar>()->value, share) << amount;
    }
}

TEST_F(Controls, EveryKindOfButtonWithAGlowShowsItOnlyWhileHighlighted) {
    // The pointer only tells the lambda which class to look for and is never read. The glow is
    // fetched through that class, and the common pair type lets different buttons share one list.
    const auto glowOf = [this]<class Kind>(const Node& node, Kind*) {
        const Ref<Kind> button = Instantiate(node).template Get<Kind>();
        return std::pair<Ref<GenericButton>, Ref<Picture>>(button, button->highlight);
    };
    for (const auto& [button, glow] : {glowOf(TextButton("Details"), static_cast<FormButton*>(nullptr)),
                                       glowOf(IconTextButton("warp", "Recall"), static_cast<Button*>(nullptr)),
                                       glowOf(CompactButton("Claim"), static_cast<NewUIButton*>(nullptr))}) {
        SCOPED_TRACE(button->Object().Name());
        // Starts and ends with the highlight, so the glow has to go out and also come back.
        for (const State state : {State::Highlight, State::Enabled, State::Disabled, State::Highlight}) {
            button->SetState(state);
            Step();
            EXPECT_EQ(glow->IsVisible(), state == State::Highlight);
        }
    }
}

TEST_F(Controls, EveryControlInEveryState) {
    RegisterWindow(GalleryTemplate);
    const Ref<Gallery> gallery = Resources::Instantiate<Gallery>("Gallery");
    gallery->Object().SetActive(true);
    // The bound is raised first, because a value above it would be cut down.
    gallery->amount->SetMax(500);
    gallery->amount->SetValue(250);
    gallery->volume->SetValue(0.7F);
    Step(5);

    // The address has no dot in its domain. The failed check also puts the field's refused look
    // into the picture.
    EXPECT_FALSE(gallery->refused->Validate());
    // Pressed and not released, so the button is still held down when the screenshot is taken.
    Press(CenterOf(gallery->held->Object()));
    // Started directly, since the pointer is still busy with the held button.
    gallery->edited->StartInput();
    Advance(0.1);
    // Shown last and without a tap, because a touch would close it again.
    ToolTip::Show(gallery->hint->message, gallery->hint->Object());
    Screenshot("ui-controls");

    const std::string& shown = gallery->edited->Get<TextMeshInputRenderer>()->Text();
    EXPECT_THAT(shown, testing::StartsWith("..."));
    EXPECT_THAT(shown, testing::HasSubstr("Outer Reach")) << "the end of a long text is where the player types";
}

} // namespace Com::Brenmoor::Talvane
