/*
 * Lays out the guide window from kit nodes and binds them to the fields of GuideWindow and
 * GuideItem. The window's logic then works through those fields and knows nothing of the layout.
 */
#include "windows/social/guide/GuideTemplates.h"

#include "ui/kit/Kit.h"
#include "windows/social/guide/GuideWindow.h"

namespace Com::Brenmoor::Talvane::Windows {
namespace {

using namespace Kit;

// The list uses this for its rows. GuideItem needs both bindings: Set writes to titleText, and
// OnEnable listens to viewButton.
Node SuggestionTemplate(GuideItem& item) {
    return Row({
                   Icon("next").Size(40).Tint(Tone::Accent),
                   Heading().Bind(item.titleText).Grow(),
                   TextButton("{T:Guide_View}").Bind(item.viewButton),
               })
        .Gap(2)
        .Padding(2, 1.5F)
        .On(Skin::Card);
}

Node GuideWindowTemplate(GuideWindow& window) {
    return Frame(window, WindowLayer::Back, FrameSize::Medium, "{T:Guide_Title}",
                 Column({
                            Paragraph("{T:Guide_Explanation}").Centred().Tint(Tone::Muted),
                            List(window.guideList, SuggestionTemplate, Direction::Down, 1.5F),
                        })
                     .Gap(2.5F)
                     .Padding(2, 1));
}

} // namespace

void RegisterGuideWindows() {
    RegisterWindow(GuideWindowTemplate);
}

} // namespace Com::Brenmoor::Talvane::Windows
