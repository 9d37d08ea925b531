/*
 * Replaces the ticker's lines with each push that carries them, and empties them when the
 * connection is lost.
 */
#include "client/managers/NewsTickerManager.h"

#include "client/ClientManager.h"

namespace Com::Brenmoor::Talvane {

void NewsTickerManager::OnEnable() {
    WhileEnabled(ClientManager::HandleData, [](Opcode, const MessageDictionary& message, const OptionalError& error) {
        if (!error && message.ContainsKeyNotNull("newsTicker")) {
            // Assigned before the event, so that listeners read the new lines.
            CurrentNewsTicker = message.Item("newsTicker").ToStringList();
            OnNewsTickerUpdated();
        }
    });
    WhileEnabled(ClientManager::HandleDisconnect, [] { CurrentNewsTicker.clear(); });
}

} // namespace Com::Brenmoor::Talvane
