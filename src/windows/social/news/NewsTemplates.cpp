/*
 * Lays out the news window and its tabs as trees of nodes, binding each control to the field its
 * view class uses. NewsWindowTemplate is the root and nests one template per tab, which nest those
 * for a post, an event or a roadmap entry. The templates set structure and spacing only; texts,
 * visibility and enabled states are changed later by the view classes through the bound fields. A
 * control left unbound here leaves such a field without its target.
 */
#include "windows/social/news/NewsTemplates.h"

#include "tutorials/TutorialPlacement.h"
#include "tutorials/intros/IntroductionTutorial.h"
#include "ui/controls/ExternalImage.h"
#include "ui/controls/UISubmenuButton.h"
#include "ui/input/ScrollingArea.h"
#include "ui/kit/Kit.h"
#include "windows/social/news/EventItem.h"
#include "windows/social/news/EventListView.h"
#include "windows/social/news/NewsItem.h"
#include "windows/social/news/NewsView.h"
#include "windows/social/news/NewsWindow.h"
#include "windows/social/news/RoadmapView.h"
#include "windows/social/self/SelfTemplates.h"
#include "windows/social/self/StatsView.h"

namespace Com::Brenmoor::Talvane::Windows {

using namespace Kit;
using namespace News;

namespace {

// The four bindings are the ones NewsItem::Set writes to. The picture has a fixed size of 768 by
// 384, while title and message take whatever text the post brings.
Node PostTemplate(NewsItem& post) {
    return Column({
                      DownloadedImage().Size(768, 384).At(Anchor::Top).Bind(post.image),
                      Title().Wrapped().Bind(post.titleText),
                      Caption().Bind(post.dateText),
                      Paragraph().Bind(post.messageText),
                  })
        .Gap(1.5F);
}

// Notice and post sit in one column, and NewsView switches them so that just one is active. The
// footer is bound as a whole because NewsView shows and hides it when it is enabled and disabled.
Node NewsTemplate(NewsView& view) {
    return Column({
                      Notice("news", "{T:News_Loading}").Bind(view.loading),
                      View(view.newsItem, PostTemplate),
                      Row({
                              IconTextButton("left", "{T:News_Newer}").Bind(view.newerButton),
                              Value().Centred().MinWidth(120).Bind(view.pageText),
                              IconTextButton("right", "{T:News_Older}").Bind(view.olderButton),
                          })
                          .Gap(2)
                          .Justify(Place::Center)
                          .Bind(view.footerContainer),
                  })
        // The page buttons scroll with the post, so they follow its text at the look's spacing: a world unit and a
        // half of room under the text would put them below the window under a post of more than a few lines.
        .Gap(2)
        .Padding(2, 1);
}

// Used both for the current event and for each upcoming row, so a change here alters both. The
// text column grows to take the width the icon leaves.
Node EventTemplate(EventItem& item) {
    return Row({
                   Art().Size(96).Bind(item.icon),
                   Column(
                       {
                           Row({Heading().Bind(item.titleText).Grow(), Caption().Bind(item.participantText)}).Gap(1.5F),
                           Body().Wrapped().Tint(Tone::Muted).Bind(item.descriptionText),
                           Value().Bind(item.timeText),
                       })
                       .Gap(0.5F)
                       .Grow(),
               })
        .Gap(2)
        .Padding(2, 1.5F)
        .On(Skin::Card);
}

// The loading notice and the content share one place in the stack, and EventListView::Load
// activates one and hides the other. Everything but the notice has to stay inside the bound
// column, or it would show while the events are still loading.
Node EventsTemplate(EventListView& view) {
    return Stack({
        Notice("events", "{T:News_Loading}").Bind(view.loading),
        Column({
                   Section("{T:Event_CurrentEventTitle}"),
                   View(view.currentItem, EventTemplate),
                   Row({
                           Value().Bind(view.rankText),
                           Value().Bind(view.scoreText),
                           Spacer(),
                           TextButton("{T:News_ViewEvent}").Primary().Bind(view.viewButton),
                       })
                       .Gap(3)
                       .Padding(2, 0),
                   Section("{T:Event_UpcomingEventTitle}"),
                   List(view.futureEventList, EventTemplate, Direction::Down, 1),
               })
            .Gap(1.5F)
            .Bind(view.content),
    });
}

} // namespace

// Stays outside the unnamed namespace because NewsTemplates.h declares it. The inner row keeps the
// state right beside the title, and the spacer pushes the date to the far end. StepsOf turns the
// header's world units into the kit's spacing; CardMargin is halved first, so 0.6 is passed as
// 0.3.
Node RoadmapRowTemplate(RoadmapListItem& row) {
    return Column({
                      Row({Row({Heading().Bind(row.titleText), Caption().Bind(row.statusText)})
                               .Gap(Theme::StepsOf(StatusAfterTitle)),
                           Spacer(), Caption().Bind(row.dateText)})
                          .Gap(1.5F),
                      Body().Wrapped().Bind(row.descriptionText),
                      Caption().Wrapped().Bind(row.reasonText),
                  })
        .Gap(0.5F)
        .Padding(2, Theme::StepsOf(CardMargin / 2))
        .On(Skin::Card);
}

namespace {

// RoadmapView::Load shows either the notice or the list, never both.
Node RoadmapTemplate(RoadmapView& view) {
    return Column({
        Notice("hourglass", "{T:News_Loading}").Bind(view.loading),
        List(view.scrollArea, RoadmapRowTemplate, Direction::Down, 1),
    });
}

// All four views lie stacked in a single scrolling area and start hidden; NewsWindow::Show then
// reveals the chosen one. Since they share one scroll position, Show also has to reset it. The
// scrolling area is bound to the window, which passes it on to the news view in OnCreate.
Node NewsWindowTemplate(NewsWindow& window) {
    return Frame(window, WindowLayer::Back, FrameSize::Large, "{T:Title_News}",
                 {
                     Tab("{T:News_TabNews}").Bind(window.newsButton),
                     Tab("{T:News_TabEvents}").Bind(window.eventsButton),
                     Tab("{T:News_TabStats}").Bind(window.statsButton),
                     Tab("{T:News_TabRoadmap}").Bind(window.roadmapButton),
                 },
                 Scroll(Stack({
                            Tutorial<News_InfoTutorial>(View(window.newsView, NewsTemplate)).Hidden(),
                            Tutorial<News_EventsTutorial>(View(window.eventsView, EventsTemplate)).Hidden(),
                            Tutorial<News_StatsTutorial>(View(window.statsView, Self::StatsTemplate)).Hidden(),
                            Tutorial<News_RoadmapTutorial>(View(window.roadmapView, RoadmapTemplate)).Hidden(),
                        }))
                     .Bind(window.scrollingArea));
}

} // namespace

// Only the root is registered, as the other templates are reached through it.
void RegisterNewsWindows() {
    RegisterWindow(NewsWindowTemplate);
}

} // namespace Com::Brenmoor::Talvane::Windows
