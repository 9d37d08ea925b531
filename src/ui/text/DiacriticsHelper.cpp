/*
 * Folds accented letters to plain ones through a single table, built from paired letter lists on
 * first use. GenerateDiacriticsMappings joins each language's letters with their capitals,
 * DiacriticsMappings keeps the result, and RemoveDiacritics looks up the letters of a UTF-8 text
 * in it one by one.
 */
#include "ui/text/DiacriticsHelper.h"

#include "base/Utf8.h"

namespace Com::Brenmoor::Talvane::DiacriticsHelper {

std::u32string ToUpper(std::u32string_view target) {
    return Utf8::Decode(Utf8::ToUpper(Utf8::Encode(target)));
}

std::u32string ToReplace(std::u32string_view target) {
    return ToUpper(target);
}

const std::array<std::u32string_view, LanguageCount>& GetAccents() {
    // The order must be that of GetReplace, since the two are paired by index. It also settles
    // which language wins a disputed letter.
    static constexpr std::array<std::u32string_view, LanguageCount> accents{
        ArabicAccents,    BulgarianAccents, CatalanAccents,   CroatianAccents, CzechAccents,   DutchAccents,
        EnglishAccents,   EstonianAccents,  FilipinoAccents,  FrenchAccents,   GermanAccents,  GreekAccents,
        HungarianAccents, IcelandicAccents, ItalianAccents,   LatvianAccents,  PolishAccents,  PortugueseAccents,
        RomanianAccents,  RussianAccents,   SlovakianAccents, SpanishAccents,  TurkishAccents, UkarainianAccents};
    return accents;
}

const std::array<std::u32string_view, LanguageCount>& GetReplace() {
    static constexpr std::array<std::u32string_view, LanguageCount> plain{
        ArabicReplace,    BulgarianReplace, CatalanReplace,   CroatianReplace, CzechReplace,   DutchReplace,
        EnglishReplace,   EstonianReplace,  FilipinoReplace,  FrenchReplace,   GermanReplace,  GreekReplace,
        HungarianReplace, IcelandicReplace, ItalianReplace,   LatvianReplace,  PolishReplace,  PortugueseReplace,
        RomanianReplace,  RussianReplace,   SlovakianReplace, SpanishReplace,  TurkishReplace, UkarainianReplace};
    return plain;
}

Mappings GenerateDiacriticsMappings() {
    Mappings mappings;
    for (std::size_t language = 0; language < GetAccents().size(); ++language) {
        const std::u32string_view accents = GetAccents()[language];
        const std::u32string_view plain = GetReplace()[language];
        const std::u32string from = std::u32string(accents) + ToUpper(accents);
        // The capitals line up only if both lists have the same length and upper-casing keeps it.
        // If this one were shorter, the call to at below would throw.
        const std::u32string to = std::u32string(plain) + ToReplace(plain);
        for (std::size_t index = 0; index < from.size(); ++index) {
            // An entry that exists is kept: U+044A folds to U+044C from the Bulgarian list, and
            // the b that the Russian list has for it is dropped.
            mappings.try_emplace(from[index], to.at(index));
        }
    }
    return mappings;
}

const Mappings& DiacriticsMappings() {
    static const Mappings mappings = GenerateDiacriticsMappings();
    return mappings;
}

std::string RemoveDiacritics(std::string_view source) {
    const Mappings& mappings = DiacriticsMappings();
    // Only the letters from the first one that folds are written again, so a text without any comes back as it was.
    std::string folded;
    std::size_t copied = 0;
    for (std::size_t offset = 0; offset < source.size();) {
        const std::size_t start = offset;
        const auto found = mappings.find(Utf8::Next(source, offset));
        if (found != mappings.end()) {
            // Copies the bytes passed over since the last folded letter, before the plain letter
            // goes in. In "né" the é starts at byte 1 and takes two bytes, so n and e are written
            // and copied becomes 3.
            folded.append(source.substr(copied, start - copied));
            Utf8::Append(folded, found->second);
            copied = offset;
        }
    }
    // Folding a letter moves copied past it, so 0 means that none was folded.
    if (copied == 0) {
        return std::string(source);
    }
    return folded.append(source.substr(copied));
}

bool HasDiacritics(std::string_view source) {
    return RemoveDiacritics(source) != source;
}

} // namespace Com::Brenmoor::Talvane::DiacriticsHelper
