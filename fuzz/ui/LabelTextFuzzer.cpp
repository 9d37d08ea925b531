#include "engine/text/Markup.h"
#include "model/UsernameUtils.h"
#include "ui/text/TextTools.h"
#include "ui/text/Translation.h"
#include "ui/text/TranslationPack.h"

#include <cstdlib>

namespace Com::Brenmoor::Talvane {
namespace {

void AddTexts() {
    TranslationPack pack("EN");
    pack.Add("Pair", "<b>{V:a}</b> and {V:b}");
    pack.Add("Loop", "{T:Loop}{T:Pair|a:{V:a}}");
    Translation::AddPack(pack);
    Translation::SetCurrentLanguage("EN");
}

/// What an interactive label makes of a text, which is also the value of a variable.
StyledText Show(std::string_view text) {
    const std::string expanded = Translation::TranslateString(text, "a", std::string(text));
    return ParseMarkup(UsernameUtils::TagsToColors(UsernameUtils::TagsToLinks(expanded)));
}

/// Whatever a player writes, it can link to nothing but a profile.
void CheckLiteral(std::string_view text) {
    for (const std::string& link : Show(TextTools::AsLiteral(text)).links) {
        if (!link.starts_with("internal/user/") && !link.starts_with("internal/corp/")) {
            std::abort();
        }
    }
}

} // namespace
} // namespace Com::Brenmoor::Talvane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Com::Brenmoor::Talvane;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    AddTexts();
    Show(text);
    CheckLiteral(text);
    TextTools::StripHTML(TextTools::TagPercentsToColours(text));
    return 0;
}
