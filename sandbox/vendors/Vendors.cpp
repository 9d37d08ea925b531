/*
 * Puts the sandbox services in the place of the platform's and, on request, connects the store and
 * the gaming account to the sheet. The services remain members of Vendors and are only lent out,
 * so its destructor has to withdraw them.
 */
#include "sandbox/vendors/Vendors.h"

#include "base/Format.h"
#include "platform/services/VendorServices.h"
#include "sandbox/vendors/VendorSheet.h"
#include "ui/text/Translation.h"

namespace Com::Brenmoor::Talvane::Sandbox {
namespace {

template <class Service>
std::shared_ptr<Service> Lend(Service& service) {
    // The empty deleter keeps the shared pointer from destroying a member of Vendors. It does not
    // prolong the member's life either, so no copy may be used after Vendors is gone.
    return {&service, [](Service*) {}};
}

} // namespace

Vendors::~Vendors() {
    // The store stands for the whole set: if another Vendors has been installed since, its
    // services stay. This runs before the members are destroyed.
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

void Vendors::ShowSheets() {
    // The title arrives as a translation tag and is resolved here, whereas the price is already
    // formatted.
    store.askToConfirm = [](const std::string& title, const std::string& price, std::function<void(bool)> answer) {
        VendorSheet::Show(
            Translation::TranslateString(title), Translation::TranslateString("{T:Vendor_OneTimePurchase}", "a", price),
            Translation::TranslateString("{T:Vendor_Buy}"), [answer] { answer(true); },
            Translation::TranslateString("{T:Vendor_Cancel}"), [answer] { answer(false); });
    };
    gameServices.showList = [](const std::string& title, const std::string& list) {
        // Both texts come translated from ShowAchievements. Without a cancel label there is one
        // button, and its empty action just closes the sheet.
        VendorSheet::Show(title, list, Translation::TranslateString("{T:Vendor_Done}"), {});
    };
}

} // namespace Com::Brenmoor::Talvane::Sandbox
