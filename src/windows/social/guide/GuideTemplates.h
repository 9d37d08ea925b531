/*
 * Declares the call that registers the guide window's template.
 */
#pragma once

namespace Com::Brenmoor::Talvane::Windows {

void RegisterGuideWindows();

} // namespace Com::Brenmoor::Talvane::Windows
