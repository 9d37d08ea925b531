#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Com::Brenmoor {

using AnalyticsValue = std::variant<std::string, std::int64_t, bool>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

enum class ProgressionStatus { Start, Complete, Fail };
enum class ResourceFlow { Source, Sink };

struct ResourceEvent {
    ResourceFlow flow = ResourceFlow::Source;
    std::string currency;
    float amount = 0;
    std::string itemType;
    std::string itemId;
};

/// A purchase with real money.
struct BusinessEvent {
    std::string currency;
    /// In hundredths of the currency.
    int amount = 0;
    std::string itemType;
    std::string itemId;
    std::string cartType;
    std::string signedData;
    std::string signature;
};

/// Analytics in the terms of a game: design, progression, resource and business events.
class MetricsService {
public:
    virtual ~MetricsService() = default;

    /// Attaches a text to every later event.
    virtual void SetDimension(int number, const std::string& value) = 0;
    virtual void Initialise() = 0;

    /// The id is made of parts joined by ":".
    virtual void SendDesign(const std::string& id, std::optional<float> value) = 0;
    virtual void SendProgression(ProgressionStatus status, const std::string& level, const std::string& subLevel) = 0;
    virtual void SendResource(const ResourceEvent& event) = 0;
    virtual void SendBusiness(const BusinessEvent& event) = 0;
};

/// Analytics as named events and user properties. Usable only once its check has reported it available.
class EventService {
public:
    virtual ~EventService() = default;

    /// The callback may come on any thread.
    virtual void CheckAvailability(std::function<void(bool available)> onComplete) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;

    virtual void Send(const std::string& name, const AnalyticsParameters& parameters) = 0;
    /// These two use the service's own standard event and user property.
    virtual void SendAppOpened() = 0;
    virtual void SetSignUpMethod(const std::string& provider) = 0;
};

struct AdvertisingIdentity {
    std::string id;
    bool trackingEnabled = false;
    std::string error;
};

/// The platform's own analytics, and the device's advertising identifier.
class UsageService {
public:
    virtual ~UsageService() = default;

    virtual void Send(const std::string& name, const AnalyticsParameters& parameters) = 0;
    /// Answers on the main thread. Returns false, and never answers, if the device cannot be asked.
    virtual bool RequestAdvertisingId(std::function<void(const AdvertisingIdentity&)> onAnswer) = 0;
};

} // namespace Com::Brenmoor
