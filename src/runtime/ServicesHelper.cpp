/*
 * Starts the services core and repeats a failed start until one succeeds. Init makes the first
 * attempt with RetryOnFailure as its callback; a failure leads through RetryLater to the next
 * attempt with the same callback. Success sets servicesReady on the main thread, and that flag is
 * what AwaitServicesInit polls.
 */
#include "runtime/ServicesHelper.h"

#include "engine/scene/Routine.h"
#include "platform/services/ServicesCore.h"
#include "platform/services/VendorServices.h"
#include "runtime/CoroutineSurrigate.h"
#include "runtime/StrippingLogger.h"

namespace Com::Brenmoor::Talvane {
namespace {

constexpr const char* Environment = "production";
constexpr double RetrySeconds = 2;

const StrippingLogger log = StrippingLogger::Create<ServicesHelper>();

// Declared ahead because RetryLater and RetryOnFailure refer to each other.
void RetryOnFailure(bool succeeded);

Routine RetryLater() {
    co_await Wait::RealSeconds(RetrySeconds);
    ServicesHelper::InitServices(RetryOnFailure);
}

void RetryOnFailure(bool succeeded) {
    if (!succeeded) {
        // The result may arrive on any thread, so the routine that waits is started from the main
        // one.
        CoroutineSurrigate::CallOnMainThread([] { CoroutineSurrigate::StartNow(RetryLater()); });
    }
}

} // namespace

void ServicesHelper::Init() {
    log.InfoAlways("Starting the services");
    // Until this run's services answer, even in a process that ran the game before.
    servicesReady = false;
    InitServices(RetryOnFailure);
}

void ServicesHelper::InitServices(const std::function<void(bool)>& onDone) {
    // Holds its own copy of onDone, since the core may answer after InitServices has returned.
    const auto finish = [onDone](const std::optional<std::string>& error) {
        if (error) {
            log.InfoAlways("The services core failed to start");
            log.Error(*error);
        } else {
            log.InfoAlways("The services core has started");
            CoroutineSurrigate::CallOnMainThread([] {
                log.InfoAlways("The services are ready");
                servicesReady = true;
            });
        }
        // After a success, servicesReady may still be false at this point, as it is set by the
        // call handed to the main thread.
        onDone(!error);
    };

    log.InfoAlways("Starting the services core");
    try {
        VendorServices::Current().core->Initialise(Environment, finish);
    } catch (const std::exception& error) {
        // A start that throws is reported like one that fails, so the retry covers both.
        finish(Logger::Describe(error));
    }
}

void ServicesHelper::AwaitServicesInit(std::function<void()> action) {
    log.InfoAlways("Waiting for the services");
    CoroutineSurrigate::AwaitPredicate(&ServicesHelper::ServicesReady, std::move(action));
}

} // namespace Com::Brenmoor::Talvane
