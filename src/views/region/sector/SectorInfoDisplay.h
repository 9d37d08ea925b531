#pragma once

#include "base/Shared.h"
#include "model/regions/RegionOverview.h"
#include "model/regions/SectorType.h"
#include "ui/items/AllianceNameDisplay.h"
#include "ui/items/CorporationFactionIcon.h"
#include "ui/render/Picture.h"
#include "ui/text/BaseTextDisplay.h"

namespace Com::Brenmoor::Talvane::Sector {

/// The icon of a kind of space.
class SectorFlagIcon final : public Component {
public:
    void SetSectorTypeIcon(SectorType sectorType) const;

    Ref<Picture> icon;
};

/// Names the kind of space under the region's camera and who holds it, and marks the region's special rules.
class SectorInfoDisplay final : public Component {
public:
    void Set(std::string_view name) const { nameText->SetText(name); }
    /// Asks for the emblem anew on every call.
    void SetCorporation(const std::optional<std::string>& corporationId) const;
    /// Without an overview nothing is marked.
    void SetFlags(const Shared<RegionOverview>& regionOverview) const;

    Ref<SectorFlagIcon> typeIcon;
    Ref<BaseTextDisplay> nameText;
    Ref<AllianceNameDisplay> corporationName;
    Ref<CorporationFactionIcon> corpIcon;
    Ref<SceneObject> noPvPIcon;
    Ref<SceneObject> soloBattleIcon;
};

} // namespace Com::Brenmoor::Talvane::Sector
