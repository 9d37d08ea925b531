#pragma once

#include "client/GameEventBehaviour.h"
#include "ui/items/ItemDisplay.h"
#include "ui/lists/UITemplateList.h"

namespace Com::Brenmoor::Talvane {
class GenericButton;
}

namespace Com::Brenmoor::Talvane::Maps {

/// One kind of warp key that the player owns.
class RegionKeyUnlockItem final : public Component {
public:
    /// Gives the key's item id.
    Event<const std::string&> OnClick;

    Ref<ItemDisplayUI> item;
    Ref<GenericButton> button;

    void Set(const Shared<ItemDefinition>& definition) { item->Set(definition, false); }

private:
    void OnEnable() override;
};

/// The panel over a locked region, from which the player spends a warp key on it. The map hides the panel once the
/// server reports the access.
class RegionKeyUnlockView final : public GameEventBehaviour {
public:
    std::string RegionId;

    Ref<RegionKeyUnlockItem> itemTemplate;
    Ref<SceneObject> loaderContainer;
    Ref<SceneObject> keyContainer;
    Ref<SceneObject> noKeysContainer;

private:
    void OnCreate() override { keyList = UITemplateList(itemTemplate); }
    void OnEnable() override;
    void OnDisable() override { keyList.Clear(); }
    void OnStationUpdated() override;

    void Unlock(const std::string& keyId);
    void SetWaiting(bool isWaiting);

    UITemplateList<RegionKeyUnlockItem> keyList;
};

} // namespace Com::Brenmoor::Talvane::Maps
