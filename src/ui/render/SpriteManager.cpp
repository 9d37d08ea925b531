/*
 * Maps a fixed set of collection names to tables read from the assets, and passes each lookup on
 * to the table it names. The map lives as long as the program, so a table is kept between calls
 * along with the sprites it holds.
 */
#include "ui/render/SpriteManager.h"

#include "platform/Assets.h"
#include "ui/render/SpriteCollection.h"

#include <map>
#include <optional>

namespace Com::Brenmoor::Talvane {

SpriteCollection* SpriteManager::Collection(std::string_view name) {
    static std::map<std::string_view, std::optional<SpriteCollection>> collections{
        {"Characters", {}},  {"CorpDesign", {}},        {"CorpSprites", {}}, {"IconSprites", {}},
        {"ItemSprites", {}}, {"LeagueSprites", {}},     {"MapSprites", {}},  {"PlayerAwardSprites", {}},
        {"ShipSprites", {}}, {"StatusEffectIcons", {}},
    };
    const auto found = collections.find(name);
    if (found == collections.end()) {
        return nullptr;
    }
    std::optional<SpriteCollection>& collection = found->second;
    // If reading or parsing throws, the optional stays empty and the next call tries again.
    if (!collection) {
        collection.emplace(Assets::Read("art/" + std::string(name) + ".txt"));
    }
    return &*collection;
}

SpritePtr SpriteManager::Get(std::string_view collection, std::string_view id) {
    SpriteCollection* sprites = Collection(collection);
    return sprites ? sprites->Get(id) : nullptr;
}

} // namespace Com::Brenmoor::Talvane
