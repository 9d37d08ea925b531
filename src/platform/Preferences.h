#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Com::Brenmoor {

/// Small values that outlive the run, kept as one flat JSON object in "preferences.json" in the data folder. A key
/// that is missing, or holds another kind of value, reads as the fallback. Changes reach the disk at Save, which the
/// engine also calls when the program loses focus or quits. Main thread only.
class Preferences {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::optional<std::string> GetString(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    /// No value removes the key.
    static void SetString(std::string_view key, const std::optional<std::string>& value);

    static bool Has(std::string_view key);
    static void Remove(std::string_view key);

    /// Writes pending changes so that no kill can lose them. Logs and returns false if that failed.
    static bool Save();
    /// Forgets what is held in memory, unsaved changes included; the next access reads the file again.
    static void Unload();
};

} // namespace Com::Brenmoor
