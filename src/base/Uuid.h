#pragma once

#include <string>

namespace Com::Brenmoor {

/// A version 4 UUID from the secure random source, in lower case with hyphens.
std::string NewUuid();

} // namespace Com::Brenmoor
