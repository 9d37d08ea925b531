#pragma once

#include <string>
#include <string_view>

/// Folds the accented letters of 24 languages to their plain forms, for names that must be easy to type.
namespace Com::Brenmoor::Talvane::DiacriticsHelper {

std::string RemoveDiacritics(std::string_view source);
bool HasDiacritics(std::string_view source);

} // namespace Com::Brenmoor::Talvane::DiacriticsHelper
