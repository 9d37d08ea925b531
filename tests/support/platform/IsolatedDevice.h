#pragma once

#include "support/base/TemporaryFolder.h"

#include <string>
#include <vector>

namespace Com::Brenmoor {

/// An empty data folder, no keyring, no vendor services and a URL opener that starts nothing. Every test is given one.
class IsolatedDevice {
public:
    IsolatedDevice();
    ~IsolatedDevice();

private:
    TemporaryFolder folder;
};

/// The addresses that the running test has opened, in order.
const std::vector<std::string>& OpenedUrls();

} // namespace Com::Brenmoor
