#pragma once

#include "ui/kit/Node.h"

namespace Com::Brenmoor::Talvane {
class BannedUserList;
}

namespace Com::Brenmoor::Talvane::Windows::Users {

/// The blocked players, for the settings window.
Kit::Node BlockedPlayers(Ref<BannedUserList>& list);

void RegisterUserWindows();

} // namespace Com::Brenmoor::Talvane::Windows::Users
