#pragma once

namespace Com::Brenmoor::Talvane::Maps {

/// Registers "MapDesign_" + id for each region with a layout: its fields and nebulae over a chart's grid.
void RegisterMapDesigns();

} // namespace Com::Brenmoor::Talvane::Maps
