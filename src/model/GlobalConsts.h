#pragma once

#include <string>
#include <vector>

namespace Com::Brenmoor::Talvane {

/// What the client and the game's services have agreed on ahead of time.
class GlobalConsts {
public:
    /// Every product that the platform's store sells, whether or not the server has an offer for it now.
    static std::vector<std::string> AllPurchaseIds();
};

} // namespace Com::Brenmoor::Talvane
