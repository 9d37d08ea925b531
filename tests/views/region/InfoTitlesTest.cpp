/*
 * Checks the title built for a fleet from its optional owner and strength, by giving one visual a
 * new entity per case and comparing the text.
 */
#include "support/engine/EngineTest.h"
#include "views/region/RegionEntityVisual.h"
#include "views/region/overlays/InfoOverlay.h"

namespace Com::Brenmoor::Talvane::Regions {
namespace {

using InfoTitles = EngineTest;

TEST_F(InfoTitles, AFleetShowsWhicheverOfOwnerAndStrengthItHas) {
    RegionEntityVisual& visual = SceneObject::Create("Fleet").Add<RegionEntityVisual>();
    // The cases cover both values, either one alone, and neither. A name loses its "#7" ending or
    // its leading underscore, and a missing part leaves no stray space.
    const struct {
        std::optional<std::string> owner;
        std::optional<int> strength;
        std::string title;
    } cases[] = {
        {"Mako#7", 1234, "Mako <color=#FDCA50>1,234</color>"},
        {std::nullopt, 25, "<color=#FDCA50>25</color>"},
        {"_Red Sun", std::nullopt, "Red Sun"},
        {std::nullopt, std::nullopt, ""},
    };
    for (const auto& [owner, strength, title] : cases) {
        RegionEntity fleet{.CoreComponent = {.owner = owner}};
        // Without a strength the battle component stays unset, which differs from a strength of 0.
        if (strength) {
            fleet.BattleComponent = {{.strength = *strength}};
        }
        visual.Entity = MakeShared<RegionEntity>(fleet);
        EXPECT_EQ(FleetTitle(visual), title);
    }
}

} // namespace
} // namespace Com::Brenmoor::Talvane::Regions
