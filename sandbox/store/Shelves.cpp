/*
 * Turns accounts, battles, regions and web content into named shelves of binary images for a
 * WorldStore, and such images back into live objects. A record's writer makes a MessageDictionary,
 * and its reader takes the same keys. A shelf's list hands its images to a visitor; its prepare
 * decodes and checks images, throws on what cannot stand, and returns a function that puts the
 * result in place. WorldShelves::Add binds the shelves to objects taken by reference, which must
 * outlive them, and adds them in an order that matters where one shelf leans on another.
 */
#include "sandbox/store/Shelves.h"

#include "base/Format.h"
#include "sandbox/battle/BattleServer.h"
#include "sandbox/region/RegionService.h"
#include "sandbox/web/WebContent.h"
#include "sandbox/wire/RecordWriters.h"
#include "sandbox/world/DemoCodex.h"
#include "sandbox/world/History.h"
#include "sandbox/world/World.h"

#include <charconv>
#include <cmath>
#include <deque>
#include <functional>
#include <stdexcept>
#include <unordered_map>

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

// Gives a record type's static Read the shape of a plain function template, so that RecordsShelf
// can name it for whatever type it is given.
template <class Record>
Record ReadRecord(const MessageDictionary& message) {
    return Record::Read(message);
}

// ToMessage is called for many types, so its bare name does not say which is meant. An instance of
// this template is one function that can be passed on.
template <class Record>
MessageDictionary WriteRecord(const Record& record) {
    return ToMessage(record);
}

// Fits records that Read brings back whole from what ToMessage wrote. A type that needs more, as a
// chat line needs its id, calls ListShelf with its own reader.
template <class Record>
WorldStore::Shelf RecordsShelf(std::string name, std::vector<Record>& list) {
    return ListShelf(std::move(name), list, WriteRecord<Record>, ReadRecord<Record>);
}

/// The client reads a line's id from beside the line, so the store reads it back itself.
ChatMessage ReadChatLine(const MessageDictionary& message) {
    ChatMessage line = ChatMessage::Read(message);
    // Optional, so that a line stored without an id comes back without one.
    line._id = message.Optional<std::string>("i");
    return line;
}

/// The images of filed mail by account and item id, so that a listing of the accounts images only the mail filed
/// since the last listing. A filed item never changes in place (a mailbox goes as a whole); its date, sender, text and
/// report are still checked, so that an item filed under a reused id, after a registration was put back, is imaged
/// afresh.
class MailImages {
public:
    // Looks among the images of the listing under way, then among those of the one before, and
    // images the item only if neither has it or a compared field differs. An item imaged in the
    // first listing is moved over in the second; if the third does not see it, it is forgotten
    // when that one ends.
    Bytes Of(const std::string& account, const MailBoxItem& item) {
        // Without an id there is nothing to find the item by, so it is imaged on each call and not
        // remembered.
        if (!item._id) {
            return Image(item);
        }
        // The line break keeps the two parts apart: account "ab" with item "c" and account "a"
        // with item "bc" would otherwise share a name.
        const std::string name = account + "\n" + *item._id;
        auto known = current.find(name);
        if (known == current.end()) {
            if (auto earlier = previous.find(name); earlier != previous.end()) {
                // Moves the map node, so the image is neither copied nor made again. The name was
                // just found missing from current, so the insert succeeds and position is the new
                // entry.
                known = current.insert(previous.extract(earlier)).position;
            }
        }
        // The report is compared by its id and not by its content, which leans on filed items not
        // changing in place.
        const std::optional<std::string> reportId =
            item.battleReport ? std::optional(item.battleReport->_id) : std::nullopt;
        // The test for the end has to come first, as the others read through the iterator.
        // insert_or_assign then serves both cases, a name not yet known and one whose fields no
        // longer match.
        if (known == current.end() || known->second.dateAdded != item.dateAdded ||
            known->second.sender != item.sender_id || known->second.message != item.message ||
            known->second.reportId != reportId) {
            known =
                current
                    .insert_or_assign(name, Seen{item.dateAdded, item.sender_id, item.message, reportId, Image(item)})
                    .first;
        }
        return known->second.image;
    }

    /// Forgets the items that the listing just ended did not see.
    void EndListing() {
        // What is still in previous was not seen by this listing and goes with the assignment. The
        // clear is needed because a moved-from map may hold anything. A listing that throws never
        // gets here, so what it imaged stays in current and serves the next one.
        previous = std::move(current);
        current.clear();
    }

private:
    // What an image was made from, beside the image. A field that Of is to compare as well has to
    // be kept here too.
    struct Seen {
        DateTime dateAdded;
        std::string sender;
        std::string message;
        std::optional<std::string> reportId;
        Bytes image;
    };

