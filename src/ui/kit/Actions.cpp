/*
 * Builds ready-made controls by attaching a component with its own behaviour to nodes of the kit.
 * The production timer lays out its parts and binds them to the fields of a TimerCollectDisplay;
 * the others start from an IconTextButton and add their component in a later step or through With.
 */
#include "ui/kit/Actions.h"

#include "model/codex/ItemIds.h"
#include "ui/kit/Bars.h"
#include "ui/kit/Kit.h"
#include "ui/render/SpriteExtensions.h"

namespace Com::Brenmoor::Talvane::Kit {
namespace {

// Each Bind fills a reference of the timer, so a part removed from this layout leaves its field
// unset.
Node ProductionTimerTemplate(TimerCollectDisplay& timer) {
    const Node price = Row({
        Art(SpriteExtensions::LoadAnyIconSprite(ItemIds::Credits)).Size(36).Bind(timer.creditIcon),
        Label(TextRole::Button).Bind(timer.buttonLabel),
    });
    const Node progress = Column({
        Row({Icon("clock").Tint(Tone::Muted).Size(26), Value().Grow().Bind(timer.timeText)}),
        Bar().Bind(timer.progressBar),
    });
    return Row({progress.MinWidth(112).Grow(), ContentButton(price).MinWidth(144).Bind(timer.button)}).Gap(2);
}

} // namespace

Node ProductionTimer() {
    return View(ProductionTimerTemplate).Named("ProductionTimer");
}

Node LinkButton(std::string caption, std::string url, std::string trackingTag) {
    // The strings are captured by value, because the step runs when the node is built on an
    // object, after this function has returned.
    return IconTextButton("link", std::move(caption)).Then([url, trackingTag](const Site& site) {
        ExternalLinkButton& link = site.object.Add<ExternalLinkButton>();
        link.url = url;
        link.tag = trackingTag;
    });
}

Node ShareButton(std::string trackingTag) {
    return IconTextButton("share", "{T:Action_Share}").Then([trackingTag](const Site& site) {
        GenericShareButton& share = site.object.Add<GenericShareButton>();
        // A starting value; the owner may replace it once the button exists.
        share.container = site.object.Parent();
        share.trackingTag = trackingTag;
    });
}

Node SupportMailButton() {
    return IconTextButton("help", "{T:Action_Support}").With<SupportButton>();
}

} // namespace Com::Brenmoor::Talvane::Kit
