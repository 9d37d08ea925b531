/*
 * Checks how a subsystem travels as one 64-bit number and what is read from it: its texts, its
 * bonuses and whether it may be merged into another. The id takes the low 16 bits, and three slots
 * follow, each with an effect byte below a value byte. Category, quality, name and icon follow
 * from the id, while bonuses and the choice of a merge slot depend on the slots.
 */
#include "model/ships/Subsystem.h"

#include "net/messaging/MessageEntry.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane {

using enum ShipEffect;

// Read from the low end, 03E9 is the id 1001, 08 with 0A is health at 10, FF with 00 is a free
// slot, which the text leaves out, and 03 with C8 is shield at 200.
TEST(Subsystem, PacksIntoSixtyFourBits) {
    // The top bit is set, so the wire's signed integer is negative.
    const auto packed = static_cast<std::int64_t>(0xC8'03'00'FF'0A'08'03E9);
    const Subsystem subsystem = Subsystem::Read(packed);

    EXPECT_EQ(subsystem.ToString(),
              "[Subsystem Id:Battleship_Bastion_Auras_Unique HealthBoostPercent: 10 ShieldBoostPercent: 200 ]");
    EXPECT_EQ(subsystem.ToMessage().AsLong(), packed);
    EXPECT_EQ(subsystem.UniqueHex(), "0xC80300FF0A0803E9");
}

TEST(Subsystem, AValueDoesNotSpillIntoTheNextSlot) {
    const Subsystem subsystem{SubsystemId::Corvette_ECM_Excellent,
                              {{{DamageBoostPercent, 300}, {RangeBoostPercent, 0}}}};

    // 300 is 0x12C, of which the value byte keeps 2C, so the neighbouring effect byte stays 00.
    EXPECT_EQ(subsystem.UniqueHex(), "0xFF00002C01000C");
    // Effect byte 00 is RangeBoostPercent and a free slot carries FF, so zero bits do not decode
    // to an empty subsystem.
    EXPECT_NE(Subsystem{}, Subsystem::Decode(0));
}

TEST(Subsystem, TheIdGivesCategoryQualityTypeAndTexts) {
    const struct {
        int id;
        ShipCategory category;
        ItemQuality quality;
        const char* name;
        const char* icon;
    } cases[] = {
        {11, ShipCategory::Corvette, ItemQuality::Good, "{T:Subsystem_Corvette_ECMName}", "sub-ecm"},
        {43, ShipCategory::Destroyer, ItemQuality::Masterpiece, "{T:Subsystem_Destroyer_StealthName}",
         "sub-stealthdrive"},
        {104, ShipCategory::Titan, ItemQuality::Legendary, "{T:Subsystem_Titan_AgeisName}", "sub-aegis"},
        {1007, ShipCategory::Battleship, ItemQuality::Unique, "{T:Subsystem_Battleship_TurkeyDinner_UniqueName}",
         "sub-turkeydinner"},
        {999, ShipCategory::Utility, ItemQuality::Normal, "{T:Subsystem_Utility_UtilityName}", "sub-utility"},
    };
    for (const auto& [id, category, quality, name, icon] : cases) {
        const Subsystem subsystem{static_cast<SubsystemId>(id)};
        EXPECT_EQ(subsystem.Category(), category) << id;
        EXPECT_EQ(subsystem.Quality(), quality) << id;
        EXPECT_EQ(subsystem.Name(), name);
        EXPECT_EQ(subsystem.Icon(), icon);
    }
}

TEST(Subsystem, BonusesComeFromTheFirstSlotAndSkipEmptyOnes) {
    const Subsystem subsystem{{}, {{{SectorSpeed, 0}, {CriticalTitans, 4}, {CriticalTitans, 9}}}};

    // The first matching slot decides: 4, neither the later 9 nor the sum 13.
    EXPECT_EQ(subsystem.GetBonus(CriticalTitans), 4);
    EXPECT_EQ(subsystem.GetBonuses().size(), 2);
}

TEST(Subsystem, AMergeNeedsTheSameKindAndNeverDoublesAnEffect) {
    const Subsystem target{SubsystemId::Titan_Ageis_Good, {{{SectorSpeed, 1}, {CriticalTitans, 1}}}};
    const Subsystem donor{SubsystemId::Titan_Ageis_Good,
                          {{{CriticalTitans, 5}, {CriticalTitans, 5}, {ResistAllPercent, 5}}}};

    EXPECT_TRUE(Subsystem::IsCompatableMerge(donor, target));
    for (const auto other : {SubsystemId::Titan_Ageis_Normal, SubsystemId::Titan_Utility_Good}) {
        EXPECT_FALSE(Subsystem::IsCompatableMerge({other}, target));
    }
    // Slot 1 swaps CriticalTitans for CriticalTitans. Slot 0 would put a second one beside it,
    // slot 2 is free in the target, and -1 and 3 lie outside the three slots.
    for (const int slot : {-1, 0, 1, 2, 3}) {
        EXPECT_EQ(Subsystem::IsSlotCompatable(donor, target, slot), slot == 1) << slot;
    }
}

} // namespace Com::Brenmoor::Talvane