    static Bytes Image(const MailBoxItem& item) {
        ByteBuffer buffer;
        MessageBinaryWriter::Write(MessageDictionary(ToMessage(item)), buffer);
        // Copied into bytes of its own, since the buffer does not outlive this call.
        const auto image = buffer.Unread();
        return {image.begin(), image.end()};
    }

    // The images of the last listing that ended, less those already moved to current.
    std::unordered_map<std::string, Seen> previous;
    // The images that the listing under way has used so far.
    std::unordered_map<std::string, Seen> current;
};

// Visits and bookings are kept as bare lists, where the place of a value tells what it is: from,
// until and perhaps plannedUntil for a visit; from, until, whereabouts and ref for a booking.
// ReadTimeline goes by the same places, so a change of order has to be made in both.
MessageDictionary WriteTimeline(const Timeline& timeline) {
    const Timeline::Standing standing = timeline.Stands();
    MessageList visits;
    for (const Timeline::Visit& visit : standing.visits) {
        MessageList kept{visit.from, visit.until};
        // A visit has two values without plannedUntil and three with it. ReadTimeline tells the
        // two apart by the count, so another value cannot simply be added behind.
        if (visit.plannedUntil) {
            kept.Add(*visit.plannedUntil);
        }
        visits.Add(std::move(kept));
    }
    MessageList bookings;
    for (const Timeline::Booking& booking : standing.bookings) {
        bookings.Add(MessageList{booking.from, booking.until, ToUnderlying(booking.whereabouts), booking.ref});
    }
    // The unsigned draw is written as the signed number with the same bits, and ReadTimeline casts
    // it back: 2^64 - 1 is kept as -1 and comes back as 2^64 - 1.
    return {
        {"visits", std::move(visits)},
        {"bookings", std::move(bookings)},
        {"draw", static_cast<std::int64_t>(standing.draw)},
        {"zone", standing.zone},
        {"drawing", standing.drawing},
    };
}

Timeline ReadTimeline(const MessageDictionary& message) {
    Timeline::Standing standing{
        .draw = static_cast<std::uint64_t>(message.Required<std::int64_t>("draw")),
        .zone = message.Required<int>("zone"),
        .drawing = message.Required<bool>("drawing"),
    };
    for (const MessageEntry& entry : message.Required<MessageList>("visits")) {
        const auto visit = entry.As<MessageList>();
        standing.visits.push_back({visit.Required<DateTime>(0), visit.Required<DateTime>(1),
                                   visit.Count() > 2 ? std::optional(visit.Required<DateTime>(2)) : std::nullopt});
    }
    for (const MessageEntry& entry : message.Required<MessageList>("bookings")) {
        const auto booking = entry.As<MessageList>();
        const int whereabouts = booking.Required<int>(2);
        // Checked while it is still a number, as the cast itself would let any value through.
        // Rebuilding is the upper bound, so a whereabouts numbered above it would be written but
        // refused here until the bound is moved.
        if (whereabouts < 0 || whereabouts > ToUnderlying(Whereabouts::Rebuilding)) {
            throw std::runtime_error(Format("a timeline books an unknown whereabouts {0}", whereabouts));
        }
        standing.bookings.push_back({booking.Required<DateTime>(0), booking.Required<DateTime>(1),
                                     static_cast<Whereabouts>(whereabouts), booking.Required<std::string>(3)});
    }
    return Timeline::From(std::move(standing));
}

// A hunt not yet beaten is kept as three values and a beaten one as four. ReadHunts takes a count
// above 3 to mean that beatenAt is there.
MessageList WriteHunts(const std::vector<HuntStanding>& hunts) {
    return MessageList::From(hunts, [](const HuntStanding& hunt) {
        MessageList kept{hunt.id, hunt.degrees, hunt.level};
        if (hunt.beatenAt) {
            kept.Add(*hunt.beatenAt);
        }
        return kept;
    });
}

