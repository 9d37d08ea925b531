/*
 * Checks the small value types and helpers of the base library: the insertion-ordered map, shared
 * pointers, saturating casts, float comparison, versions, colours, random numbers and identifiers.
 * The cases sit mostly at the limits, where a wrong result would be easiest to miss.
 */
#include "base/Color.h"
#include "base/OrderedMap.h"
#include "base/Random.h"
#include "base/Shared.h"
#include "base/Uuid.h"
#include "base/Version.h"

#include <gmock/gmock.h>

#include <set>

namespace Com::Brenmoor {

TEST(OrderedMap, KeepsInsertionOrderThroughChanges) {
    OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}};
    // Setting an existing key changes the value but keeps its place, so z stays first.
    map.Set("z", 4);
    map.Remove("a");
    // The key was removed, so it starts again from 0 at the end of the order.
    map["a"] += 5;

    EXPECT_THAT(map.Keys(), testing::ElementsAre("z", "m", "a"));
    EXPECT_THAT(map.Values(), testing::ElementsAre(4, 3, 5));
    EXPECT_THROW(map.At("missing"), std::out_of_range);
    EXPECT_THROW(map.Add("m", 0), std::invalid_argument);
}

TEST(OrderedMap, FindsEveryKeyAfterGrowingAndShrinking) {
    OrderedMap<int, int> map;
    for (int number = 0; number < 300; ++number) {
        // Multiples of 1024 share their low ten bits, so a table that picks slots by those bits
        // would put many keys together.
        map.Add(number * 1024, number);
    }
    // Every third key goes, and the others must still be found past the gaps.
    for (int number = 0; number < 300; number += 3) {
        map.Remove(number * 1024);
    }
    for (int number = 0; number < 300; ++number) {
        EXPECT_EQ(map.ValueOr(number * 1024, -1), number % 3 == 0 ? -1 : number);
    }
}

TEST(OrderedMap, AMissingOrDuplicateKeyIsNamedInTheFailure) {
    // A one-byte enum could be printed as a character; the message must show the number 7.
    enum class Kind : std::uint8_t { Ore = 3, Pyrite = 7 };
    const auto failure = [](const auto& attempt) {
        try {
            attempt();
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        // If nothing is thrown the text is empty, and the search for the key in it fails the test.
        return std::string();
    };
    OrderedMap<std::string, int> named{{"ore", 1}};
    OrderedMap<std::int64_t, int> numbered{{41, 1}};
    OrderedMap<Kind, int> kinds{{Kind::Ore, 1}};
    EXPECT_THAT(failure([&] { (void)named.At("helium"); }), testing::HasSubstr("\"helium\""));
    EXPECT_THAT(failure([&] { (void)numbered.At(42); }), testing::HasSubstr("\"42\""));
    EXPECT_THAT(failure([&] { numbered.Add(41, 2); }), testing::HasSubstr("41"));
    EXPECT_THAT(failure([&] { (void)kinds.At(Kind::Pyrite); }), testing::HasSubstr("\"7\""));
}

TEST(Shared, ReachingThroughAnEmptyOneThrows) {
    EXPECT_THROW(Shared<std::string>()->clear(), std::logic_error);
}

TEST(SaturatingCast, GivesTheNearestLimit) {
    // The fraction is cut off towards zero, not rounded.
    EXPECT_EQ(SaturatingCast(-2.9F), -2);
    // This is 2 to the power of 31, one above the largest int.
    EXPECT_EQ(SaturatingCast(2147483648.0F), std::numeric_limits<int>::max());
    EXPECT_EQ(SaturatingCast(-1e30), std::numeric_limits<int>::min());
    EXPECT_EQ(SaturatingCast(std::nan("")), 0);
    EXPECT_EQ(SaturatingCast<std::uint8_t>(-1.0F), 0);
}

// The tolerance grows with the numbers: at a million a gap of 0.5 passes and 2 does not. Near zero
// a tiny fixed limit applies, which 7 of the smallest floats stay under and 8 do not.
TEST(Approximately, AllowsOnlyTheLastDigitsOfAFloatToDiffer) {
    const float infinity = std::numeric_limits<float>::infinity();
    const float denormMin = std::numeric_limits<float>::denorm_min();
    const struct {
        float a;
        float b;
        bool expected;
    } cases[] = {
        {1, 1.0000001F, true},     {1, 1.00001F, false},       {1e6F, 1e6F + 0.5F, true},
        {1e6F, 1e6F + 2, false},   {-3, -3.0000002F, true},    {0, -0.0F, true},
        {0, 1e-30F, false},        {infinity, infinity, true}, {std::nanf(""), std::nanf(""), false},
        {0, 1e-6F, false},         {0, denormMin, true},       {0, 7 * denormMin, true},
        {0, 8 * denormMin, false},
    };
    for (const auto& [a, b, expected] : cases) {
        EXPECT_EQ(Approximately(a, b), expected) << a << " " << b;
        // The order of the arguments must not matter.
        EXPECT_EQ(Approximately(b, a), expected) << b << " " << a;
    }
}

TEST(Version, ComparesNumberByNumber) {
    // A number left out sorts before a written zero.
    EXPECT_LT(Version::Parse("1.2"), Version::Parse("1.2.0"));
    // As text 1.9.5 would come after 1.10, but 9 is less than 10.
    EXPECT_LT(Version::Parse("1.9.5"), Version::Parse("1.10"));
    for (const char* text : {"1", "1.2.3.4.5", "1.-2", "1.x", "1..2"}) {
        EXPECT_EQ(Version::TryParse(text), std::nullopt) << text;
    }
}

TEST(Color, ReadsAndWritesHexadecimal) {
    EXPECT_EQ(Color32::From(Color::Parse("#38c8F080").value()), (Color32{0x38, 0xC8, 0xF0, 0x80}));
    EXPECT_EQ(Color::Parse("#38C8FG"), std::nullopt);
    // Channels are held within 0 to 1 first, so 2 gives FF and -1 gives 00; 0.5 gives 80.
    EXPECT_EQ((Color{2, 0.5F, -1}.ToHex()), "#FF8000");
}

TEST(Random, ASeedGivesTheReferenceSequence) {
    // Pins the generator itself: another algorithm would change every sequence drawn from a known
    // seed.
    EXPECT_EQ(Random(0).Next(), 0xE220A8397B1DCDAF);
}

TEST(Random, StaysWithinItsRanges) {
    Random random(7);
    std::set<int> drawn;
    for (int draw = 0; draw < 1000; ++draw) {
        // The upper bound is excluded, so 3 must never appear. A thousand draws make it all but
        // sure that each of the five values does.
        drawn.insert(random.Range(-2, 3));
        const float value = random.Value();
        EXPECT_TRUE(value >= 0 && value < 1) << value;
    }
    EXPECT_EQ(drawn, (std::set{-2, -1, 0, 1, 2}));
    EXPECT_EQ(random.Range(5, 5), 5);
    // An empty or reversed range gives its first bound.
    EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(Uuid, IsOfVersionFour) {
    // The 4 opening the third group is the version, and 8, 9, a or b opening the fourth is the
    // variant.
    EXPECT_THAT(NewUuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewUuid(), NewUuid());
}

} // namespace Com::Brenmoor
