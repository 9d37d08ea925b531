#pragma once

#include "base/Shared.h"
#include "client/GameEventBehaviour.h"
#include "ui/items/UITemplateListInventory.h"
#include "ui/lists/UITemplateList.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class GenericButton;
class ScrollingArea;
struct InstantHuntDefinition;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows {

/// One hunt on offer, with what it pays and the button that takes it on.
class BountyListItem final : public Component {
public:
    Ref<BaseTextDisplay> titleLabel;
    Ref<BaseTextDisplay> descriptionLabel;
    Ref<BaseTextDisplay> levelLabel;
    Ref<GenericButton> acceptButton;
    Ref<ItemDisplay> rewardTemplate;
    Event<BountyListItem&> OnAccept;

    void Set(const Shared<InstantHuntDefinition>& hunt);
    const Shared<InstantHuntDefinition>& Definition() const { return definition; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Shared<InstantHuntDefinition> definition;
    std::optional<UITemplateListInventory> rewards;
};

/// The hunts that the server offers the player, easiest first.
class BountyView final : public GameEventBehaviour {
public:
    Ref<SceneObject> listObject;
    Ref<SceneObject> loadingObject;
    Ref<SceneObject> noBountysObject;
    /// The enclosing one, unless it is given another.
    Ref<ScrollingArea> scrollingArea;
    Ref<BountyListItem> rowTemplate;

    void OnListBountys(std::vector<Shared<InstantHuntDefinition>>& hunts);
    const std::vector<Ref<BountyListItem>>& Rows() const { return List().All(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStationUpdated() override { RefreshContainers(); }

private:
    UITemplateList<BountyListItem>& List();
    const UITemplateList<BountyListItem>& List() const { return const_cast<BountyView*>(this)->List(); }
    void Rebuild();
    void RemoveRows();
    void RefreshContainers();
    void Row_OnAccept(BountyListItem& row);

    std::optional<UITemplateList<BountyListItem>> rows;
};

} // namespace Com::Brenmoor::Talvane::Windows
