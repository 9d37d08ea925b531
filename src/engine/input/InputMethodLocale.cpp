#include "engine/input/InputMethodLocale.h"

#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <string_view>
#include <vector>

namespace Com::Brenmoor {

namespace {

/// The variable that a window system's `setlocale(LC_ALL, "")` reads first, and so the one that must be lent.
constexpr const char* Variable = "LC_ALL";

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// The locale that the environment names for characters, as the C library looks it up.
std::string_view CharacterLocaleNamed() {
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        if (!Environment(name).empty()) {
            return Environment(name);
        }
    }
    return {};
}

/// Whether the C library opens `name` ("" for the environment's) with UTF-8 characters. The process's locale is left
/// as it was.
bool OpensAsUtf8(const char* name) {
    const std::string kept = std::setlocale(LC_ALL, nullptr);
    const bool opens = std::setlocale(LC_ALL, name) != nullptr && std::string_view(nl_langinfo(CODESET)) == "UTF-8";
    std::setlocale(LC_ALL, kept.c_str());
    return opens;
}

/// The user's language in UTF-8 first ("es_ES" of "es_ES.ISO-8859-1@euro"), then the language-neutral ones.
std::optional<std::string> UnicodeLocale() {
    const std::string_view user = CharacterLocaleNamed();
    const std::string language(user.substr(0, user.find_first_of(".@")));
    std::vector<std::string> candidates;
    if (!language.empty() && language != "C" && language != "POSIX") {
        candidates.push_back(language + ".UTF-8");
    }
    candidates.insert(candidates.end(), {"C.UTF-8", "C.utf8", "en_US.UTF-8"});
    for (const std::string& candidate : candidates) {
        if (OpensAsUtf8(candidate.c_str())) {
            return candidate;
        }
    }
    return std::nullopt;
}

} // namespace

InputMethodLocale::InputMethodLocale() {
    if (OpensAsUtf8("")) {
        return;
    }
    lent = UnicodeLocale();
    if (!lent) {
        return;
    }
    if (const char* value = std::getenv(Variable)) {
        previous = value;
    }
    setenv(Variable, lent->c_str(), 1);
}

InputMethodLocale::~InputMethodLocale() {
    if (!lent) {
        return;
    }
    if (previous) {
        setenv(Variable, previous->c_str(), 1);
    } else {
        unsetenv(Variable);
    }
}

} // namespace Com::Brenmoor
