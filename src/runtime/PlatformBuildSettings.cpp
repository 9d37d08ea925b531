/*
 * Reads the build information and the configuration anew at each call, and builds the service
 * addresses from them.
 */
#include "runtime/PlatformBuildSettings.h"

#include "platform/BuildInfo.h"
#include "platform/Configuration.h"

namespace Com::Brenmoor::Talvane {

bool PlatformBuildSettings::IsDebugBuild() {
    return BuildInfo::IsDevelopment();
}

Version PlatformBuildSettings::BuildVersion() {
    return Version::Parse(BuildInfo::VersionText());
}

std::string PlatformBuildSettings::StoreReviewURL() {
    // BuildStore() returns "unknown" here, so the result is StoreURL(); the configured review
    // address belongs to the "facebook" store alone.
    return BuildStore() == BuildStore_Facebook ? Configuration::Current().reviewUrl : StoreURL();
}

std::string PlatformBuildSettings::ApiClientKey() {
    return Configuration::Current().apiClientKey;
}

std::string PlatformBuildSettings::StationServerHost() {
    return Configuration::Current().stationHost;
}

std::string PlatformBuildSettings::ApiURL() {
    // The configured host is expected without a scheme, which is put in front here.
    return "https://" + Configuration::Current().apiHost;
}

} // namespace Com::Brenmoor::Talvane
