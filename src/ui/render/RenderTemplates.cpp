/*
 * Registers builders under resource names, so that a range ring, a portrait or an emblem can be
 * instantiated by its name alone. The picture builders share one function and differ in prefix and
 * sprite collection.
 */
#include "ui/render/RenderTemplates.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/UiRect.h"
#include "engine/scene/Resources.h"
#include "model/UsernameUtils.h"
#include "ui/render/Picture.h"
#include "ui/render/SpriteCollection.h"
#include "ui/render/SpriteManager.h"
#include "ui/render/shapes/RangeRing.h"

namespace Com::Brenmoor::Talvane {

namespace {

void RegisterPicture(const std::string& prefix, SpriteCollection& sprites, const std::string& name) {
    // The collection is captured by reference and has to outlive the registration; the name is
    // copied.
    Resources::Register(prefix + name, [&sprites, name](SceneObject& root) {
        const SceneObject* parent = root.Parent();
        // The surface is chosen when the builder runs. Without a parent, or with no canvas above
        // it, the picture belongs to the world.
        const Surface surface = parent && parent->GetInParents<Canvas>() ? Surface::Canvas : Surface::World;
        auto& picture = root.Add<Picture>(surface, Picture::Fit::Contain);
        picture.Area().Stretch();
        picture.SetSprite(sprites.Get(name));
    });
}

} // namespace

void RegisterRenderTemplates() {
    Resources::Register<RangeRing>(RangeRing::ResourceName, [](RangeRing& range) {
        range.ringMaterial = Material::Default();
        range.circleMaterial = Material::Default();
    });

    SpriteCollection& characters = *SpriteManager::Collection("Characters");
    for (const std::string& name : characters.Names()) {
        // CharacterPlaceholder::Swap builds the same names, such as "Character_Advisor", so the
        // prefix has to match there.
        RegisterPicture("Character_", characters, name);
    }

    SpriteCollection& corporations = *SpriteManager::Collection("CorpSprites");
    for (const std::string& name : corporations.Names()) {
        if (UsernameUtils::IsSystemName(name)) {
            RegisterPicture("CorpDesign/Primary", corporations, name);
        }
    }
}

} // namespace Com::Brenmoor::Talvane
