#pragma once

#include "client/GameEventBehaviour.h"
#include "model/Inventory.h"
#include "ui/items/UITemplateListInventory.h"
#include "ui/lists/UITemplateList.h"

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class GenericButton;
struct InstantMissionDefinition;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Missions {

/// The mission that the campaign has come to, with its rewards and the one thing to do about it: send a fleet, or
/// collect once it is won.
class CurrentMissionView final : public GameEventBehaviour {
public:
    Ref<SceneObject> currentContainer;
    Ref<SceneObject> completeContainer;
    Ref<BaseTextDisplay> titleText;
    Ref<BaseTextDisplay> descriptionText;
    Ref<BaseTextDisplay> levelText;
    Ref<GenericButton> interactionButton;
    Ref<ItemDisplay> rewardTemplate;

    /// Empty once the campaign is over.
    Shared<InstantMissionDefinition> Definition() const;

protected:
    void OnEnable() override;
    void OnStationUpdated() override;

private:
    void InteractionButton_OnClick();
    void OnCollected(const std::optional<Inventory>& rewards);

    std::optional<UITemplateListInventory> rewards;
};

/// One mission further on in the campaign.
class MissionsListItem final : public Component {
public:
    Ref<BaseTextDisplay> title;
    Ref<BaseTextDisplay> descriptionText;
    Ref<BaseTextDisplay> levelText;
    Ref<ItemDisplay> rewardTemplate;

    void Set(const InstantMissionDefinition& definition);

private:
    std::optional<UITemplateListInventory> rewards;
};

/// The missions still ahead of the current one.
class MissionsView final : public GameEventBehaviour {
public:
    Ref<MissionsListItem> missionItemTemplate;
    /// The list's heading, shown only while a mission is ahead.
    Ref<SceneObject> aheadHeading;

    const std::vector<Ref<MissionsListItem>>& Rows() const { return List().All(); }

protected:
    void OnEnable() override;
    void OnStationUpdated() override;

private:
    UITemplateList<MissionsListItem>& List() const;

    mutable std::optional<UITemplateList<MissionsListItem>> list;
};

} // namespace Com::Brenmoor::Talvane::Windows::Missions
