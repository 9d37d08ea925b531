#pragma once

#include "ui/text/TranslationPack.h"

namespace Com::Brenmoor::Talvane {

/// A language pack as it is stored: one JSON object of tags and their texts.
struct DefaultTranslationAsset {
    std::string isoCode = "EN";
    std::string TranslationJson = "{}";

    /// Throws if the text is anything but such an object.
    TranslationPack GetPack() const;
};

/// The language packs that ship with the game, in assets/translations.
class DefaultTranslations {
public:
    /// Makes the device's language the current one.
    static void Init();
    static std::optional<DefaultTranslationAsset> GetTranslationAsset(std::string_view isoCode);
};

} // namespace Com::Brenmoor::Talvane
