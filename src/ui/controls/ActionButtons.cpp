/*
 * Handles taps on three kinds of button: one passes a link to the URI handler, one shares a text
 * with an optional screenshot, and one opens a mail to support with facts about the device and the
 * session. The share runs through callbacks, so its container may stay hidden until the share
 * reports that it is done.
 */
#include "ui/controls/ActionButtons.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "base/Utf8.h"
#include "client/ClientManager.h"
#include "client/StaticClients.h"
#include "engine/canvas/UiRect.h"
#include "engine/render/Camera.h"
#include "model/DeviceInfo.h"
#include "platform/Configuration.h"
#include "platform/Device.h"
#include "platform/UrlOpener.h"
#include "runtime/FPSManager.h"
#include "runtime/GenericShare.h"
#include "runtime/PlatformBuildSettings.h"
#include "runtime/URIHandler.h"
#include "runtime/analytics/Tracking.h"
#include "ui/controls/GenericButton.h"
#include "ui/input/InputElement.h"
#include "ui/render/CameraScreenCapture.h"

namespace Com::Brenmoor::Talvane {
namespace {

// Stands for a connection that is missing or not ready, and appears in the support mail as -1,
// apart from any real time.
constexpr double NoPing = -1;
/// OpenGL ES 3, the only interface that the engine draws with, on the scale that support knows.
constexpr int ShaderLevel = 35;

// A template, so that clients of different types share the same check for null and for a lost
// connection.
template <class Client>
double PingOf(const Ref<Client>& client) {
    return client && client->IsConnected() ? client->AvgPing() : NoPing;
}

std::string SupportMailBody() {
    const DeviceInfo device = Tracking::GetDeviceInfo();
    const std::vector<std::string> facts{
        Format("Account ID: {0}", ClientManager::Username().value_or("")),
        Format("FPS: {0:N0}", FPSManager::CurrentAvarageFps()),
        Format("Main Ping: {0:N0}", SupportButton::MainPing()),
        Format("Battle Ping: {0:N0}", SupportButton::BattlePing()),
        Format("Regiop Ping: {0:N0}", SupportButton::RegionPing()),
        Format("Version: {0}", PlatformBuildSettings::BuildVersion().ToString()),
        Format("Texture Compression: {0}", PlatformBuildSettings::BuildTextureCompression()),
        Format("Device Platform: {0}", PlatformBuildSettings::BuildDevicePlatform()),
        Format("Quality Level: {0}", FPSManager::TextureLimit()),
        Format("Store: {0}", PlatformBuildSettings::BuildStore()),
        Format("Model: {0}", device.deviceModel.value_or("")),
        Format("OS: {0}", Device::OperatingSystem()),
        Format("GFX Memory: {0}", device.graphicsMemorySize),
        Format("SYS Memory: {0}", device.systemMemorySize),
        Format("Shader Level: {0}", ShaderLevel),
        Format("WiFi: {0}", Device::NetworkReachability() == Reachability::LocalNetwork ? "Yes" : "No"),
    };
    // The blank lines at the top leave the player room to write above the facts. The ruler is
    // passed once and used three times, as {0}.
    return Format("\n\n\n{0}\nDebug information.\nPlease do not remove.\n{0}\n\n{1}\n\n{0}\n\n",
                  "================", Strings::Join(facts, "\n"));
}

void WriteToSupport() {
    // The body holds line breaks and spaces, which have to be percent-encoded to survive as part
    // of a mailto address.
    Tracking::TrackLink("support");
    UrlOpener::Open(Format("mailto:{0}?body={1}", Configuration::Current().supportEmail,
                           Strings::PercentEncode(SupportMailBody())));
}

} // namespace

void ExternalLinkButton::OnEnable() {
    WhileEnabled(Get<InputElement>()->OnClick, &ExternalLinkButton::Input_OnClick);
}

void ExternalLinkButton::Input_OnClick() {
    if (!tag.empty()) {
        Tracking::TrackLink(tag);
    }
    URIHandler::Handle("external/" + url);
}

void GenericShareButton::OnEnable() {
    WhileEnabled(Get<GenericButton>()->OnClick, &GenericShareButton::Button_OnClick);
}

void GenericShareButton::Button_OnClick() {
    // While a share has hidden the container, a further tap ends here and starts no second one.
    if (!container || !container->IsActiveInHierarchy()) {
        return;
    }
    // This has to come before the capture, so that the container is not in the picture.
    if (hideSelf) {
        container->SetActive(false);
    }
    if (!trackingTag.empty()) {
        Tracking::TrackShare(Utf8::ToLower(trackingTag));
    }
    // The share may end after this button is gone, so the callback runs only if it still lives,
    // and checks the container again.
    const std::function<void()> onDone = IfAlive(this, [this] {
        if (container) {
            container->SetActive(true);
        }
    });
    // Holds copies of the text and the callback, as a capture may deliver its picture after this
    // method has returned.
    const auto share = [text = shareText, onDone](const std::optional<Bitmap>& picture) {
        GenericShare::Share(text, picture, onDone);
    };
    if (captureScreen) {
        CameraScreenCapture::Capture(CaptureRect(), share);
    } else {
        share(std::nullopt);
    }
}

// Corners 0 and 2 lie opposite each other, lower left and upper right, so they span the area on
// the screen. Without an area there is no rectangle to pass on.
std::optional<Rect> GenericShareButton::CaptureRect() const {
    if (!captureArea) {
        return std::nullopt;
    }
    const Camera& camera = *Camera::Main();
    const auto corners = captureArea->WorldCorners();
    return Rect{Vector2(camera.WorldToScreen(corners[0])), Vector2(camera.WorldToScreen(corners[2]))};
}

// Being connected is not enough here: until the player is logged in as well, this gives NoPing.
double SupportButton::MainPing() {
    return ClientManager::IsConnectedAndLoggedIn() ? ClientManager::Ping() : NoPing;
}

double SupportButton::BattlePing() {
    return PingOf(StaticClients::Battle);
}

double SupportButton::RegionPing() {
    return PingOf(StaticClients::Region);
}

double SupportButton::StationPing() {
    return PingOf(StaticClients::Station);
}

void SupportButton::OnEnable() {
    WhileEnabled(Get<InputElement>()->OnClick, WriteToSupport);
}

} // namespace Com::Brenmoor::Talvane
