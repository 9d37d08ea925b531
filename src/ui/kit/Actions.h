#pragma once

// Controls that come with a job of their own.

#include "ui/controls/ActionButtons.h"
#include "ui/controls/TimerCollectDisplay.h"
#include "ui/kit/Node.h"

namespace Com::Brenmoor::Talvane::Kit {

/// A `TimerCollectDisplay`: the time left over its bar, and the button beside them.
Node ProductionTimer();

/// An `ExternalLinkButton`.
Node LinkButton(std::string caption, std::string url, std::string trackingTag = {});
/// A `GenericShareButton`, whose `container` is the object above it until the owner names another.
Node ShareButton(std::string trackingTag);
/// A `SupportButton`.
Node SupportMailButton();

} // namespace Com::Brenmoor::Talvane::Kit
