/*
 * Declares the function that registers the layouts of the store windows.
 */
#pragma once

namespace Com::Brenmoor::Talvane::Windows::Store {

void RegisterStoreWindows();

} // namespace Com::Brenmoor::Talvane::Windows::Store
