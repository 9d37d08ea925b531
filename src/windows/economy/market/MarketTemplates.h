/*
 * Exposes the registration of the market window's template, and nothing else.
 */
#pragma once

namespace Com::Brenmoor::Talvane::Windows {

void RegisterMarketWindows();

} // namespace Com::Brenmoor::Talvane::Windows
