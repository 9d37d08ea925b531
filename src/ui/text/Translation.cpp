/*
 * Expands translation and variable markers in texts. Each TranslateString overload ends in Expand,
 * whose passes call ApplyTranslation and then ApplyDynamic until neither finds a marker or a limit
 * is reached; both do their replacing through ReplaceMarkers. The texts come from GetTranslation,
 * which asks GetPack for the wanted language and then for the fallback. The language code, the
 * global variables and the packs live in one static State without a lock, so all calls belong on
 * one thread.
 */
#include "ui/text/Translation.h"

#include "ui/text/DefaultTranslations.h"
#include "ui/text/LanguageCode.h"

#include <stdexcept>

namespace Com::Brenmoor::Talvane {
namespace {

constexpr auto NotFound = std::string_view::npos;
constexpr std::string_view TranslationOpening = "{T:";
constexpr std::string_view VariableOpening = "{V:";

// Ends the expansion of markers that keep producing markers. What is left after ten passes stays
// in the text as it is.
constexpr int MaxPasses = 10;
/// A value that repeats its own marker multiplies with every pass. No label shows this much.
constexpr std::size_t MaxExpandedBytes = 256 * 1024;

struct State {
    std::string currentISOCode = LanguageCode::SystemISOCode();
    Translation::Variables globalDynamicMap;
    std::map<std::string, TranslationPack, std::less<>> packs;
};

State& TheState() {
    static State state;
    return state;
}

/// What stands between a marker's opening and its closing brace.
struct Marker {
    std::string_view name;
    std::string_view variableList;
};

/// These read what follows an opening, up to the end of its line. A name has at least one character.
std::optional<Marker> ReadVariableMarker(std::string_view line) {
    const auto end = line.find('}', 1);
    return end == NotFound ? std::nullopt : std::optional(Marker{line.substr(0, end)});
}

std::optional<Marker> ReadTranslationMarker(std::string_view line) {
    const auto plain = ReadVariableMarker(line);
    // For "Tag|a:1}" the bar is at 3, the colon at 5 and the brace at 7, which gives the name
    // "Tag" and the list "|a:1". Without a complete list, as in "Tag|a}", everything up to the
    // brace is the name.
    const auto bar = plain ? plain->name.find('|', 1) : NotFound;
    const auto colon = bar == NotFound ? NotFound : line.find(':', bar + 2);
    const auto end = colon == NotFound ? NotFound : line.find('}', colon + 2);
    return end == NotFound ? plain : Marker{line.substr(0, bar), line.substr(bar, end - bar)};
}

/// Reads "|name:value" items. Of a name that is given twice the first value counts.
Translation::Variables ReadVariableList(std::string_view list) {
    Translation::Variables variables;
    std::size_t bar = 0;
    for (auto colon = list.find(':', 2); colon != NotFound; colon = list.find(':', std::max(colon + 1, bar + 2))) {
        // A value runs to the next bar, so it may hold colons itself: "|a:12:30|b:2" gives "12:30"
        // for a and "2" for b.
        const auto end = std::min(list.find('|', colon), list.size());
        if (end > colon + 1) {
            variables.emplace(list.substr(bar + 1, colon - bar - 1),
                              std::string(list.substr(colon + 1, end - colon - 1)));
            bar = end;
        }
    }
    return variables;
}

/// Replaces the markers of one kind, without looking into what it puts in. Returns whether there were any.
template <class Read, class Expand>
bool ReplaceMarkers(std::string& text, std::string_view opening, Read read, Expand expand) {
    // Names and lists are views into `text`, so it must stay unchanged until the last marker has
    // been expanded.
    const std::string_view source = text;
    std::string result;
    std::size_t copied = 0;
    std::size_t start = source.find(opening);
    while (start != NotFound && result.size() < MaxExpandedBytes) {
        const std::string_view rest = source.substr(start + opening.size());
        const std::string_view line = rest.substr(0, rest.find('\n'));
        // Without a readable marker the rest of the line is skipped: it has no closing brace that
        // a later opening on it could use.
        std::size_t length = opening.size() + line.size();
        if (const std::optional<Marker> marker = read(line)) {
            length = opening.size() + marker->name.size() + marker->variableList.size() + 1;
            result += source.substr(copied, start - copied);
            result += expand(*marker);
            copied = start + length;
        }
        start = source.find(opening, start + length);
    }
    if (copied > 0) {
        result += source.substr(copied);
        text = std::move(result);
    }
    return copied > 0;
}

bool ApplyDynamic(std::string& text, const Translation::Variables& variables) {
    return ReplaceMarkers(text, VariableOpening, ReadVariableMarker, [&](const Marker& marker) {
        // The caller's variables come first and can hide a global one of the same name.
        for (const auto* known : {&variables, &std::as_const(TheState().globalDynamicMap)}) {
            if (const auto found = known->find(marker.name); found != known->end()) {
                return found->second.get();
            }
        }
        // The question mark keeps this from being read as a marker in the next pass.
        return "{?V:" + std::string(marker.name) + "}";
    });
}

bool ApplyTranslation(std::string& text, std::string_view isoCode) {
    return ReplaceMarkers(text, TranslationOpening, ReadTranslationMarker, [&](const Marker& marker) {
        std::string translated = Translation::GetTranslation(marker.name, isoCode);
        if (!marker.variableList.empty()) {
            // Only the marker's own list and the globals are consulted here, so a variable that
            // neither has is marked as unknown at once. Without a list, the variables in the text
            // wait for the caller's values in Expand.
            ApplyDynamic(translated, ReadVariableList(marker.variableList));
        }
        return translated;
    });
}

std::string Expand(std::string text, std::string_view isoCode, const Translation::Variables& variables) {
    for (int pass = 0; pass < MaxPasses && text.size() < MaxExpandedBytes; ++pass) {
        // If the variable n holds "{T:Tag}", the first pass turns "{V:n}" into that marker, the
        // second makes plain text of it, and the third finds nothing and stops.
        const bool hadTags = ApplyTranslation(text, isoCode);
        const bool hadVariables = ApplyDynamic(text, variables);
        if (!hadTags && !hadVariables) {
            break;
        }
    }
    return text;
}

} // namespace

Translation::Value::Value(std::string text) : get([text = std::move(text)] { return text; }) {}

std::string Translation::TranslateString(std::string_view text, const Variables& variables) {
    return Expand(std::string(text), CurrentISOCode(), variables);
}

std::string Translation::TranslateString(std::string_view text, std::string key, std::string value) {
    return TranslateString(text, {{std::move(key), std::move(value)}});
}

std::string Translation::TranslateString(std::string_view text, const std::optional<std::string>& isoCode,
                                         const Variables& variables) {
    return Expand(std::string(text), isoCode ? *isoCode : DefaultISOCode(), variables);
}

const std::string& Translation::CurrentISOCode() {
    return TheState().currentISOCode;
}

void Translation::SetCurrentISOCode(std::string isoCode) {
    TheState().currentISOCode = std::move(isoCode);
}

void Translation::SetCurrentLanguage(std::string isoCode) {
    // The code is stored first, so that listeners translate in the new language.
    SetCurrentISOCode(std::move(isoCode));
    OnCurrentLanguageChanged();
}

std::string Translation::DefaultISOCode() {
    return LanguageCode::SystemISOCode();
}

void Translation::AddGlobalDymanic(const std::string& tag, Value target) {
    if (!TheState().globalDynamicMap.emplace(tag, std::move(target)).second) {
        throw std::invalid_argument("The text variable is already registered: " + tag);
    }
}

std::string Translation::GetTranslation(std::string_view tag, std::string_view isoCode) {
    for (const std::string_view language : {isoCode, FallbackISOCode}) {
        const TranslationPack* pack = GetPack(language);
        if (auto text = pack ? pack->Get(tag) : std::nullopt) {
            return std::move(*text);
        }
    }
    // Raised on every lookup that fails, so the same tag can be reported many times.
    OnMissingTag(tag);
    return "{?T:" + std::string(tag) + "}";
}

const TranslationPack* Translation::GetPack(std::string_view isoCode) {
    auto& packs = TheState().packs;
    if (const auto loaded = packs.find(isoCode); loaded != packs.end()) {
        // Map entries do not move when others are added, so the pointer stays good as more packs
        // are loaded.
        return &loaded->second;
    }
    const auto asset = DefaultTranslations::GetTranslationAsset(isoCode);
    return asset ? &packs.emplace(isoCode, asset->GetPack()).first->second : nullptr;
}

void Translation::AddPack(const TranslationPack& pack) {
    // An existing pack is extended in place, so pointers that GetPack gave out see the new texts.
    TranslationPack& stored = TheState().packs.try_emplace(pack.ISOCode(), pack.ISOCode()).first->second;
    for (const auto& [tag, text] : pack.Translations()) {
        stored.Add(tag, text);
    }
}

} // namespace Com::Brenmoor::Talvane
