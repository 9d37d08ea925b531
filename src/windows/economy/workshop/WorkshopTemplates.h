/*
 * Declares the call that registers the workshop window's template.
 */
#pragma once

namespace Com::Brenmoor::Talvane::Windows::Workshop {

void RegisterWorkshopWindows();

} // namespace Com::Brenmoor::Talvane::Windows::Workshop
