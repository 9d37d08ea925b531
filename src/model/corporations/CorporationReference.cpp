/*
 * Formats a corporation reference as one line of text, with its id quoted.
 */
#include "model/corporations/CorporationReference.h"

#include "base/Format.h"

namespace Com::Brenmoor::Talvane {

std::string CorporationReference::ToString() const {
    return Format("[CorporationReference _id:\"{0}\" faction:{1}]", _id, faction);
}

} // namespace Com::Brenmoor::Talvane
