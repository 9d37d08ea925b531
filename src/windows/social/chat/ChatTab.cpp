#include "windows/social/chat/ChatTab.h"

#include "ui/controls/NotificationPip.h"
#include "ui/render/Picture.h"

namespace Com::Brenmoor::Talvane::Windows::Chat {

void ChatTab::SetState(State newState) {
    constexpr Color Gold{1, 0.8F, 0};
    GenericButton::SetState(newState);
    icon->SetColor(newState == State::Highlight ? Gold
                                                : Color::White().WithAlpha(newState == State::Disabled ? 0.1F : 1));
}

void ChatTab::SetPip(int count, bool andMore) {
    pip->Set(count, andMore);
}

} // namespace Com::Brenmoor::Talvane::Windows::Chat
