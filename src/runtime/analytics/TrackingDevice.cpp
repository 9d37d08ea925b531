/*
 * Supplies the installation's own identifier and a snapshot of the device. The identifier lives in
 * the preferences and is made on first need; GetDeviceInfo includes it, so even that call may
 * write to them.
 */
#include "base/Strings.h"
#include "base/Uuid.h"
#include "engine/render/Display.h"
#include "model/DeviceInfo.h"
#include "platform/BuildInfo.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "runtime/analytics/Tracking.h"
#include "ui/text/LanguageCode.h"
#include "ui/text/Translation.h"

namespace Com::Brenmoor::Talvane {
namespace {

// Renaming this key would give every existing installation a new identifier.
constexpr std::string_view TrackingGuidPref = "TrackingGUID";

} // namespace

std::string Tracking::TrackingGUID() {
    // An empty stored text counts as missing, so after SetTrackingGUID("") the next call makes a
    // new identifier.
    if (Strings::IsNullOrEmpty(Preferences::GetString(TrackingGuidPref))) {
        SetTrackingGUID(NewUuid());
    }
    return Preferences::GetString(TrackingGuidPref, "");
}

void Tracking::SetTrackingGUID(const std::string& id) {
    Preferences::SetString(TrackingGuidPref, id);
    Preferences::Save();
}

DeviceInfo Tracking::GetDeviceInfo() {
    // The advertising identifier is absent until the platform has delivered one, so a snapshot
    // taken early may lack what a later one has.
    return {
        .platform = Device::PlatformName(),
        .language = Device::LanguageName(),
        .uniqueIdentifier = TrackingGUID(),
        .advertisingIdentifier = DeviceResettableGUID(),
        .deviceName = Device::Name(),
        .deviceModel = Device::Model(),
        .systemLanguage = Device::LanguageName(),
        .connection = std::string(EnumName(Device::NetworkReachability())),
        .systemMemorySize = Device::SystemMemoryMegabytes(),
        .graphicsMemorySize = Device::GraphicsMemoryMegabytes(),
        .systemLanguageCode = LanguageCode::SystemISOCode(),
        .userLanguageCode = Translation::CurrentISOCode(),
        .screenWidth = Display::Width(),
        .screenHeight = Display::Height(),
        .version = BuildInfo::VersionText(),
    };
}

} // namespace Com::Brenmoor::Talvane
