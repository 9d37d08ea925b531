#pragma once

#include <string>
#include <vector>

namespace Com::Brenmoor {

// Every test starts with an empty data folder, no keyring, no vendor services and a URL opener that starts nothing.

/// The addresses that the running test has opened, in order.
const std::vector<std::string>& OpenedUrls();

} // namespace Com::Brenmoor
