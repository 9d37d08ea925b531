#pragma once

#include <string>
#include <string_view>

namespace Com::Brenmoor::Talvane {

// clang-format off
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
    Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,
    Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish,
    Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Hindi, Undetermined
};
// clang-format on

/// The two-letter codes that name language packs and travel with chat and mail. The servers know them, so the few
/// that differ from today's ISO 639 stay as they are. A language without a code of its own counts as English.
class LanguageCode {
public:
    static std::string ISOCode(SystemLanguage language);
    /// English also for the languages that machine translation does not cover.
    static std::string ISOCodeForTranslation(SystemLanguage language);
    static std::string SystemISOCode();
    /// Whether it is one of the codes, in either case.
    static bool IsKnown(std::string_view isoCode);
};

} // namespace Com::Brenmoor::Talvane
