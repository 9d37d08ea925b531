/*
 * Derives a battle's id from its kind, type, corporations and fighters in order, so the same input
 * gives the same id again; the start time plays no part.
 */
#include "base/Format.h"
#include "net/web/StringExtensions.h"
#include "sandbox/world/DemoContent.h"

namespace Com::Brenmoor::Talvane::Sandbox {

std::string StoredBattleId(std::string_view kind, const BattleReplayInfo& battle) {
    constexpr std::size_t DigestLength = 12;
    std::string fought = Format("{0}|{1}|{2}|{3}|", kind, EnumName(battle.battleType),
                                battle.attackingCorpId.value_or(""), battle.defendingCorpId.value_or(""));
    for (const std::vector<std::string>* side : {&battle.attackers, &battle.defenders}) {
        for (const std::string& player : *side) {
            fought += player + ',';
        }
        // Closes the side, so moving a player from attackers to defenders changes the hash.
        fought += '|';
    }
    return Format("{0}-{1}", kind, StringExtensions::SHA256Hash(fought).substr(0, DigestLength));
}

} // namespace Com::Brenmoor::Talvane::Sandbox
