#include "engine/scene/Resources.h"
#include "support/journeys/JourneyTest.h"

namespace Com::Brenmoor::Talvane {
namespace {

using Templates = JourneyTest;

// No journey opens every window or meets every ship, and a template asks for its icons and texts as it is built.
TEST_F(Templates, EveryOneBuildsWithAllItsArtAndTexts) {
    StartAtHome();
    ASSERT_THAT(Resources::Names(), testing::Contains("ItemRewardsPopup"));
    for (const std::string& name : Resources::Names()) {
        EXPECT_NO_THROW(Resources::Load(name)) << name;
    }
}

} // namespace
} // namespace Com::Brenmoor::Talvane
