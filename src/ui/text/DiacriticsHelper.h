#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

/// Folds the accented letters of 24 languages to their plain forms, for names that must be easy to type.
namespace Com::Brenmoor::Talvane::DiacriticsHelper {

// Each letter of a language's accents folds to the letter at the same place of its plain letters. The non-Latin
// letters are written by their code points; the Russian and Ukrainian plain letters are the Latin b, i and r.
inline constexpr std::u32string_view ArabicAccents =
    U"\u0623\u0625\u0622\u0621\u067E\u0636\u0630\u0640\u062E\u062E\u063A\u0634\u0629\u062B\u064B\u0670\u0624\u0638"
    "\u0649\u0626";
inline constexpr std::u32string_view ArabicReplace =
    U"\u0627\u0627\u0627\u0627\u0628\u0635\u062F\u0651\u062D\u0643\u0639\u0633\u062A\u062A\u064E\u064E\u0648\u0637"
    "\u064A\u064A";
inline constexpr std::u32string_view BulgarianAccents = U"\u044A\u045D";
inline constexpr std::u32string_view BulgarianReplace = U"\u044C\u0438";
inline constexpr std::u32string_view CatalanAccents = U"àèéíïòóúü";
inline constexpr std::u32string_view CatalanReplace = U"aeeiioouu";
inline constexpr std::u32string_view CroatianAccents = U"čćđšž";
inline constexpr std::u32string_view CroatianReplace = U"ccdsz";
inline constexpr std::u32string_view CzechAccents = U"ãááčďéěíňóřšťúůýž";
inline constexpr std::u32string_view CzechReplace = U"aaacdeeinorstuuyz";
inline constexpr std::u32string_view DutchAccents = U"éëïóöü";
inline constexpr std::u32string_view DutchReplace = U"eeioou";
inline constexpr std::u32string_view EnglishAccents = U"é";
inline constexpr std::u32string_view EnglishReplace = U"e";
inline constexpr std::u32string_view EstonianAccents = U"äöõü";
inline constexpr std::u32string_view EstonianReplace = U"aoou";
inline constexpr std::u32string_view FilipinoAccents = U"áàâéèêíìîóòôúùû";
inline constexpr std::u32string_view FilipinoReplace = U"aaaeeeiiiooouuu";
inline constexpr std::u32string_view FrenchAccents = U"àâäæçéèêëîïôœùûü";
inline constexpr std::u32string_view FrenchReplace = U"aaaaceeeeiioouuu";
inline constexpr std::u32string_view GermanAccents = U"äöüß";
inline constexpr std::u32string_view GermanReplace = U"aous";
inline constexpr std::u32string_view GreekAccents =
    U"\u03AC\u03AD\u03AE\u03AF\u03CA\u0390\u03CC\u03CD\u03CB\u03B0\u03CE";
inline constexpr std::u32string_view GreekReplace =
    U"\u03B1\u03B5\u03B7\u03B9\u03B9\u03B9\u03BF\u03C5\u03C5\u03C5\u03C9";
inline constexpr std::u32string_view HungarianAccents = U"áéíöóőüúű";
inline constexpr std::u32string_view HungarianReplace = U"aeiooouuu";
inline constexpr std::u32string_view IcelandicAccents = U"ö";
inline constexpr std::u32string_view IcelandicReplace = U"o";
inline constexpr std::u32string_view ItalianAccents = U"àèéìòóù";
inline constexpr std::u32string_view ItalianReplace = U"aeeioou";
inline constexpr std::u32string_view LatvianAccents = U"ē";
inline constexpr std::u32string_view LatvianReplace = U"e";
inline constexpr std::u32string_view PolishAccents = U"ąćęłńóśżź";
inline constexpr std::u32string_view PolishReplace = U"acelnoszz";
inline constexpr std::u32string_view PortugueseAccents = U"ãáâàéêíõóôúü";
inline constexpr std::u32string_view PortugueseReplace = U"aaaaeeiooouu";
inline constexpr std::u32string_view RomanianAccents = U"ăâîşșţț";
inline constexpr std::u32string_view RomanianReplace = U"aaisstt";
inline constexpr std::u32string_view RussianAccents = U"\u044A";
inline constexpr std::u32string_view RussianReplace = U"b";
inline constexpr std::u32string_view SlovakianAccents = U"áäčďéíĺľňóôŕšťúýž";
inline constexpr std::u32string_view SlovakianReplace = U"aacdeillnoorstuyz";
inline constexpr std::u32string_view SpanishAccents = U"áéíóú";
inline constexpr std::u32string_view SpanishReplace = U"aeiou";
inline constexpr std::u32string_view TurkishAccents = U"çéëğİïóöü";
inline constexpr std::u32string_view TurkishReplace = U"ceegiioou";
inline constexpr std::u32string_view UkarainianAccents = U"\u0457\u0491";
inline constexpr std::u32string_view UkarainianReplace = U"ir";

inline constexpr std::size_t LanguageCount = 24;
using Mappings = std::unordered_map<char32_t, char32_t>;

/// Each letter upper-cased on its own, the same in every language, so the count of letters is kept.
std::u32string ToUpper(std::u32string_view target);
/// The same as ToUpper.
std::u32string ToReplace(std::u32string_view target);

/// The accents of the languages, and their plain letters, one language after another in the order of the mappings.
const std::array<std::u32string_view, LanguageCount>& GetAccents();
const std::array<std::u32string_view, LanguageCount>& GetReplace();

/// Every language's letters and their capitals, in that order. Where two disagree, the earlier one holds.
Mappings GenerateDiacriticsMappings();
/// The mappings, made the first time they are needed.
const Mappings& DiacriticsMappings();

std::string RemoveDiacritics(std::string_view source);
bool HasDiacritics(std::string_view source);

} // namespace Com::Brenmoor::Talvane::DiacriticsHelper
