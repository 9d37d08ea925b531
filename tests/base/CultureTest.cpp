/*
 * Checks how numbers, dates and money are written for a locale, and how that locale is chosen: by
 * name, from the environment, or as the desktop culture set for the process. Most tests walk a
 * table and compare exact strings, so separators, padding and no-break spaces all count. The
 * environment variables, the library's default locale and the desktop culture belong to the whole
 * process. Tests that change them therefore end by putting a neutral or earlier value back, as
 * later tests would otherwise run under a foreign locale.
 */
#include "base/Culture.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <cstdlib>

namespace Com::Brenmoor {

// Each row formats one value in one style under one named culture. Names that yield no locale data
// fall back to the invariant form, which pads the date and uses a 24-hour clock: 03/04/2026 for
// "C" against 3/4/2026 for en_US.
TEST(Culture, WritesNumbersAndDatesAsTheLocaleDoes) {
    // The hour 18 tells a 24-hour clock from a 12-hour one, and the single-digit minute and second
    // show that both are padded: 6:05:09 PM.
    const DateTime evening = DateTime::FromDate(2026, 12, 29, 18, 5, 9);
    // Day and month are both below ten and differ, so padding and field order both show: 4/3/2026,
    // 04.03.2026 or 2026/03/04. The hour 0 must become 12 AM on a 12-hour clock.
    const DateTime morning = DateTime::FromDate(2026, 3, 4, 0, 7, 0);
    const struct {
        const char* locale;
        // One type holds integers, floats, doubles and dates, which lets a single table cover them
        // all. Rounding comes before grouping: 999.96 in N1 becomes 1000.0 first and so gains a
        // separator, 1.000,0.
        FormatArgument value;
        const char* style;
        const char* expected;
    } cases[] = {
        {"es_ES.UTF-8", 486200, "N0", "486.200"},
        {"es_ES.UTF-8", -1234567.5, "N2", "-1.234.567,50"},
        {"es_ES.UTF-8", 2.5F, "N2", "2,50"},
        {"es_ES.UTF-8", 999.96, "N1", "1.000,0"},
        {"es_ES.UTF-8", 4862, "#,##0", "4.862"},
        {"es_ES.UTF-8", 1.5F, "0.0", "1,5"},
        {"es_ES.UTF-8", evening, "d", "29/12/2026"},
        {"es_ES.UTF-8", morning, "G", "4/3/2026 0:07:00"},
        {"es_ES@euro", 486200, "N0", "486.200"},
        {"es_MX", 486200, "N0", "486,200"},
        {"en_US.UTF-8", 486200, "N0", "486,200"},
        {"en_US.UTF-8", 2.5F, "N2", "2.50"},
        {"en_US.UTF-8", evening, "d", "12/29/2026"},
        {"en_US.UTF-8", morning, "d", "3/4/2026"},
        {"en_US.UTF-8", evening, "G", "12/29/2026 6:05:09 PM"},
        {"en_US.UTF-8", morning, "G", "3/4/2026 12:07:00 AM"},
        {"en", evening, "G", "12/29/2026 6:05:09 PM"},
        // Day first, but neither grouping nor a decimal of their own.
        {"en_AU.UTF-8", evening, "d", "29/12/2026"},
        {"en_AU.UTF-8", morning, "d", "4/3/2026"},
        {"en_AU.UTF-8", 486200, "N0", "486,200"},
        {"en_GB.UTF-8", morning, "G", "04/03/2026 00:07:00"},
        {"en_IE.UTF-8", evening, "d", "29/12/2026"},
        {"en_NZ.UTF-8", morning, "d", "4/03/2026"},
        // Groups stay in threes where the locale groups otherwise.
        {"en_IN.UTF-8", 12345678, "N0", "12,345,678"},
        {"en_IN.UTF-8", evening, "d", "29/12/2026"},
        {"de_DE.UTF-8", 486200, "N0", "486.200"},
        {"de_DE.UTF-8", 2.5, "N2", "2,50"},
        {"de_DE.UTF-8", morning, "G", "04.03.2026 00:07:00"},
        {"fr_FR.UTF-8", 486200, "N0", "486\u202F200"},
        {"fr_FR.UTF-8", 2.5, "N2", "2,50"},
        {"fr_FR.UTF-8", -2.5, "N2", "-2,50"},
        {"fr_FR.UTF-8", evening, "d", "29/12/2026"},
        {"it_IT.UTF-8", 486200, "N0", "486.200"},
        {"pt_BR.UTF-8", 486200, "N0", "486.200"},
        {"pt_BR.UTF-8", evening, "d", "29/12/2026"},
        {"ja_JP.UTF-8", morning, "d", "2026/03/04"},
        // What the library writes beside the three fields is dropped.
        {"bg_BG.UTF-8", morning, "d", "4.03.2026"},
        // A script of digits of its own still has its separators written for ours.
        {"ar_EG.UTF-8", 1234.5, "N1", "1,234.5"},
        {"C", 486200, "N0", "486,200"},
        {"C", 2.5F, "N2", "2.50"},
        {"C", morning, "d", "03/04/2026"},
        {"C", evening, "G", "12/29/2026 18:05:09"},
        {"C.UTF-8", 1234.5, "N1", "1,234.5"},
        {"POSIX", 1234.5, "N1", "1,234.5"},
        {"POSIX", evening, "G", "12/29/2026 18:05:09"},
        {"tlh_QS", 486200, "N0", "486,200"},
        {"tlh_QS", evening, "d", "12/29/2026"},
        {"zz", 2.5, "N2", "2.50"},
        {"", 2.5, "N2", "2.50"},
        {"es_ES; rm -rf", 2.5, "N2", "2.50"},
        {"es_ES", evening, "O", "2026-12-29T18:05:09.0000000Z"},
        {"es_ES", evening, "HH:mm", "18:05"},
    };
    for (const auto& [locale, value, style, expected] : cases) {
        // All rows fail at this same place, so the message has to name the locale and the style.
        EXPECT_EQ(value.Formatted(style, Culture::Named(locale)), expected) << locale << " " << style;
    }
    // The culture applies to every field of a pattern, and a bare language without a country is
    // enough to select it.
    EXPECT_EQ(FormatList("{0:N0} / {1:N2}", {1500, 0.5}, Culture::Named("es")), "1.500 / 0,50");
}

// The locale decides the symbol, its side and the space before it, not just the separators. The
// same USD is US$ in es_ES and en_GB but a plain $ in en_US and de_DE. The space in front of a
// trailing symbol is a no-break one, U+00A0.
TEST(Culture, WritesMoneyAsTheLocaleDoes) {
    const struct {
        const char* locale;
        double amount;
        // A malformed code such as U$ is written as it stands after an ordinary space, while the
        // figure keeps the locale's own decimal sign: 14,99 U$.
        const char* currency;
        const char* expected;
    } cases[] = {
        {"es_ES.UTF-8", 14.99, "USD", "14,99\u00A0US$"},
        {"es_ES.UTF-8", 1499.5, "EUR", "1.499,50\u00A0€"},
        {"es_ES.UTF-8", 0.99, "USD", "0,99\u00A0US$"},
        {"en_US.UTF-8", 14.99, "USD", "$14.99"},
        {"en_US.UTF-8", 1499.5, "USD", "$1,499.50"},
        {"en_GB.UTF-8", 14.99, "USD", "US$14.99"},
        {"de_DE.UTF-8", 14.99, "USD", "14,99\u00A0$"},
        {"C", 14.99, "USD", "$14.99"},
        {"tlh_QS", 14.99, "USD", "$14.99"},
        // A code that is none is written after the figure, and never reaches the library.
        {"es_ES.UTF-8", 14.99, "U$", "14,99 U$"},
        {"C", 14.99, "", "14.99 "},
    };
    for (const auto& [locale, amount, currency, expected] : cases) {
        EXPECT_EQ(Culture::Named(locale).Money(amount, currency), expected) << locale << " " << currency;
    }

    setenv("LC_ALL", "", 1);
    setenv("LC_MONETARY", "es_ES.UTF-8", 1);
    // LANG covers only what no more specific variable settles. Money follows LC_MONETARY and is
    // Spanish, while the plain 1.5 below keeps the point of en_US.
    setenv("LANG", "en_US.UTF-8", 1);
    EXPECT_EQ(Culture::FromEnvironment().Money(14.99, "USD"), "14,99\u00A0US$");
    EXPECT_EQ(FormatArgument(1.5).Formatted("N1", Culture::FromEnvironment()), "1.5");
    setenv("LC_MONETARY", "", 1);
    EXPECT_EQ(Culture::FromEnvironment().Money(14.99, "USD"), "$14.99");
    // The environment outlives the test, so the neutral locale is set again for whatever runs
    // next.
    setenv("LC_ALL", "C", 1);
}

/// The library answers a locale it holds nothing for with the process's default, so an unknown one must not turn
/// Spanish just because the process's own locale is.
TEST(Culture, AnUnknownLocaleStaysInvariantWhateverTheProcesssDefault) {
    // The default is shared by the whole process and has to be put back at the end.
    const icu::Locale before = icu::Locale::getDefault();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("es_ES"), status);
    // An assertion that stops the test, because without the changed default the comparisons below
    // would prove nothing.
    ASSERT_TRUE(U_SUCCESS(status));
    EXPECT_EQ(Culture::Named("tlh_QS"), Culture::Invariant());
    EXPECT_EQ(Culture::Named("C"), Culture::Invariant());
    // Shows that the equality above can fail at all: a locale the library does know differs from
    // the invariant one.
    EXPECT_NE(Culture::Named("es_ES"), Culture::Invariant());
    icu::Locale::setDefault(before, status);
}

