/*
 * Formats analytics calls as text and appends them to a journal that the recorders hold by
 * reference. Lines from different services therefore interleave in the order of the calls, and the
 * journal must outlive its recorders. Named events share one formatter for their parameters, while
 * metrics write their fields by position.
 */
#include "sandbox/vendors/RecordingAnalytics.h"

#include "base/Format.h"
#include "net/web/JsonData.h"
#include "platform/services/VendorServices.h"

namespace Com::Brenmoor::Talvane::Sandbox {
namespace {

std::string Describe(const std::string& name, const AnalyticsParameters& parameters) {
    if (parameters.empty()) {
        return name;
    }
    MessageDictionary object;
    for (const auto& [key, value] : parameters) {
        // The value is a variant, so a type added to it must also be convertible to MessageEntry,
        // or this does not compile.
        object.Add(key, std::visit([](const auto& held) { return MessageEntry(held); }, value));
    }
    return name + " " + JsonData::Serlialize(object);
}

} // namespace

void RecordingMetrics::SetDimension(int number, const std::string& value) {
    journal.push_back(Format("dimension {0} {1}", number, value));
}

void RecordingMetrics::SendDesign(const std::string& id, std::optional<float> value) {
    // Tests for presence, not for zero: a value of 0 is still written after the id, and only a
    // missing one leaves the line without a number.
    journal.push_back(value ? Format("design {0} {1}", id, *value) : "design " + id);
}

void RecordingMetrics::SendProgression(ProgressionStatus status, const std::string& level,
                                       const std::string& subLevel) {
    // Indexed by the numeric value of the status, so the order must follow the enum, and a new
    // status needs a name here.
    constexpr const char* StatusNames[] = {"start", "complete", "fail"};
    journal.push_back(Format("progression {0} {1} {2}", StatusNames[static_cast<int>(status)], level, subLevel));
}

void RecordingMetrics::SendResource(const ResourceEvent& event) {
    journal.push_back(Format("{0} {1} {2} {3} {4}", event.flow == ResourceFlow::Sink ? "sink" : "source", event.amount,
                             event.currency, event.itemType, event.itemId));
}

void RecordingMetrics::SendBusiness(const BusinessEvent& event) {
    journal.push_back(Format("business {0} {1} {2} {3} {4}", event.amount, event.currency, event.itemType, event.itemId,
                             event.cartType));
}

void RecordingEvents::Send(const std::string& name, const AnalyticsParameters& parameters) {
    // Collection is off at first, so SetCollectionEnabled(true) has to come before any event,
    // including those of SendAppOpened and SetSignUpMethod, which pass through here. A refused
    // event leaves no line in the journal.
    if (!isCollecting) {
        throw ServiceUnavailable("Collecting events");
    }
    journal.push_back("event " + Describe(name, parameters));
}

void RecordingUsage::Send(const std::string& name, const AnalyticsParameters& parameters) {
    journal.push_back("usage " + Describe(name, parameters));
}

bool RecordingUsage::RequestAdvertisingId(std::function<void(const AdvertisingIdentity&)> onAnswer) {
    // The answer arrives inside the call, before it returns. Without an identity the callback
    // never runs, and false is the only sign of that.
    if (identity) {
        onAnswer(*identity);
    }
    return identity.has_value();
}

} // namespace Com::Brenmoor::Talvane::Sandbox
