/*
 * Puts a ship's icon into the Picture on the same object; a null definition gives the corsair
 * sprite in black, and the next real ship sets the colour back to white.
 */
#include "ui/items/ShipIcon.h"

#include "model/codex/ShipDefinition.h"
#include "ui/render/Picture.h"
#include "ui/render/SpriteExtensions.h"

namespace Com::Brenmoor::Talvane {

void ShipIcon::Set(const Shared<ShipDefinition>& definition) {
    Picture& picture = *Get<Picture>();
    SpriteExtensions::SwapSprite(picture, SpriteExtensions::ShipSpritesCollection,
                                 definition ? definition->icon : "corsair");
    picture.SetColor(definition ? Color::White() : Color::Black());
}

} // namespace Com::Brenmoor::Talvane
