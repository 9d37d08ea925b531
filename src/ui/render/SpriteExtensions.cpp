/*
 * Builds sprite names from enum values and ids, looks them up and passes what it finds to a
 * target. The setters end in SwapSprite, which leaves the target alone when given no sprite.
 * Except for sector icons, lookups go through LoadSprite, whose table of misses is shared by its
 * callers and lasts as long as the program.
 */
#include "ui/render/SpriteExtensions.h"

#include "model/codex/CodexDefinition.h"
#include "runtime/StrippingLogger.h"
#include "ui/render/SpriteManager.h"

#include <map>

namespace Com::Brenmoor::Talvane {

namespace {

const StrippingLogger log = StrippingLogger::Create<SpriteExtensions>();

/// The paths, "collection/name", for which nothing was found, and whether that has been warned of.
std::map<std::string, bool> missing;

} // namespace

SpritePtr SpriteExtensions::LoadSprite(std::string_view collection, std::string_view name, bool suppressWarning) {
    const std::string path = std::string(collection) + "/" + std::string(name);
    // A path that has missed is answered from the table without a new lookup, so a sprite has to
    // be in its collection before it is first asked for here.
    SpritePtr sprite = missing.contains(path) ? nullptr : SpriteManager::Get(collection, name);
    if (!sprite) {
        // A search through several collections misses quietly, and must not hush a later caller that needs this one.
        bool& isWarnedOf = missing[path];
        // The first miss stores false. If that call was quiet, the next one that is not logs the
        // path and stores true, and a third says nothing.
        if (!suppressWarning && !std::exchange(isWarnedOf, true)) {
            log.Warn("Sprite not found " + path);
        }
    }
    return sprite;
}

SpritePtr SpriteExtensions::LoadAnyIconSprite(std::string_view id) {
    // The order decides which sprite wins when several collections know the id.
    for (const std::string_view collection :
         {IconSpritesCollection, ItemSpritesCollection, LeagueSpritesCollection, CorpSpritesCollection}) {
        if (SpritePtr sprite = LoadSprite(collection, id, true)) {
            return sprite;
        }
    }
    log.Warn("Sprite not found (any) " + std::string(id));
    return nullptr;
}

bool SpriteExtensions::SwapSprite(const SpriteTarget& target, SpritePtr sprite) {
    if (!sprite) {
        return false;
    }
    target.show(std::move(sprite));
    return true;
}

bool SpriteExtensions::SwapSprite(const SpriteTarget& target, std::string_view collection, std::string_view name) {
    // Looked up even if a sprite of this name is shown: "shield" is both an item and an icon of the interface.
    return SwapSprite(target, LoadSprite(collection, name));
}

bool SpriteExtensions::SetItemSprite(const SpriteTarget& target, std::string_view id) {
    return SwapSprite(target, ItemSpritesCollection, id);
}

bool SpriteExtensions::SetShipImage(const SpriteTarget& target, ShipHull hull) {
    const Shared<ShipDefinition> definition = CodexDefinition::GetShipDefinition(hull);
    // A hull without a definition gives false before any sprite is looked up, so no missing path
    // is recorded for it.
    return definition && SwapSprite(target, ShipSpritesCollection, definition->icon);
}

bool SpriteExtensions::SetIconFindAny(const SpriteTarget& target, std::string_view id) {
    return SwapSprite(target, LoadAnyIconSprite(id));
}

bool SpriteExtensions::SetShipCategoryIcon(const SpriteTarget& target, ShipCategory category) {
    return SetIconFindAny(target, "ShipType" + EnumName(category));
}

bool SpriteExtensions::SetQualityFrame(const SpriteTarget& target, ItemQuality quality, bool useNewFrame) {
    // Both kinds of frame are in the item sprites, but only the new frame's prefix ends in an
    // underscore.
    return SetItemSprite(target, (useNewFrame ? "HexFrame_" : "ItemFrame") + EnumName(quality));
}

bool SpriteExtensions::SetLeagueIconSmall(const SpriteTarget& target, LeagueClass league) {
    // Unlike the large icon, the small one is sought in all four collections of LoadAnyIconSprite.
    return SetIconFindAny(target, "LeagueClass" + EnumName(league) + "Small");
}

bool SpriteExtensions::SetLeagueIconLarge(const SpriteTarget& target, LeagueClass league) {
    return SwapSprite(target, LeagueSpritesCollection, "LeagueClass" + EnumName(league) + "Large");
}

bool SpriteExtensions::SetBuildingIcon(const SpriteTarget& target, BuildingType type) {
    return SwapSprite(target, MapSpritesCollection, "MapIcon_" + EnumName(type));
}

void SpriteExtensions::SetCorporationRankIcon(const SpriteTarget& target, MemberRank rank) {
    SetIconFindAny(target, "CorpRank" + EnumName(rank));
}

bool SpriteExtensions::SetSectorTypeIcon(const SpriteTarget& target, SectorType type) {
    const std::string name = EnumName(IsDefined(type) ? type : SectorType::Space);
    // This asks the manager directly, so a miss is neither logged nor recorded in the table.
    SwapSprite(target, SpriteManager::GetStatusEffectIcon("StatusEffect_" + name));
    return true;
}

} // namespace Com::Brenmoor::Talvane
