/*
 * Fills the name plates of fleets and buildings. Set stores the visual and then calls the Refresh
 * of the concrete plate, which reads everything through it, so Refresh needs a visual to have been
 * set.
 */
#include "views/region/overlays/InfoLabels.h"

#include "model/UsernameUtils.h"
#include "ui/text/TextTools.h"
#include "views/region/RegionEntityVisual.h"

namespace Com::Brenmoor::Talvane::Regions {

namespace {

int StrengthOf(const RegionEntity& entity) {
    // An entity that cannot fight counts as 0, so gaining or losing its BattleComponent can also
    // show up as a change.
    return entity.BattleComponent ? entity.BattleComponent->strength : 0;
}

} // namespace

Vector3 InfoLabel::WorldPosition() const {
    return EntityVisual->Object().Position();
}

void InfoLabel::Set(RegionEntityVisual& visual) {
    EntityVisual = visual;
    Refresh();
}

void InfoLabel::RefreshEmblem() const {
    const std::optional<std::string>& corporationId = EntityVisual->Entity->CoreComponent.corporationId;
    corpIcon->Object().SetActive(corporationId.has_value());
    corpIcon->Set(corporationId);
}

void FleetInfoLabel::SetVisible(bool isVisible) {
    // Texts are rebuilt here only if the strength differs from the one shown, say 1,100 instead of
    // 1,200. A change of bounty or corporation alone does not trigger it.
    if (EntityVisual && StrengthOf(*EntityVisual->Entity) != strength) {
        Refresh();
    }
    InfoLabel::SetVisible(isVisible);
}

void FleetInfoLabel::Refresh() {
    // Noted on every refresh, so that SetVisible compares with what the plate really shows.
    strength = StrengthOf(*EntityVisual->Entity);
    nameLabel->SetText(FleetTitle(*EntityVisual));
    bountyIcon->SetActive(EntityVisual->Entity->HasBountyComponent());
    RefreshEmblem();
}

void BuildingInfoLabel::Refresh() {
    const RegionEntity& entity = *EntityVisual->Entity;
    const std::optional<std::string>& corporationId = entity.CoreComponent.corporationId;
    nameLabel->SetText(BuildingTitle(*EntityVisual));
    corpLabel->SetText(TextTools::AsLiteral(UsernameUtils::Pretty(corporationId.value_or(""))));
    // Without a corporation the label holds an empty name and is hidden.
    corpLabel->Object().SetActive(corporationId.has_value());
    // The bar is set to 0 when there is no shield to read.
    shield->value = entity.ShieldComponent ? entity.ShieldComponent->Percent() : 0;
    shield->Object().SetActive(entity.HasShieldComponent());
    RefreshEmblem();
}

} // namespace Com::Brenmoor::Talvane::Regions
