#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "model/codex/ItemQuality.h"
#include "model/codex/LeagueClass.h"
#include "model/codex/ShipCategory.h"
#include "model/corporations/MemberRank.h"
#include "model/regions/BuildingType.h"
#include "model/regions/SectorType.h"
#include "model/ships/ShipHull.h"

#include <functional>
#include <string_view>

namespace Com::Brenmoor::Talvane {

/// Whatever shows a sprite, for the length of a call: a picture, a sprite renderer, a canvas image, or a Ref to one.
struct SpriteTarget {
    template <class T>
        requires requires(T& view) { view.SetSprite(SpritePtr()); }
    SpriteTarget(T& view) : show([&view](SpritePtr sprite) { view.SetSprite(std::move(sprite)); }) {}

    template <class T>
    SpriteTarget(const Ref<T>& view) : SpriteTarget(*view) {}

    std::function<void(SpritePtr)> show;
};

/// Chooses sprites by the game's naming rules and shows them. A setter tells whether it found its sprite, and leaves
/// the target as it was if not. Each missing sprite is warned of once.
class SpriteExtensions {
public:
    static constexpr std::string_view ItemSpritesCollection = "ItemSprites";
    static constexpr std::string_view ShipSpritesCollection = "ShipSprites";
    static constexpr std::string_view CorpSpritesCollection = "CorpSprites";
    static constexpr std::string_view LeagueSpritesCollection = "LeagueSprites";
    static constexpr std::string_view IconSpritesCollection = "IconSprites";
    static constexpr std::string_view MapSpritesCollection = "MapSprites";

    static SpritePtr LoadSprite(std::string_view collection, std::string_view name, bool suppressWarning = false);
    /// Tries the icons, the items, the leagues and the corporations' sprites in turn.
    static SpritePtr LoadAnyIconSprite(std::string_view id);

    static bool SwapSprite(const SpriteTarget& target, SpritePtr sprite);
    static bool SwapSprite(const SpriteTarget& target, std::string_view collection, std::string_view name);

    static bool SetItemSprite(const SpriteTarget& target, std::string_view id);
    static bool SetShipImage(const SpriteTarget& target, ShipHull hull);
    static bool SetIconFindAny(const SpriteTarget& target, std::string_view id);
    static bool SetShipCategoryIcon(const SpriteTarget& target, ShipCategory category);
    /// The new frames are hexagons, the old ones squares.
    static bool SetQualityFrame(const SpriteTarget& target, ItemQuality quality, bool useNewFrame);
    static bool SetLeagueIconSmall(const SpriteTarget& target, LeagueClass league);
    static bool SetLeagueIconLarge(const SpriteTarget& target, LeagueClass league);
    static bool SetBuildingIcon(const SpriteTarget& target, BuildingType type);
    static void SetCorporationRankIcon(const SpriteTarget& target, MemberRank rank);
    /// An unknown type counts as open space, so this always succeeds.
    static bool SetSectorTypeIcon(const SpriteTarget& target, SectorType type);
};

} // namespace Com::Brenmoor::Talvane
