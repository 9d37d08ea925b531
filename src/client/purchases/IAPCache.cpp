/*
 * Keeps purchase records in memory and mirrors the unfinished ones as JSON in a single preference.
 * The list is read from the device on first use, and everything else works on that shared list. A
 * caller takes a record from GetPending, changes its send date or done mark in place, and calls
 * Save to make the change last.
 */
#include "client/purchases/IAPCache.h"

#include "base/Strings.h"
#include "net/web/JsonData.h"
#include "platform/Preferences.h"
#include "runtime/StrippingLogger.h"

#include <optional>

namespace Com::Brenmoor::Talvane {
namespace {

using PendingPurchase = IAPCache::PendingPurchase;

constexpr std::string_view PurchasesPref = "Purchases";

const StrippingLogger log = StrippingLogger::Create<IAPCache>();

/// An unreadable date is the minimum, which at worst sends the receipt once more.
DateTime ReadDate(const JsonData& json, std::string_view key) {
    return DateTime::ParseRoundTrip(json.Object().Optional<std::string>(key, "")).value_or(DateTime::MinValue());
}

PendingPurchase ReadRecord(const JsonData& json) {
    return {
        .info =
            {
                .store = json.GetString("store"),
                .isoCurrencyCode = json.GetString("isoCurrencyCode"),
                .price = json.GetInt("price"),
                .cartType = json.GetString("cartType"),
                .customId = json.GetNullableString("customId"),
                .receipt = json.GetString("receipt"),
                .itemType = json.GetString("itemType"),
            },
        .dateAdded = ReadDate(json, "dateAdded"),
        .dateSent = ReadDate(json, "dateSent"),
        .isDone = json.GetBool("isDone"),
    };
}

// The keys must match those in ReadRecord, and the dates need the round-trip format that ReadDate
// parses.
std::string WriteRecord(const PendingPurchase& purchase) {
    return JsonData::Serlialize({
        {"store", purchase.info.store},
        {"isoCurrencyCode", purchase.info.isoCurrencyCode},
        {"price", purchase.info.price},
        {"cartType", purchase.info.cartType},
        {"customId", purchase.info.customId},
        {"receipt", purchase.info.receipt},
        {"itemType", purchase.info.itemType},
        {"dateAdded", purchase.dateAdded.ToString("O")},
        {"dateSent", purchase.dateSent.ToString("O")},
        {"isDone", purchase.isDone},
    });
}

MessageList StoredRecords() {
    try {
        // A device without the preference yields an empty object, and so an empty list without an
        // error in the log.
        if (const auto stored = MessageDictionary::FromJson(Preferences::GetString(PurchasesPref, "{}"))) {
            return stored->Optional("purchases", MessageList());
        }
    } catch (const MessageError& error) {
        log.Warn(error);
    }
    log.Error("The stored purchases are unreadable");
    return {};
}

std::vector<Shared<PendingPurchase>> Load() {
    std::vector<Shared<PendingPurchase>> purchases;
    for (const MessageEntry& record : StoredRecords()) {
        // Each record has its own guard, so one that cannot be read does not cost the player the
        // others.
        try {
            purchases.push_back(MakeShared<PendingPurchase>(ReadRecord(JsonData(record.As<MessageDictionary>()))));
        } catch (const MessageError&) {
            log.Error("Skipping a stored purchase that is unreadable");
        }
    }
    return purchases;
}

// Empty means not read yet, which differs from a list that was read and holds nothing.
std::optional<std::vector<Shared<PendingPurchase>>> loaded;

std::vector<Shared<PendingPurchase>>& Purchases() {
    if (!loaded) {
        loaded = Load();
    }
    return *loaded;
}

/// A send that lies well in the future was dated by a clock that has since been put back. Waiting for that date could
/// hold a paid purchase up for years.
bool IsDue(const PendingPurchase& purchase, DateTime now) {
    // With an interval of 10 seconds, a record sent 4 seconds ago waits and one sent 11 seconds
    // ago is due. A send dated 11 seconds ahead is due as well. A record never sent carries the
    // minimum date and is due at once.
    return !purchase.isDone &&
           (now - purchase.dateSent > IAPCache::ResendInterval || purchase.dateSent - now > IAPCache::ResendInterval);
}

void WritePreference() {
    std::vector<std::string> records;
    for (const Shared<PendingPurchase>& purchase : Purchases()) {
        // Finished records drop out of the preference here but stay in memory until Forget, where
        // IsDue passes over them.
        if (!purchase->isDone) {
            records.push_back(WriteRecord(*purchase));
        }
    }
    Preferences::SetString(PurchasesPref, R"({ "purchases":[)" + Strings::Join(records, ",") + "]}");
}

} // namespace

Shared<PendingPurchase> IAPCache::Add(IAPPurchaseInfo info) {
    const auto purchase =
        MakeShared<PendingPurchase>(PendingPurchase{.info = std::move(info), .dateAdded = DateTime::UtcNow()});
    // Added before saving, because the preference is written from this list.
    Purchases().push_back(purchase);
    if (!Save()) {
        // The store will deliver the purchase again, and it must not be here twice then.
        Purchases().pop_back();
        // The failed attempt had already put the record into the preference, and a later save
        // could still carry it to the disk.
        WritePreference();
        throw std::runtime_error("The purchase could not be saved");
    }
    return purchase;
}

Shared<PendingPurchase> IAPCache::GetPending() {
    Shared<PendingPurchase> next;
    const DateTime now = DateTime::UtcNow();
    for (const Shared<PendingPurchase>& purchase : Purchases()) {
        // The strict comparison lets the earlier record win when two have the same send date, so
        // unsent receipts go out in the order they were added. The result is empty when nothing is
        // due.
        if (IsDue(*purchase, now) && (!next || purchase->dateSent < next->dateSent)) {
            next = purchase;
        }
    }
    return next;
}

void IAPCache::Forget() {
    loaded.reset();
}

bool IAPCache::Save() {
    WritePreference();
    return Preferences::Save();
}

} // namespace Com::Brenmoor::Talvane
