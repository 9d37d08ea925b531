#pragma once

namespace Com::Brenmoor::Talvane {

/// Registers "RangeRing", the portraits "Character_NAME" and the emblems of the game's own corporations,
/// "CorpDesign/Primary" + id. A portrait or an emblem fills its parent's rectangle, in the world or on a canvas.
void RegisterRenderTemplates();

} // namespace Com::Brenmoor::Talvane
