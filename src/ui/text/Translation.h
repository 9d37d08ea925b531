#pragma once

#include "base/Event.h"

#include <concepts>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Com::Brenmoor::Talvane {

class TranslationPack;

/// Expands the markup that the interface's texts are written in. "{T:Tag}" is a text of the current language's pack,
/// and "{T:Tag|a:1|b:2}" the same with values for its variables. "{V:a}" is a variable. What cannot be found shows as
/// "{?T:Tag}" or "{?V:a}"; no text makes expansion fail. Main thread only.
class Translation {
public:
    /// The value of a variable: a text, or a function that is called only when the text is needed.
    struct Value {
        Value(std::string text);
        Value(const char* text) : Value(std::string(text)) {}
        template <std::invocable Function>
        Value(Function function) : get(std::move(function)) {}

        std::function<std::string()> get;
    };
    using Variables = std::map<std::string, Value, std::less<>>;

    static constexpr std::string_view FallbackISOCode = "EN";

    static inline Event<> OnCurrentLanguageChanged;
    /// Raised with a tag that neither the language asked for nor the fallback has.
    static inline Event<std::string_view> OnMissingTag;

    static std::string TranslateString(std::string_view text, const Variables& variables = {});
    static std::string TranslateString(std::string_view text, std::string key, std::string value);
    /// Without a code, in the device's language.
    static std::string TranslateString(std::string_view text, const std::optional<std::string>& isoCode,
                                       const Variables& variables);

    static const std::string& CurrentISOCode();
    /// Unlike SetCurrentLanguage, tells nobody.
    static void SetCurrentISOCode(std::string isoCode);
    static void SetCurrentLanguage(std::string isoCode);
    static std::string DefaultISOCode();

    /// Makes a variable known to every text. Throws std::invalid_argument if the name is taken.
    static void AddGlobalDymanic(const std::string& tag, Value target);

    static std::string GetTranslation(std::string_view tag, std::string_view isoCode);
    /// Loads the pack when it is first asked for. Null for a language that has none.
    static const TranslationPack* GetPack(std::string_view isoCode);
    /// Its texts are laid over those that the language has so far.
    static void AddPack(const TranslationPack& pack);
};

} // namespace Com::Brenmoor::Talvane
