/*
 * Brings a totem's ring and its invasion marker in line with the totem's data whenever Reload is
 * called.
 */
#include "views/region/totems/RegionTotemVisual.h"

#include "ui/render/shapes/RangeRing.h"
#include "views/region/RegionView.h"
#include "views/region/totems/TotemInvasionVisual.h"

namespace Com::Brenmoor::Talvane::Regions {

namespace {

constexpr Color BattleRing{1, 0, 0, 0.2F};
constexpr Color InvasionRing{0.5F, 0.16F, 0.88F, 0.2F};
constexpr Color InfluenceRing{1, 1, 1, 0.04F};
constexpr Color PlainRing{1, 0, 0, 0.06F};

// The first match wins: a totem with both a battle and an invasion gets the battle's red.
Color RingColorOf(const RegionTotem& totem) {
    if (totem.HasBattleComponent()) {
        return BattleRing;
    }
    if (totem.HasInvasionComponent()) {
        return InvasionRing;
    }
    return totem.HasInfluenceAreaComponent() ? InfluenceRing : PlainRing;
}

} // namespace

void RegionTotemVisual::MoveImmediate() const {
    Object().SetPosition({Totem->Position(), 0});
}

void RegionTotemVisual::Reload() {
    RangeRing& ring = *Get<RangeRing>();
    ring.color = RingColorOf(*Totem);
    ring.radius = Totem->CoreComponent.range;
    ring.SetEnabled(true);
    ring.Resize();

    // The marker is created or destroyed only when the need for it changes, so repeated reloads
    // keep the same one.
    const bool isInvaded = Totems::TotemInvasionVisual::IsRequired(*this);
    if (isInvaded && !invasionVisual) {
        invasionVisual = Totems::TotemInvasionVisual::Create(Object());
        invasionVisual->Set(*World, *this);
    } else if (!isInvaded && invasionVisual) {
        // Empties the field before the object is destroyed, so that a later Reload can create a
        // new marker.
        std::exchange(invasionVisual, {})->Object().Destroy();
    }
}

} // namespace Com::Brenmoor::Talvane::Regions
