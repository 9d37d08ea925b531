#pragma once

#include "base/OrderedMap.h"
#include "engine/canvas/Canvas.h"
#include "ui/render/Picture.h"

namespace Com::Brenmoor::Talvane::Regions {

class RegionEntityVisual;
class RegionTotemVisual;

/// A coloured pin that points along its object's x axis.
class OffscreenIcon final : public Component {
public:
    Vector2 OverlayPosition() const;
    void SetOverlayPosition(Vector2 position);
    Vector3 WorldPosition() const { return Target->Position(); }

    Ref<SceneObject> Target;
    Ref<Picture> icon;
};

/// Pins an icon to the edge of the screen for each friend, wanted fleet and invasion that is out of sight.
class OffscreenIconOverlay final : public Component {
public:
    /// None for an entity that gets no icon.
    static std::optional<Color> GetColor(const RegionEntityVisual& visual);

    Ref<OffscreenIcon> GetEntityOverlay(int id) const { return entityIcons.ValueOr(id); }
    Ref<OffscreenIcon> GetTotemOverlay(int id) const { return totemIcons.ValueOr(id); }

    /// Creates or removes the entity's icon as it is due. An icon keeps the colour that it was made with.
    void Add(const RegionEntityVisual& visual);
    void Add(const RegionTotemVisual& visual);
    void RemoveEntity(int id) { Remove(entityIcons, id); }
    void RemoveTotem(int id) { Remove(totemIcons, id); }
    void Clear();

    // Set by the template.
    Ref<Canvas> canvas;
    Ref<Camera> worldCamera;
    Ref<OffscreenIcon> iconTemplate;

protected:
    void OnLateUpdate() override;

private:
    using IconMap = OrderedMap<int, Ref<OffscreenIcon>>;

    static void Remove(IconMap& icons, int id);
    void Create(IconMap& icons, int id, SceneObject& target, Color color) const;
    void Refresh(OffscreenIcon& icon) const;

    // Entities and totems are numbered apart, so an id may be in both.
    IconMap entityIcons;
    IconMap totemIcons;
    /// The panels of the screen in this frame, which the icons keep out of.
    std::vector<Rect> panels;
};

} // namespace Com::Brenmoor::Talvane::Regions
