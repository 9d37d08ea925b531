// The store reads its file back through each shelf's `prepare`, which reads the images of the records and returns
// what puts them in place. Random bytes seldom get past the first tag, so the input picks a shelf of a real world and
// spells out edits to the images it holds, and to their keys. `prepare` may refuse the result; what it returns must
// then put it in place without failing, since by then other shelves may have been put in place. Afterwards the real
// images are put back the same way, ready for the next input. A crash, a hang, a leak, or a failure after `prepare`
// has returned is a finding.

#include "fuzz/FuzzInput.h"
#include "net/messaging/ByteBuffer.h"
#include "net/messaging/MessageBinaryReader.h"
#include "net/messaging/MessageBinaryWriter.h"
#include "sandbox/Backend.h"

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace Com::Brenmoor::Talvane::Sandbox {
namespace {

using Input = FuzzInput;

WorldStore::Image Encode(const MessageDictionary& message) {
    ByteBuffer buffer;
    MessageBinaryWriter::Write(message, buffer);
    const auto bytes = buffer.Unread();
    return {bytes.begin(), bytes.end()};
}

MessageEntry TakeValue(Input& input) {
    switch (input.Take<std::uint8_t>() % 6) {
    case 0:
        return nullptr;
    case 1:
        return input.Take<std::int32_t>();
    case 2:
        return input.Take<std::int64_t>();
    case 3:
        return std::string(input.Take<std::uint8_t>() % 4, input.Take<char>());
    case 4:
        return MessageList();
    default:
        return MessageDictionary();
    }
}

/// Replaces or drops one of the image's own fields, the image being one that can be read.
void EditField(WorldStore::Image& image, Input& input) {
    MessageDictionary message;
    try {
        message = MessageBinaryReader::Read(image);
    } catch (const std::exception&) {
        return;
    }
    const std::size_t chosen = input.Take<std::uint8_t>() % static_cast<std::size_t>(message.Count() + 1);
    const bool drops = input.Take<std::uint8_t>() % 4 == 0;
    MessageDictionary edited;
    std::size_t index = 0;
    for (const auto& [key, value] : message) {
        if (index++ != chosen) {
            edited.Add(key, value);
        } else if (!drops) {
            edited.Add(key, TakeValue(input));
        }
    }
    image = Encode(edited);
}

void Edit(WorldStore::Images& images, Input& input) {
    const auto action = input.Take<std::uint8_t>() % 6;
    const auto pick = input.Take<std::uint16_t>();
    if (images.empty()) {
        images[""] = {};
        return;
    }
    const auto record = std::next(images.begin(), static_cast<std::ptrdiff_t>(pick % images.size()));
    WorldStore::Image& image = record->second;
    switch (action) {
    case 0: {
        const auto bytes = input.TakeBytes(input.Take<std::uint8_t>());
        image.assign(bytes.begin(), bytes.end());
        break;
    }
    case 1: {
        const std::size_t at = input.Take<std::uint16_t>() % (image.size() + 1);
        const auto value = input.Take<std::uint8_t>();
        if (at == image.size()) {
            image.push_back(value);
        } else {
            image[at] = value;
        }
        break;
    }
    case 2:
        image.resize(input.Take<std::uint16_t>() % (image.size() + 1));
        break;
    case 3:
        EditField(image, input);
        break;
    case 4:
        images.erase(record);
        break;
    default: {
        // The same image under another key.
        const auto spelt = input.TakeBytes(input.Take<std::uint8_t>() % 12);
        WorldStore::Image moved = std::move(image);
        images.erase(record);
        images[std::string(spelt.begin(), spelt.end())] = std::move(moved);
        break;
    }
    }
}

/// The keys whose images differ between the two.
std::set<std::string> Differences(const WorldStore::Images& left, const WorldStore::Images& right) {
    std::set<std::string> keys;
    for (const auto& [key, image] : left) {
        if (const auto other = right.find(key); other == right.end() || other->second != image) {
            keys.insert(key);
        }
    }
    for (const auto& [key, image] : right) {
        if (!left.contains(key)) {
            keys.insert(key);
        }
    }
    return keys;
}

[[noreturn]] void Fail(const WorldStore::Shelf& shelf, const char* what, const std::exception& failure) {
    std::fprintf(stderr, "The %s shelf failed %s: %s\n", shelf.name.c_str(), what, failure.what());
    std::abort();
}

struct RealWorld {
    RealWorld() : backend(std::filesystem::temp_directory_path() / "talvane-store-images-fuzzer") {
        const Sandbox::World::CodexInUse lent(backend.world);
        shelves = backend.store.Shelves();
        images = backend.store.Current();
    }

    Backend backend;
    std::vector<WorldStore::Shelf> shelves;
    std::map<std::string, WorldStore::Images> images;
};

void Run(Input input) {
    static RealWorld world;
    const WorldStore::Shelf& shelf = world.shelves[input.Take<std::uint8_t>() % world.shelves.size()];
    const WorldStore::Images& real = world.images.at(shelf.name);

    // A few edits reach any fault, and each copies an image.
    constexpr int MaxEdits = 8;
    WorldStore::Images images = real;
    for (int edits = 0; edits < MaxEdits && !input.IsUsedUp(); ++edits) {
        Edit(images, input);
    }
    const std::set<std::string> keys = Differences(images, real);
    if (keys.empty()) {
        return;
    }

    // As the store does before it reads any back.
    shelf.list([](const std::string&, std::span<const std::uint8_t>) {});
    std::function<void()> putInPlace;
    try {
        putInPlace = shelf.prepare(images, keys);
    } catch (const std::exception&) {
        return;
    }
    try {
        putInPlace();
    } catch (const std::exception& failure) {
        Fail(shelf, "to put in place what it had read", failure);
    }
    try {
        shelf.prepare(real, keys)();
    } catch (const std::exception& failure) {
        Fail(shelf, "to read back its real images", failure);
    }
}

} // namespace
} // namespace Com::Brenmoor::Talvane::Sandbox

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Com::Brenmoor::Talvane::Sandbox::Run(Com::Brenmoor::Talvane::Sandbox::Input({data, size}));
    return 0;
}
