/*
 * Builds the input controls of a form: text fields, stepper, slider, switch, radio button, tickbox
 * and colour picker. Most builders add the control's component first, then return a layout whose
 * parts are bound to it; steps that set a starting value run on the built object, when those parts
 * exist. The specialised text fields are TextField with a kind and limits. FieldFace watches a
 * field's input element and redraws its outline and placeholder.
 */
#include "ui/kit/Forms.h"

#include "engine/canvas/UiRect.h"
#include "engine/text/TextRenderer.h"
#include "ui/controls/ColorPickerSprite.h"
#include "ui/input/TextMeshInputRenderer.h"
#include "ui/kit/Kit.h"
#include "ui/kit/NodeData.h"

namespace Com::Brenmoor::Talvane::Kit {
namespace {

constexpr float LeastFieldWidth = 240;
constexpr float ToggleHeight = 56;
constexpr float MarkSize = 40;
constexpr int LongestNumber = 10;
constexpr int LongestEmail = 254;

/// Shows what state a text field is in: empty, being edited, or refused.
class FieldFace final : public Component {
public:
    // Both references are bound by TextField and used without a check, so a layout for this
    // component has to supply them.
    Ref<Picture> outline;
    Ref<SceneObject> placeholder;

private:
    void OnEnable() override {
        // The input element must be on the same object by the time this component is enabled.
        field = Get<TextInputElement>();
        // Refusal lasts until the text next changes, so the warning goes away as soon as the user
        // starts to correct the entry.
        WhileEnabled(field->OnTextUpdate, [this] { isRefused = false; });
        WhileEnabled(field->OnValidateFail, [this] { isRefused = true; });
    }

    void OnLateUpdate() override {
        // State is read anew each frame instead of tracked by events. Refusal wins over editing: a
        // refused field that is being edited keeps the danger colour. The placeholder needs an
        // empty field that is not being edited, so it disappears on focus, before the first
        // character.
        outline->SetVisible(isRefused || field->IsEditing());
        outline->SetColor(isRefused ? Theme::Danger : Theme::Accent);
        placeholder->SetActive(!field->IsEditing() && field->GetDisplayText().empty());
    }

