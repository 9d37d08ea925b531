#pragma once

#include "base/EnumNames.h"
#include "engine/scene/Component.h"

#include <string>

namespace Com::Brenmoor::Talvane {

/// Holds an instance of a named template as its child while it is enabled.
class ResourcePlaceholder : public Component {
public:
    explicit ResourcePlaceholder(std::string resource = {}) : hull(std::move(resource)) {}

    /// Shows another template, or nothing for an empty name. Before the first enabling it only notes the name.
    void Swap(const std::string& resource);
    void Load();
    void Unload();

    const Ref<SceneObject>& LoadedResource() const { return loadedResource; }

    /// Whether the instance is put at the local origin, unturned, rather than where its template places it.
    bool resetTransform = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnLoad(SceneObject& /*target*/) {}
    virtual void OnUnload(SceneObject& /*target*/) {}

private:
    std::string hull;
    bool activated = false;
    Ref<SceneObject> loadedResource;
};

/// Shows the portrait of one of the game's characters, filling this object's rectangle.
class CharacterPlaceholder : public ResourcePlaceholder {
public:
    NAMED_MEMBER_ENUM(Character, int, RedSun_Man, NightRaven_Woman, VXSecurity_Man, Advisor);

    using ResourcePlaceholder::Swap;
    void Swap(Character value);
    Character Shown() const { return character; }

protected:
    void OnLoad(SceneObject& target) override;

private:
    Character character = Character::RedSun_Man;
};

} // namespace Com::Brenmoor::Talvane
