/*
 * Declares the functions that register the looks of weapons.
 */
#pragma once

namespace Com::Brenmoor::Talvane::Battles {

void RegisterShotLooks();
void RegisterProjectileLooks();

} // namespace Com::Brenmoor::Talvane::Battles
