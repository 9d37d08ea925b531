#pragma once

#include "platform/services/AnalyticsServices.h"

namespace Com::Brenmoor::Talvane::Sandbox {

// The three analytics services. Each writes what it gets into a common journal, one line an event, such as
// "design item:consume:ore 3" or "usage authflow.status". Parameters follow the name as a JSON object.

using Journal = std::vector<std::string>;

class RecordingMetrics final : public MetricsService {
public:
    explicit RecordingMetrics(Journal& journal) : journal(journal) {}

    void SetDimension(int number, const std::string& value) override;
    void Initialise() override { journal.emplace_back("metrics started"); }
    void SendDesign(const std::string& id, std::optional<float> value) override;
    void SendProgression(ProgressionStatus status, const std::string& level, const std::string& subLevel) override;
    void SendResource(const ResourceEvent& event) override;
    void SendBusiness(const BusinessEvent& event) override;

private:
    Journal& journal;
};

class RecordingEvents final : public EventService {
public:
    explicit RecordingEvents(Journal& journal) : journal(journal) {}

    void CheckAvailability(std::function<void(bool)> onComplete) override { onComplete(isAvailable); }
    void SetCollectionEnabled(bool enabled) override { isCollecting = enabled; }
    /// Throws unless collection has been switched on.
    void Send(const std::string& name, const AnalyticsParameters& parameters) override;
    void SendAppOpened() override { Send("opened", {}); }
    void SetSignUpMethod(const std::string& provider) override { Send("signup", {{"method", provider}}); }

    bool isAvailable = true;
    bool isCollecting = false;

private:
    Journal& journal;
};

class RecordingUsage final : public UsageService {
public:
    explicit RecordingUsage(Journal& journal) : journal(journal) {}

    void Send(const std::string& name, const AnalyticsParameters& parameters) override;
    bool RequestAdvertisingId(std::function<void(const AdvertisingIdentity&)> onAnswer) override;

    /// Without one the device cannot be asked.
    std::optional<AdvertisingIdentity> identity;

private:
    Journal& journal;
};

} // namespace Com::Brenmoor::Talvane::Sandbox
