/*
 * Aims the base at a point level with itself, so that only the barrel tilts.
 */
#include "views/station/ShipTurret.h"

namespace Com::Brenmoor::Talvane {

void ShipTurret::OnUpdate() {
    if (!target) {
        return;
    }
    const Vector3 aim = target->Position();
    Object().LookAt({aim.x, Object().Position().y, aim.z});
    barrel->LookAt(aim);
}

} // namespace Com::Brenmoor::Talvane
