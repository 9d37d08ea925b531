/*
 * Builds buttons, tabs, hints and count badges as nodes. Most are a Widget whose builder adds the
 * control's component to the object and returns a layout, with the parts bound to that component's
 * fields. State pictures such as highlights are laid over the face and handed to the component in
 * the same way. TextButton and IconButton wrap ContentButton, while HudIcon and Tab carry a Pip.
 */
#include "ui/kit/Controls.h"

#include "ui/controls/Buttons.h"
#include "ui/controls/NotificationPip.h"
#include "ui/controls/ToolTip.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/kit/Labels.h"
#include "ui/kit/Layout.h"
#include "ui/kit/NodeData.h"
#include "ui/text/BaseTextDisplay.h"

namespace Com::Brenmoor::Talvane::Kit {
namespace {

constexpr float LeastButtonWidth = 176;

// The table is indexed by the value of the emphasis, so its order must match that enum. A value
// beyond the third entry makes at() throw instead of reading past the end.
Skin ButtonSkin(const Site& site) {
    constexpr std::array Skins{Skin::Button, Skin::PrimaryButton, Skin::DangerButton};
    return Skins.at(ToUnderlying(site.style.emphasis));
}

Node ButtonCaption(std::string caption) {
    return Label(TextRole::Button, std::move(caption)).Centred();
}

// An opacity of 0 keeps the picture in place but unseen. It is bound to the control, which can
// then bring it up by changing its colour.
Node Transparent(Skin skin) {
    return Swatch(skin).Tint(Tone::Plain, 0);
}

} // namespace

Node TextButton(std::string caption) {
    return ContentButton(ButtonCaption(std::move(caption))).MinWidth(LeastButtonWidth);
}

Node ContentButton(Node content) {
    return Widget("Button", [content](const Site& site) {
        // The later step captures this reference. It names the component on the object, not a
        // local, so it outlives the builder.
        FormButton& button = site.object.Add<FormButton>();
        // The label is looked up in a step of its own because the content is unknown here and has
        // to exist before it can be searched. Inactive children are included, so a label that
        // starts hidden is found too. Content without a label leaves nothing to find.
        return Row({content})
            .Justify(Place::Center)
            .Padding(2.5F, 0.5F)
            .MinHeight(Theme::TouchTarget)
            .On(ButtonSkin(site))
            .Tappable()
            .Over(Swatch(Skin::Glow).Bind(button.highlight))
            .Over(Transparent(Skin::Pressed).Bind(button.downState))
            .Bind(button.button)
            .Then([&button](const Site&) { button.label = button.GetInChildren<BaseTextDisplay>(Inactive::Include); });
    });
}

// The step takes the first child for the icon. That holds because ContentButton puts its content
// in the row and lays the glow and pressed pictures over it; anything placed before the content
// would break it.
Node IconButton(const char* icon) {
    return ContentButton(Icon(icon).Size(34))
        .Padding(0)
        .Size(Theme::TouchTarget)
        .Configure<FormButton>(
            [](FormButton& button) { button.icon = button.Object().Children().front()->Get<Picture>(); });
}

// Icon and label are made here, so they are bound directly, without the search that ContentButton
// needs.
Node IconTextButton(const char* icon, std::string caption) {
    return Widget("Button", [icon, caption](const Site& site) {
        Button& button = site.object.Add<Button>();
        return Row({Icon(icon).Size(32).Bind(button.icon), ButtonCaption(caption).Bind(button.label)})
            .Justify(Place::Center)
            .Gap(1.5F)
            .Padding(2.5F, 0)
            .MinWidth(LeastButtonWidth)
            .Height(Theme::TouchTarget)
            .On(ButtonSkin(site))
            .Tappable()
            .Over(Swatch(Skin::Glow).Bind(button.highlight))
            .Bind(button.uiIcon);
    });
}

// The minimum width and height are below those of the usual button, to fit beside other controls
// in a row.
Node CompactButton(std::string caption) {
    return Widget("Button", [caption](const Site& site) {
        NewUIButton& button = site.object.Add<NewUIButton>();
        return Stack({Caption(caption).Centred().Bind(button.label)})
            .Padding(2, 0)
            .MinWidth(112)
            .Height(48)
            .On(ButtonSkin(site))
            .Tappable()
            .Over(Swatch(Skin::Glow).Bind(button.highlight))
            .Bind(button.insetSprite);
    });
}

// The skin is fixed, so an emphasis set on the node does not change a chip's face.
Node Chip(std::string caption) {
    return Widget("Chip", [caption](const Site& site) {
        MiniButton& button = site.object.Add<MiniButton>();
        return Stack({Caption(caption).Centred().Bind(button.label)})
            .Padding(2.5F, 0)
            .Height(52)
            .On(Skin::PrimaryButton)
            .Tappable()
            .Bind(button.pipSprite);
    });
}

Node HudIcon(const char* icon, std::string caption) {
    return Widget("HudButton", [icon, caption](const Site& site) {
        HudButton& button = site.object.Add<HudButton>();
        // A disabled icon goes black, and is then seen only against this light.
        const Node light = Swatch(Skin::Halo).Tint(Tone::Accent, 0.5F).Size(96).At(Anchor::Center);
        // The captioned form is larger all round: a 52 icon on a face of 124 by 108, against a 48
        // icon on a square of 80.
        const float side = caption.empty() ? 48 : 52;
        const Node picture = Icon(icon).Size(side).At(Anchor::Center).Bind(button.icon);
        // The light is laid down before the picture, so that it lies behind the icon. At 96 it is
        // wider than the icon and shows around it.
        std::vector<Node> face{Node("Face").Height(side).Over(light).Over(picture)};
        if (!caption.empty()) {
            face.push_back(Caption(caption).Centred().Tint(Tone::Text));
        }
        // Normal emphasis takes the panel skin here instead of the usual button skin; the other
        // emphases go through ButtonSkin.
        return Column(std::move(face))
            .Justify(Place::Center)
            .Gap(0.5F)
            .Padding(1, 0)
            .Size(caption.empty() ? 80 : 124, caption.empty() ? 80 : 108)
            .On(site.style.emphasis == Emphasis::Normal ? Skin::Panel : ButtonSkin(site))
            .Tappable()
            .Over(Swatch(Skin::Glow).Bind(button.highlight))
            .Over(Transparent(Skin::Pressed).Bind(button.downState))
            .Over(Pip().Bind(button.notificationPip))
            .Bind(button.background);
    });
}

Node Tab(std::string caption) {
    return Widget("Tab", [caption](const Site& site) {
        // Highlight and underline both start transparent and are bound to the tab, which can show
        // them when it is chosen. The column around the underline pushes it to the bottom edge.
        UISubmenuButton& tab = site.object.Add<UISubmenuButton>();
        return Stack({
                         Transparent(Skin::Tab).Bind(tab.highlight),
                         Column({Transparent(Skin::Underline).Height(4).Bind(tab.arrow)}).Justify(Place::End),
                         Stack({ButtonCaption(caption).Bind(tab.labelText)}).Padding(2, 0),
                     })
            // A bar of many tabs on a narrow screen squeezes them, and their captions shrink, rather than spill.
            .WidthIfRoom(LeastButtonWidth)
            .Height(Theme::TouchTarget)
            .Tappable()
            .Over(Pip().Bind(tab.notificationPip));
    });
}

// With no gap and everything pushed to the end, the underlines of the tabs meet the divider.
Node TabBar(std::vector<Node> tabs) {
    return Column({Row(std::move(tabs)).Justify(Place::Center).Padding(2, 0), Divider()}).Gap(0).Justify(Place::End);
}

Node Hint(std::string message) {
    // The icon has to be tappable for the tooltip button added in the next step to receive input.
    return Icon("info").Tint(Tone::Muted).Size(32).Tappable().Then([message](const Site& site) {
        site.object.Add<ToolTipButton>().message = message;
    });
}

// The minimum width equals the height, so a short count sits in a badge as wide as it is high, and
// a longer one widens it. The offset of 8 moves it from the corner it is anchored to.
Node Pip() {
    return Widget("Pip", [](const Site& site) {
        NotificationPip& pip = site.object.Add<NotificationPip>();
        return Stack({Caption().Centred().Tint(Tone::Plain).Bind(pip.countText)})
            .Padding(1, 0)
            .MinWidth(34)
            .Height(34)
            .On(Skin::Pill)
            .Tint(Tone::Danger)
            .At(Anchor::TopRight, 8, 8)
            .Hidden();
    });
}

} // namespace Com::Brenmoor::Talvane::Kit
