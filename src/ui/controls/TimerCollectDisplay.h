#pragma once

#include "client/GameEventBehaviour.h"
#include "model/station/QueueType.h"

namespace Com::Brenmoor::Talvane {

class BaseTextDisplay;
class GenericButton;
class ProgressBar;

/// The countdown, the bar and the button of one production queue. The button collects a finished job or pays to finish
/// a running one; sending that request is up to the owner.
///
/// The button stays disabled from the tap until the owner hands back the reply, so that a second tap never sends a
/// second request: the first one's reply takes the job away, and the second would reach an empty queue.
class TimerCollectDisplay : public GameEventBehaviour {
public:
    /// Not raised when the player cannot pay, who is offered credits instead.
    Event<> OnClickCollect;

    Ref<BaseTextDisplay> timeText;
    Ref<BaseTextDisplay> buttonLabel;
    Ref<ProgressBar> progressBar;
    Ref<SceneObject> creditIcon;
    Ref<GenericButton> button;
    QueueType queueType{};

    void Set(QueueType queue);
    /// The reply to the request that a tap sent has come, whatever it said: the button follows the job again.
    void Answered();
    bool IsAsking() const { return isAsking; }

    /// What finishing the job now costs; 0 when none is running.
    int CreditCost() const { return creditCost; }

protected:
    void OnEnable() override;
    void OnStationUpdated() override;
    void SecondTick() override { OnStationUpdated(); }

private:
    void Show(std::string_view time, std::string_view label, float progress);
    void Button_OnClick();

    int creditCost = 0;
    bool isAsking = false;
};

} // namespace Com::Brenmoor::Talvane
