#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

#include <set>

namespace Com::Brenmoor::Talvane {

class Picture;

/// Shows the picture at a web address, as soon as it has been downloaded. The images of one address share a texture,
/// which is freed when the last of them is hidden or given another.
class ExternalImage : public Component {
public:
    /// The one on this object when it is not set. It keeps its own size.
    Ref<Picture> picture;

    /// The old picture goes at once. An empty address only empties the image.
    void Load(std::string uri);

    const std::string& ImageUri() const { return imageUri; }
    bool IsShown() const { return texture != nullptr; }

    /// The textures that the enabled images hold.
    static std::set<TexturePtr> GetExisting();

protected:
    void OnEnable() override { existing.emplace_back(this); }
    void OnUpdate() override;
    void OnDisable() override;

private:
    TexturePtr FindTexture() const;
    void Show(TexturePtr value);

    static inline std::vector<Ref<ExternalImage>> existing;

    std::string imageUri;
    TexturePtr texture;
};

} // namespace Com::Brenmoor::Talvane
