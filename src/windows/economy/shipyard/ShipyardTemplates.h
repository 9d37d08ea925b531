/*
 * Declares the single call that registers the shipyard's window templates.
 */
#pragma once

namespace Com::Brenmoor::Talvane::Windows::Shipyard {

void RegisterShipyardWindows();

} // namespace Com::Brenmoor::Talvane::Windows::Shipyard
