#pragma once

#include "views/entities/EntityVisualAttachment.h"
#include "views/entities/TargetLine.h"

namespace Com::Brenmoor::Talvane::Battles {

/// The lines from a ship to where it is going, what it attacks and what it supports.
class EntityVisualActionsAttachment : public EntityVisualAttachment {
public:
    static bool IsRequired(const BattleEntityData& entity) {
        return entity.HasActionsComponent() && !entity.IsDestroyed();
    }

    Ref<TargetLine> movementTargetLine;
    Ref<TargetLine> attackTargetLine;
    Ref<TargetLine> supportTargetLine;

protected:
    // Late, so that the lines start where the ship is drawn in this frame.
    void OnLateUpdate() override;

private:
    std::optional<Vector3> PositionOfLiving(int entityId) const;
    void Show(TargetLine& line, const std::optional<Vector3>& end) const;
};

} // namespace Com::Brenmoor::Talvane::Battles
