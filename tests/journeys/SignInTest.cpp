#include "support/journeys/JourneyTest.h"

namespace Com::Brenmoor::Talvane::Startup {
namespace {

using SignIn = JourneyTest;

TEST_F(SignIn, Registers) {
    Start();
    player.Screenshot("register");
    player.Register("Ann");
}

TEST_F(SignIn, Stored) {
    StartAtHome();
}

} // namespace

} // namespace Com::Brenmoor::Talvane::Startup