// LC_ALL outranks LC_NUMERIC and LC_TIME, and these outrank LANG. Numbers and dates are settled
// separately, so en_US in LC_NUMERIC over a Spanish LANG gives 486,200 beside 29/12/2026.
TEST(Culture, TheDesktopsLocaleIsReadAsTheCLibraryReadsIt) {
    const struct {
        const char* all;
        const char* numeric;
        const char* time;
        const char* lang;
        const char* number;
        const char* date;
    } cases[] = {
        {"", "", "", "es_ES.UTF-8", "486.200", "29/12/2026"},
        {"C", "", "", "es_ES.UTF-8", "486,200", "12/29/2026"},
        {"", "en_US.UTF-8", "", "es_ES.UTF-8", "486,200", "29/12/2026"},
        {"", "", "en_US.UTF-8", "es_ES.UTF-8", "486.200", "12/29/2026"},
        {"", "", "", "", "486,200", "12/29/2026"},
    };
    const DateTime date = DateTime::FromDate(2026, 12, 29);
    for (const auto& [all, numeric, time, lang, number, shortDate] : cases) {
        // The last argument makes setenv overwrite, without which the values of the previous row
        // would stay in force.
        setenv("LC_ALL", all, 1);
        setenv("LC_NUMERIC", numeric, 1);
        setenv("LC_TIME", time, 1);
        setenv("LANG", lang, 1);
        // Built anew for each row and only after all four variables are set, since the result
        // depends on what they hold at the call.
        const Culture desktop = Culture::FromEnvironment();
        EXPECT_EQ(FormatArgument(486200).Formatted("N0", desktop), number) << all << numeric << time << lang;
        EXPECT_EQ(FormatArgument(date).Formatted("d", desktop), shortDate) << all << numeric << time << lang;
    }
    setenv("LC_ALL", "C", 1);
}

// Only DisplayFormat follows the desktop culture. Format and FormatValue must not, or text written
// with them would change with the user's settings.
TEST(Culture, ThePlainFormatStaysInvariantUnderAnyDesktop) {
    Culture::SetDesktop(Culture::Named("es_ES.UTF-8"));
    const DateTime date = DateTime::FromDate(2026, 12, 29);
    EXPECT_EQ(DisplayFormat("{0:N0} {1:d}", 486200, date), "486.200 29/12/2026");
    // The same date in style O has one form under any culture, here ending in seven fraction
    // digits and Z.
    EXPECT_EQ(Format("{0:N0} {1:d} {1:O}", 486200, date), "486,200 12/29/2026 2026-12-29T00:00:00.0000000Z");
    EXPECT_EQ(FormatValue(2.5, "N2"), "2.50");
    // The desktop culture is shared state; left Spanish, it would alter each later DisplayFormat
    // in this process.
    Culture::SetDesktop(Culture::Invariant());
}

} // namespace Com::Brenmoor
