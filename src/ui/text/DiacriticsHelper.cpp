#include "ui/text/DiacriticsHelper.h"

#include "base/Utf8.h"

#include <unordered_map>

namespace Com::Brenmoor::Talvane::DiacriticsHelper {

namespace {

/// Each letter of `accents` folds to the letter at the same place in `plain`.
struct Language {
    std::string_view accents;
    std::string_view plain;
};

/// Where two disagree, the earlier one holds.
constexpr Language Languages[] = {
    // Arabic
    {"\u0623\u0625\u0622\u0621\u067E\u0636\u0630\u0640\u062E\u062E\u063A\u0634\u0629\u062B\u064B\u0670\u0624\u0638"
     "\u0649\u0626",
     "\u0627\u0627\u0627\u0627\u0628\u0635\u062F\u0651\u062D\u0643\u0639\u0633\u062A\u062A\u064E\u064E\u0648\u0637"
     "\u064A\u064A"},
    // Bulgarian
    {"\u044A\u045D", "\u044C\u0438"},
    // Catalan
    {"àèéíïòóúü", "aeeiioouu"},
    // Croatian
    {"čćđšž", "ccdsz"},
    // Czech
    {"ãááčďéěíňóřšťúůýž", "aaacdeeinorstuuyz"},
    // Dutch
    {"éëïóöü", "eeioou"},
    // English
    {"é", "e"},
    // Estonian
    {"äöõü", "aoou"},
    // Filipino
    {"áàâéèêíìîóòôúùû", "aaaeeeiiiooouuu"},
    // French
    {"àâäæçéèêëîïôœùûü", "aaaaceeeeiioouuu"},
    // German
    {"äöüß", "aous"},
    // Greek
    {"\u03AC\u03AD\u03AE\u03AF\u03CA\u0390\u03CC\u03CD\u03CB\u03B0\u03CE",
     "\u03B1\u03B5\u03B7\u03B9\u03B9\u03B9\u03BF\u03C5\u03C5\u03C5\u03C9"},
    // Hungarian
    {"áéíöóőüúű", "aeiooouuu"},
    // Icelandic
    {"ö", "o"},
    // Italian
    {"àèéìòóù", "aeeioou"},
    // Latvian
    {"ē", "e"},
    // Polish
    {"ąćęłńóśżź", "acelnoszz"},
    // Portuguese
    {"ãáâàéêíõóôúü", "aaaaeeiooouu"},
    // Romanian
    {"ăâîşșţț", "aaisstt"},
    // Russian
    {"\u044A", "b"},
    // Slovak
    {"áäčďéíĺľňóôŕšťúýž", "aacdeillnoorstuyz"},
    // Spanish
    {"áéíóú", "aeiou"},
    // Turkish
    {"çéëğİïóöü", "ceegiioou"},
    // Ukrainian
    {"\u0457\u0491", "ir"},
};

std::unordered_map<char32_t, char32_t> GenerateDiacriticsMappings() {
    std::unordered_map<char32_t, char32_t> mappings;
    for (const auto& [accents, plain] : Languages) {
        const std::u32string from = Utf8::Decode(std::string(accents) + Utf8::ToUpper(accents));
        const std::u32string to = Utf8::Decode(std::string(plain) + Utf8::ToUpper(plain));
        for (std::size_t index = 0; index < from.size(); ++index) {
            mappings.try_emplace(from[index], to.at(index));
        }
    }
    return mappings;
}

} // namespace

std::string RemoveDiacritics(std::string_view source) {
    static const auto mappings = GenerateDiacriticsMappings();
    // Only the letters from the first one that folds are written again, so a text without any comes back as it was.
    std::string folded;
    std::size_t copied = 0;
    for (std::size_t offset = 0; offset < source.size();) {
        const std::size_t start = offset;
        const auto found = mappings.find(Utf8::Next(source, offset));
        if (found != mappings.end()) {
            folded.append(source.substr(copied, start - copied));
            Utf8::Append(folded, found->second);
            copied = offset;
        }
    }
    if (copied == 0) {
        return std::string(source);
    }
    return folded.append(source.substr(copied));
}

bool HasDiacritics(std::string_view source) {
    return RemoveDiacritics(source) != source;
}

} // namespace Com::Brenmoor::Talvane::DiacriticsHelper
