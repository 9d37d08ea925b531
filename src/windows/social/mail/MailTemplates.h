#pragma once

namespace Com::Brenmoor::Talvane::Windows::Mail {

void RegisterMailWindows();

} // namespace Com::Brenmoor::Talvane::Windows::Mail
