#pragma once

#include "base/DateTime.h"
#include "base/Shared.h"
#include "client/GameEventBehaviour.h"
#include "model/corporations/Corporation.h"
#include "ui/lists/TemplateList.h"

#include <memory>

namespace Com::Brenmoor {
struct Sprite;
} // namespace Com::Brenmoor

namespace Com::Brenmoor::Talvane {
class BaseTextDisplay;
class GenericButton;
class InputElement;
class Picture;
class TextInputElement;
class TimestampText;
class UsernameDisplay;
struct OnlineStatus;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Corporations {

/// One member on the Members page: name, rank, score and what they are doing now, and a button for officers.
class CorporationMemberItem : public Component {
public:
    Ref<UsernameDisplay> username;
    Ref<BaseTextDisplay> scoreText;
    Ref<BaseTextDisplay> rankText;
    Ref<BaseTextDisplay> statusText;
    Ref<BaseTextDisplay> onlineTime;
    Ref<Picture> rankIcon;
    Ref<Picture> onlinePip;
    Ref<InputElement> manageButton;
    /// The pictures of the pip: online now, seen within the month, and away for longer.
    std::shared_ptr<Sprite> onlineIcon;
    std::shared_ptr<Sprite> recentIcon;
    std::shared_ptr<Sprite> inactiveIcon;

    /// What the member's fleet is doing, as a label text; empty without a status.
    static std::string ActivityText(const OnlineStatus* status);
    /// When the member was last seen, as a label text.
    static std::string PresenceText(const OnlineStatus* status, DateTime now);

    void SetOnlineStatus(Shared<OnlineStatus> value);

protected:
    void OnEnable() override;

private:
    void ManageButton_OnClick();

    Shared<OnlineStatus> status;
};

/// The Members page: the corporation's message, which some ranks edit and send to all as an alert once in a while,
/// and the members, strongest ranks first.
class CorporationMembersView : public GameEventBehaviour {
public:
    /// The longest message that the field takes.
    static constexpr int MessageLength = Corporation::LongestMessage;
    static constexpr const char* LastAlertKey = "CorpLastMessageAlertSent";

    Ref<TextInputElement> messageText;
    Ref<TemplateList<CorporationMemberItem>> MemberList;
    Ref<GenericButton> sendAlertButton;
    Ref<SceneObject> messageContainer;
    Ref<SceneObject> messageLockedContainer;
    Ref<SceneObject> messageSentContainer;
    Ref<TimestampText> sendTime;

    static DateTime LastMessageAlertSent();
    static DateTime NextMessageAlert();

    void UpdateMessageState();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCorporationUpdate() override;
    void SecondTick() override;

private:
    void SendAlertButton_OnClick();
    void MessageText_OnEditEnd();
    void OnlineManager_OnStatusUpdated();
};

} // namespace Com::Brenmoor::Talvane::Windows::Corporations
