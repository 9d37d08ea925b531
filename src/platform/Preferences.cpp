/*
 * Keeps settings as one flat JSON object in memory, read from the data folder on first use.
 * Getters fall back when a value is missing or of the wrong kind, setters only mark the store as
 * changed, and Save writes it out. A file that cannot be understood is renamed before a new one
 * takes its place.
 */
#include "platform/Preferences.h"

#include "base/Logger.h"
#include "platform/AppFolders.h"
#include "platform/Files.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace Com::Brenmoor {
namespace {

using Json = nlohmann::json;

const ILogger& log = Logger::GetLogger<Preferences>();

struct Store {
    std::filesystem::path file;
    Json values = Json::object();
    bool changed = false;
    /// The file could not be read, and must not be overwritten.
    bool fileIsInTheWay = false;
};

std::optional<Store> loaded;

std::optional<Json> ReadFlatObject(const std::filesystem::path& file) {
    try {
        Json json = Json::parse(ReadFile(file));
        // Only single values are accepted: {"a": 1} passes, {"a": [1]} is treated like a file that
        // does not parse.
        if (json.is_object() && std::all_of(json.begin(), json.end(), std::mem_fn(&Json::is_primitive))) {
            return json;
        }
        return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void MoveOutOfTheWay(Store& store) {
    log.Warn("The preferences could not be read and were kept as " + SetFileAside(store.file).string());
    // Reached only if the rename succeeded; otherwise the exception leaves the flag set.
    store.fileIsInTheWay = false;
}

Store Load() {
    Store store{.file = AppFolders::Data() / "preferences.json"};
    if (!std::filesystem::exists(store.file)) {
        return store;
    }
    if (auto values = ReadFlatObject(store.file)) {
        store.values = std::move(*values);
        return store;
    }
    // Set before the attempt, so that after a failed rename Save knows to try again.
    store.fileIsInTheWay = true;
    try {
        MoveOutOfTheWay(store);
    } catch (const std::system_error& error) {
        log.Error(error);
    }
    return store;
}

Store& Loaded() {
    if (!loaded) {
        loaded = Load();
    }
    return *loaded;
}

/// Null if there is no such key.
const Json& Find(std::string_view key) {
    // Static, because callers receive a reference to it.
    static const Json missing;
    const Json& values = Loaded().values;
    const auto found = values.find(key);
    return found == values.end() ? missing : *found;
}

void Put(std::string_view key, Json value) {
    Store& store = Loaded();
    Json& slot = store.values[key];
    // The JSON library finds 1 and 1.0 equal, so the kind is compared too. Otherwise SetFloat with
    // 1.0 over a stored integer 1 would leave the integer.
    if (slot != value || slot.is_number_float() != value.is_number_float()) {
        slot = std::move(value);
        store.changed = true;
    }
}

template <typename Number>
bool Fits(const Json& value) {
    // Compares as double to avoid an overflowing conversion: 3,000,000,000 does not fit an int, so
    // GetInt returns the fallback. NaN fails both comparisons.
    const auto number = value.get<double>();
    return number >= std::numeric_limits<Number>::lowest() && number <= std::numeric_limits<Number>::max();
}

} // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json& value = Find(key);
    // A stored 2.5 gives the fallback here, whereas GetFloat also accepts integers.
    return value.is_number_integer() && Fits<int>(value) ? value.get<int>() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const Json& value = Find(key);
    return value.is_number() && Fits<float>(value) ? value.get<float>() : fallback;
}

std::optional<std::string> Preferences::GetString(std::string_view key) {
    const Json& value = Find(key);
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return GetString(key).value_or(std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    Put(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

void Preferences::SetString(std::string_view key, const std::optional<std::string>& value) {
    if (value) {
        Put(key, *value);
    } else {
        Remove(key);
    }
}

bool Preferences::Has(std::string_view key) {
    // A key whose stored value is JSON null counts as absent.
    return !Find(key).is_null();
}

void Preferences::Remove(std::string_view key) {
    Store& store = Loaded();
    // Keeps an earlier change marked even if this key was not there.
    store.changed |= store.values.erase(key) > 0;
}

bool Preferences::Save() {
    if (!loaded || !loaded->changed) {
        return true;
    }
    try {
        if (loaded->fileIsInTheWay) {
            // If this throws, the write below is skipped and the unreadable file stays intact.
            MoveOutOfTheWay(*loaded);
        }
        // Invalid UTF-8 is replaced, because by default dump would throw an exception that the
        // handler below does not catch.
        ReplaceFile(loaded->file, loaded->values.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
        // Cleared only after the write, so a failed save can be repeated.
        loaded->changed = false;
        return true;
    } catch (const std::system_error& error) {
        log.Error(error);
        return false;
    }
}

void Preferences::Unload() {
    // Drops unsaved changes; the next access reads the file again from the data folder then in
    // use.
    loaded.reset();
}

} // namespace Com::Brenmoor
