/*
 * Holds an image of the records on each shelf and finds changes by listing the records again and
 * comparing, so code that edits a record need not report it. An outermost transaction begins by
 * bringing those images up to date. On commit the differences go to the SQLite file, if there is
 * one, and otherwise the records are restored from the images. Opening a file uses the same
 * restore, with the file's images in place of the kept ones. The vectors handed from step to step
 * match the shelves by index, so no shelf may be added in between.
 */
#include "sandbox/store/WorldStore.h"

#include "base/Format.h"
#include "base/Logger.h"

#include <algorithm>
#include <sqlite3.h>
#include <stdexcept>
#include <utility>

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

namespace fs = std::filesystem;

const ILogger& Log() {
    return Logger::GetLogger<WorldStore>();
}

/// A prepared statement, reset for the next use after each row or step.
class Statement {
public:
    // If preparing fails, SQLite leaves the handle null, so nothing needs finalizing, although the
    // destructor does not run for an object whose constructor threw.
    Statement(sqlite3* database, const char* text) : database(database) {
        if (sqlite3_prepare_v2(database, text, -1, &statement, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(database));
        }
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::string_view text) {
        // SQLite copies the text here, and the bytes below, so the caller's data need not outlive
        // the call.
        Check(sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement& Bind(int index, std::span<const std::uint8_t> bytes) {
        Check(sqlite3_bind_blob(statement, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT));
        return *this;
    }

    /// Runs one that gives no rows.
    void Run() {
        const int result = sqlite3_step(statement);
        // The reset comes before the check so that the statement can be bound again even after a
        // failed step: SQLite refuses to bind one that was stepped and not reset. Resetting after
        // a failure reports the same error again, so the message read below still fits.
        sqlite3_reset(statement);
        if (result != SQLITE_DONE) {
            throw std::runtime_error(sqlite3_errmsg(database));
        }
    }

    /// False once there are no more rows.
    bool Next() {
        const int result = sqlite3_step(statement);
        if (result == SQLITE_ROW) {
            return true;
        }
        // Reached after the last row or a failure, but not between rows, where a reset would start
        // the query over.
        sqlite3_reset(statement);
        if (result != SQLITE_DONE) {
            throw std::runtime_error(sqlite3_errmsg(database));
        }
        return false;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // The length comes from SQLite and not from a terminator, so a text with a zero byte
        // inside is read whole. It is asked for after the text, since fetching the text may
        // convert it.
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : "";
    }
    WorldStore::Image Blob(int column) const {
        const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, column));
        // SQLite gives a null pointer for a blob of no bytes, which becomes an empty image.
        return bytes ? WorldStore::Image(bytes, bytes + sqlite3_column_bytes(statement, column)) : WorldStore::Image{};
    }

private:
    void Check(int result) const {
        if (result != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(database));
        }
    }

    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
};

/// A free name beside the file, which says why it was moved.
fs::path AsideName(const fs::path& file) {
    const std::string stem = file.string() + Format(".unreadable-{0:yyyyMMdd-HHmmss}", DateTime::UtcNow());
    fs::path aside = stem;
    // Files moved within the same second are told apart by a number: the first has none, the
    // second ends in -2 and the third in -3.
    for (int copy = 2; fs::exists(aside); ++copy) {
        aside = Format("{0}-{1}", stem, copy);
    }
    return aside;
}

/// Renames the file, and the journal files that belong to it, so that nothing of it is overwritten.
fs::path MoveAside(const fs::path& file) {
    const fs::path aside = AsideName(file);
    fs::rename(file, aside);
    // SQLite finds these files by the database's name and the suffix. Renamed alike, they still
    // belong to the moved file, whose latest commits may stand only in its -wal; left behind, they
    // would lie beside the new file under its name.
    for (const char* journal : {"-wal", "-shm", "-journal"}) {
        const fs::path companion = file.string() + journal;
        if (fs::exists(companion)) {
            fs::rename(companion, aside.string() + journal);
        }
    }
    return aside;
}

} // namespace

WorldStore::Transaction::Transaction(WorldStore& store) : store(store), isOutermost(store.depth == 0) {
    if (isOutermost) {
        // Runs before the depth is raised: if it throws, the destructor does not run to lower it
        // again.
        store.Begin();
    }
    ++store.depth;
}