    Ref<TextInputElement> field;
    bool isRefused = false;
};

/// One role's text in the manner of its field: wrapped or not, centred or not.
Node InFieldStyle(Node text, const NodeStyle& field) {
    // Placeholder and typed text both pass through here, so they wrap and align alike and the text
    // does not jump when one replaces the other.
    text.Described().style.wraps = field.wraps;
    text.Described().style.textPlace = field.textPlace;
    return text;
}

/// A mark before its caption.
Node Choice(Node mark, const std::string& caption) {
    // The mark gets its size here, so callers leave it unsized. An empty caption adds no label,
    // and the mark then stands alone.
    std::vector<Node> parts{mark.Size(MarkSize)};
    if (!caption.empty()) {
        parts.push_back(Body(caption));
    }
    return Row(std::move(parts)).Gap(1.5F).Height(ToggleHeight).Tappable();
}

Node Knob(float size) {
    return Swatch(Skin::Disc).Tint(Tone::Text).Size(size);
}

// The slider needs the track's width in units, which layout settles and may change later, so it is
// passed on at each change of size. Registering with the slider as owner ties the handler to it.
// The starting value of 0 places fill and handle at the beginning.
void FollowTrack(const Site& site) {
    FormSlider& slider = *site.object.Get<FormSlider>();
    UiRect& track = *site.object.Get<UiRect>();
    track.OnSizeChanged.Add(&slider, [&slider, &track] { slider.SetWidth(track.Width()); });
    slider.SetValue(0);
}

template <class Toggle>
void SwitchOff(Toggle& toggle) {
    // Setting the state explicitly makes the pictures agree with it from the start. It has to run
    // once the parts are bound, hence its use as a Configure step.
    toggle.SetSelected(false);
}

} // namespace

Node TextField(std::string placeholder, FieldKind kind) {
    return Widget("TextField", [placeholder, kind](const Site& site) {
        // Added before FieldFace, which looks it up when enabled.
        site.object.Add<TextInputElement>().type = kind;
        FieldFace& face = site.object.Add<FieldFace>();
        TextMeshInputRenderer& renderer = site.object.Add<TextMeshInputRenderer>();
        renderer.validColor = Theme::Text;
        renderer.invalidColor = Theme::Danger;
        // A field on one line shortens what does not fit; a wrapping one breaks it into lines
        // instead.
        renderer.shortensToFit = !site.style.wraps;
        // The two texts share one place in a stack, and FieldFace hides the placeholder when the
        // other has something to show.
        const Node texts = Stack({
            InFieldStyle(Body(placeholder).Tint(Tone::Muted, 0.7F), site.style).Bind(face.placeholder),
            InFieldStyle(BareLabel(TextRole::Body), site.style).Bind(renderer.textMesh),
        });
        return Row({texts.Grow()})
            .Align(Place::Stretch)
            .Padding(2, site.style.wraps ? 1.5F : 0)
            .MinWidth(LeastFieldWidth)
            .Height(Theme::TouchTarget)
            .On(Skin::Field)
            .Tappable()
            .Over(Swatch(Skin::Outline).Bind(face.outline));
    });
}

Node PasswordField(std::string placeholder) {
    return TextField(std::move(placeholder), FieldKind::PASSWORD);
}

Node EmailField(std::string placeholder) {
    return TextField(std::move(placeholder), FieldKind::EMAIL).Configure<TextInputElement>([](TextInputElement& field) {
        field.maxLength = LongestEmail;
    });
}

// The limits and the first text belong together: "0" is one character long, which meets the least
// length of 1, so an untouched field is already long enough.
Node NumberField() {
    return TextField({}, FieldKind::NUMERIC)
        .Centred()
        .Then(Lengths(1, LongestNumber))
        .Configure<TextInputElement>([](TextInputElement& field) { field.SetText("0"); });
}

Node::Step Lengths(int least, int most) {
    return [least, most](const Site& site) {
        // The search covers the object itself, as NumberField needs, and its children, so the step
        // also works on a node that wraps a field. The result is used unchecked: a node without a
        // text input must not be given this step.
        TextInputElement& field = *site.object.GetInChildren<TextInputElement>(Inactive::Include);
        field.minLength = least;
        field.maxLength = most;
    };
}

Node Stepper() {
    return Widget("Stepper", [](const Site& site) {
        FormNumericInput& stepper = site.object.Add<FormNumericInput>();
        return Row({
            IconButton("minus").Bind(stepper.deincrementButton),
            NumberField().MinWidth(160).Grow(),
            IconButton("plus").Bind(stepper.incrementButton),
        });
    });
}

Node Slider() {
    // The track is a widget inside the tappable row, so a touch anywhere on the row's height of 56
    // counts, although the track is 10 high.
    const Node track = Widget("Track", [](const Site& site) {
        FormSlider& slider = site.object.Add<FormSlider>();
        // Found on the row above, which is why the track cannot be used alone.
        slider.input = site.object.GetInParents<InputElement>();
        // The handle is placed by its centre. At the start of the track half of its 36 hangs over
        // the edge, 18 units, and the padding of the outer row leaves room for it.
        const Node handle = Knob(36).Over(Swatch(Skin::Disc).Tint(Tone::Accent).Size(14).At(Anchor::Center));
        return Swatch(Skin::Plate)
            .Tint(Tone::Line)
            .Origin(Anchor::Left)
            .Over(Swatch(Skin::Plate).Tint(Tone::Accent).Bind(slider.fill))
            .Over(handle.At(Anchor::Left).Origin(Anchor::Center).Bind(slider.handle))
            .Then(FollowTrack);
    });
    return Widget("Slider", [track](const Site&) {
        return Row({track.Height(10).Grow()})
            .Padding(2.5F, 0)
            .MinWidth(LeastFieldWidth)
            .Height(ToggleHeight)
            .Tappable();
    });
}

Node Switch(std::string caption) {
    return Widget("Switch", [caption](const Site& site) {
        FormSwitch& toggle = site.object.Add<FormSwitch>();
        std::vector<Node> parts;
        if (!caption.empty()) {
            // The spacer takes up the free width, which puts the caption at one end of the row and
            // the track at the other.
            parts = {Body(caption), Spacer()};
        }
        // Both states of the track are laid on top of each other and bound separately, with the
        // knob above them.
        parts.push_back(Node("Track")
                            .Size(104, 36)
                            .Over(Swatch(Skin::Pill).Tint(Tone::Line).Bind(toggle.handleOff))
                            .Over(Swatch(Skin::Pill).Tint(Tone::Accent, 0.85F).Bind(toggle.handleOn))
                            .Over(Knob(28).At(Anchor::Center).Bind(toggle.handle)));
        return Row(std::move(parts)).Height(ToggleHeight).Tappable().Configure<FormSwitch>(SwitchOff<FormSwitch>);
    });
}

Node Radio(std::string caption) {
    return Widget("Radio", [caption](const Site& site) {
        FormRadioButton& radio = site.object.Add<FormRadioButton>();
        const Node dot = Swatch(Skin::Disc).Tint(Tone::Accent).Size(22).At(Anchor::Center);
        // The dot lies over the accent ring, so hiding this one node hides both. It starts hidden,
        // which shows the button as not chosen without a SwitchOff step.
        const Node pip = Swatch(Skin::Ring).Tint(Tone::Accent).Over(dot).Hidden().Bind(radio.pip);
        return Choice(Swatch(Skin::Ring).Tint(Tone::Muted, 0.6F).Over(pip), caption);
    });
}

Node Tickbox(std::string caption) {
    return Widget("Tickbox", [caption](const Site& site) {
        const Node tick = Icon("check").Tint(Tone::Accent).Size(32).At(Anchor::Center);
        // The component is added while the tick is being bound, so it exists before the Configure
        // step below asks for it.
        const Node box = Swatch(Skin::Bubble).Over(tick.Bind(site.object.Add<UITickbox>().tickImage));
        return Choice(box, caption).Configure<UITickbox>(SwitchOff<UITickbox>);
    });
}

Node ColorPicker(std::shared_ptr<Sprite> palette) {
    // The sprite is set before the picker component is added. The step holds a shared pointer,
    // which keeps the palette alive until the node is built.
    return Swatch(Skin::Flat)
        .Named("ColorPicker")
        .Tappable()
        .Configure<Picture>([palette](Picture& picture) { picture.SetSprite(palette); })
        .With<ColorPickerSprite>();
}

Node Labelled(std::string caption, Node control) {
    return Column({Caption(std::move(caption)), control}).Gap(0.5F);
}

} // namespace Com::Brenmoor::Talvane::Kit
