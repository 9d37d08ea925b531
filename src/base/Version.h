#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Com::Brenmoor {

/// A version of two to four numbers. A missing number is lower than any, so 1.2 comes before 1.2.0.
class Version {
public:
    /// "0.0".
    Version() = default;

    static std::optional<Version> TryParse(std::string_view text);
    /// Throws std::invalid_argument for any other text.
    static Version Parse(std::string_view text);

    std::string ToString() const;

    auto operator<=>(const Version&) const = default;

private:
    std::vector<int> numbers{0, 0};
};

} // namespace Com::Brenmoor
