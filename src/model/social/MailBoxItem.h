#pragma once

#include "base/DateTime.h"
#include "model/Inventory.h"
#include "model/battles/BattleReport.h"
#include "net/messaging/MessageFwd.h"

#include <optional>
#include <string>

namespace Com::Brenmoor::Talvane {

/// One mail message, with the battle report or the items that came with it.
struct MailBoxItem {
    /// The longest letter that the mail field takes, in UTF-16 units. The server refuses a longer one.
    static constexpr int LongestMessage = 2000;

    std::optional<std::string> _id;
    DateTime dateAdded;
    std::string sender_id;
    std::string message;
    std::optional<std::string> languageCode;
    std::optional<BattleReport> battleReport;
    std::optional<Inventory> items;

    static MailBoxItem Read(const MessageDictionary& message);
};

} // namespace Com::Brenmoor::Talvane
