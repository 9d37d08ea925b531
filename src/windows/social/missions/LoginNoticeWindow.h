#pragma once

namespace Com::Brenmoor::Talvane::Windows::Missions {

/// Offers the daily drop, once a session.
class LoginNoticeWindow {
public:
    static bool CanView();
};

} // namespace Com::Brenmoor::Talvane::Windows::Missions
