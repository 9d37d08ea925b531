#pragma once

#include "ui/controls/GenericButton.h"

namespace Com::Brenmoor::Talvane {
class NotificationPip;
class Picture;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Windows::Chat {

/// The tab of a channel: an icon that is gold while chosen and faint while the channel is not joined.
class ChatTab : public GenericButton {
public:
    Ref<Picture> icon;
    Ref<NotificationPip> pip;

    void SetLabel(const std::string&) override {}
    void SetState(State newState) override;
    void SetPip(int count, bool andMore = false) override;
};

} // namespace Com::Brenmoor::Talvane::Windows::Chat
