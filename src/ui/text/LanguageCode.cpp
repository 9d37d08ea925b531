/*
 * Maps languages and device codes to two-letter codes through one constant table. ISOCode and
 * ISOCodeForTranslation look up a row by its enum value, SystemISOCode by what the device reports,
 * and IsKnown searches the codes themselves. A lookup that has to return a code falls back to
 * English when no row fits.
 */
#include "ui/text/LanguageCode.h"

#include "base/Strings.h"
#include "platform/Device.h"

#include <algorithm>

namespace Com::Brenmoor::Talvane {
namespace {

constexpr const char* English = "EN";

struct Language {
    SystemLanguage id;
    /// What the device may call it, separated by spaces.
    const char* deviceCodes;
    const char* isoCode;
    // Read by ISOCodeForTranslation alone: Hungarian gives HU from ISOCode, but EN for
    // translation.
    bool isTranslatable;
};

// The ISO column is not always the device code in capitals: Hebrew is he on the device and IW
// here, Belarusian be and BY. ChineseSimplified, ChineseTraditional, Hindi and Undetermined have
// no row, so looking them up gives EN.
constexpr Language Languages[] = {
    {SystemLanguage::Afrikaans, "af", "AF", true},
    {SystemLanguage::Arabic, "ar", "AR", true},
    {SystemLanguage::Basque, "eu", "EU", false},
    {SystemLanguage::Belarusian, "be", "BY", false},
    {SystemLanguage::Bulgarian, "bg", "BG", true},
    {SystemLanguage::Catalan, "ca", "CA", true},
    {SystemLanguage::Chinese, "zh", "ZH", true},
    {SystemLanguage::Czech, "cs", "CS", true},
    {SystemLanguage::Danish, "da", "DA", true},
    {SystemLanguage::Dutch, "nl", "NL", true},
    {SystemLanguage::English, "en", "EN", true},
    {SystemLanguage::Estonian, "et", "ET", true},
    {SystemLanguage::Faroese, "fo", "FO", false},
    {SystemLanguage::Finnish, "fi", "FI", true},
    {SystemLanguage::French, "fr", "FR", true},
    {SystemLanguage::German, "de", "DE", true},
    {SystemLanguage::Greek, "el", "EL", true},
    {SystemLanguage::Hebrew, "he", "IW", true},
    {SystemLanguage::Hungarian, "hu", "HU", false},
    {SystemLanguage::Icelandic, "is", "IS", false},
    {SystemLanguage::Indonesian, "id", "IN", false},
    {SystemLanguage::Italian, "it", "IT", true},
    {SystemLanguage::Japanese, "ja", "JA", true},
    {SystemLanguage::Korean, "ko", "KO", true},
    {SystemLanguage::Latvian, "lv", "LV", true},
    {SystemLanguage::Lithuanian, "lt", "LT", true},
    {SystemLanguage::Norwegian, "no nb nn", "NO", true},
    {SystemLanguage::Polish, "pl", "PL", true},
    {SystemLanguage::Portuguese, "pt", "PT", true},
    {SystemLanguage::Romanian, "ro", "RO", true},
    {SystemLanguage::Russian, "ru", "RU", true},
    {SystemLanguage::SerboCroatian, "sh sr hr bs", "SH", false},
    {SystemLanguage::Slovak, "sk", "SK", true},
    {SystemLanguage::Slovenian, "sl", "SL", true},
    {SystemLanguage::Spanish, "es", "ES", true},
    {SystemLanguage::Swedish, "sv", "SV", true},
    {SystemLanguage::Thai, "th", "TH", true},
    {SystemLanguage::Turkish, "tr", "TR", true},
    {SystemLanguage::Ukrainian, "uk", "UK", true},
    {SystemLanguage::Vietnamese, "vi", "VI", true},
};

// Gives null for a language without a row, which callers have to test for. Any other result stays
// valid, as it points into the constant table.
const Language* Find(SystemLanguage id) {
    const auto* found = std::ranges::find(Languages, id, &Language::id);
    return found == std::end(Languages) ? nullptr : found;
}

} // namespace

std::string LanguageCode::ISOCode(SystemLanguage language) {
    const Language* found = Find(language);
    return found ? found->isoCode : English;
}

std::string LanguageCode::ISOCodeForTranslation(SystemLanguage language) {
    const Language* found = Find(language);
    return found && found->isTranslatable ? found->isoCode : English;
}

std::string LanguageCode::SystemISOCode() {
    const std::string deviceCode = Device::LanguageCode();
    for (const Language& language : Languages) {
        // The codes are split so that only a whole one matches, in the same case: nb finds NO
        // through "no nb nn", while a longer code such as nb-NO finds no row.
        if (std::ranges::count(Strings::Split(language.deviceCodes, ' '), deviceCode) > 0) {
            // Whether the language can be translated plays no part here: a device set to hu gets
            // HU.
            return language.isoCode;
        }
    }
    return English;
}

bool LanguageCode::IsKnown(std::string_view isoCode) {
    return std::ranges::any_of(
        Languages, [&](const Language& language) { return Strings::EqualsIgnoreCase(language.isoCode, isoCode); });
}

} // namespace Com::Brenmoor::Talvane
