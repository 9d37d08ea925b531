#pragma once

namespace Com::Brenmoor::Talvane {

/// Registers the popups that show rewards and requirements.
void RegisterRewardPopups();

} // namespace Com::Brenmoor::Talvane
