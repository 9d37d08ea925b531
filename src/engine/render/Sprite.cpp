/*
 * Makes a sprite over a whole texture, reading the size before the pointer is moved away; a null
 * texture throws.
 */
#include "engine/render/Sprite.h"

#include <stdexcept>

namespace Com::Brenmoor {

SpritePtr Sprite::Create(TexturePtr texture, std::string name) {
    if (!texture) {
        throw std::invalid_argument("A sprite needs a texture");
    }
    const Vector2 texels(texture->Width(), texture->Height());
    return std::make_shared<Sprite>(Sprite{.name = std::move(name), .texture = std::move(texture), .texels = texels});
}

} // namespace Com::Brenmoor
