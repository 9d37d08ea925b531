#pragma once

#include "client/GameEventBehaviour.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class GenericButton;
class ScrollingArea;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::News {

class NewsItem;

/// The news, one post a page, the latest first. Seeing the latest clears the news badge.
class NewsView : public GameEventBehaviour {
public:
    Ref<SceneObject> loading;
    Ref<NewsItem> newsItem;
    Ref<SceneObject> footerContainer;
    Ref<GenericButton> olderButton;
    Ref<GenericButton> newerButton;
    Ref<BaseTextDisplay> pageText;
    /// The window's, which turns back to the top with every page.
    Ref<ScrollingArea> scrollingArea;

    int CurrentPage() const { return currentPage; }
    /// The latest post.
    void Load();
    /// Does nothing for a post that is not there.
    void Load(int index);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int currentPage = 0;
};

} // namespace Com::Brenmoor::Talvane::Windows::News
