#pragma once

#include "base/EnumNames.h"

#include <cstdint>

namespace Com::Brenmoor::Talvane {

/// Families of hulls are numbered by tens, and the marks of a family follow its first.
NAMED_ENUM(ShipHull, std::uint16_t, Wyrm_1 = 1, Startrader_1 = 10, Predator_1 = 20, Predator_2, Predator_3, Predator_4,
           Predator_5, Predator_6, Starhammer_1 = 30, Corsair_1 = 40, Corsair_2, Corsair_3, Corsair_4, Corsair_5,
           Corsair_6, Arbiter_1 = 50, Arbiter_2, Arbiter_3, Arbiter_4, Arbiter_5, Arbiter_6, Goliath_1 = 60, Goliath_2,
           Goliath_3, Goliath_4, Goliath_5, Goliath_6, Enkar_1 = 70, Enkar_2, Enkar_3, Enkar_4, Enkar_5, Enkar_6,
           Hyperion_1 = 80, Hyperion_2, Hyperion_3, Hyperion_4, Hyperion_5, Hyperion_6, Hammerhead_1 = 90, Hammerhead_2,
           Hammerhead_3, Hammerhead_4, Hammerhead_5, Hammerhead_6, Kingsword_1 = 100, Kingsword_2, Kingsword_3,
           Kingsword_4, Kingsword_5, Kingsword_6, Catapult_1 = 110, Catapult_2, Catapult_3, Catapult_4, Catapult_5,
           Catapult_6, Protector_1 = 120, Protector_2, Protector_3, Protector_4, Protector_5, Protector_6,
           Imperator_1 = 130, Imperator_2, Imperator_3, Imperator_4, Imperator_5, Imperator_6, Nemesis_1 = 140,
           Nemesis_2, Nemesis_3, Nemesis_4, Nemesis_5, Nemesis_6, Guardian_1 = 150, Guardian_2, Guardian_3, Guardian_4,
           Guardian_5, Guardian_6, Tergon_1 = 160, Tergon_2, Tergon_3, Tergon_4, Tergon_5, Tergon_6, Thulmar_1 = 170,
           Thulmar_2, Thulmar_3, Thulmar_4, Thulmar_5, Thulmar_6, Spirit_1 = 180, Spirit_2, Spirit_3, Spirit_4,
           Spirit_5, Spirit_6, Plank_1 = 190, Plank_2, Plank_3, Plank_4, Plank_5, Plank_6, OutpostTurret_1 = 200,
           OutpostStation_1 = 210, CoreOutpost_1 = 220, PirateStation_1 = 230, XenoCorvette_1 = 240,
           XenoDestroyer_1 = 250, XenoBattleship_1 = 260, XenoRegenGate_1 = 270, AsteroidMine_1 = 280,
           ShieldGenerator_1 = 290, DefenseHanger_1 = 300, Valliant_1 = 310, RepairDrone_1 = 320, RavenRailgun_1 = 330,
           Liberator_1 = 340, Liberator_2, Liberator_3, Liberator_4, Liberator_5, Liberator_6, Avenger_1 = 350,
           Avenger_2, Avenger_3, Avenger_4, Avenger_5, Avenger_6);

} // namespace Com::Brenmoor::Talvane
