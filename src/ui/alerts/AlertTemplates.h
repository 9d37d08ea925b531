#pragma once

#include "ui/kit/Node.h"

namespace Com::Brenmoor::Talvane {

/// The screen of toasts, with its `GameAlertManager`.
Kit::Node ToastScreen();

// For the home screen's menu. Each is a column that holds only what there is to tell.

/// A `StaticAlertManager` and its banners.
Kit::Node MenuBanners();
/// A `PersonalAlertView`.
Kit::Node PendingDuels();

} // namespace Com::Brenmoor::Talvane
