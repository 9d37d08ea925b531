#pragma once

#include "base/Shared.h"

#include <optional>
#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

struct MailBoxItem;

/// The known messages of one mailbox, oldest first and each only once, whether fetched or pushed.
class MailboxCache {
public:
    using Items = std::vector<Shared<MailBoxItem>>;

    /// False while it holds at most what was pushed.
    bool hasLoaded = false;

    const Items& Get() const { return items; }
    /// The id of the oldest message.
    std::optional<std::string> LastId() const;

    void Add(const Shared<MailBoxItem>& item);
    void Clear() { *this = {}; }

    std::string ToString() const;

private:
    Items items;
};

} // namespace Com::Brenmoor::Talvane