WorldStore::Transaction::~Transaction() {
    --store.depth;
    // An inner transaction that ends without Commit undoes nothing by itself: its changes stay or
    // go with the outermost one.
    if (isOutermost && !isCommitted) {
        store.afterCommit.clear();
        try {
            store.PutBack();
        } catch (const std::exception& failure) {
            Log().Error(Format("Could not undo a change: {0}", failure.what()));
        }
        // Runs even if the records could not be put back. It stands outside the try block, so the
        // undo actions must not throw: an exception that leaves a destructor ends the program.
        store.RunPutBack();
    }
}

void WorldStore::Transaction::Commit() {
    // An inner commit only sets its own flag, and a second commit of the outermost one does
    // nothing more.
    if (!isOutermost || isCommitted) {
        isCommitted = true;
        return;
    }
    // If this throws, the flag below is still false, so the destructor puts the change back. The
    // flag is set before the waiting actions run, because the change stands by then, whatever they
    // do.
    store.Commit();
    isCommitted = true;
    store.ifPutBack.clear();
    store.RunCommitted();
}

WorldStore::WorldStore() = default;

WorldStore::~WorldStore() {
    sqlite3_close(database);
}

void WorldStore::Add(Shelf shelf) {
    // With no images kept yet, the next comparison finds all of the shelf's records new. Shelves
    // are added before Open, which refuses a file with records of a shelf that it does not know.
    shelves.push_back({std::move(shelf), {}});
}

void WorldStore::AfterCommit(std::function<void()> action) {
    if (depth == 0 || isRunningCommitted) {
        action();
    } else {
        afterCommit.push_back(std::move(action));
    }
}

void WorldStore::IfPutBack(std::function<void()> undo) {
    if (depth > 0 && !isRunningCommitted) {
        ifPutBack.push_back(std::move(undo));
    }
}

void WorldStore::RunPutBack() {
    // The list is emptied before any action runs. Of actions added as A, B, C, the order is C, B,
    // A, so each finds what it knew when it was added.
    std::vector<std::function<void()>> undos = std::exchange(ifPutBack, {});
    for (auto undo = undos.rbegin(); undo != undos.rend(); ++undo) {
        (*undo)();
    }
}

void WorldStore::RunCommitted() {
    // The transaction is still open here, with the depth above zero. Without this flag, an action
    // that calls AfterCommit would add to a list already taken, and what it added would wait for
    // some later commit.
    isRunningCommitted = true;
    for (const std::function<void()>& action : std::exchange(afterCommit, {})) {
        try {
            action();
        } catch (const std::exception& failure) {
            Log().Error(Format("What follows a committed change failed: {0}", failure.what()));
        }
    }
    isRunningCommitted = false;
}

void WorldStore::Begin() {
    // Whatever changed outside a transaction, by a test's hand or an event that opened none, is kept first, so that
    // putting this one back never takes that with it.
    KeepAll();
}

void WorldStore::Commit() {
    // Without a file, the images of the next transaction's start are all that a refusal needs.
    if (database) {
        KeepAll();
    }
}

void WorldStore::KeepAll() {
    // The kept images change only after the write has succeeded. If it throws, they are still
    // those from before the change, which is what PutBack needs.
    std::vector<Changes> changes = Compare();
    Write(changes);
    Keep(std::move(changes));
}

void WorldStore::PutBack() {
    std::vector<Images> images;
    for (const Kept& kept : shelves) {
        images.push_back(kept.images);
    }
    Restore(images);
}

std::vector<WorldStore::Changes> WorldStore::Compare() const {
    std::vector<Changes> all;
    for (const Kept& kept : shelves) {
        Changes& changes = all.emplace_back();
        std::size_t matched = 0;
        kept.shelf.list([&](const std::string& key, std::span<const std::uint8_t> image) {
            const auto known = kept.images.find(key);
            if (known != kept.images.end()) {
                ++matched;
                if (std::ranges::equal(known->second, image)) {
                    return;
                }
            }
            changes.images.emplace_back(key, Image(image.begin(), image.end()));
        });
        // Fewer matches than kept images means that some record has gone, and only then is a
        // second listing made to find which. With a, b and c kept and a, a changed c and a new d
        // listed, two of three match: c and d are in the images, and b is gone. The count relies
        // on a shelf listing each key once.
        if (matched < kept.images.size()) {
            std::set<std::string> present;
            kept.shelf.list([&](const std::string& key, std::span<const std::uint8_t>) { present.insert(key); });
            for (const auto& [key, image] : kept.images) {
                if (!present.contains(key)) {
                    changes.gone.push_back(key);
                }
            }
        }
    }
    return all;
}

