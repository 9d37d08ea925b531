#pragma once

#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class ExternalImage;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::News {

/// One post of the news: its picture, headline, text and date.
class NewsItem : public Component {
public:
    Ref<ExternalImage> image;
    Ref<BaseTextDisplay> titleText;
    Ref<BaseTextDisplay> messageText;
    Ref<BaseTextDisplay> dateText;

    void Set(const std::string& title, const std::string& message, const std::string& dateAdded,
             const std::string& imageURI);
};

} // namespace Com::Brenmoor::Talvane::Windows::News
