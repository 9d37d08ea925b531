#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// Picks the station port: tries each candidate in turn, since some networks block one or another, then stays with the
/// first that worked.
class PortSelector {
public:
    /// There must be at least one port.
    explicit PortSelector(std::vector<std::uint16_t> ports) : ports(std::move(ports)) {}

    int ConnectionPort() const { return acceptedPort.value_or(ports.at(selectedPort)); }
    void SetFailed() { selectedPort = (selectedPort + 1) % ports.size(); }
    void SetAccepted(int port);

private:
    std::vector<std::uint16_t> ports;
    std::size_t selectedPort = 0;
    std::optional<int> acceptedPort;
};

} // namespace Com::Brenmoor::Talvane
