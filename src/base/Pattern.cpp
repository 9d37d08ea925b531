/*
 * Compiles expressions with PCRE2 once and searches UTF-8 text by byte offsets. RemoveFrom walks
 * the text through repeated calls to Find, passing the end of each match as the next offset.
 */
#include "base/Pattern.h"

#include <stdexcept>

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace Com::Brenmoor {

namespace {

// An empty view may hold a null pointer, so PCRE2 gets a real address instead; lengths are passed
// separately.
PCRE2_SPTR BytesOf(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

} // namespace

Pattern::Pattern(std::string_view expression, Case letterCase) {
    const std::uint32_t options =
        PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | (letterCase == Case::Ignored ? PCRE2_CASELESS : 0);
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    code.reset(pcre2_compile(BytesOf(expression), expression.size(), options, &error, &errorOffset, nullptr),
               pcre2_code_free);
    if (!code) {
        throw std::invalid_argument("Malformed pattern: " + std::string(expression));
    }
}

std::optional<std::pair<std::size_t, std::size_t>> Pattern::Find(std::string_view text, std::size_t offset) const {
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(pcre2_match_data_create(1, nullptr),
                                                                                    pcre2_match_data_free);
    // The whole text is passed with an offset, so lookbehind still sees what precedes it. Zero
    // only means that groups did not fit the single pair; negative results cover both no match and
    // errors.
    if (pcre2_match(code.get(), BytesOf(text), text.size(), offset, PCRE2_NOTEMPTY, match.get(), nullptr) < 0) {
        return std::nullopt;
    }
    const PCRE2_SIZE* const span = pcre2_get_ovector_pointer(match.get());
    return std::pair(span[0], span[1]);
}

std::string Pattern::RemoveFrom(std::string_view text) const {
    std::string kept;
    std::size_t offset = 0;
    // PCRE2_NOTEMPTY keeps empty matches from stalling this loop. Removing `\d+` from "a1b22c"
    // cuts 1-2 and 3-5, leaving "abc".
    while (const auto match = Find(text, offset)) {
        kept += text.substr(offset, match->first - offset);
        offset = match->second;
    }
    kept += text.substr(offset);
    return kept;
}

} // namespace Com::Brenmoor