/// A store kept before hunts could be beaten has none. Each is a hunt of the demo's, once. A hunt beaten after now, as
/// when the device's clock was set back, is no reason to give up the world.
std::vector<HuntStanding> ReadHunts(const MessageList& message) {
    // Fetched once for the whole list, since each entry's id is looked up in it.
    const std::vector<HuntDraft> known = DemoHunts();
    std::vector<HuntStanding> hunts;
    for (const MessageEntry& entry : message) {
        const auto kept = entry.As<MessageList>();
        // The entry joins the list before it is checked. That does no harm, as a throw below drops
        // the whole list with it.
        HuntStanding& hunt = hunts.emplace_back(HuntStanding{
            .id = kept.Required<std::string>(0),
            .degrees = kept.Required<float>(1),
            .level = kept.Required<int>(2),
            .beatenAt = kept.Count() > 3 ? std::optional(kept.Required<DateTime>(3)) : std::nullopt,
        });
        // Both ends of the range of levels are allowed. The degrees are tested apart, because a
        // float read back may be infinite or not a number.
        if (hunt.level < LowestHuntLevel || hunt.level > HighestHuntLevel || !std::isfinite(hunt.degrees)) {
            throw std::runtime_error(
                Format("the hunt {0} stands at level {1}, {2} degrees", hunt.id, hunt.level, hunt.degrees));
        }
        if (!std::ranges::count(known, hunt.id, &HuntDraft::id)) {
            throw std::runtime_error("a player stands against a hunt that the world does not offer: " + hunt.id);
        }
        // The entry is in the list already and counts itself, so 1 is the normal result and 2
        // means that the id came before.
        if (std::ranges::count(hunts, hunt.id, &HuntStanding::id) > 1) {
            throw std::runtime_error("a player stands twice against the hunt " + hunt.id);
        }
    }
    return hunts;
}

/// The wire form of each record, and beside it what the servers keep of a player that they never send as such. Each
/// mail item is kept as its own image.
MessageDictionary WriteAccount(const Account& account, MailImages& images) {
    // Each item goes through the images and not straight through ToMessage, so one that the last
    // listing imaged costs a lookup and a copy. The account's id goes along because two accounts
    // may have items with the same id.
    MessageDictionary mail;
    for (const auto& [mailbox, items] : account.mail) {
        mail.Add(mailbox, MessageList::From(items, [&](const MailBoxItem& item) {
                     return MessageEntry(images.Of(account.Id(), item));
                 }));
    }
    MessageDictionary purchases;
    for (const auto& [offer, count] : account.purchases) {
        purchases.Add(offer, count);
    }
    // ReadAccount asks for these same keys, and for all but the hunts it requires them. A key
    // added here needs a default there if stores written before it are still to be read.
    return {
        {"station", ToMessage(account.station)},
        {"status", ToMessage(account.status)},
        {"settings", ToMessage(account.settings)},
        {"mailboxes", ToMessage(account.mailboxes)},
        {"mail", std::move(mail)},
        {"pendingRewards", ToMessage(account.pendingRewards)},
        {"warpAccess", ToMessage(account.warpAccess)},
        {"purchases", std::move(purchases)},
        {"redeemedEvents", account.redeemedEvents},
        {"hasFoundBronze", account.hasFoundBronze},
        {"hasRefitted", account.hasRefitted},
        {"timeline", WriteTimeline(account.timeline)},
        {"hunts", WriteHunts(account.hunts)},
    };
}

// Mail is decoded in two steps: the account's message yields a list of images for each mailbox,
// and each image is a message of its own that yields one item.
Account ReadAccount(const MessageDictionary& message) {
    OrderedMap<std::string, std::vector<MailBoxItem>> mail;
    for (const auto& [mailbox, items] : message.Required<MessageDictionary>("mail")) {
        // The index creates the mailbox before any item is read, so one that holds no mail comes
        // back empty and not missing.
        std::vector<MailBoxItem>& read = mail[mailbox];
        for (const Bytes& image : items.As<std::vector<Bytes>>()) {
            read.push_back(MailBoxItem::Read(MessageBinaryReader::Read(image)));
        }
    }
    return {
        .station = Station::Read(message.Required<MessageDictionary>("station")),
        .status = PlayerStatus::Read(message.Required<MessageDictionary>("status")),
        .settings = UserSettings::Read(message.Required<MessageDictionary>("settings")),
        .mailboxes = MailBoxCollection::Read(message.Required<MessageDictionary>("mailboxes")),
        .mail = std::move(mail),
        .pendingRewards = message.Required<std::vector<PendingReward>>("pendingRewards"),
        .warpAccess = message.Required<std::vector<WarpAccess>>("warpAccess"),
        .purchases = message.Required<OrderedMap<std::string, int>>("purchases"),
        .redeemedEvents = message.Required<std::vector<std::string>>("redeemedEvents"),
        .hasFoundBronze = message.Required<bool>("hasFoundBronze"),
        .hasRefitted = message.Required<bool>("hasRefitted"),
        .timeline = ReadTimeline(message.Required<MessageDictionary>("timeline")),
        .hunts = ReadHunts(message.Optional<MessageList>("hunts", MessageList())),
    };
}

