#pragma once

#include "base/Shared.h"
#include "client/purchases/IAPCache.h"
#include "engine/scene/Component.h"

namespace Com::Brenmoor::Talvane {

/// Hands the stored receipts to the station server, one a frame and each every ten seconds, until it confirms them.
class PurchaseStateManager final : public Component {
public:
    /// The server has finished with a receipt, valid or not.
    static inline Event<> OnPuchaseRedeemed;

    static bool IsReadyToPurchase();
    static void Purchase(const Shared<IAPCache::PendingPurchase>& pending);

protected:
    void OnUpdate() override;
};

} // namespace Com::Brenmoor::Talvane
