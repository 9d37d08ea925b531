#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

struct sqlite3;

namespace Com::Brenmoor::Talvane::Sandbox {

/// Keeps the sandbox's lasting state as the image of each record, and changes it in transactions: one for each request
/// that a server serves, and one for each of the world's own events. A transaction that ends without `Commit` puts
/// back every record that it changed, in place, so that references to the records stay valid; one that commits
/// writes the records whose image changed, if the store keeps a file.
///
///     WorldStore::Transaction change(sandbox.store);
///     world.PlaceBounty(placer, target, 500, DateTime::UtcNow());
///     change.Commit();
///
/// Without a file it keeps the images in memory only, taken as each transaction begins, so that a refused request
/// changes nothing there either.
class WorldStore {
public:
    using Image = std::vector<std::uint8_t>;
    /// By key, in the order that the records are read back in.
    using Images = std::map<std::string, Image>;
    using Visitor = std::function<void(const std::string& key, std::span<const std::uint8_t> image)>;

    /// One kind of record.
    struct Shelf {
        std::string name;
        /// Calls the visitor with the key and image of each record. The image need last only for the call.
        std::function<void(const Visitor& see)> list;
        /// Reads back the images of the records whose keys are listed, and returns what puts them in place. A key
        /// without an image is of a record made since, which goes. Everything that can fail happens before the return.
        std::function<std::function<void()>(const Images& images, const std::set<std::string>& keys)> prepare;
    };

    /// Changes made within it are one unit. Those opened while another is open are part of that one, which alone
    /// commits or puts back.
    class Transaction {
    public:
        explicit Transaction(WorldStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        /// Throws if the change cannot be written, and then puts it back when it ends.
        void Commit();

    private:
        WorldStore& store;
        bool isOutermost;
        bool isCommitted = false;
    };

    /// The store's own version: a store that another one wrote is not read back.
    static constexpr int FormatVersion = 6;

    WorldStore();
    ~WorldStore();
    WorldStore(const WorldStore&) = delete;
    WorldStore& operator=(const WorldStore&) = delete;

    void Add(Shelf shelf);

    /// Runs the action once the change under way is committed, or at once when none is under way, and drops it when
    /// the change is put back: what tells others of a change reaches them only once a restart would find it too. An
    /// action that fails is logged, since the change that it tells of stands.
    void AfterCommit(std::function<void()> action);
    /// Runs the action if the change under way is put back, after its records, the latest first, and drops it once the
    /// change is committed, or at once when none is under way: what is kept beside the records, such as what a client
    /// has been told, goes back with them.
    void IfPutBack(std::function<void()> undo);

    /// Keeps everything in that file from now on. What the file holds is read back in the place of the records, if
    /// it was written by this version of the store for the same `edition` of the world; a file that cannot be read is
    /// renamed beside itself, with a warning, and the records are written as they stand.
    void Open(const std::filesystem::path& file, const std::string& edition);
    bool IsOpen() const { return database != nullptr; }

    /// The images of the records as they stand, by shelf.
    std::map<std::string, Images> Current() const;
    /// The kinds of record, in the order that they are read back in.
    std::vector<Shelf> Shelves() const;

private:
    struct Kept {
        Shelf shelf;
        Images images;
    };
    /// The images that differ from those kept, and the keys of the records that have gone.
    struct Changes {
        std::vector<std::pair<std::string, Image>> images;
        std::vector<std::string> gone;
    };

    void Begin();
    void Commit();
    /// Runs what waited for the commit that has just ended, and what those actions raise meanwhile.
    void RunCommitted();
    /// Undoes, the latest first, what was kept beside the records during the change that has just been put back.
    void RunPutBack();
    /// Brings the images in step with the records, and writes those that changed.
    void KeepAll();
    void PutBack();
    std::vector<Changes> Compare() const;
    void Write(const std::vector<Changes>& changes);
    void Keep(std::vector<Changes> changes);
    /// Puts the records back as the images say.
    void Restore(const std::vector<Images>& images);
    std::vector<Images> ReadFile(const std::string& edition);
    void CreateFile(const std::filesystem::path& file, const std::string& edition);
    void Execute(const char* statement);

    std::vector<Kept> shelves;
    int depth = 0;
    std::vector<std::function<void()>> afterCommit;
    std::vector<std::function<void()>> ifPutBack;
    bool isRunningCommitted = false;
    sqlite3* database = nullptr;
};

} // namespace Com::Brenmoor::Talvane::Sandbox
