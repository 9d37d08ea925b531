/*
 * Sets the starting language from the device and loads stored language packs. GetTranslationAsset
 * reads a pack's text by its code, and GetPack parses that text into a TranslationPack. A missing
 * pack gives an empty optional, while text that is not JSON throws.
 */
#include "ui/text/DefaultTranslations.h"

#include "base/Format.h"
#include "net/web/JsonData.h"
#include "platform/Assets.h"
#include "ui/text/LanguageCode.h"
#include "ui/text/Translation.h"

#include <algorithm>
#include <stdexcept>

namespace Com::Brenmoor::Talvane {
namespace {

bool IsLanguageCode(std::string_view text) {
    return text.size() == 2 && std::ranges::all_of(text, [](char c) { return c >= 'A' && c <= 'Z'; });
}

} // namespace

TranslationPack DefaultTranslationAsset::GetPack() const {
    const JsonData json(TranslationJson);
    if (!json.IsValid()) {
        throw std::runtime_error(Format("The language pack {0} is not JSON", isoCode));
    }
    TranslationPack pack(isoCode);
    pack.Add(json);
    return pack;
}

void DefaultTranslations::Init() {
    Translation::SetCurrentLanguage(LanguageCode::SystemISOCode());
}

std::optional<DefaultTranslationAsset> DefaultTranslations::GetTranslationAsset(std::string_view isoCode) {
    const std::string name = Format("translations/Default_{0}.json", isoCode);
    // The code becomes part of a file name, so its form is checked before the disk is asked: EN
    // passes, while en, ENG and an empty code give nothing.
    if (!IsLanguageCode(isoCode) || !std::filesystem::exists(Assets::Path(name))) {
        return std::nullopt;
    }
    return DefaultTranslationAsset{std::string(isoCode), Assets::Read(name)};
}

} // namespace Com::Brenmoor::Talvane
