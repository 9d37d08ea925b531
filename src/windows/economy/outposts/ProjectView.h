#pragma once

#include "client/GameEventBehaviour.h"
#include "model/corporations/CorporationProject.h"
#include "net/messaging/RequestError.h"

#include <optional>
#include <string>

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class GenericButton;
class ItemDisplay;
class ProgressBarUI;
class TextInputElement;
class TimestampText;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Corporations {

/// Collects the two items that a project costs: how much of each is given, and fields for what the player adds from
/// the station. A project that costs a single item shows only its first row.
class ProjectFundingView : public GameEventBehaviour {
public:
    Ref<ItemDisplay> itemIconA;
    Ref<ItemDisplay> itemIconB;
    Ref<ItemDisplay> donateIconA;
    Ref<ItemDisplay> donateIconB;
    Ref<BaseTextDisplay> amountRequiredA;
    Ref<BaseTextDisplay> amountRequiredB;
    Ref<ProgressBarUI> progressA;
    Ref<ProgressBarUI> progressB;
    Ref<TextInputElement> donateInputA;
    Ref<TextInputElement> donateInputB;
    /// The rows of item B, hidden when the cost has one item.
    Ref<SceneObject> itemContainerB;
    Ref<SceneObject> donateContainerB;
    Ref<GenericButton> donateButton;

    std::optional<CorporationProject> project;
    std::string donationItemA;
    /// Empty when the cost has a single item.
    std::string donationItemB;
    int donationA = 0;
    int donationB = 0;

    void Set(const CorporationProject& corporationProject);
    void DonateInputA_OnUpdate();
    void DonateInputB_OnUpdate();
    void DonateButton_OnClick();
    void OnDonationResponse();

protected:
    void OnEnable() override;

private:
    int HeldBound(TextInputElement& field, const std::string& itemId) const;
};

/// A project whose items are all given: the time its production still needs, and the button that collects it.
class ProjectProgressView : public GameEventBehaviour {
public:
    Ref<TimestampText> timerText;
    Ref<ProgressBarUI> progressBar;
    Ref<GenericButton> collectButton;

    std::optional<CorporationProject> project;

    void Set(const CorporationProject& corporationProject);
    void CollectButton_OnClick();
    void OnCollectResponse(const OptionalError& error);

protected:
    void OnEnable() override;
    void OnUpdate() override;
};

/// One corporation project on the Projects page: what it builds, and its funding or its production.
class ProjectView : public GameEventBehaviour {
public:
    Ref<SceneObject> noProjectContainer;
    Ref<ProjectFundingView> projectFundingView;
    Ref<ProjectProgressView> progressProjectView;
    Ref<BaseTextDisplay> descriptionText;

    /// None shows the idle panel.
    void Set(const CorporationProject* corporationProject);
};

} // namespace Com::Brenmoor::Talvane::Windows::Corporations
