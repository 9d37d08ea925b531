#include "support/world/HandWrittenBattle.h"

#include <string>

namespace Com::Brenmoor::Talvane {

namespace {

struct Field {
    std::string_view hex;
    int firstVersion = 0;
};

Bytes Assemble(int version, std::initializer_list<Field> fields) {
    std::string hex;
    for (const Field& field : fields) {
        if (version >= field.firstVersion) {
            hex += field.hex;
        }
    }
    return FromHex(hex);
}

} // namespace

Bytes FromHex(std::string_view hex) {
    std::string digits(hex);
    std::erase(digits, ' ');
    Bytes bytes;
    for (std::size_t at = 0; at < digits.size(); at += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(at, 2), nullptr, 16)));
    }
    return bytes;
}

Bytes HandWrittenBattle::Start(int version) {
    const std::initializer_list<Field> fields = {
        {"02000000 6231 0000C842 F10A 01"},    // "b1", size 100, tick 250, a building battle
        {"04000000 00", 8},                    // in a nebula, without subsystems
        {"01 03000000 526564 00"},             // "Red" against nobody
        {"0080B5F7F57F9F08 00DE85AAF67F9F08"}, // 1970-01-01 00:00:00 and five minutes later
        {"02"},                                // two entities

        {"7F00 07 01 0D 03"},                           // every component; id 7, defender, Corsair, level 3
        {"64", 6},                                      // full hull 100
        {"F90102 F13C 32"},                             // full health 2546, shield 300, energy 50
        {"5A", 6},                                      // hull 90
        {"F8FF C8 28 05 FBFEFFFFFF"},                   // health 2287, shield 200, energy 40; regenerating 5 and -2
        {"8008000000000000"},                           // stealth and a turkey dinner
        {"0000803F 00000040 0000B442"},                 // at (1, 2), heading 90
        {"01 03000000 416E6E 02000000 6831"},           // ship: "Ann", "h1"
        {"01 0000003F 00002040"},                       // charging ability 1 from 0.5 to 2.5
        {"00002041 02 01"},                             // aura: range 10, enemies, positive
        {"02 0000A040 0000A041"},                       // ranges 5 and 20
        {"01 03000000 67756E 0000F041 0F 00004040 02"}, // ability "gun": range 30, cost 15, ready at 3, enemies
        {"09 01 00008040 000080BF"},                    // attacking 9, moving to (4, -1)
        {"E903 04 03"},                                 // subsystem 1001, charge 4, automatically active

        {"0000 09 02 64 00"}, // no components; id 9, neutral, an asteroid
        {"00", 6},
        {"000000"},
        {"00", 6},
        {"0000000000 0000000000000000"},
        {"00002041 0000A041 00000000"}, // at (10, 20)

        {"01 FA000002 01 03"},                   // one projectile: id 131072, defender, a red missile
        {"0000803F 00004040"},                   // from 1 to 3
        {"00008040 0000A040 000080BF 00000040"}, // from (4, 5) at (-1, 2) a second
        {"00 01", 7},                            // only the defender has called for aid
    };
    return Assemble(version, fields);
}

Bytes HandWrittenBattle::Batch(int version) {
    const std::initializer_list<Field> fields = {
        {"02000000 6231 F3F4 10"}, // "b1", tick 996, sixteen actions

        {"00 0000803F 07"},                            // at 1, damage to 7
        {"50", 6},                                     // hull 80
        {"0A 14"},                                     // shield 10, health 20
        {"01 0000803F 03 07000000 0000003F 0000803F"}, // a railgun shot from 7 + (0.5, 1)
        {"FFFFFFFF 00002041 0000A041 0000803E"},       // at the point (10, 20), for 0.25
        {"02 0000803F 07 01 00000040 19 00002041"},    // 7 charges ability 1 for 2; energy 25, ready at 10
        {"03 0000803F 07"},                            // and cancels it
        {"05 0000803F 0C 00 09 0000803F 00000040"},    // projectile 12, attacker, a javelin, from 1 to 2
        {"00000000 00000000 0000A040 00000000"},       // from the origin at (5, 0) a second
        {"06 0000803F 0C"},                            // it hits

        {"08 00000040 4200 0B 00 C8 01"}, // at 2, entity 11 warps in: a bubble shield
        {"00", 6},
        {"00 32 00"}, // full shield 50
        {"00", 6},
        {"00 32 00 00 00 0000000000000000"},
        {"00004040 00008040 00003443"}, // at (3, 4), heading 180
        {"FBFFFFFFFF 00 0C00 0A 01"},   // no orders; an excellent ECM, charge 10, ready

        {"0A 00000040 07 4000000000000000 03 04"},           // 7 is under ECM, regenerating 3 and 4
        {"0B 00000040 07"},                                  // 7 revives
        {"64", 6},                                           // hull 100
        {"01 02"},                                           // shield 1, health 2
        {"0C 00000040 02 07 00000000 00000000 00000000"},    // 7 is at the origin
        {"09 00002041 0000F041 00000000"},                   // and 9 at (10, 30)
        {"0D 00008040 07 00002041 0000A041 0000B442"},       // at 4, 7 is at (10, 20), heading 90
        {"0E 00008040"},                                     // regeneration
        {"0F 00008040 09"},                                  // 9 leaves
        {"10 00008040 07 01 0B 00"},                         // 7 attacks 11
        {"11 00008040 07 01 0000A040 02 00002041 0000A041"}, // its range is 5, those of its abilities 10 and 20
        {"12 00008040 07 06 02"},                            // its subsystem has charge 6 and is manually active
    };
    return Assemble(version, fields);
}

} // namespace Com::Brenmoor::Talvane