/// A list of accounts, whose mail is imaged once.
WorldStore::Shelf AccountsShelf(std::string name, std::deque<Account>& accounts) {
    // Shared by the function that writes an account and the one that ends the listing. Each shelf
    // needs its own: if two shared one, the end of the second's listing would drop the images of
    // the first before they could be used again.
    auto mail = std::make_shared<MailImages>();
    WorldStore::Shelf shelf = ListShelf(
        std::move(name), accounts, [mail](const Account& account) { return WriteAccount(account, *mail); },
        ReadAccount);
    // The capture copies the old list function before the assignment replaces it, so the new one
    // calls the old one and not itself. EndListing waits until all accounts are listed; called
    // after each account, it would drop the images of those still to come.
    shelf.list = [mail, list = shelf.list](const WorldStore::Visitor& see) {
        list(see);
        mail->EndListing();
    };
    return shelf;
}

/// A shelf of one record that is not a value of its own: `read` checks the image and returns what sets it.
WorldStore::Shelf FieldsShelf(std::string name, std::function<MessageDictionary()> write,
                              std::function<std::function<void()>(const MessageDictionary&)> read) {
    // The one image stands under a fixed key, the same in both functions. at throws if it is
    // missing, so a shelf made here cannot be read from a store that lacks its record. The shelf
    // of the present looks with find instead, as older stores may have none.
    return {
        .name = std::move(name),
        .list =
            [write](const WorldStore::Visitor& see) {
                ByteBuffer buffer;
                MessageBinaryWriter::Write(write(), buffer);
                see("", buffer.Unread());
            },
        .prepare = [read](const WorldStore::Images& images,
                          const std::set<std::string>&) { return read(MessageBinaryReader::Read(images.at(""))); },
    };
}

/// Replay files, kept as they are.
WorldStore::Shelf FilesShelf(std::string name, std::map<std::string, Bytes>& files) {
    return {
        .name = std::move(name),
        .list =
            [&files](const WorldStore::Visitor& see) {
                for (const auto& [key, file] : files) {
                    see(key, file);
                }
            },
        .prepare =
            [&files](const WorldStore::Images& images, const std::set<std::string>& keys) {
                // Filled with copies of the images while the files are still untouched; only the
                // function returned below changes them. Copies of that function share this list
                // and move the bytes out of it, so it is good for one call.
                auto fresh = std::make_shared<std::vector<std::pair<std::string, std::optional<Bytes>>>>();
                for (const std::string& key : keys) {
                    const auto image = images.find(key);
                    // An empty optional marks a key that has no image, whose file is to go. A file
                    // of no bytes still has a value and is kept.
                    fresh->emplace_back(key, image == images.end() ? std::nullopt : std::optional(image->second));
                }
                return std::function<void()>([&files, fresh] {
                    // Files whose keys were not handed to prepare stay as they are.
                    for (auto& [key, file] : *fresh) {
                        if (file) {
                            files[key] = std::move(*file);
                        } else {
                            files.erase(key);
                        }
                    }
                });
            },
    };
}

/// The model works some values out from the shared codex, so the world's own is lent while the world is written or
/// read, whoever asks: a web request lends none.
WorldStore::Shelf WithCodex(const World& world, WorldStore::Shelf shelf) {
    // The new shelf has the same name and holds copies of the old one's functions, so the shelf
    // passed in need not live on.
    return {
        .name = shelf.name,
        .list =
            [&world, list = shelf.list](const WorldStore::Visitor& see) {
                // A named local, so that the codex stays lent until the list is through. An
                // unnamed temporary would end with its own statement.
                const World::CodexInUse lent(world);
                list(see);
            },
        .prepare =
            [&world, prepare = shelf.prepare](const WorldStore::Images& images, const std::set<std::string>& keys) {
                // This loan ends when prepare returns and does not cover the function that is
                // handed back. What needs the codex has to be worked out while the images are
                // read, not when the result is put in place.
                const World::CodexInUse lent(world);
                return prepare(images, keys);
            },
    };
}

// A fleet may lack its stationFleetId and its buildingLevel, so these two go through WriteOptional
// and are read back as optional. The other keys are required on reading.
MessageDictionary WriteFleetPlan(const FleetPlan& fleet) {
    return {
        {"owner", fleet.owner},
        {"side", fleet.side},
        {"ships", MessageList::From(fleet.ships, [](const Ship& ship) { return ship.ToMessage(); })},
        {"stationFleetId", WriteOptional(fleet.stationFleetId, [](int id) { return MessageEntry(id); })},
        {"arrivesAt", fleet.arrivesAt},
        {"toughness", fleet.toughness},
        {"firepower", fleet.firepower},
        {"buildingLevel", WriteOptional(fleet.buildingLevel, [](int level) { return MessageEntry(level); })},
    };
}

