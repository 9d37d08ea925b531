#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Com::Brenmoor {

/// A configuration that cannot be used. The text is one line, fit to show to whoever wrote the file.
class ConfigurationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The servers, keys and addresses of one installation. Each field is read from the JSON member of the same name.
/// Only the first three are required; an optional text that the file leaves out is empty.
struct Configuration {
    using Ports = std::vector<std::uint16_t>;

    /// "host" or "host:port" of the HTTP services, always reached over HTTPS.
    std::string apiHost;
    std::string apiClientKey;
    std::string stationHost;

    /// Never empty.
    Ports stationPorts{9339, 4531};
    Ports regionPorts{9338};
    Ports battlePorts{9336};

    /// A certificate that is trusted besides the system's.
    std::filesystem::path caFile;

    /// Base addresses, without a trailing slash.
    std::string replayUrl;
    std::string offerImageUrl;
    std::string shareImageUrl;

    std::string privacyUrl;
    std::string termsUrl;
    std::string supportEmail;
    /// The link that an invitation starts with.
    std::string shareUrl;
    /// Where reviews are left when the build's store takes none itself.
    std::string reviewUrl;

    std::string gameServicesClientId;
    std::string gameServicesScope;
    /// What the game services call each achievement and leaderboard, by our name for it.
    std::map<std::string, std::string, std::less<>> gameServicesIds;

    /// Both throw ConfigurationError. Load takes a relative `caFile` to lie beside the configuration file.
    static Configuration Parse(std::string_view json);
    static Configuration Load(const std::filesystem::path& file);

    /// The configuration in use; holds only the defaults until one is set. Main thread only.
    static const Configuration& Current();
    static void SetCurrent(Configuration configuration);
};

} // namespace Com::Brenmoor
