#pragma once

#include "base/DateTime.h"
#include "base/Shared.h"
#include "client/purchases/IAPPurchaseInfo.h"

namespace Com::Brenmoor::Talvane {

/// Keeps the receipts on the device from the purchase until the server has confirmed them, across restarts.
class IAPCache {
public:
    struct PendingPurchase {
        IAPPurchaseInfo info;
        DateTime dateAdded;
        /// The minimum until it is first sent.
        DateTime dateSent;
        bool isDone = false;
    };

    static constexpr TimeSpan ResendInterval = TimeSpan::FromSeconds(10);

    /// The record is on the disk when this returns. Throws, and keeps nothing, if it could not be saved.
    static Shared<PendingPurchase> Add(IAPPurchaseInfo info);
    /// Of the records that are due, the one sent longest ago. The caller changes it in place, and saves.
    static Shared<PendingPurchase> GetPending();
    /// Writes the records that are not done, and says whether they reached the disk.
    static bool Save();
    /// Lets go of the records in memory; the next use reads them from the device again.
    static void Forget();
};

} // namespace Com::Brenmoor::Talvane
