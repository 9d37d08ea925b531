#pragma once

#include <optional>
#include <string>

namespace Com::Brenmoor {

/// Lends the window system a UTF-8 locale while it opens its input method, which composes dead keys and compose
/// sequences by the tables of the locale it opens in. The C locale, which a process has when no locale is set or the
/// one set is not installed, composes Latin-1 only, so a "č" typed by its dead key would arrive as "c". The user's own
/// locale is kept wherever it is UTF-8; the process's locale and environment are as before once the lease ends.
class InputMethodLocale {
public:
    InputMethodLocale();
    ~InputMethodLocale();
    InputMethodLocale(const InputMethodLocale&) = delete;
    InputMethodLocale& operator=(const InputMethodLocale&) = delete;

    /// The locale lent for the lease; none when the environment's own is UTF-8, or when no UTF-8 one is installed.
    const std::optional<std::string>& Lent() const { return lent; }

private:
    std::optional<std::string> lent;
    std::optional<std::string> previous;
};

} // namespace Com::Brenmoor
