/*
 * Keeps the throw outside the template, so its header needs no <stdexcept>.
 */
#include "base/Shared.h"

#include <stdexcept>

namespace Com::Brenmoor {

void ThrowEmptyShared() {
    throw std::logic_error("A record that is not there was used");
}

} // namespace Com::Brenmoor
