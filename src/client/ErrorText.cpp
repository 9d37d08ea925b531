#include "client/ErrorText.h"

#include "base/Strings.h"

namespace Com::Brenmoor::Talvane {

ErrorText ErrorTextOf(const OptionalError& error) {
    if (!error) {
        return std::nullopt;
    }
    return Strings::IsNullOrEmpty(error->description) ? "Error " + std::to_string(error->code) : *error->description;
}

} // namespace Com::Brenmoor::Talvane
