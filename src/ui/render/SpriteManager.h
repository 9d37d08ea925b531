#pragma once

#include "engine/render/Sprite.h"

#include <string_view>

namespace Com::Brenmoor::Talvane {

class SpriteCollection;

/// Finds sprites by collection and name. Each lookup gives none for a name that is not there, and says nothing.
class SpriteManager {
public:
    /// The collection of that name, read on first use; none if there is no such collection.
    static SpriteCollection* Collection(std::string_view name);
    static SpritePtr Get(std::string_view collection, std::string_view id);

    static SpritePtr GetItemSprite(std::string_view id) { return Get("ItemSprites", id); }
    static SpritePtr GetShipIcon(std::string_view id) { return Get("ShipSprites", id); }
    static SpritePtr GetCorpSprite(std::string_view id) { return Get("CorpSprites", id); }
    static SpritePtr GetLeagueSprite(std::string_view id) { return Get("LeagueSprites", id); }
    static SpritePtr GetIconSprite(std::string_view id) { return Get("IconSprites", id); }
    static SpritePtr GetMapSprite(std::string_view id) { return Get("MapSprites", id); }
    static SpritePtr GetStatusEffectIcon(std::string_view id) { return Get("StatusEffectIcons", id); }
    static SpritePtr GetPlayerAwardSprite(std::string_view id) { return Get("PlayerAwardSprites", id); }
    /// A piece of a corporation's emblem, such as "CorpContainer_01".
    static SpritePtr GetCorpDesignSprite(std::string_view id) { return Get("CorpDesign", id); }
};

} // namespace Com::Brenmoor::Talvane
