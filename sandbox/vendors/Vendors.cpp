#include "sandbox/vendors/Vendors.h"

#include "platform/services/VendorServices.h"

namespace Com::Brenmoor::Talvane::Sandbox {
namespace {

template <class Service>
std::shared_ptr<Service> Lend(Service& service) {
    return {&service, [](Service*) {}};
}

} // namespace

Vendors::~Vendors() {
    if (VendorServices::Current().store.get() == &store) {
        VendorServices::Current() = VendorServices::Unavailable();
    }
}

void Vendors::Install() {
    VendorServices& services = VendorServices::Current();
    services.store = Lend(store);
    services.gameServices = Lend(gameServices);
    services.metrics = Lend(metrics);
    services.events = Lend(events);
    services.usage = Lend(usage);
    services.push = Lend(push);
    services.shareSheet = Lend(shareSheet);
}

} // namespace Com::Brenmoor::Talvane::Sandbox
