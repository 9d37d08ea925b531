#pragma once

#include <optional>
#include <string>

namespace Com::Brenmoor::Talvane {

/// The outcome of a machine translation, good or bad.
struct Translated {
    std::string originalText;
    /// Absent when the exchange failed.
    std::optional<std::string> translatedText;
    std::string provider;
    std::string originalIsoCode;
    std::string translatedIsoCode;

    bool IsValid() const { return translatedText && !translatedText->empty() && IsChanged(); }
    bool IsChanged() const { return translatedText != originalText; }
    std::string ToString() const;
};

} // namespace Com::Brenmoor::Talvane
