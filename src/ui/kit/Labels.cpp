/*
 * Makes the text and picture nodes for both surfaces. A label is a widget that, when built, adds a
 * `TextRenderer` styled by its role and its site, then the kind of text display that suits the
 * surface. The named roles are thin calls of `Label`, and pieces such as `Fact`, `Notice` and
 * `DownloadedImage` combine these with `Art`, `Swatch` and the containers of the layout.
 */
#include "ui/kit/Labels.h"

#include "engine/text/TextRenderer.h"
#include "ui/controls/ExternalImage.h"
#include "ui/kit/Layout.h"
#include "ui/kit/NodeData.h"
#include "ui/render/Icons.h"
#include "ui/text/TextDisplayPro.h"

namespace Com::Brenmoor::Talvane::Kit {
namespace {

// The role gives the defaults and the node's own style goes before them: a label without a tint
// takes the colour of its role's tone.
void AddTextRenderer(const Site& site, TextRole role) {
    const Theme::TextStyle look = Theme::StyleOf(role);
    TextRenderer& renderer = site.object.Add<TextRenderer>();
    // Sizes are given in pixels, and this scale lets the same font size serve the world and a
    // canvas.
    renderer.SetUnitsPerPixel(site.Units(1));
    renderer.SetMasking(Masking::Inside);
    renderer.SetFontSize(look.size);
    renderer.SetBold(look.isBold);
    renderer.SetTint(site.style.tint.value_or(Theme::ColorOf(look.tone)));
    renderer.SetWraps(site.style.wraps);
    renderer.SetOverflow(TextOverflow::Shrink);
    // Wrapped text begins at the top of its room, while a single line is centred in its height.
    renderer.SetAlignment(AlignmentOf(site.style.textPlace), site.style.wraps ? Alignment::Start : Alignment::Center);
}

} // namespace

Node Label(TextRole role, std::string text) {
    return Widget("Label", [role, text = std::move(text)](const Site& site) {
        AddTextRenderer(site, role);
        // The two displays are different classes, so one branch is cast to their common base to
        // give the conditional a single type.
        BaseTextDisplay& label = site.surface == Surface::Canvas
                                     ? static_cast<BaseTextDisplay&>(site.object.Add<TextDisplayProUI>())
                                     : site.object.Add<TextDisplayPro>();
        if (site.style.hasLinks) {
            label.MakeInteractive();
        }
        label.SetText(text);
        return Node("Label");
    });
}

Node BareLabel(TextRole role) {
    return Widget("Label", [role](const Site& site) {
        AddTextRenderer(site, role);
        return Node("Label");
    });
}

Node Title(std::string text) {
    return Label(TextRole::Title, std::move(text));
}

Node Heading(std::string text) {
    return Label(TextRole::Heading, std::move(text));
}

Node Body(std::string text) {
    return Label(TextRole::Body, std::move(text));
}

Node Value(std::string text) {
    return Label(TextRole::Value, std::move(text));
}

Node Caption(std::string text) {
    return Label(TextRole::Caption, std::move(text));
}

Node Paragraph(std::string text) {
    return Body(std::move(text)).Wrapped();
}

Node Fact(std::string caption, Node value) {
    return Row({Body(std::move(caption)).Tint(Tone::Muted), Spacer(), value.RightAligned()});
}

Node Section(std::string text) {
    return Row({Value(std::move(text)).Tint(Tone::Accent), Divider().Grow()}).Gap(2);
}

Node Notice(const char* icon, std::string text) {
    return Column({
                      Icon(icon).Size(88).Tint(Tone::Line),
                      Paragraph(std::move(text)).Centred().Tint(Tone::Muted),
                  })
        .Gap(2)
        .Padding(3)
        .Justify(Place::Center);
}

Node Icon(const char* name) {
    // These are defaults: a later call replaces them, as when `Notice` asks for a size of 88 and
    // another tint.
    return Art(Icons::Get(name)).Named("Icon").Tint(Tone::Text).Size(40);
}

Node Art(std::shared_ptr<Sprite> sprite) {
    return Widget("Art", [sprite = std::move(sprite)](const Site& site) {
        Picture& picture = site.object.Add<Picture>(site.surface, Picture::Fit::Contain);
        picture.SetSprite(sprite);
        // White leaves the sprite in its own colours.
        picture.SetColor(site.style.tint.value_or(Color::White()));
        return Node("Art");
    });
}

Node DownloadedImage() {
    return DownloadedImage(Icon("camera").Tint(Tone::Line).Size(56));
}

Node DownloadedImage(Node standIn) {
    return Widget("DownloadedImage", [standIn = std::move(standIn)](const Site& site) {
        const Node picture = Swatch(Skin::Flat).Configure<Picture>([](Picture& blank) { blank.SetSprite(nullptr); });
        return Swatch(Skin::Well)
            .Over(standIn.At(Anchor::Center))
            .Over(picture.Bind(site.object.Add<ExternalImage>().picture));
    });
}

Node Swatch(Skin skin) {
    return Node("Swatch").On(skin);
}

} // namespace Com::Brenmoor::Talvane::Kit
