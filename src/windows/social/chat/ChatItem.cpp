/*
 * Shows one chat message in a row and decides whether a translation is offered. `Set` keeps its
 * own copy of the message, because the icon has to be worked out again later, when the row is
 * enabled or the game's language changes.
 */
#include "windows/social/chat/ChatItem.h"

#include "base/Strings.h"
#include "model/UsernameUtils.h"
#include "runtime/GameSettings.h"
#include "ui/items/AllianceNameDisplay.h"
#include "ui/text/BaseTextDisplay.h"
#include "ui/text/TextTools.h"
#include "ui/text/TimestampText.h"
#include "ui/text/Translation.h"
#include "ui/text/UsernameDisplay.h"

namespace Com::Brenmoor::Talvane::Windows::Chat {

void ChatItem::Set(const ChatMessage& line, bool showCorp) {
    message = line;
    sender->Set(message.sender_id, message.moderationLevel);
    timeStamp->Set(message.dateAdded, TimestampText::DisplayMode::TimeAgo);
    // Only lines from system names are not literal. The mode is set before the text goes in, so a
    // player's line is never taken in under the mode of the row's previous line.
    body->SetLiteral(!UsernameUtils::IsSystemName(message.sender_id));
    body->UpdateText(TextTools::StripHTML(message.message), message.languageCode);

    const bool showsCorporation = showCorp && !Strings::IsNullOrEmpty(message.corporation_id);
    corporation->Object().SetActive(showsCorporation);
    if (showsCorporation) {
        corporation->Set(message.corporation_id);
    }
    ShowTranslationIcon();
}

void ChatItem::OnEnable() {
    WhileEnabled(body->OnTranslationStateChanged, [this] { OnChatChanged(); });
    body->translationOnClick = GameSettings::ChatTranslationEnabled();
    if (!body->translationOnClick) {
        // Without the tap there would be no way back from a translation, so the row returns to the
        // original.
        body->ResetToOriginal();
    }
    WhileEnabled(Translation::OnCurrentLanguageChanged, &ChatItem::ShowTranslationIcon);
    // The language may have changed while the row was disabled and not listening.
    ShowTranslationIcon();
}

void ChatItem::ShowTranslationIcon() {
    // A line without a language code counts as not foreign, so it gets no icon.
    const bool isForeign =
        !Strings::IsNullOrEmpty(message.languageCode) && message.languageCode != Translation::CurrentISOCode();
    translationIcon->SetActive(body->translationOnClick && isForeign);
    // A line in the game's language has nothing to translate to: it is shown as written, and an answer still on its
    // way is dropped.
    if (!isForeign && body->CurrentTranslationState() != BaseTextDisplay::TranslationState::Untranslated) {
        body->ResetToOriginal();
    }
}

} // namespace Com::Brenmoor::Talvane::Windows::Chat
