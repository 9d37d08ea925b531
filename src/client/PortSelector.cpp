/*
 * Pins the port that worked, after which a later failure no longer changes ConnectionPort.
 */
#include "client/PortSelector.h"

#include "base/Logger.h"

namespace Com::Brenmoor::Talvane {

void PortSelector::SetAccepted(int port) {
    acceptedPort = port;
    Logger::GetLogger<PortSelector>().Debug("AcceptedPort " + std::to_string(port));
}

} // namespace Com::Brenmoor::Talvane
