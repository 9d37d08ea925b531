#pragma once

#include "client/ErrorText.h"
#include "client/GameEventBehaviour.h"
#include "model/corporations/CorporationDiplomacy.h"
#include "model/corporations/DiplomacyRequest.h"
#include "ui/lists/TemplateList.h"

#include <functional>
#include <optional>
#include <set>
#include <string>

namespace Com::Brenmoor::Talvane {
class AllianceNameDisplay;
class BaseTextDisplay;
class GenericButton;
class Picture;
class TimestampText;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Corporations {

class CorporationDiplomacyView;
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
    /// The page that the row belongs to; it keeps which relations wait for an answer, as rows come and go.
    Ref<CorporationDiplomacyView> view;

    const std::optional<CorporationDiplomacy>& Item() const { return item; }
    void Set(const CorporationDiplomacy& relation);
    void Refresh();
    static const char* StateToIcon(DiplomacyState current, DiplomacyState state);
    /// While a confirmation or a request is out, neither button of the row can be pressed.
    void SetWaiting(bool waiting);

protected:
    void OnEnable() override;

private:
    void Send(DiplomacyRequest request);
    void Offer(Action& action, DiplomacyRequest request);
    bool IsWaiting() const;

    std::optional<CorporationDiplomacy> item;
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

    /// Whether a confirmation or a request about the relation is out.
    bool IsWaiting(const std::string& relationId) const { return waiting.contains(relationId); }
    /// Marks the relation as waiting, or no longer, and holds the buttons of its row to that.
    void SetWaiting(const std::string& relationId, bool isWaiting);
    /// Sends a request about the relation to the other corporation; its buttons stay disabled until the answer.
    void Send(const std::string& relationId, const std::string& corporationId, DiplomacyRequest request);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnCorporationUpdate() override;

private:
    void OnDiplomacyResponse(const std::string& relationId, const ErrorText& error);

    /// The relations whose confirmation or request is out. Rows are made afresh on every corporation update, so this
    /// lives here rather than in them.
    std::set<std::string> waiting;
};

} // namespace Com::Brenmoor::Talvane::Windows::Corporations
