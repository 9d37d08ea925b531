#pragma once

#include "platform/services/PushService.h"
#include "platform/services/ShareSheet.h"
#include "sandbox/vendors/RecordingAnalytics.h"
#include "sandbox/vendors/ScriptedGameServices.h"
#include "sandbox/vendors/ScriptedStore.h"

namespace Com::Brenmoor::Talvane::Sandbox {

class ScriptedPush final : public PushService {
public:
    void Register(std::function<void(const std::string&)> onToken) override { onToken(token); }

    std::string token = "sandbox-push-token";
};

class RecordingShareSheet final : public ShareSheet {
public:
    void Show(const SharedContent& content) override { shown.push_back(content); }

    std::vector<SharedContent> shown;
};

/// Stand-ins for all that a device's vendor provides. A test scripts and reads them through their plain fields.
class Vendors {
public:
    Vendors() = default;
    Vendors(const Vendors&) = delete;
    Vendors& operator=(const Vendors&) = delete;
    ~Vendors();

    /// Makes these the services in use, for as long as they live.
    void Install();
    /// Lets the store and the gaming account show their own sheets over the client, which is then in the scene, so
    /// that a purchase waits for the player's word there. Without this they answer at once.
    void ShowSheets();

    /// What all three analytics services have received, oldest first.
    Journal analytics;

    ScriptedStore store;
    ScriptedGameServices gameServices;
    RecordingMetrics metrics{analytics};
    RecordingEvents events{analytics};
    RecordingUsage usage{analytics};
    ScriptedPush push;
    RecordingShareSheet shareSheet;
};

} // namespace Com::Brenmoor::Talvane::Sandbox
