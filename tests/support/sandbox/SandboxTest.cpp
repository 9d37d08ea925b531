#include "support/sandbox/SandboxTest.h"

#include "net/client/BaseGameClient.h"
#include "platform/AppFolders.h"
#include "platform/HttpClient.h"
#include "support/tutorials/TutorialIds.h"

namespace Com::Brenmoor::Talvane {

SandboxTest::SandboxTest() : sandbox(AppFolders::Cache()) {
    sandbox.ServeThisProcess();
    SkipTutorials();
}

void SandboxTest::Settle() {
    if (!StepUntil([this] { return HasSettled(); })) {
        throw std::runtime_error("The traffic between the client and the sandbox never settled");
    }
}

bool SandboxTest::HasSettled() const {
    const auto isHeld = [this](const std::string& url) { return sandbox.web.IsHolding(url); };
    return std::ranges::all_of(HttpClient::UrlsInFlight(), isHeld) &&
           sandbox.HasSettledWith(BaseGameClient::AllTraffic());
}

} // namespace Com::Brenmoor::Talvane
