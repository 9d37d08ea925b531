#pragma once

#include "base/Version.h"

#include <string>
#include <string_view>

namespace Com::Brenmoor::Talvane {

/// What this build is, and where its services are. Hosts and keys come from the configuration.
class PlatformBuildSettings {
public:
    // The stores, as the servers and analytics name them.
    static constexpr std::string_view BuildStore_Facebook = "facebook";
    static constexpr std::string_view BuildStore_Amazon = "amazon";
    static constexpr std::string_view BuildStore_GooglePlay = "googleplay";
    static constexpr std::string_view BuildStore_IOS = "ios";
    static constexpr std::string_view BuildStore_Discord = "discord";
    static constexpr std::string_view BuildStore_WindowsStandalone = "windows";
    static constexpr std::string_view BuildStore_Unknown = "unknown";
    /// The texture format of a build that uploads its pictures as they are.
    static constexpr std::string_view UnknownTextureCompression = "???";

    static bool IsDebugBuild();
    static Version BuildVersion();
    /// The desktop build compresses no texture.
    static std::string BuildTextureCompression() { return std::string(UnknownTextureCompression); }
    static std::string BuildDevicePlatform() { return "Bundle"; }
    /// The desktop build comes from none of the known stores.
    static std::string BuildStore() { return std::string(BuildStore_Unknown); }
    static std::string PackageIdentifier() { return "com.brenmoor.talvane"; }

    static std::string StoreURL() { return "market://details?id=" + PackageIdentifier(); }
    static std::string StoreReviewURL();

    static std::string ApiClientKey();
    static std::string StationServerHost();

    /// Without a trailing slash.
    static std::string ApiURL();
    static std::string StatusURL() { return ApiURL() + "/status"; }
    static std::string EmailSubscribeURL() { return ApiURL() + "/email/subscribe"; }
    static std::string LeaderboardURL() { return ApiURL() + "/leaderboard"; }
    static std::string AlertsURL() { return ApiURL() + "/alerts"; }
    static std::string NewsURL() { return ApiURL() + "/news"; }
    static std::string RoadmapURL() { return ApiURL() + "/roadmap"; }
    static std::string TranslationURL() { return ApiURL() + "/translation"; }
    static std::string RealtimeTranslationURL() { return ApiURL() + "/translate"; }
};

} // namespace Com::Brenmoor::Talvane
