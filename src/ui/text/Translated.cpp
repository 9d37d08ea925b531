/*
 * Sums up an outcome as its two derived flags, without the texts themselves.
 */
#include "ui/text/Translated.h"

#include "base/Format.h"

namespace Com::Brenmoor::Talvane {

std::string Translated::ToString() const {
    return Format("[Translated IsValid:{0} IsChanged:{1}]", IsValid(), IsChanged());
}

} // namespace Com::Brenmoor::Talvane