// Designated initialisers have to follow the order in which the struct declares its members, so
// members that change places there have to change places here.
FleetPlan ReadFleetPlan(const MessageDictionary& message) {
    return {
        .owner = message.Required<std::string>("owner"),
        .side = message.Required<BattleSide>("side"),
        .ships = message.Required<std::vector<Ship>>("ships"),
        .stationFleetId = message.Optional<int>("stationFleetId"),
        .arrivesAt = message.Required<float>("arrivesAt"),
        .toughness = message.Required<float>("toughness"),
        .firepower = message.Required<float>("firepower"),
        .buildingLevel = message.Optional<int>("buildingLevel"),
    };
}

/// The plan that plays a battle shot for shot.
MessageDictionary WriteBattlePlan(const BattlePlan& plan) {
    // WriteRememberedBattle and WriteFighting put keys of their own into this same dictionary, so
    // a key added here must not be called kind, replay, startAt or endAt.
    return {
        {"id", plan.id},
        {"type", plan.type},
        {"sector", plan.sector},
        {"fleets", MessageList::From(plan.fleets, WriteFleetPlan)},
        {"attackingCorpId", plan.attackingCorpId},
        {"defendingCorpId", plan.defendingCorpId},
        {"rewards", plan.rewards.ToMessage()},
        {"isMission", plan.isMission},
        {"reportsByMail", plan.reportsByMail},
    };
}

// Asks for the plan's keys alone, so it can be given the larger message of a remembered battle or
// of one still being fought.
BattlePlan ReadBattlePlan(const MessageDictionary& message) {
    return {
        .id = message.Required<std::string>("id"),
        .type = message.Required<BattleType>("type"),
        .sector = message.Required<SectorType>("sector"),
        .fleets = message.Required<MessageList>("fleets").To(
            [](const MessageEntry& fleet) { return ReadFleetPlan(fleet.As<MessageDictionary>()); }),
        .attackingCorpId = message.Optional<std::string>("attackingCorpId"),
        .defendingCorpId = message.Optional<std::string>("defendingCorpId"),
        .rewards = message.Required<Inventory>("rewards"),
        .isMission = message.Required<bool>("isMission"),
        .reportsByMail = message.Required<bool>("reportsByMail"),
    };
}

/// A battle of the world's past or present, with the plan that plays it again shot for shot.
MessageDictionary WriteRememberedBattle(const RememberedBattle& battle) {
    // The battle's own keys stand on one level with the plan's, which is why ReadRememberedBattle
    // hands its whole message on to ReadBattlePlan.
    MessageDictionary message = WriteBattlePlan(battle.plan);
    message.Set("kind", battle.kind);
    message.Set("replay", ToMessage(battle.replay));
    return message;
}

RememberedBattle ReadRememberedBattle(const MessageDictionary& message) {
    return {
        .kind = message.Required<std::string>("kind"),
        .replay = BattleReplayInfo::Read(message.Required<MessageDictionary>("replay")),
        .plan = ReadBattlePlan(message),
    };
}

/// A battle of the present that is still being fought.
MessageDictionary WriteFighting(const Present::Fighting& battle) {
    // Built on the plan as a remembered battle is, but with the start and the end of the fight
    // where that one has its replay.
    MessageDictionary message = WriteBattlePlan(battle.plan);
    message.Set("kind", battle.kind);
    message.Set("startAt", battle.startAt);
    message.Set("endAt", battle.endAt);
    return message;
}

Present::Fighting ReadFighting(const MessageDictionary& message) {
    return {
        .kind = message.Required<std::string>("kind"),
        .plan = ReadBattlePlan(message),
        .startAt = message.Required<DateTime>("startAt"),
        .endAt = message.Required<DateTime>("endAt"),
    };
}

// Neither this nor a bounty change is written with an id; what tells two of them apart is their
// values.
MessageDictionary WriteScoreGain(const ScoreGain& gain) {
    return {{"commander", gain.commander}, {"points", gain.points}, {"at", gain.at}, {"deed", gain.deed}};
}

ScoreGain ReadScoreGain(const MessageDictionary& message) {
    return {
        .commander = message.Required<std::string>("commander"),
        .points = message.Required<int>("points"),
        .at = message.Required<DateTime>("at"),
        .deed = message.Required<Deed>("deed"),
    };
}

MessageDictionary WriteBountyChange(const BountyChange& change) {
    return {{"commander", change.commander}, {"amount", change.amount}, {"at", change.at}};
}

BountyChange ReadBountyChange(const MessageDictionary& message) {
    return {
        .commander = message.Required<std::string>("commander"),
        .amount = message.Required<int>("amount"),
        .at = message.Required<DateTime>("at"),
    };
}

