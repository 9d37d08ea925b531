#pragma once

namespace Com::Brenmoor::Talvane::Windows {

void RegisterNewsWindows();

} // namespace Com::Brenmoor::Talvane::Windows
