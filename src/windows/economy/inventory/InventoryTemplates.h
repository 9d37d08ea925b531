/*
 * Declares the call that registers the inventory window's template.
 */
#pragma once

namespace Com::Brenmoor::Talvane::Windows::Items {

void RegisterInventoryWindows();

} // namespace Com::Brenmoor::Talvane::Windows::Items