/// The live regions by id, each imaged again only once it has changed.
WorldStore::Shelf LiveRegionsShelf(std::string name, const World& world, RegionService& regions) {
    // The image and the revision it was made at. An equal revision is taken to mean an unchanged
    // region, so whatever changes a region has to change its Revision() too, or the old image is
    // handed out again.
    struct Seen {
        std::uint64_t revision;
        WorldStore::Image image;
    };
    // Captured by the list function, and so kept from one listing to the next.
    auto seen = std::make_shared<std::map<std::string, Seen>>();
    return {
        .name = std::move(name),
        .list =
            [&regions, seen](const WorldStore::Visitor& see) {
                std::map<std::string, Seen> now;
                for (const auto& [regionId, region] : regions.Kept()) {
                    auto earlier = seen->find(regionId);
                    // A region imaged at revision 7 and still at 7 is handed out as it was; at 8
                    // it is imaged again. The test is for a different revision, not a higher one,
                    // so a region put back at a lower revision is imaged afresh too.
                    if (earlier == seen->end() || earlier->second.revision != region->Revision()) {
                        ByteBuffer buffer;
                        MessageBinaryWriter::Write(region->ToMessage(), buffer);
                        const auto image = buffer.Unread();
                        earlier =
                            seen->insert_or_assign(regionId, Seen{region->Revision(), {image.begin(), image.end()}})
                                .first;
                    }
                    // Reads the image through the entry, so it has to come before the entry is
                    // taken out of the map.
                    see(regionId, earlier->second.image);
                    // Moves the node without copying the image. What is left in the old map after
                    // the loop belongs to regions no longer kept, and the assignment drops it.
                    now.insert(seen->extract(earlier));
                }
                *seen = std::move(now);
            },
        .prepare =
            [&world, &regions](const WorldStore::Images& images, const std::set<std::string>& keys) {
                // A std::function has to be copyable and a unique_ptr is not, so the regions are
                // held through a shared list. Putting them in place moves them out, so the
                // function is good for one call.
                auto fresh = std::make_shared<std::vector<std::pair<std::string, std::unique_ptr<LiveRegion>>>>();
                for (const std::string& key : keys) {
                    const auto image = images.find(key);
                    // Stays null for a key without an image, and Restore is then given that null.
                    std::unique_ptr<LiveRegion> kept;
                    if (image != images.end()) {
                        if (!std::ranges::count(world.regions, key, &RegionOverview::_id)) {
                            throw std::runtime_error("the store holds a region that the world does not: " + key);
                        }
                        // Read fills in a region that the service supplies. If it throws, prepare
                        // ends before any region has been restored.
                        kept = regions.Blank();
                        LiveRegion::Read(MessageBinaryReader::Read(image->second), *kept);
                    }
                    fresh->emplace_back(key, std::move(kept));
                }
                return std::function<void()>([&regions, fresh] {
                    for (auto& [regionId, kept] : *fresh) {
                        regions.Restore(regionId, std::move(kept));
                    }
                });
            },
    };
}

} // namespace

// Pads with zeros to eight digits, so that keys sorted as text stand in the order of their
// positions: 9 and 10 become 00000009 and 00000010, where a bare 10 would sort before 9. This
// holds up to 99999999.
std::string PositionKey(std::size_t position) {
    return Format("{0:D8}", position);
}

// Accepts only what PositionKey writes, so that a position has a single key: 00000042 gives 42,
// while a bare 42 can be parsed but would be written as 00000042, and so gives none.
std::optional<std::size_t> ReadPositionKey(const std::string& key) {
    std::size_t position = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), position);
    // The tests catch, in turn, a key with no number at its start or one too large, a key with
    // something after the number, and a key with the wrong padding.
    if (error != std::errc() || end != key.data() + key.size() || PositionKey(position) != key) {
        return std::nullopt;
    }
    return position;
}

// Returns how many records the list has, or throws unless they are numbered from 0 without a gap.
// Of positions 0, 1 and 2 the last is 2 and the count 3, which fits; of 0, 1 and 3 the last is 3
// where 2 is due. No images at all make an empty list and give 0.
std::size_t CheckPositions(const WorldStore::Images& images, const std::set<std::string>& keys) {
    for (const std::string& key : keys) {
        // A key without an image is passed over, as there is no record under it to have a
        // position.
        if (images.contains(key) && !ReadPositionKey(key)) {
            throw std::runtime_error("a list holds a record under " + key);
        }
    }
    // Distinct positions that sort as their keys do, the last of which is one less than their count, are every
    // position from the first.
    if (!images.empty() && ReadPositionKey(images.rbegin()->first) != images.size() - 1) {
        // A last key that is no position ends here as well, since an empty optional differs from
        // every number.
        throw std::runtime_error("a list's records have gaps: the last of them is " + images.rbegin()->first);
    }
    return images.size();
}

