#pragma once

#include "client/ErrorText.h"
#include "client/GameEventBehaviour.h"
#include "model/corporations/CorporationDiplomacy.h"
#include "model/corporations/DiplomacyRequest.h"
#include "ui/lists/TemplateList.h"

#include <functional>
#include <optional>

namespace Com::Brenmoor::Talvane {
class AllianceNameDisplay;
class BaseTextDisplay;
class GenericButton;
class Picture;
class TimestampText;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows {

class CorporationWarStatsDisplay;

/// The badge of a relation: neutral, allied, at war, a war about to begin, or peace about to return.
class DiplomacyStateDisplay : public Component {
public:
    Ref<SceneObject> neutralDisplay;
    Ref<SceneObject> alliedDisplay;
    Ref<SceneObject> warDisplay;
    Ref<SceneObject> warWarmup;
    Ref<SceneObject> peaceCooldown;
    Ref<TimestampText> warWarpupTimer;

    void Set(const CorporationDiplomacy& item);
};

/// One relation of the player's corporation, with what the player's rank may do about it.
class CorporationDiplomacyItem : public Component {
public:
    using Action = std::function<void()>;

    Ref<AllianceNameDisplay> firstSideName;
    Ref<AllianceNameDisplay> secondSideName;
    Ref<Picture> firstSideStance;
    Ref<Picture> secondSideStance;
    Ref<DiplomacyStateDisplay> stateDisplay;
    Ref<SceneObject> requestContainer;
    Ref<BaseTextDisplay> requestLabel;
    Ref<GenericButton> requestButton;
    Ref<SceneObject> responseContainer;
    Ref<BaseTextDisplay> responseLabel;
    Ref<GenericButton> responseAcceptButton;
    Ref<GenericButton> responseRejectButton;
    Ref<CorporationWarStatsDisplay> warDisplay;

    Action RequestButtonAction;
    Action ResponseAcceptButtonAction;
    Action ResponseRejectButtonAction;

    const std::optional<CorporationDiplomacy>& Item() const { return item; }
    void Set(const CorporationDiplomacy& relation);
    void Refresh();
    static const char* StateToIcon(DiplomacyState current, DiplomacyState state);

protected:
    void OnEnable() override;

private:
    void Send(DiplomacyRequest request);
    void Offer(Action& action, DiplomacyRequest request);
    void OnDiplomacyResponse(const ErrorText& error);
    /// While a confirmation or a request is out, neither button of the row can be pressed.
    void SetWaiting(bool waiting);

    std::optional<CorporationDiplomacy> item;
    bool isWaiting = false;
};

/// The Diplomacy page: the corporation's wars in one list, its alliances, requests and truces in the other, and how
/// many of each it holds against the limits.
class CorporationDiplomacyView : public GameEventBehaviour {
public:
    Ref<BaseTextDisplay> warCount;
    Ref<BaseTextDisplay> allianceCount;
    Ref<SceneObject> noAlliancesContainer;
    Ref<SceneObject> noWarsContainer;
    Ref<TemplateList<CorporationDiplomacyItem>> WarList;
    Ref<TemplateList<CorporationDiplomacyItem>> AllianceList;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnCorporationUpdate() override;
};

} // namespace Com::Brenmoor::Talvane::Windows
