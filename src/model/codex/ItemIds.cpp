/*
 * Builds full item ids; the marked form adds "m" and the mark, then hands over to the unmarked
 * form, so the quality letter comes last.
 */
#include "model/codex/ItemIds.h"

#include "base/Format.h"

namespace Com::Brenmoor::Talvane {

namespace {

/// Indexed by `ItemQuality`.
constexpr std::string_view QualityLetters = "curelxi";

} // namespace

std::string ItemIds::Compose(std::string_view commonId, ItemQuality quality) {
    // `at` throws for a quality beyond the seven letters.
    return std::string(commonId) + QualityLetters.at(static_cast<std::size_t>(quality));
}

std::string ItemIds::Compose(std::string_view commonId, int mark, ItemQuality quality) {
    return Compose(Format("{0}m{1}", commonId, mark), quality);
}

} // namespace Com::Brenmoor::Talvane