void WorldShelves::Add(WorldStore& store, World& world, Present& present, RegionService& regions, WebContent& content,
                       BattleServer& battles) {
    store.Add(WithCodex(world, AccountsShelf("accounts", world.accounts)));
    store.Add(WithCodex(world, AccountsShelf("farCommanders", world.farCommanders)));
    // How many corporations there will be once those being read back are in place, which the dissolved ones are
    // checked against. Reading back lists every shelf before it reads any, and the dissolved ones then forget what a
    // reading back that failed may have left.
    auto corporationsComing = std::make_shared<std::optional<std::size_t>>();
    // Made as an ordinary list and then added in parts, so that its prepare can be wrapped to note
    // the count.
    WorldStore::Shelf corporations =
        ListShelf("corporations", world.corporations, WriteRecord<Corporation>, ReadRecord<Corporation>);
    store.Add({
        .name = corporations.name,
        .list = corporations.list,
        .prepare =
            [corporationsComing, prepare = corporations.prepare](const WorldStore::Images& images,
                                                                 const std::set<std::string>& keys) {
                // The count is noted only once the images have passed. It is taken from the
                // images, which are the whole list, and not from the keys.
                auto putInPlace = prepare(images, keys);
                *corporationsComing = images.size();
                return putInPlace;
            },
    });
    // By position, after the corporations, which are in place by the time this is.
    store.Add(FieldsShelf(
        "dissolved",
        [&world, corporationsComing] {
            corporationsComing->reset();
            // The world marks the dissolved by the addresses of their corporations, which mean
            // nothing in another run, so their places in the list are kept instead.
            std::vector<int> positions;
            for (std::size_t index = 0; index < world.corporations.size(); ++index) {
                if (world.IsDissolved(world.corporations[index])) {
                    positions.push_back(static_cast<int>(index));
                }
            }
            return MessageDictionary("positions", positions);
        },
        [&world, corporationsComing](const MessageDictionary& image) {
            const std::vector<int> positions = image.Required<std::vector<int>>("positions");
            // Without a noted count the corporations stay as they are, and their present number is
            // the limit. If 12 are coming while the world still has 10, position 11 passes and 12
            // is refused.
            const std::size_t count = corporationsComing->value_or(world.corporations.size());
            for (const int position : positions) {
                if (position < 0 || static_cast<std::size_t>(position) >= count) {
                    throw std::runtime_error(Format("there is no corporation {0} to have been dissolved", position));
                }
            }
            // Addresses are looked up only when this runs, since any taken during the check could
            // belong to corporations about to be replaced.
            return [&world, positions] {
                world.dissolved.clear();
                for (const int position : positions) {
                    world.dissolved.insert(&world.corporations.at(static_cast<std::size_t>(position)));
                }
            };
        }));
    store.Add(RecordsShelf("wars", world.wars));
    store.Add(RecordsShelf("regions", world.regions));
    store.Add(RecordsShelf("feed", world.feed));
    // Has its own reader, because ReadRecord would bring the lines back without the id that is
    // read from beside them.
    store.Add(ListShelf("chat", world.chat, WriteRecord<ChatMessage>, ReadChatLine));
    store.Add(RecordsShelf("chatDue", world.chatDue));
    store.Add(RecordsShelf("residentsSaid", world.residentsSaid));
    store.Add(RecordsShelf("events", world.events));
    store.Add(RecordsShelf("stores", world.stores));
    store.Add(RecordsShelf("offers", world.offers));
    store.Add(WithCodex(world, ListShelf("battles", world.battles, WriteRememberedBattle, ReadRememberedBattle,
                                         // A battle never changes once it is remembered.
                                         [](const RememberedBattle& seen, const RememberedBattle& now) {
                                             return seen.Id() == now.Id();
                                         })));
    // Compared as whole values, as a gain is written without an id that could stand for it the way
    // a battle's does.
    store.Add(ListShelf("scoreGains", world.scoreGains, WriteScoreGain, ReadScoreGain, std::equal_to()));
    store.Add(ListShelf("bountyChanges", world.bountyChanges, WriteBountyChange, ReadBountyChange, std::equal_to()));
    store.Add(FieldsShelf(
        "world",
        [&world] {
            return MessageDictionary{
                {"linesSaid", world.linesSaid},
                {"nextTalkAt", world.nextTalkAt},
                {"newsTicker", world.newsTicker},
                {"market", ToMessage(world.market)},
                {"promotedOfferId", world.promotedOfferId},
                {"random", static_cast<std::int64_t>(world.random.State())},
                {"redeemedOrders", std::vector<std::string>(world.redeemedOrders.begin(), world.redeemedOrders.end())},
            };
        },
        [&world](const MessageDictionary& image) {
            // All values are read into locals first, so one that is missing or malformed is met
            // before the world is touched. The function returned below holds copies and no longer
            // needs the image.
            const int linesSaid = image.Required<int>("linesSaid");
            const auto nextTalkAt = image.Required<DateTime>("nextTalkAt");
            const std::vector<std::string> ticker = image.Required<std::vector<std::string>>("newsTicker");
            const MarketInfo market = MarketInfo::Read(image.Required<MessageDictionary>("market"));
            const std::optional<std::string> promoted = image.Optional<std::string>("promotedOfferId");
            const auto random = static_cast<std::uint64_t>(image.Required<std::int64_t>("random"));
            const std::vector<std::string> redeemed = image.Required<std::vector<std::string>>("redeemedOrders");
            return [&world, linesSaid, nextTalkAt, ticker, market, promoted, random, redeemed] {
                world.linesSaid = linesSaid;
                world.nextTalkAt = nextTalkAt;
                world.newsTicker = ticker;
                world.market = market;
                world.promotedOfferId = promoted;
                // Built from the number that State() gave when the world was written, which the
                // cast above has turned back from its signed form.
                world.random = Random(random);
                world.redeemedOrders = {redeemed.begin(), redeemed.end()};
            };
        }));

    // A store written before the present was kept has none, and its present starts afresh; one written before its
    // battles were told of at their end has none under way.
    store.Add(WithCodex(
        world, {
                   .name = "present",
                   .list =
                       [&present](const WorldStore::Visitor& see) {
                           // Taken once, so that the four values written below belong to the same
                           // moment.
                           const Present::Standing standing = present.Stands();
                           ByteBuffer buffer;
                           MessageBinaryWriter::Write(
                               MessageDictionary{{"draw", static_cast<std::int64_t>(standing.draw)},
                                                 {"nextAt", standing.nextAt},
                                                 {"happened", standing.happened},
                                                 {"fighting", MessageList::From(standing.fighting, WriteFighting)}},
                               buffer);
                           see("", buffer.Unread());
                       },
                   .prepare =
                       [&present](const WorldStore::Images& images, const std::set<std::string>&) {
                           const auto image = images.find("");
                           // A missing image is no error here: the function returned does nothing,
                           // and the present stays as it is.
                           if (image == images.end()) {
                               return std::function<void()>([] {});
                           }
                           const MessageDictionary message = MessageBinaryReader::Read(image->second);
                           const Present::Standing standing{
                               .draw = static_cast<std::uint64_t>(message.Required<std::int64_t>("draw")),
                               .nextAt = message.Required<DateTime>("nextAt"),
                               .happened = message.Required<int>("happened"),
                               .fighting = message.Optional<MessageList>("fighting")
                                               .value_or(MessageList())
                                               .To([](const MessageEntry& battle) {
                                                   return ReadFighting(battle.As<MessageDictionary>());
                                               }),
                           };
                           // The clock is read when this function runs and not when the image is
                           // checked, so the present goes on from the moment it is put in place.
                           return std::function<void()>(
                               [&present, standing] { present.GoOnFrom(standing, DateTime::UtcNow()); });
                       },
               }));

    // After the accounts, whose fleets' records say who is out in a region.
    store.Add(LiveRegionsShelf("liveRegions", world, regions));
    // These are the files by key; the records that the battle server keeps of its replays have the
    // shelf named replays further down.
    store.Add(FilesShelf("replayFiles", content.replays));
    // The subscribers are a bare list of strings, while an image is read as a dictionary, so the
    // list is put under a key of its own.
    store.Add(RecordShelf(
        "subscribers", content.subscribers,
        [](const std::vector<std::string>& subscribers) { return MessageDictionary("addresses", subscribers); },
        [](const MessageDictionary& image) { return image.Required<std::vector<std::string>>("addresses"); }));

    store.Add(RecordsShelf("replays", battles.replays));
    store.Add(RecordsShelf("challenges", battles.challenges));
    store.Add(FieldsShelf(
        "battleCounter", [&battles] { return MessageDictionary("battlesStarted", battles.battlesStarted); },
        [&battles](const MessageDictionary& image) {
            // Read before the function is made, so a record without the number fails in the check
            // and leaves the counter alone.
            const int started = image.Required<int>("battlesStarted");
            return [&battles, started] { battles.battlesStarted = started; };
        }));
}

} // namespace Com::Brenmoor::Talvane::Sandbox
