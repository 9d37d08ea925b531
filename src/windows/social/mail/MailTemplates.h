#pragma once

#include "ui/kit/Node.h"

namespace Com::Brenmoor::Talvane::Windows::Mail {

class PersonalFeedItem;

/// An entry of a news feed, for the personal feed and the corporation's Feed page.
Kit::Node FeedRowTemplate(PersonalFeedItem& row);

void RegisterMailWindows();

} // namespace Com::Brenmoor::Talvane::Windows::Mail
