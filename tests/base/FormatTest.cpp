/*
 * Checks number styles, the filling of patterns and the names of enum values, all in the invariant
 * culture. Patterns accept enums, booleans, dates and optionals side by side.
 */
#include "base/Format.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor {
namespace {

// The explicit values, the comment and the trailing comma are there to test the macro's reading of
// its own text. Carrier follows Cruiser and is 5; Titan is 16 and Relic 32.
NAMED_ENUM(Hull, std::uint8_t, Frigate, Cruiser = 4, /* the next in line */ Carrier, Titan = 1 << 4, Relic = 0x20, );

} // namespace

// Halves round away from zero: 2.5 gives 3 and -1234.5 gives -1,235. A negative that rounds to
// zero loses its sign.
TEST(Format, StylesNumbers) {
    const struct {
        FormatArgument value;
        const char* style;
        const char* expected;
    } cases[] = {
        {1234567, "N0", "1,234,567"},
        {-1234.5, "N0", "-1,235"},
        {2.5, "N0", "3"},
        {0.5, "N0", "1"},
        {2.675F, "N2", "2.68"},
        {999.96, "N1", "1,000.0"},
        {-0.004, "N2", "0.00"},
        {0.0, "N1", "0.0"},
        {1e20, "N0", "100,000,000,000,000,000,000"},
        {std::numeric_limits<std::int64_t>::min(), "#,##0", "-9,223,372,036,854,775,808"},
        {0.25F, "0.0", "0.3"},
        {1.5, "0.##", "1.5"},
        {0.126, "0.#%", "12.6%"},
        {7, "00", "07"},
        {7, "D3", "007"},
        {10, "X2", "0A"},
        {-1, "X", "FFFFFFFF"},
        {0.1F, "", "0.1"},
        {std::nan(""), "N0", "NaN"},
    };
    for (const auto& [value, style, expected] : cases) {
        EXPECT_EQ(FormatValue(value, style), expected);
    }
}

TEST(Format, FillsFieldsAndKeepsDoubledBraces) {
    // Doubled braces come out single, even right beside a field.
    EXPECT_EQ(Format("{{T:Hull_{1}|a:{0:N0}}}", 1500, Hull::Carrier), "{T:Hull_Carrier|a:1,500}");
    EXPECT_EQ(Format("[{0:HH:mm}] {1}{2}", DateTime::FromDate(2024, 1, 1, 9, 5), true, std::optional<int>()),
              "[09:05] True");
    // With one argument given, index 1 is already out of range.
    for (const char* pattern : {"{1}", "{0", "}", "{name}"}) {
        EXPECT_THROW(Format(pattern, 1), std::invalid_argument) << pattern;
    }
}

TEST(EnumNames, FollowTheDeclaration) {
    EXPECT_EQ(EnumValues<Hull>(), (std::vector{Hull::Frigate, Hull::Cruiser, Hull::Carrier, Hull::Titan, Hull::Relic}));
    EXPECT_EQ(EnumName(Hull::Titan), "Titan");
    // A value without a name is written as its number.
    EXPECT_EQ(EnumName(static_cast<Hull>(200)), "200");
    EXPECT_EQ(ParseEnum<Hull>("relic"), std::nullopt);
    EXPECT_EQ(ParseEnum<Hull>("relic", true), Hull::Relic);
}

} // namespace Com::Brenmoor
