#pragma once

#include "ui/lists/UITemplateList.h"

namespace Com::Brenmoor::Talvane {

class BaseTextDisplay;
class TimestampText;
struct PvPChallengeRequest;

/// A duel that waits for an answer. A tap opens it.
class PvpRequestAlert : public Component {
public:
    std::string ChallengeId;

    Ref<BaseTextDisplay> usernameText;
    Ref<TimestampText> timerText;

    void Set(const PvPChallengeRequest& challenge);

protected:
    void OnEnable() override;

private:
    void Input_OnClick();
};

/// The home screen's list of pending duels.
class PersonalAlertView : public Component {
public:
    Ref<PvpRequestAlert> pvpRequestPrefab;

    const UITemplateList<PvpRequestAlert>& PvPItems() const { return rows; }

protected:
    void OnCreate() override { rows = UITemplateList(pvpRequestPrefab); }
    void OnEnable() override;
    void OnDisable() override { rows.Clear(); }

private:
    void Refresh();

    UITemplateList<PvpRequestAlert> rows;
};

} // namespace Com::Brenmoor::Talvane
