#include "platform/services/VendorServices.h"

#include "platform/services/AnalyticsServices.h"
#include "platform/services/GameServices.h"
#include "platform/services/PushService.h"
#include "platform/services/ServicesCore.h"
#include "platform/services/ShareSheet.h"
#include "platform/services/StoreService.h"

namespace Com::Brenmoor {
namespace {

/// Has nothing to start. Failing would only keep the other services from reporting their own absence.
class EmptyCore final : public ServicesCore {
public:
    void Initialise(const std::string&, Completion onComplete) override { onComplete(std::nullopt); }
};

class UnavailableStore final : public StoreService {
public:
    // The listener hears of the failure before this returns and never gets OnInitialized, so by
    // the interface's rule no other method should be called afterwards.
    void Initialise(const std::vector<std::string>&, StoreListener& listener) override {
        listener.OnInitializeFailed(Failure());
    }
    void FetchProducts(const std::vector<std::string>&, FetchCompletion onComplete) override { onComplete(Failure()); }
    std::optional<StoreProduct> FindProduct(const std::string&) const override { return std::nullopt; }
    std::size_t ProductCount() const override { return 0; }
    void Purchase(const std::string&) override { throw ServiceUnavailable("The store"); }

private:
    static StoreFailure Failure() { return {.reason = "StoreUnavailable"}; }
};

class UnavailableGameServices final : public GameServices {
public:
    bool IsAvailable() const override { return false; }
    void Initialise(const GameServicesOptions&) override {}
    void SignIn(std::function<void(bool)> onComplete) override { onComplete(false); }
    bool IsSignedIn() const override { return false; }
    std::optional<std::string> UserName() const override { return std::nullopt; }
    std::string ServerAuthCode() const override { return {}; }
    // An empty code is the interface's sign of failure.
    void RequestServerAuthCode(std::function<void(std::string)> onComplete) override { onComplete({}); }
    void ReportScore(const std::string&, std::int64_t) override { Refuse(); }
    void RaiseProgress(const std::string&, int) override { Refuse(); }
    void Unlock(const std::string&) override { Refuse(); }
    void ShowAchievements() override { Refuse(); }
    void ShowLeaderboard(const std::string&) override { Refuse(); }

private:
    // Callers avoid this by asking IsSignedIn first, which is false here, or by catching the
    // exception.
    [[noreturn]] static void Refuse() { throw ServiceUnavailable("A gaming account"); }
};

// Analytics must never disturb their caller, so these three drop what they are given.

class UnavailableMetrics final : public MetricsService {
public:
    void SetDimension(int, const std::string&) override {}
    void Initialise() override {}
    void SendDesign(const std::string&, std::optional<float>) override {}
    void SendProgression(ProgressionStatus, const std::string&, const std::string&) override {}
    void SendResource(const ResourceEvent&) override {}
    void SendBusiness(const BusinessEvent&) override {}
};

class UnavailableEvents final : public EventService {
public:
    // Answering false tells the caller not to use the service; without an answer it would wait
    // forever.
    void CheckAvailability(std::function<void(bool)> onComplete) override { onComplete(false); }
    void SetCollectionEnabled(bool) override {}
    void Send(const std::string&, const AnalyticsParameters&) override {}
    void SendAppOpened() override {}
    void SetSignUpMethod(const std::string&) override {}
};

class UnavailableUsage final : public UsageService {
public:
    void Send(const std::string&, const AnalyticsParameters&) override {}
    // False promises that the callback will never run, so it is dropped here.
    bool RequestAdvertisingId(std::function<void(const AdvertisingIdentity&)>) override { return false; }
};

class UnavailablePush final : public PushService {
public:
    void Register(std::function<void(const std::string&)>) override { throw ServiceUnavailable("Push notification"); }
};

class UnavailableShareSheet final : public ShareSheet {
public:
    void Show(const SharedContent&) override { throw ServiceUnavailable("Sharing"); }
};

} // namespace

// The set is created on the first call and shared from then on. Since the reference is mutable,
// assigning a member replaces that service for every later lookup; the assignment itself is not
// synchronised with readers on other threads.
VendorServices& VendorServices::Current() {
    static VendorServices current = Unavailable();
    return current;
}

VendorServices VendorServices::Unavailable() {
    // Callers dereference these pointers unchecked. A service added to the struct needs an entry
    // here too, in the order of declaration, or it would start out null.
    return {
        .core = std::make_shared<EmptyCore>(),
        .store = std::make_shared<UnavailableStore>(),
        .gameServices = std::make_shared<UnavailableGameServices>(),
        .metrics = std::make_shared<UnavailableMetrics>(),
        .events = std::make_shared<UnavailableEvents>(),
        .usage = std::make_shared<UnavailableUsage>(),
        .push = std::make_shared<UnavailablePush>(),
        .shareSheet = std::make_shared<UnavailableShareSheet>(),
    };
}

} // namespace Com::Brenmoor
