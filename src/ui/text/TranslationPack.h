#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Com::Brenmoor {
class JsonData;
}

namespace Com::Brenmoor::Talvane {

/// The texts of one language, by tag.
class TranslationPack {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    explicit TranslationPack(std::string isoCode) : isoCode(std::move(isoCode)) {}

    const std::string& ISOCode() const { return isoCode; }
    const Table& Translations() const { return translations; }
    int Count() const { return static_cast<int>(translations.size()); }

    std::optional<std::string> Get(std::string_view tag) const;
    /// Both replace the text of a tag that the pack already has.
    void Add(std::string tag, std::string translation);
    void Add(const JsonData& json);
    void Clear() { translations.clear(); }

    std::string ToJson() const;
    std::string ToString() const;

private:
    std::string isoCode;
    Table translations;
};

} // namespace Com::Brenmoor::Talvane
