#pragma once

#include "net/messaging/ByteBuffer.h"
#include "net/messaging/MessageBinaryReader.h"
#include "net/messaging/MessageBinaryWriter.h"
#include "net/messaging/MessageDictionary.h"
#include "sandbox/store/WorldStore.h"

#include <memory>
#include <optional>
#include <type_traits>

namespace Com::Brenmoor::Talvane::Sandbox {

class BattleServer;
class Present;
class RegionService;
class World;
struct WebContent;

/// Gives the store every record of the world, where its present stands, the live regions, the published replays and
/// the battles' own lasting state.
class WorldShelves {
public:
    static void Add(WorldStore& store, World& world, Present& present, RegionService& regions, WebContent& content,
                    BattleServer& battles);
};

/// The key of a list's item, which sorts as the positions do.
std::string PositionKey(std::size_t position);
/// The position that the key stands for, if it is one that `PositionKey` makes.
std::optional<std::size_t> ReadPositionKey(const std::string& key);
/// Checks that the list's images are those of one run of positions from the first, as `PositionKey` makes them, and
/// returns how many there are. Only the listed keys need be checked one by one: the others are those of records that
/// stand now, which are.
std::size_t CheckPositions(const WorldStore::Images& images, const std::set<std::string>& keys);

/// Calls the visitor with the image of a record, the dictionary that `write` makes of it.
template <class Record, class Writer>
void SeeImage(const WorldStore::Visitor& see, const std::string& key, const Record& record, Writer& write) {
    ByteBuffer buffer;
    MessageBinaryWriter::Write(MessageDictionary(write(record)), buffer);
    see(key, buffer.Unread());
}

template <class Record, class Reader>
Record ReadImage(const WorldStore::Image& image, Reader& read) {
    return read(MessageBinaryReader::Read(image));
}

/// The images of a list's records by position, each beside a copy of the record that it was made of, so that a listing
/// images again only the records that `isSame` finds changed: it tells whether the record now at a position is the one
/// copied there, either by comparing all of it or, for a record that never changes once made, by its id.
template <class Record>
class ListImages {
public:
    template <class Writer, class Same>
    void See(const WorldStore::Visitor& see, std::size_t index, const Record& record, Writer& write, Same& isSame) {
        if (index >= seen.size()) {
            seen.resize(index + 1);
        }
        Seen& at = seen[index];
        if (!at.record || !isSame(*at.record, record)) {
            at.record = record;
            at.image.clear();
            SeeImage([&at](const std::string&,
                           std::span<const std::uint8_t> image) { at.image.assign(image.begin(), image.end()); },
                     "", record, write);
            if (at.key.empty()) {
                at.key = PositionKey(index);
            }
        }
        see(at.key, at.image);
    }
    /// Forgets the positions past the list's end.
    void Keep(std::size_t count) {
        if (seen.size() > count) {
            seen.resize(count);
        }
    }

private:
    struct Seen {
        std::string key;
        std::optional<Record> record;
        WorldStore::Image image;
    };
    std::vector<Seen> seen;
};

/// A vector or deque whose records are put back in place: one made since is taken from the end, and one that has gone
/// is made again there. `write` makes a dictionary of a record, and `read` a record of that. With `isSame`, a listing
/// images only the records that it finds changed since the last (see `ListImages`).
template <class List, class Writer, class Reader, class Same = std::nullptr_t>
WorldStore::Shelf ListShelf(std::string name, List& list, Writer write, Reader read, Same isSame = nullptr) {
    using Record = typename List::value_type;
    WorldStore::Shelf shelf{
        .name = std::move(name),
        .list =
            [&list, write](const WorldStore::Visitor& see) mutable {
                for (std::size_t index = 0; index < list.size(); ++index) {
                    SeeImage(see, PositionKey(index), list[index], write);
                }
            },
        .prepare =
            [&list, read](const WorldStore::Images& images, const std::set<std::string>& keys) mutable {
                const std::size_t count = CheckPositions(images, keys);
                auto fresh = std::make_shared<std::vector<std::pair<std::size_t, Record>>>();
                for (const std::string& key : keys) {
                    if (const auto image = images.find(key); image != images.end()) {
                        fresh->emplace_back(*ReadPositionKey(key), ReadImage<Record>(image->second, read));
                    }
                }
                return std::function<void()>([&list, fresh, count] {
                    while (list.size() > count) {
                        list.pop_back();
                    }
                    while (list.size() < count) {
                        list.emplace_back();
                    }
                    for (auto& [index, record] : *fresh) {
                        list[index] = std::move(record);
                    }
                });
            },
    };
    if constexpr (!std::is_same_v<Same, std::nullptr_t>) {
        // Shared by the copies of the shelf.
        auto seen = std::make_shared<ListImages<Record>>();
        shelf.list = [&list, write, isSame, seen](const WorldStore::Visitor& see) mutable {
            for (std::size_t index = 0; index < list.size(); ++index) {
                seen->See(see, index, list[index], write, isSame);
            }
            seen->Keep(list.size());
        };
    }
    return shelf;
}

/// One record, under an empty key.
template <class Record, class Writer, class Reader>
WorldStore::Shelf RecordShelf(std::string name, Record& record, Writer write, Reader read) {
    return {
        .name = std::move(name),
        .list = [&record, write](const WorldStore::Visitor& see) mutable { SeeImage(see, "", record, write); },
        .prepare =
            [&record, read](const WorldStore::Images& images, const std::set<std::string>&) mutable {
                auto fresh = std::make_shared<Record>(ReadImage<Record>(images.at(""), read));
                return std::function<void()>([&record, fresh] { record = std::move(*fresh); });
            },
    };
}

} // namespace Com::Brenmoor::Talvane::Sandbox
