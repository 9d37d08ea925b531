/*
 * Pages through the news one post at a time, with index 0 as the latest. Load without an index
 * goes back to that post or shows the loading notice, and Load with an index does the drawing for
 * the page buttons too. Both keep currentPage in step, which the buttons count from.
 */
#include "windows/social/news/NewsView.h"

#include "base/Format.h"
#include "client/managers/NewsManager.h"
#include "ui/controls/ExternalImage.h"
#include "ui/controls/GenericButton.h"
#include "ui/input/ScrollingArea.h"
#include "ui/layout/BehaviourExtensions.h"
#include "ui/text/BaseTextDisplay.h"
#include "windows/social/news/NewsItem.h"

namespace Com::Brenmoor::Talvane::Windows::News {

void NewsItem::Set(const std::string& title, const std::string& message, const std::string& dateAdded,
                   const std::string& imageURI) {
    image->Load(imageURI);
    titleText->SetText(title);
    messageText->SetText(message);
    dateText->SetText(dateAdded);
}

void NewsView::Load() {
    currentPage = 0;
    const bool hasNews = NewsManager::NewsCount() > 0;
    if (hasNews) {
        Load(0);
    } else {
        loading->SetActive(true);
        newsItem->Object().SetActive(false);
    }
    BehaviourExtensions::SendAlignEventUpwards(this);
}

void NewsView::Load(int index) {
    const std::optional<NewsManager::NewsEntry> post = NewsManager::GetNews(index);
    if (!post) {
        // Leaves before anything changes, so page, text and buttons still agree when the index has
        // no post.
        return;
    }
    currentPage = index;
    // Only the latest post marks the news as viewed; paging through older ones leaves the mark
    // alone.
    if (index == 0) {
        NewsManager::SetLastNewsViewed(post->title);
    }
    loading->SetActive(false);
    newsItem->Object().SetActive(true);
    newsItem->Set(post->title, post->message, post->dateAdded, post->image);
    const int count = NewsManager::NewsCount();
    pageText->SetText(Format("{0}/{1}", index + 1, count));
    // With three posts, index 2 reads 3/3 and disables the older button, as 2 < 2 is false.
    olderButton->SetEnabled(index < count - 1);
    newerButton->SetEnabled(index > 0);
    scrollingArea->ScrollToPositionMulti(0, 0, true);
    BehaviourExtensions::SendAlignEventUpwards(this);
}

void NewsView::OnEnable() {
    GameEventBehaviour::OnEnable();
    footerContainer->SetActive(true);
    WhileEnabled(olderButton->OnClick, [this] { Load(currentPage + 1); });
    WhileEnabled(newerButton->OnClick, [this] { Load(currentPage - 1); });
    // An update returns the player to the latest post, since the old index may now mean another
    // one.
    WhileEnabled(NewsManager::OnNewsUpdated, [this] { Load(); });
    Load();
}

void NewsView::OnDisable() {
    footerContainer->SetActive(false);
}

} // namespace Com::Brenmoor::Talvane::Windows::News
