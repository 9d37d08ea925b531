#pragma once

#include "ui/kit/Node.h"

namespace Com::Brenmoor::Talvane::Windows {

class ModuleWindow;

// What every module's window has.
Kit::Node UpgradeTab(ModuleWindow& window);
/// The page starts hidden.
Kit::Node UpgradePage(ModuleWindow& window, const char* icon);

void RegisterModuleWindows();

} // namespace Com::Brenmoor::Talvane::Windows
