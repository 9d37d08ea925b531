/*
 * Declares the one function that registers the item windows.
 */
#pragma once

namespace Com::Brenmoor::Talvane::Windows::Items {

void RegisterItemWindows();

} // namespace Com::Brenmoor::Talvane::Windows::Items
