#include "support/base/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // No test needs a display or a speaker, and none may touch the user's own files or keyring.
    const Com::Brenmoor::TemporaryFolder home;
    setenv("XDG_DATA_HOME", (home.Path() / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home.Path() / "config").c_str(), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    // The game speaks the user's language, and the tests expect English.
    setenv("LC_ALL", "C", 1);

    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
