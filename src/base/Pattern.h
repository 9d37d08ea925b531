#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

struct pcre2_real_code_8;

namespace Com::Brenmoor {

/// A compiled regular expression over UTF-8 text. Text that is too costly to match counts as not matching.
class Pattern {
public:
    enum class Case { Sensitive, Ignored };

    /// Throws std::invalid_argument for a malformed expression.
    explicit Pattern(std::string_view expression, Case letterCase = Case::Sensitive);

    bool IsFoundIn(std::string_view text) const { return Find(text, 0).has_value(); }
    std::string RemoveFrom(std::string_view text) const;

    /// The byte offsets at which the first match that is not empty, at or after `offset`, begins and ends.
    std::optional<std::pair<std::size_t, std::size_t>> Find(std::string_view text, std::size_t offset) const;

private:
    std::shared_ptr<pcre2_real_code_8> code;
};

} // namespace Com::Brenmoor
