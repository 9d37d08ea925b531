/*
 * Turns an introduction's id into the advisor's lines and plays them as one conversation. The
 * lines lie in a table that is built once and shared; `Messages` looks an id up in it and hands
 * back a copy, which `OnBegin` then empties into the prompt. The id that a member passes to its
 * base in the header must match a row here exactly, or beginning that tutorial throws.
 */
#include "tutorials/intros/IntroductionTutorial.h"

#include "base/Color.h"
#include "base/Format.h"
#include "tutorials/HelpPrompts.h"
#include "ui/text/StringExtensions.h"

#include <stdexcept>
#include <utility>

namespace Com::Brenmoor::Talvane {
namespace {

// A row of the table. The id is only a view, which the string literals below outlive; an id built
// at run time would have to be kept alive elsewhere.
struct Introduction {
    std::string_view id;
    std::vector<std::string> messages;
};

// Joins three tags into a single message with the middle one in red, so they are spoken as one
// line and not as three. The spaces stay outside the colour markup.
std::string PlaceBountyMessage() {
    return "{T:Tutorial_PlaceBounty1} " + StringExtensions::SetColorTag("{T:Tutorial_PlaceBounty2}", Color{1, 0, 0}) +
           " {T:Tutorial_PlaceBounty3}";
}

const std::vector<Introduction>& Introductions() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A row's messages are spoken in the order they stand: `ResearchMain` gives three, most
    // rows one.
    static const std::vector<Introduction> introductions = {
        {"MailMain", {"{T:Tutorial_MailMain}"}},
        {"MailFeed", {"{T:Tutorial_MailFeed}"}},
        {"MailRewards", {"{T:Tutorial_MailRewards}"}},
        {"MarketInfo", {"{T:Tutorial_MarketInfo}"}},
        {"DroneBayMain", {"{T:Tutorial_DroneBayMain}"}},
        {"BountyMain", {"{T:Tutorial_BountyMain1}", "{T:Tutorial_BountyMain2}"}},
        {"PlaceBounty", {PlaceBountyMessage()}},
        {"ControlCenter", {"{T:Tutorial_ControlCenter1}", "{T:Tutorial_ControlCenter2}"}},
        {"ResearchMain", {"{T:Tutorial_ResearchMain1}", "{T:Tutorial_ResearchMain2}", "{T:Tutorial_ResearchMain3}"}},
        {"WorkshopMain", {"{T:Tutorial_WorkshopMain}"}},
        {"ForgeMain", {"{T:Tutorial_ForgeMain1}"}},
        {"InventoryMain", {"{T:Tutorial_InventoryMain}"}},
        {"InventorySubs", {"{T:Tutorial_InventorySubs}"}},
        {"ScrapItemMain", {"{T:Tutorial_ScrapItemMain}"}},
        {"ScrapShipMain", {"{T:Tutorial_ScrapShipMain}"}},
        {"StoreMain", {"{T:Tutorial_StoreMain}"}},
        {"PurchasesMain", {"{T:Tutorial_PurchasesMain}"}},
        {"BuildingInfo", {"{T:Tutorial_BuildingInfo}"}},
        {"BuildingModule", {"{T:Tutorial_BuildingModule}"}},
        {"CreateBuilding", {"{T:Tutorial_CreateBuilding}"}},
        {"CorpCreate", {"{T:Tutorial_CorpCreate}"}},
        {"CorpInfo", {"{T:Tutorial_CorpInfo}"}},
        {"CorpMembers", {"{T:Tutorial_CorpMembers}"}},
        {"CorpMember", {"{T:Tutorial_CorpMember}"}},
        // The diplomacy tab has always greeted the player with the info tab's words.
        {"CorpDiplomacy", {"{T:Tutorial_CorpInfo}"}},
        {"CorpFeed", {"{T:Tutorial_CorpFeed}"}},
        {"CorpOutposts", {"{T:Tutorial_CorpOutposts}"}},
        {"CorpProjects", {"{T:Tutorial_CorpProjects}"}},
        {"CorpProfileInfo", {"{T:Tutorial_CorpProfileInfo}"}},
        {"CorpProfileMembers", {"{T:Tutorial_CorpProfileMembers}"}},
        {"CorpProfileDiplo", {"{T:Tutorial_CorpProfileDiplo}"}},
        {"MissionInfo", {"{T:Tutorial_MissionInfo}"}},
        {"NewsMain", {"{T:Tutorial_NewsMain}"}},
        {"EventListMain", {"{T:Tutorial_EventListMain}"}},
        {"RoadmapMain", {"{T:Tutorial_RoadmapMain}"}},
        {"StatsMain", {"{T:Tutorial_StatsMain}"}},
        {"ScoresMain", {"{T:Tutorial_ScoresMain}"}},
        {"PvpMain", {"{T:Tutorial_PvpMain}"}},
        {"EmailLink", {"{T:Tutorial_EmailLink}"}},
    };
    return introductions;
}

} // namespace

std::vector<std::string> IntroductionTutorial::Messages(std::string_view id) {
    // The first row with the id wins, so a second row with the same id would never be reached.
    for (const Introduction& introduction : Introductions()) {
        if (introduction.id == id) {
            return introduction.messages;
        }
    }
    throw std::logic_error(Format("No introduction has the id {0}", id));
}

void IntroductionTutorial::OnBegin() {
    HelpPrompts::Conversation conversation;
    // The lines may be moved from, since the vector is this call's own copy; the table keeps its
    // text for the next time.
    for (std::string& message : Messages(id)) {
        conversation.Add(HelpPrompts::Conversation::Speaker::Advisor, std::move(message));
    }
    // `BountyMain` puts two lines into the conversation, yet `End` hangs on this one callback and
    // not on each line.
    helpPrompts().SetConversation(std::move(conversation), IfAlive(this, [this] { End(); }));
}

} // namespace Com::Brenmoor::Talvane
