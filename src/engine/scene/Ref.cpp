/*
 * Words the exception by whether the Ref ever had a target.
 */
#include "engine/scene/Ref.h"

#include <stdexcept>

namespace Com::Brenmoor {

void ThrowDeadRef(bool wasEverSet) {
    throw std::logic_error(wasEverSet ? "Used a Ref whose target has been destroyed" : "Used a Ref that was never set");
}

} // namespace Com::Brenmoor
