/*
 * Joins the client and a sandbox backend in one process and waits for their traffic to finish.
 * Settle() steps frames until HasSettled() finds that the sandbox is holding every HTTP request
 * still in flight and has settled with the game clients' traffic.
 */
#include "support/sandbox/SandboxTest.h"

#include "net/client/BaseGameClient.h"
#include "platform/AppFolders.h"
#include "platform/HttpClient.h"
#include "support/tutorials/TutorialIds.h"

#include <gtest/gtest.h>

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

void SandboxTest::StopsPlayingIn(Sandbox::Account& resident, double seconds) {
    const DateTime now = DateTime::UtcNow();
    Sandbox::Timeline::Standing leaving = resident.timeline.Stands();
    // With visits from 0 to 10, 20 to 40 and 50 to 60, now at 25 and 5 seconds given, the third is
    // erased and the second, which must then be last, ends at 30.
    std::erase_if(leaving.visits, [&](const Sandbox::Timeline::Visit& visit) { return visit.from > now; });
    ASSERT_FALSE(leaving.visits.empty());
    ASSERT_TRUE(leaving.visits.back().from <= now && now < leaving.visits.back().until) << "plays now";
    leaving.visits.back().until = now.AddSeconds(seconds);
    leaving.drawing = false;
    resident.timeline = Sandbox::Timeline::From(leaving);
}

bool SandboxTest::HasSettled() const {
    const auto isHeld = [this](const std::string& url) { return sandbox.web.IsHolding(url); };
    return std::ranges::all_of(HttpClient::UrlsInFlight(), isHeld) &&
           sandbox.HasSettledWith(BaseGameClient::AllTraffic());
}

} // namespace Com::Brenmoor::Talvane
