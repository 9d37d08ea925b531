#pragma once

namespace Com::Brenmoor::Talvane::Windows::PvP {

/// The duel window.
void RegisterPvPWindows();

} // namespace Com::Brenmoor::Talvane::Windows::PvP
