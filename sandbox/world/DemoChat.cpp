#include "sandbox/world/DemoChat.h"

#include "base/Ranges.h"
#include "sandbox/world/World.h"

namespace Com::Brenmoor::Talvane::Sandbox {
namespace {

constexpr const char* Global = ChatMessage::GLOBAL_ALL_CHANNEL;
constexpr const char* NewPlayers = ChatMessage::GLOBAL_NEW_CHANNEL;
constexpr const char* Vanguard = "_corporation_Aurora Vanguard";
constexpr const char* Alliance = "_group_Northern Pact";

struct Line {
    double minutesAgo;
    const char* channel;
    const char* sender;
    std::string_view text;
    ModerationLevel role = ModerationLevel::User;
    const char* language = "EN";
    const char* english = nullptr;
};

constexpr Line Lines[] = {
    {95, Alliance, "Ysolde", "Our convoy leaves at the top of the hour. Two escorts would be welcome."},
    {88, Alliance, "Marisol", "We can spare a destroyer wing. Meet at the gate."},
    {52, Global, "Anselm", "Ore is cheap on the market today, if anyone is saving for an upgrade."},
    {47, Vanguard, "Kestrel", "The outpost project is past the halfway mark. Thanks for the donations!"},
    {41, Global, "Varga", "{#Aurora Vanguard}, your miners are on our side of the line again."},
    {39, Global, "Marisol", "Then move your line, {@Varga}."},
    {34, NewPlayers, "Quill", "What should I upgrade first?"},
    {32, NewPlayers, "Halloran", "The control centre: it unlocks everything else. Then the fleet bay.",
     ModerationLevel::PowerUser},
    {26, Vanguard, "Tobiah", "Two {#Iron Meridian} fleets were seen near our belt. Don't mine alone."},
    {21, Global, "Cato Reyes", "¿Alguien quiere cazar piratas conmigo esta noche?", ModerationLevel::User, "ES",
     "Does anyone want to hunt pirates with me tonight?"},
    {17, NewPlayers, "Ferro", "Do damaged ships repair by themselves?"},
    {16, NewPlayers, "Halloran", "No. Open the fleet bay and press Repair on the fleet.", ModerationLevel::PowerUser},
    {12, Global, "Lone Comet", "Count me in. I have a spare corvette wing."},
    {8, Vanguard, "Juno Vale", "On my way with an escort."},
    {4, Global, "Nim", "Remember to claim your event rewards before the tiers close.", ModerationLevel::Moderator},
};

} // namespace

void AddChatHistory(World& world) {
    for (const Line& line : Lines) {
        world.Say({
            .sender_id = line.sender,
            .corporation_id = world.FindAccount(line.sender)->station.CorporationIDAccepted(),
            .dateAdded = DateTime::UtcNow().AddMinutes(-line.minutesAgo),
            .channel_id = line.channel,
            .message = std::string(line.text),
            .languageCode = line.language,
            .moderationLevel = line.role,
        });
    }
}

std::vector<std::string> ChatGroupsOf(const Account& account) {
    return account.station.IsCorporationAccepted() ? std::vector<std::string>{Alliance} : std::vector<std::string>();
}

std::optional<std::string> KnownTranslation(std::string_view text, std::string_view targetLanguage) {
    const Line* line = FindBy(Lines, &Line::text, text);
    return line && line->english && targetLanguage == "EN" ? std::optional<std::string>(line->english) : std::nullopt;
}

} // namespace Com::Brenmoor::Talvane::Sandbox
