/*
 * Composes the titles of fleets and structures as label text: a name, followed by a number in the
 * colour for levels.
 */
#include "views/region/overlays/InfoOverlay.h"

#include "base/Culture.h"
#include "model/ColorPallet.h"
#include "model/UsernameUtils.h"
#include "ui/text/TextTools.h"
#include "ui/text/TranslationConsts.h"
#include "views/region/RegionEntityVisual.h"

namespace Com::Brenmoor::Talvane::Regions {

namespace {

/// A fleet without an owner shows its strength alone.
std::string WithLevel(const std::string& name, std::string_view level) {
    // Only the number is tagged: a name "Nova" with level "12" gives "Nova", a space and the
    // coloured 12.
    const std::string tagged = ColorPallet::SetColorTag(level, ColorPallet::Level);
    return name.empty() ? tagged : name + " " + tagged;
}

} // namespace

std::string FleetTitle(const RegionEntityVisual& visual) {
    const RegionEntity& entity = *visual.Entity;
    // The name is made literal before the colour tag is joined to it, since the tag itself must
    // still work as markup.
    const std::string owner = TextTools::AsLiteral(UsernameUtils::Pretty(entity.CoreComponent.owner.value_or("")));
    return entity.BattleComponent ? WithLevel(owner, DisplayFormat("{0:N0}", entity.BattleComponent->strength)) : owner;
}

std::string BuildingTitle(const RegionEntityVisual& visual) {
    const RegionEntity& entity = *visual.Entity;
    const std::string name = TranslationConsts::RegionVisualName(entity.VisualType());
    // Levels are stored from 0 and shown from 1, so a stored 4 reads as 5.
    return entity.BuildingComponent ? WithLevel(name, std::to_string(entity.BuildingComponent->level + 1)) : name;
}

} // namespace Com::Brenmoor::Talvane::Regions
