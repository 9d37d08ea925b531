/*
 * Looks up an icon by name in the collection of icon sprites.
 */
#include "ui/render/Icons.h"

#include "ui/render/SpriteExtensions.h"

namespace Com::Brenmoor::Talvane {

SpritePtr Icons::Get(std::string_view name) {
    return SpriteExtensions::LoadSprite(SpriteExtensions::IconSpritesCollection, name);
}

} // namespace Com::Brenmoor::Talvane
