// Opens whatever lies in the data folder as the store. The first byte says whether the rest is the whole file, or
// changes to bytes of a sound store's file, which reach further than random files do. Either the file is read back,
// or it is moved aside untouched and a fresh store takes its place: anything else, a crash, a hang or a leak is a
// finding. The store holds a few small records only, so that writing a fresh one is quick.

#include "base/Format.h"
#include "sandbox/store/Shelves.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace Com::Brenmoor::Talvane::Sandbox {
namespace {

namespace fs = std::filesystem;

MessageDictionary WriteNote(const std::string& note) {
    return MessageDictionary("text", note);
}

std::string ReadNote(const MessageDictionary& image) {
    return image.Required<std::string>("text");
}

struct Notes {
    std::vector<std::string> list;
    std::string title;
    WorldStore store;

    Notes() : list{"first", "second", "third"}, title("notes") {
        store.Add(ListShelf("notes", list, WriteNote, ReadNote));
        store.Add(RecordShelf("title", title, WriteNote, ReadNote));
    }
};

Bytes ReadAll(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& file, std::span<const std::uint8_t> bytes) {
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

const fs::path& Folder() {
    static const fs::path folder = [] {
        const fs::path made = fs::temp_directory_path() / Format("talvane-store-file-fuzzer-{0}", getpid());
        fs::create_directories(made);
        return made;
    }();
    return folder;
}

/// The file of a sound store, with the records as they are made.
const Bytes& SoundFile() {
    static const Bytes file = [] {
        const fs::path path = Folder() / "sound.sqlite";
        {
            Notes notes;
            notes.store.Open(path, "edition");
            notes.title = "kept";
            WorldStore::Transaction change(notes.store);
            change.Commit();
        }
        Bytes bytes = ReadAll(path);
        fs::remove(path);
        return bytes;
    }();
    return file;
}

Bytes MakeFile(std::span<const std::uint8_t> input) {
    if (input.empty() || input[0] % 2 == 0) {
        return {input.begin(), input.end()};
    }
    // Pairs of a place, in two bytes, and the byte written there.
    Bytes file = SoundFile();
    for (std::size_t at = 1; at + 2 < input.size(); at += 3) {
        file[static_cast<std::size_t>(input[at] | input[at + 1] << 8) % file.size()] = input[at + 2];
    }
    return file;
}

void Run(std::span<const std::uint8_t> input) {
    const fs::path file = Folder() / "world.sqlite";
    for (const fs::directory_entry& entry : fs::directory_iterator(Folder())) {
        fs::remove(entry.path());
    }
    const Bytes spoilt = MakeFile(input);
    WriteAll(file, spoilt);

    Notes notes;
    try {
        notes.store.Open(file, "edition");
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        Fail("A store that cannot be read must give way to a fresh one");
    }
    if (!notes.store.IsOpen() || !fs::exists(file)) {
        Fail("No store is open");
    }
    std::vector<fs::path> aside;
    for (const fs::directory_entry& entry : fs::directory_iterator(Folder())) {
        if (entry.path().filename().string().starts_with("world.sqlite.unreadable-") &&
            !entry.path().string().ends_with("-wal") && !entry.path().string().ends_with("-shm") &&
            !entry.path().string().ends_with("-journal")) {
            aside.push_back(entry.path());
        }
    }
    if (aside.size() > 1) {
        Fail("The file was moved aside more than once");
    }
    if (aside.size() == 1 && ReadAll(aside.front()) != spoilt) {
        Fail("The file that was moved aside was changed");
    }
}

} // namespace
} // namespace Com::Brenmoor::Talvane::Sandbox

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Com::Brenmoor::Talvane::Sandbox::Run({data, size});
    return 0;
}
