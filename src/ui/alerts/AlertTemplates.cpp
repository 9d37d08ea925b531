/*
 * Builds the node trees for toasts, menu banners and pending duels. Each template takes the
 * component it serves by reference and binds nodes to that component's fields, so the managers and
 * alerts reach their parts through those fields and not by searching the scene. Banner() gives the
 * menu banners and the duels a common frame, and BannerLabel() their text. The three functions at
 * the end are the way in: they wrap the templates in a view or a screen for the rest of the
 * interface.
 */
#include "ui/alerts/AlertTemplates.h"

#include "engine/text/TextRenderer.h"
#include "ui/alerts/GameAlert.h"
#include "ui/alerts/GameAlertManager.h"
#include "ui/alerts/PersonalAlertView.h"
#include "ui/alerts/StaticAlertManager.h"
#include "ui/kit/Kit.h"
#include "ui/layout/GivingWayCover.h"
#include "ui/layout/SafeAreaRect.h"
#include "ui/layout/ScreenCover.h"
#include "ui/render/FadeInCanvasGroup.h"
#include "ui/text/TimestampText.h"

namespace Com::Brenmoor::Talvane {
namespace {

using namespace Kit;

constexpr float BannerWidth = 320;
constexpr float ToastMaxWidth = 1120;

/// Messages and headlines can be of any length, and are better cut short than made tiny.
Node KeptLegible(Node label) {
    return label.Configure<TextRenderer>([](TextRenderer& text) { text.SetOverflow(TextOverflow::Shrink, 0.85F); });
}

// The icon and the text are bound to the fields that BasicGameAlert::Set() fills. The whole stack
// is tappable, not just the line, since a toast is tapped through an input element on its own
// object.
Node ToastTemplate(BasicGameAlert& toast) {
    const Node line = Row({Icon("alert").Size(44).Bind(toast.icon), KeptLegible(Body()).Bind(toast.message)})
                          .Gap(2)
                          .Padding(2, 0)
                          .Height(Theme::TouchTarget)
                          .On(Skin::Bubble);
    // Toasts stand one upon another, so each brings its own gap. A long sentence widens its own toast, up to what the
    // narrowest screen leaves beside its edges.
    return Stack({line}).Padding(0, 0.5F).MinWidth(600).MaxWidth(ToastMaxWidth).At(Anchor::Top).Tappable();
}

Node ToastsTemplate(GameAlertManager& toasts) {
    // The toast is registered as a template under basicPrefab, for the manager to make its toasts
    // from; no toast is placed here.
    return Node("Toasts", {Template(toasts.basicPrefab, ToastTemplate)});
}

// The size is fixed at 320 by 80, so the content grows into what the icon leaves and long text has
// to shrink or be cut. The tone colours both the icon and the narrow plate laid over the left
// edge.
Node Banner(const char* icon, Tone tone, Node content) {
    return Row({Icon(icon).Tint(tone).Size(44), content.Grow()})
        .Gap(1.5F)
        .Padding(2, 1)
        .Size(BannerWidth, 80)
        .On(Skin::Panel)
        .Tappable()
        .With<ScreenCover>()
        // Over a region, a ship beneath would otherwise be out of reach.
        .With<GivingWayCover>()
        .Over(Swatch(Skin::Plate).Tint(tone).Size(5, 44).At(Anchor::Left));
}

Node BannerLabel(std::string text = {}) {
    return KeptLegible(Caption(std::move(text))).Tint(Tone::Text);
}

// A banner whose text is set at run time. The label can be bound only once the site's object
// exists, so the StaticGameAlert is added inside expand, and its label field receives the text
// node. The icon and tone are captured by value because expand may run after this function has
// returned.
Node LiveBanner(Ref<StaticGameAlert>& field, const char* icon, Tone tone) {
    const auto expand = [icon, tone](const Site& site) {
        return Banner(icon, tone, BannerLabel().Bind(site.object.Add<StaticGameAlert>().label));
    };
    // It starts hidden, and the bound field gives the manager its handle on it.
    return Widget("Banner", expand).Hidden().Bind(field);
}

Node BannersTemplate(StaticAlertManager& banners) {
    // The order here is the order in the column. The last banner has a fixed text, so it is a
    // plain Banner() with no StaticGameAlert to fill a label.
    return Column({
        LiveBanner(banners.gameEventAlert, "events", Tone::Accent),
        LiveBanner(banners.newsAlert, "news", Tone::Accent),
        LiveBanner(banners.saleAlert, "store", Tone::Good),
        Banner("lock", Tone::Warning, BannerLabel("{T:Banner_SecureAccount}")).Hidden().Bind(banners.secureAlert),
    });
}

Node DuelTemplate(PvpRequestAlert& duel) {
    // The timer's text component is added to the label's own object when the node is built, and
    // stored in the duel at that point. The duel is captured by reference, so it must still exist
    // then.
    const Node timer = BannerLabel().Then([&duel](const Site& site) {
        duel.timerText = site.object.Add<TimestampText>(TimestampText::DisplayMode::TimeUntilMS);
    });
    // Two lines: the heading, then the name and the timer. The name grows, so it takes the width
    // that the timer leaves.
    const Node content = Column({
        BannerLabel("{T:Banner_Duel}"),
        Row({BannerLabel().Grow().Bind(duel.usernameText), timer}),
    });
    return Banner("battle", Tone::Danger, content.Gap(0)).With<FadeInCanvasGroup>();
}

Node DuelsTemplate(PersonalAlertView& view) {
    return Column({Template(view.pvpRequestPrefab, DuelTemplate)});
}

} // namespace

Node ToastScreen() {
    return Widget("ToastScreen", [](const Site& site) {
        // The column finds its own place below this margin.
        const Node safeArea = Stack({View(ToastsTemplate)}).Padding(0, 2, 0, 0);
        // The margin is bound as the SafeRect of a SafeAreaRect on the screen's object, which
        // makes it the node that component works on; the toasts inside follow it.
        return CanvasScreen(Depth::Toasts, {}).Over(safeArea.Bind(site.object.Add<SafeAreaRect>().SafeRect));
    });
}

Node MenuBanners() {
    return View(BannersTemplate).Named("Banners");
}

Node PendingDuels() {
    return View(DuelsTemplate).Named("Duels");
}

} // namespace Com::Brenmoor::Talvane