void WorldStore::Write(const std::vector<Changes>& changes) {
    const bool hasChanges =
        std::ranges::any_of(changes, [](const Changes& shelf) { return !shelf.images.empty() || !shelf.gone.empty(); });
    if (!database || !hasChanges) {
        return;
    }
    // Takes the write lock at once, so a file locked by another writer fails here, before any row
    // is written.
    Execute("BEGIN IMMEDIATE");
    try {
        // Declared inside the try block, so both statements are finalized before the handler rolls
        // back.
        Statement put(database, "INSERT OR REPLACE INTO records (shelf, key, image) VALUES (?, ?, ?)");
        Statement remove(database, "DELETE FROM records WHERE shelf = ? AND key = ?");
        for (std::size_t index = 0; index < changes.size(); ++index) {
            const std::string& name = shelves[index].shelf.name;
            for (const auto& [key, image] : changes[index].images) {
                put.Bind(1, name).Bind(2, key).Bind(3, image).Run();
            }
            for (const std::string& key : changes[index].gone) {
                remove.Bind(1, name).Bind(2, key).Run();
            }
        }
        Execute("COMMIT");
    } catch (...) {
        // Called directly and its result ignored, so that a failed rollback does not replace the
        // exception being passed on.
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void WorldStore::Keep(std::vector<Changes> changes) {
    for (std::size_t index = 0; index < changes.size(); ++index) {
        Images& images = shelves[index].images;
        for (auto& [key, image] : changes[index].images) {
            images[key] = std::move(image);
        }
        for (const std::string& key : changes[index].gone) {
            images.erase(key);
        }
    }
}

// With a and b wanted, and a changed a and a new c present, the comparison lists a and c as images
// and b as gone. All three keys go to the shelf, with the wanted images: a and b are read back,
// and c, which has none, is taken away.
void WorldStore::Restore(const std::vector<Images>& images) {
    std::vector<Kept> wanted;
    for (std::size_t index = 0; index < shelves.size(); ++index) {
        wanted.push_back({shelves[index].shelf, images[index]});
    }
    // Compared with the images wanted rather than those kept, which may be others when a file is read back.
    std::swap(shelves, wanted);
    std::vector<Changes> changes;
    try {
        changes = Compare();
    } catch (...) {
        // The real shelves return before the exception leaves, or the store would go on with the
        // wanted images as its kept ones.
        std::swap(shelves, wanted);
        throw;
    }
    std::swap(shelves, wanted);

    std::vector<std::function<void()>> steps;
    for (std::size_t index = 0; index < shelves.size(); ++index) {
        std::set<std::string> keys(changes[index].gone.begin(), changes[index].gone.end());
        for (const auto& [key, image] : changes[index].images) {
            keys.insert(key);
        }
        if (!keys.empty()) {
            // Every shelf reads its images back before the first step runs, so one that cannot be
            // read leaves all the records untouched.
            steps.push_back(shelves[index].shelf.prepare(images[index], keys));
        }
    }
    for (const std::function<void()>& step : steps) {
        step();
    }
    for (std::size_t index = 0; index < shelves.size(); ++index) {
        shelves[index].images = images[index];
    }
}

void WorldStore::Open(const fs::path& file, const std::string& edition) {
    if (fs::exists(file)) {
        try {
            // Without the create flag, a missing file is an error and not a new empty database.
            if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
                throw std::runtime_error(sqlite3_errmsg(database));
            }
            Restore(ReadFile(edition));
            Execute("PRAGMA journal_mode = WAL");
            Execute("PRAGMA synchronous = NORMAL");
            return;
        } catch (const std::exception& failure) {
            // Closed before the file is renamed, and set to null so that neither CreateFile nor
            // the destructor meets a closed handle. The statements of ReadFile are finalized by
            // now, which sqlite3_close requires.
            sqlite3_close(std::exchange(database, nullptr));
            const fs::path aside = MoveAside(file);
            Log().Warn(Format("The world kept in {0} could not be read ({1}); it was moved to {2}, and a new world "
                              "begins",
                              file.string(), failure.what(), aside.string()));
        }
    }
    const fs::path draft = file.string() + ".new";
    CreateFile(draft, edition);
    // The draft is closed before it turns to write-ahead logging, so it has no -wal file that
    // would have to be renamed with it.
    sqlite3_close(std::exchange(database, nullptr));
    // Only a complete store takes the name, so that one cut short is never read back.
    fs::rename(draft, file);
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        throw std::runtime_error(Format("Cannot open {0}: {1}", file.string(), sqlite3_errmsg(database)));
    }
    Execute("PRAGMA journal_mode = WAL");
    // This setting belongs to the connection and is not stored in the file, so both ways of
    // opening set it.
    Execute("PRAGMA synchronous = NORMAL");
}

