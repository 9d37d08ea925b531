#pragma once

#include <cstdint>

/// The sorting orders of what lies flat under the ships. Keeping each kind together also makes it one draw call.
namespace Com::Brenmoor::Talvane::Regions::SceneryOrder {

inline constexpr std::int16_t Area = -40;
inline constexpr std::int16_t Grid = -30;
inline constexpr std::int16_t Highlight = -20;

} // namespace Com::Brenmoor::Talvane::Regions::SceneryOrder
