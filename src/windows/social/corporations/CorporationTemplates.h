#pragma once

namespace Com::Brenmoor::Talvane::Windows {

/// Enters the corporation windows, the emblem designer and the corporation profile.
void RegisterCorporationWindows();

} // namespace Com::Brenmoor::Talvane::Windows
