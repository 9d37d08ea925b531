/*
 * Declares the one call that registers the ship windows' templates.
 */
#pragma once

namespace Com::Brenmoor::Talvane::Windows {

void RegisterShipWindows();

} // namespace Com::Brenmoor::Talvane::Windows
