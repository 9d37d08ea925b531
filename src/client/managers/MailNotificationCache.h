#pragma once

#include "base/DateTime.h"

#include <string>

namespace Com::Brenmoor::Talvane {

/// Remembers on the device when each mailbox was last looked at, so that the menus can count the conversations with
/// unseen mail. A damaged file is replaced by an empty one.
class MailNotificationCache {
public:
    /// The name of the file in the `FileCache`.
    static constexpr const char* PrefsKey = "MailNotificationCache";

    /// The earliest time for a mailbox that was never opened.
    static DateTime LastViewed(const std::string& mailboxId);
    /// A time never moves back.
    static void SetViewed(const std::string& mailboxId, DateTime time);

    /// Mail from a blocked player is never new.
    static bool HasNew(const std::string& mailboxId);
    static int NewMailCount();

    /// Happens by itself on first use.
    static void Load();
    static void Save();
    static void Clear();
    /// Lets go of the times in memory; the next use reads them from the device again.
    static void Forget();
};

} // namespace Com::Brenmoor::Talvane
