#pragma once

#include "net/messaging/ByteBuffer.h"
#include "net/messaging/MessageBinaryReader.h"
#include "net/messaging/MessageBinaryWriter.h"
#include "net/messaging/MessageDictionary.h"
#include "sandbox/store/WorldStore.h"

#include <memory>
#include <optional>

namespace Com::Brenmoor::Talvane::Sandbox {

class BattleServer;
class Present;
class World;
struct WebContent;

/// Gives the store every record of the world, where its present stands, the published replays and the battles' own
/// lasting state.
class WorldShelves {
public:
    static void Add(WorldStore& store, World& world, Present& present, WebContent& content, BattleServer& battles);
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

/// A vector or deque whose records are put back in place: one made since is taken from the end, and one that has gone
/// is made again there. `write` makes a dictionary of a record, and `read` a record of that.
template <class List, class Writer, class Reader>
WorldStore::Shelf ListShelf(std::string name, List& list, Writer write, Reader read) {
    using Record = typename List::value_type;
    return {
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
