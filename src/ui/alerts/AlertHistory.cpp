/*
 * Keeps a count and a last time for each alert id in one map, read from a single preference string
 * on first use. The queries and changes all reach the map through ImpressionHistory(), so no
 * separate loading call is needed. Changes to the entries are followed by Save(), which writes the
 * whole string anew, while Forget() drops only the copy in memory.
 */
#include "ui/alerts/AlertHistory.h"

#include "base/Format.h"
#include "base/OrderedMap.h"
#include "base/Strings.h"
#include "platform/Preferences.h"

namespace Com::Brenmoor::Talvane {
namespace {

/// Holds "id,count,seconds" for each alert, joined by commas.
constexpr std::string_view PreferenceKey = "BRNAlertHistory";
constexpr std::size_t FieldsPerEntry = 3;

struct Item {
    int impressions = 0;
    DateTime lastImpression = DateTime::UnixEpoch();
};

using History = OrderedMap<std::string, Item>;

std::optional<DateTime> ParseTime(std::string_view text) {
    const std::optional<std::int64_t> seconds = Strings::ParseLong(text);
    // The range is checked before the conversion, so a negative or oversized number marks the
    // entry as damaged instead of reaching FromUnixSeconds().
    if (!seconds || *seconds < 0 || *seconds > DateTime::MaxValue().ToUnixSeconds()) {
        return std::nullopt;
    }
    return DateTime::FromUnixSeconds(*seconds);
}

/// The entries up to the first damaged one.
History Parse(std::string_view text) {
    History history;
    const std::vector<std::string> fields = Strings::Split(text, ',');
    // Whole groups of three only: with 7 fields, entries start at 0 and 3, and the seventh field
    // is ignored because 6 + 3 exceeds 7.
    for (std::size_t first = 0; first + FieldsPerEntry <= fields.size(); first += FieldsPerEntry) {
        const std::optional<int> count = Strings::ParseInt(fields[first + 1]);
        const std::optional<DateTime> time = ParseTime(fields[first + 2]);
        // A repeated id counts as damage too. Reading stops rather than skipping the entry, since
        // after one bad field the grouping of the rest is in doubt.
        if (!count || !time || history.Contains(fields[first])) {
            break;
        }
        history[fields[first]] = {*count, *time};
    }
    return history;
}

/// Read once a run, when it is first needed.
std::optional<History> history;

History& ImpressionHistory() {
    if (!history) {
        history = Parse(Preferences::GetString(PreferenceKey, ""));
    }
    return *history;
}

Item ItemOf(const std::string& id) {
    return ImpressionHistory().ValueOr(id);
}

void Save() {
    std::vector<std::string> entries;
    for (const auto& [id, item] : ImpressionHistory()) {
        // An id with a comma would shift every field after it, so it is remembered for this run only.
        if (!Strings::Contains(id, ",")) {
            entries.push_back(Format("{0},{1},{2}", id, item.impressions, item.lastImpression.ToUnixSeconds()));
        }
    }
    Preferences::SetString(PreferenceKey, Strings::Join(entries, ","));
    Preferences::Save();
}

} // namespace

int AlertHistory::ImpressionCount(const std::string& id) {
    return ItemOf(id).impressions;
}

DateTime AlertHistory::ImpressionLast(const std::string& id) {
    return ItemOf(id).lastImpression;
}

void AlertHistory::IncImpressionCount(const std::string& id) {
    // The stored count is raised by one and the time replaced, so a first impression gives a count
    // of 1 and the current time.
    ImpressionHistory()[id] = {ImpressionCount(id) + 1, DateTime::UtcNow()};
    Save();
}

void AlertHistory::LoadHistory(const std::vector<std::string>& ids) {
    // The survivors go into a second map, so the one being iterated isn't changed during the loop.
    // An id in the list without a history gets no entry.
    History kept;
    for (const auto& [id, item] : ImpressionHistory()) {
        if (std::ranges::count(ids, id) > 0) {
            kept[id] = item;
        }
    }
    ImpressionHistory() = std::move(kept);
    Save();
}

void AlertHistory::Forget() {
    // The preference is left as it is, and the next access parses it again.
    history.reset();
}

void AlertHistory::ClearCache() {
    // An empty list keeps nothing, so this empties the stored history as well, unlike Forget().
    LoadHistory({});
}

} // namespace Com::Brenmoor::Talvane