std::vector<WorldStore::Images> WorldStore::ReadFile(const std::string& edition) {
    std::map<std::string, std::string> facts;
    Statement readFacts(database, "SELECT name, value FROM facts");
    while (readFacts.Next()) {
        facts[readFacts.Text(0)] = readFacts.Text(1);
    }
    // A fact that is missing reads as empty text, so a file without a format is refused too.
    if (facts["format"] != std::to_string(FormatVersion) || facts["edition"] != edition) {
        throw std::runtime_error(Format("written by another version: format {0}", facts["format"]));
    }
    // A shelf with no rows in the file keeps an empty set, so Restore treats all the records it
    // has now as made since.
    std::vector<Images> images(shelves.size());
    Statement readRecords(database, "SELECT shelf, key, image FROM records");
    while (readRecords.Next()) {
        const std::string name = readRecords.Text(0);
        const auto shelf = std::ranges::find(shelves, name, [](const Kept& kept) { return kept.shelf.name; });
        if (shelf == shelves.end()) {
            throw std::runtime_error("written by another version: it holds " + name);
        }
        images[static_cast<std::size_t>(shelf - shelves.begin())][readRecords.Text(1)] = readRecords.Blob(2);
    }
    return images;
}

void WorldStore::CreateFile(const fs::path& file, const std::string& edition) {
    // One left by a start that was cut short.
    fs::remove(file);
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        throw std::runtime_error(Format("Cannot create {0}: {1}", file.string(), sqlite3_errmsg(database)));
    }
    Execute("CREATE TABLE facts (name TEXT PRIMARY KEY, value TEXT NOT NULL)");
    // The primary key over shelf and key is what lets INSERT OR REPLACE overwrite a record's
    // earlier image.
    Execute("CREATE TABLE records (shelf TEXT NOT NULL, key TEXT NOT NULL, image BLOB NOT NULL, "
            "PRIMARY KEY (shelf, key)) WITHOUT ROWID");
    Statement fact(database, "INSERT INTO facts (name, value) VALUES (?, ?)");
    fact.Bind(1, "format").Bind(2, std::to_string(FormatVersion)).Run();
    fact.Bind(1, "edition").Bind(2, edition).Run();
    // With nothing kept, the comparison finds every record new, and the whole world is written.
    // Otherwise the file would get only what changed since the images were last kept.
    for (Kept& kept : shelves) {
        kept.images.clear();
    }
    KeepAll();
}

std::map<std::string, WorldStore::Images> WorldStore::Current() const {
    std::map<std::string, Images> all;
    for (const Kept& kept : shelves) {
        Images& images = all[kept.shelf.name];
        // Lists the records themselves and not the kept images, so changes not yet committed show
        // here.
        kept.shelf.list([&](const std::string& key, std::span<const std::uint8_t> image) {
            images[key] = Image(image.begin(), image.end());
        });
    }
    return all;
}

std::vector<WorldStore::Shelf> WorldStore::Shelves() const {
    std::vector<Shelf> all;
    for (const Kept& kept : shelves) {
        all.push_back(kept.shelf);
    }
    return all;
}

void WorldStore::Execute(const char* statement) {
    char* error = nullptr;
    if (sqlite3_exec(database, statement, nullptr, nullptr, &error) != SQLITE_OK) {
        // The message is copied before SQLite's own buffer is freed.
        const std::string text = error ? error : sqlite3_errmsg(database);
        sqlite3_free(error);
        throw std::runtime_error(text);
    }
}

} // namespace Com::Brenmoor::Talvane::Sandbox
