#pragma once

#include <string>

namespace Com::Brenmoor {

/// An IPv4 or IPv6 address in its usual notation, as opposed to a host name that has yet to be looked up.
struct IpAddress {
    std::string text;

    bool operator==(const IpAddress&) const = default;
};

} // namespace Com::Brenmoor
