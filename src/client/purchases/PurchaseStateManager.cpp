/*
 * Sends stored receipts to the server until it answers for them. On each frame with a logged-in
 * client, OnUpdate takes what IAPCache offers and passes it to Purchase. The reply arrives later
 * in a callback, which closes the receipt through Redeem. An error leaves isDone unset, so the
 * receipt can be offered again.
 */
#include "client/purchases/PurchaseStateManager.h"

#include "client/ClientManager.h"
#include "client/requests/AccountRequests.h"
#include "runtime/analytics/Tracking.h"
#include "ui/alerts/GameAlertManager.h"

namespace Com::Brenmoor::Talvane {
namespace {

void Redeem(IAPCache::PendingPurchase& pending, bool isValid) {
    // Marked and saved before anyone is told, so that a later reply for the same receipt is
    // ignored.
    pending.isDone = true;
    IAPCache::Save();
    Tracking::TrackPurchase(pending.info, isValid);
    if (isValid) {
        GameAlertManager::Add("credits", "{T:Toast_PurchaseComplete}");
    }
    PurchaseStateManager::OnPuchaseRedeemed();
}

} // namespace

bool PurchaseStateManager::IsReadyToPurchase() {
    return ClientManager::IsConnectedAndLoggedIn();
}

void PurchaseStateManager::Purchase(const Shared<IAPCache::PendingPurchase>& pending) {
    ClientManager::Send(PurchaseRequest{pending->info},
                        [pending](const PurchaseRequest&, const MessageDictionary& reply, const OptionalError& error) {
                            // A slow reply may be overtaken by that of the next attempt.
                            if (!error && reply.Optional("purchaseComplete", false) && !pending->isDone) {
                                // A reply without purchaseValid counts as invalid: the receipt is
                                // closed, but no toast appears.
                                Redeem(*pending, reply.Optional("purchaseValid", false));
                            }
                        });
}

void PurchaseStateManager::OnUpdate() {
    if (!IsReadyToPurchase()) {
        return;
    }
    if (const Shared<IAPCache::PendingPurchase> pending = IAPCache::GetPending()) {
        pending->dateSent = DateTime::UtcNow();
        IAPCache::Save();
        Purchase(pending);
    }
}

} // namespace Com::Brenmoor::Talvane
