#pragma once

#include "base/Color.h"

#include <string>
#include <string_view>

/// Wraps text in the rich-text elements that every label understands.
namespace Com::Brenmoor::StringExtensions {

std::string SetColorTag(std::string_view target, const Color& color);
std::string SetColorTag(std::string_view target, std::string_view hex);
/// The size is in canvas pixels.
std::string SetSizeTag(std::string_view target, int size);

std::string ColorUsername(std::string_view target);
std::string ColorMuted(std::string_view target);
std::string ColorLevel(std::string_view target);

} // namespace Com::Brenmoor::StringExtensions
