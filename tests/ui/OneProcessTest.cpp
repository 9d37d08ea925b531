#include "support/platform/SeparateStarts.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane {

// Each test runs the game on a clock that starts at the same moment and a data folder of its own. Run one after
// another, a later one must find no voice line spoken, no badge or popup waiting, no alert or its history and no
// translation from an earlier one.
TEST(OneProcess, InterfaceTestsRunOneAfterAnother) {
    EXPECT_TRUE(PassInOneProcess("Toasts.*:HomeBanners.*:ServerAlerts.*:MachineTranslation.*"));
}

} // namespace Com::Brenmoor::Talvane
