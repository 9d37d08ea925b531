#pragma once

namespace Com::Brenmoor::Talvane {

/// Enters the five stages of each module in the resources.
void RegisterStationModules();

} // namespace Com::Brenmoor::Talvane
