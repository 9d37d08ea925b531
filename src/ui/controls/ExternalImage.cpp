/*
 * Polls for a texture after `Load` has requested it, looking first among the enabled images and
 * then in the cache. All changes go through `Show`, which keeps the held texture and the picture
 * in step.
 */
#include "ui/controls/ExternalImage.h"

#include "engine/render/Sprite.h"
#include "ui/alerts/ImageAlertCache.h"
#include "ui/render/Picture.h"

namespace Com::Brenmoor::Talvane {

void ExternalImage::Load(std::string uri) {
    imageUri = std::move(uri);
    // `OnUpdate` searches only while no texture is held, so the old one has to go first.
    Show(nullptr);
    if (!imageUri.empty()) {
        ImageAlertCache::PreFetch(imageUri);
    }
}

std::set<TexturePtr> ExternalImage::GetExisting() {
    std::set<TexturePtr> textures;
    for (const Ref<ExternalImage>& image : existing) {
        if (image->texture) {
            textures.insert(image->texture);
        }
    }
    return textures;
}

void ExternalImage::OnUpdate() {
    if (!texture && !imageUri.empty()) {
        Show(FindTexture());
    }
}

void ExternalImage::OnDisable() {
    // The address is kept, so enabling the image again resumes the search.
    std::erase(existing, this);
    Show(nullptr);
}

TexturePtr ExternalImage::FindTexture() const {
    for (const Ref<ExternalImage>& image : existing) {
        // The searching image is in this list too, but is passed over because it has no texture
        // yet.
        if (image->texture && image->imageUri == imageUri) {
            return image->texture;
        }
    }
    return ImageAlertCache::Load(imageUri);
}

void ExternalImage::Show(TexturePtr value) {
    if (value != texture) {
        texture = std::move(value);
        (picture ? picture : Get<Picture>())->SetSprite(texture ? Sprite::Create(texture, imageUri) : nullptr);
    }
}

} // namespace Com::Brenmoor::Talvane
