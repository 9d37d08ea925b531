/*
 * Keeps one language's texts in a map ordered by tag, filled one by one or from a JSON object, and
 * writes them back as JSON.
 */
#include "ui/text/TranslationPack.h"

#include "base/Format.h"
#include "net/web/JsonData.h"

namespace Com::Brenmoor::Talvane {

// The table's transparent comparison finds the view without building a string. The result is a
// copy, so it outlives later changes to the pack.
std::optional<std::string> TranslationPack::Get(std::string_view tag) const {
    const auto found = translations.find(tag);
    return found == translations.end() ? std::nullopt : std::optional(found->second);
}

void TranslationPack::Add(std::string tag, std::string translation) {
    translations.insert_or_assign(std::move(tag), std::move(translation));
}

void TranslationPack::Add(const JsonData& json) {
    for (const std::string& tag : json.Keys()) {
        Add(tag, json.GetString(tag));
    }
}

std::string TranslationPack::ToJson() const {
    MessageDictionary object;
    for (const auto& [tag, text] : translations) {
        object.Add(tag, text);
    }
    return JsonData::Serlialize(object);
}

std::string TranslationPack::ToString() const {
    return Format("[TranslationPack ISOCode:{0} Count:{1}]", isoCode, Count());
}

} // namespace Com::Brenmoor::Talvane
