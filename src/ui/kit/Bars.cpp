/*
 * Builds progress bars out of tinted plates. BarOf adds the chosen bar component and binds its two
 * pictures, a faint background and the coloured fill over it; the public functions pick the
 * component.
 */
#include "ui/kit/Bars.h"

#include "engine/canvas/UiRect.h"
#include "ui/kit/Labels.h"
#include "ui/kit/Layout.h"

namespace Com::Brenmoor::Talvane::Kit {
namespace {

// Anchors from half height to the top keep the light strip on the upper half of the fill, however
// long that is.
Node Sheen() {
    return Swatch(Skin::Plate).Tint(Tone::Plain, 0.2F).Configure<UiRect>([](UiRect& area) {
        area.SetAnchors({0, 0.5F}, {1, 1});
    });
}

template <class Kind>
Node BarOf(Tone tone) {
    // Kind must derive from ProgressBar, since the pictures are bound through that base.
    return Widget("Bar", [tone](const Site& site) {
        ProgressBar& progress = site.object.Add<Kind>();
        return Swatch(Skin::Plate)
            .Tint(Tone::Line, 0.55F)
            .MinWidth(96)
            .Height(16)
            .Over(Swatch(Skin::Plate).Tint(tone).Over(Sheen()).Bind(progress.bar))
            .Bind(progress.background);
    });
}

} // namespace

Node Bar(Tone tone) {
    return BarOf<SpriteProgressBar>(tone);
}

Node GlidingBar(Tone tone) {
    return BarOf<ProgressBarUI>(tone);
}

Node StaggeredBar(Tone tone) {
    // The object then carries a SpriteProgressBar as well as the StaggeredProgressBar.
    return Bar(tone).With<StaggeredProgressBar>();
}

} // namespace Com::Brenmoor::Talvane::Kit
