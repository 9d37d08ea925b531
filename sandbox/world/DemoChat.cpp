/*
 * Gives the residents of the demo world their chat: a past for a new world, fresh talk while it
 * runs, and an advisor's answers to new players. `TalkAt` makes both past and live talk: it
 * gathers the remarks that fit the channel, were not heard lately and have a speaker at hand, then
 * picks one and perhaps a reply. `Suits` tests a speaker against a remark's voice. An answer is
 * found from the question's words, by topic and then by what is asked. Lines said earlier are
 * recognised by their exact text.
 */
#include "sandbox/world/DemoChat.h"

#include "sandbox/world/ChatSpanish.h"

#include "base/Ranges.h"
#include "base/Strings.h"
#include "base/Utf8.h"

#include "sandbox/world/DemoContent.h"
#include "sandbox/world/World.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <iterator>
#include <set>
#include <span>

namespace Com::Brenmoor::Talvane::Sandbox {
namespace {

constexpr const char* Global = ChatMessage::GLOBAL_ALL_CHANNEL;
constexpr const char* NewPlayers = ChatMessage::GLOBAL_NEW_CHANNEL;
// What follows the channel prefix has to be the corporation's id, because `CanBeIn` compares that
// part with the member's own.
constexpr const char* Vanguard = "_corporation_Aurora Vanguard";
// `ChatGroupsOf` hands out this same constant, and `CanBeIn` looks the channel up in that list, so
// the id is written in one place.
constexpr const char* Alliance = "_group_Northern Pact";

/// The parts of the day by the speaker's own clock, in hours from midnight: a morning until noon, an evening, a night
/// from late evening into the small hours, and "tonight" from the evening on until the small hours.
constexpr double MorningFrom = 5;
constexpr double NoonFrom = 12;
constexpr double EveningFrom = 17;
constexpr double TonightFrom = 18;
constexpr double NightFrom = 21;
// Smaller than `TonightFrom`, so "tonight" runs past midnight. `SuitsOne` reads a span whose start
// is not below its end as one that wraps, and this value relies on it.
constexpr double TonightUntil = 4;
/// The voices that tell of a speaker what holds of them only for minutes or hours at a time.
constexpr Voice MomentsVoices = Voice::Leaving | Voice::BackLater | Voice::GoingToBed | Voice::JustBack |
                                Voice::InYard | Voice::BackFromMining | Voice::Bountied;

/// How far back the history reaches.
constexpr double HistoryHours = 36;

/// The residents who write in Spanish where a remark has a Spanish wording.
constexpr std::string_view WritesSpanish[] = {"Cato Reyes"};

// Sorts a channel by its id. The two public channels are matched whole before the prefixes are
// tried. An id that fits nothing becomes `Elsewhere`, which `CanBeIn` refuses to everyone, so
// residents do not talk there.
Place PlaceOf(std::string_view channelId) {
    if (channelId == Global) {
        return Place::Global;
    }
    if (channelId == NewPlayers) {
        return Place::NewPlayers;
    }
    if (channelId.starts_with(ChatMessage::PREFIX_CORP_CHANNEL)) {
        return Place::Corporation;
    }
    return channelId.starts_with(ChatMessage::PREFIX_GROUP_CHANNEL) ? Place::Group : Place::Elsewhere;
}

/// Tagged in the chat as one who helps new players.
bool IsTaggedAdvisor(const Account* account) {
    // Takes a pointer so that it can serve directly as a predicate over lists of accounts, and be
    // turned round with `std::not_fn`. It must not be given null.
    return account->station.moderationLevel == ModerationLevel::PowerUser;
}

// A row holds the place, the speaker's voice, the text, the reply, the replier's voice, the
// Spanish wording and the hull that a `FliesHull` voice asks about. Voices joined with "|" must
// all hold. A row without a reply is a remark that nobody answers, and one without Spanish is left
// to those who write in English. `RemarkSaying` and `KnownTranslation` find a row by its exact
// words and take the first match, so no two rows should share a text.
constexpr Remark AllRemarks[] = {
    {Place::Global, Voice::Anyone, "Check the pyrite price before you sell.", "And keep enough back for repairs."},
    {Place::Global, Voice::Seasoned, "Looking for two pilots to raid the pirate bases.", "Count me in."},
    {Place::Global, Voice::EventRuns, "The top crate of this event looks worth the grind.",
     "Worth it if you start early.", Voice::EventRuns},
    {Place::Global, Voice::Anyone, "Quiet in the Delta today.", "Too quiet. Someone is about to jump a miner.",
     Voice::Anyone, "Hoy está tranquilo el Delta."},
    {Place::Global, Voice::PlaysTonight, "Does anyone want to hunt pirates with me tonight?",
     "Count me in. I'll bring repairs.", Voice::PlaysTonight, "¿Alguien quiere cazar piratas conmigo esta noche?"},
    {Place::Global, Voice::Seasoned, "Selling a spare shield booster of good quality. Mail me."},
    {Place::Global, Voice::Anyone, "If you're saving for an upgrade, compare the ore's buy and sell prices first.",
     "Will do. Thanks!"},
    {Place::Global, Voice::Anyone, "Anyone else seeing pirates near the Delta gate?",
     "Can't tell from here. Fly in pairs either way.", Voice::Anyone,
     "¿Alguien más ve piratas cerca del portal del Delta?"},
    {Place::Global, Voice::Advisor | Voice::EventRuns, "Remember to claim your event rewards before the tiers close."},
    {Place::Global, Voice::Advisor, "A reminder: keep it friendly in here, and take trades to the mail."},
    {Place::Global, Voice::Anyone, "Destroyer wings are the hardest thing to fight in the Delta.",
     "Fly in a group and they're not so bad."},
    {Place::Global, Voice::Newcomer, "Can a small fleet really win a fight it expects to lose?",
     "More often than you'd think."},
    {Place::Global, Voice::Anyone, "Anyone know when the next event starts?", "The events window counts it down.",
     Voice::Anyone, "¿Alguien sabe cuándo empieza el próximo evento?"},
    {Place::Global, Voice::Seasoned, "Selling spare turrets of good quality. Mail me an offer.", "Mail sent."},
    {Place::Global, Voice::Anyone, "Pirates like to camp the outer belt, I hear.",
     "Thanks. I'll take the long way round."},
    {Place::Global, Voice::PlayedLastNight, "Who else stayed up late last night?",
     "Guilty. Worth it for the quiet lanes.", Voice::PlayedLastNight},
    {Place::Global, Voice::Newcomer, "Is it better to save chips or spend them early?",
     "Keep some for repairs and spend the rest on the fleet bay.", Voice::Seasoned},
    {Place::Global, Voice::Seasoned, "Is helium worth buying in bulk, in your experience?",
     "Only what you'll use. Compare the buy and sell prices first."},
    {Place::Global, Voice::Anyone, "Heading for the Delta gate. Anyone want to fly along?",
     "Leaving in ten. Wait for me.", Voice::Anyone, "Voy hacia el portal del Delta. ¿Alguien se apunta?"},
    {Place::Global, Voice::Anyone, "Any tips for hunting Red Sun pirates?", "Bring repairs and fly in a group.",
     Voice::Seasoned, "¿Algún consejo para cazar piratas de Red Sun?"},
    {Place::Global, Voice::Morning, "Good morning, galaxy.", "Morning! Fly safe.", Voice::Morning},
    {Place::Global, Voice::Unattached, "Does anyone know a good corporation for miners?", "Lantern Guild takes miners.",
     Voice::Anyone, "¿Alguien conoce una buena corporación para mineros?"},
    {Place::Global, Voice::Anyone, "Big battles mean long repairs. Always.", "Ouch. Good luck."},
    {Place::Global, Voice::Seasoned, "Buying helium in bulk. Mail me an offer.", "Mail on its way. Name your price."},
    {Place::Global, Voice::Tonight, "Is anyone seeing Meridian fleets out tonight?",
     "Can't tell. Stay near your gate either way."},
    {Place::Global, Voice::Anyone, "Which research should come first, do you think?",
     "Whatever your next upgrade needs."},
    {Place::Global, Voice::Anyone, "The belt is full of rocks today.", "Save some for the rest of us."},
    {Place::Global, Voice::Anyone, "What sells best on the market, pyrite or ore?",
     "Compare their sell prices and see.", Voice::Anyone, "¿Qué se vende mejor en el mercado, la pirita o el mineral?"},
    {Place::Global, Voice::Anyone, "Does anyone know what sets the helium-3 price?",
     "No idea. It holds steady, at least."},
    {Place::Global, Voice::Seasoned, "Market tip: compare the buy and sell prices before you trade pyrite.",
     "Noted. I always forget the tax."},
    {Place::Global, Voice::Anyone, "What do you do with ore you can't use?",
     "Sell a little and keep the rest for upgrades.", Voice::Anyone, "¿Qué hacéis con el mineral que no usáis?"},
    {Place::Global, Voice::Anyone, "Red Sun pirates jump people at the edge of the Belt.",
     "They hang around the rocks there. Bring a friend."},
    {Place::Global, Voice::Anyone, "Red Sun wings like to wait near the Delta gate, they say. Watch yourselves.",
     "Thanks. I'll keep near the outpost.", Voice::Anyone,
     "Dicen que las escuadrillas de Red Sun suelen esperar cerca del portal del Delta. Cuidado."},
    {Place::Global, Voice::Seasoned | Voice::HuntRuns, "The Red Sun Hunt points add up fast if you fly in a group.",
     "In a group a tier goes quickly.", Voice::HuntRuns},
    {Place::Global, Voice::HuntRuns, "How far is everyone in the Red Sun Hunt?",
     "The first tiers come quickly. The last ones are steep.", Voice::HuntRuns, "¿Cómo vais en la Caza de Red Sun?"},
    {Place::Global, Voice::Anyone, "Has anyone cleared the Red Sun base near the Belt yet?",
     "Not that I know of. It takes a full group."},
    {Place::Global, Voice::Anyone, "Has anyone had drones come back with double pyrite?",
     "Only on lucky runs. Most bring rocks. Well, ore."},
    {Place::Global, Voice::Anyone, "Is the Disputed Region worth flying into yet?", "Only in a group, to be safe.",
     Voice::Anyone, "¿Merece la pena entrar ya en la Región Disputada?"},
    {Place::Global, Voice::Seasoned, "Is Iron Meridian as thick in the Disputed Region as they say?",
     "Go in a group and see for yourself."},
    {Place::Global, Voice::Bronze, "Anyone mining in Bronze Reach today?", "Go and look. Rocks there come and go.",
     Voice::Bronze},
    {Place::Global, Voice::Anyone, "They say something big shows up in the Xeno Rift now and then.",
     "Leave the Rift to the big fleets for now.", Voice::Anyone,
     "Dicen que de vez en cuando aparece algo enorme en la Grieta Xeno."},
    {Place::Global, Voice::Anyone, "Who else is saving for a Goliath?", "Three weeks of mining to go. Maybe four."},
    {Place::Global,
     Voice::FliesHull,
     "My Avenger hits hard. Worth all the pyrite.",
     "Wait until you fit it properly.",
     Voice::Anyone,
     {},
     "avenger"},
    {Place::Global, Voice::Seasoned,
     "Tip: a Guardian in the middle of a fleet keeps the smaller hulls alive much longer.",
     "Learned that the hard way."},
    {Place::Global, Voice::Anyone, "Corsairs or Predators for hunting pirates?", "Predators. The Corsairs melt.",
     Voice::Anyone, "¿Corsarios o Depredadores para cazar piratas?"},
    {Place::Global, Voice::Anyone, "Saving up for the next fleet bay upgrade. Can't wait.",
     "What will you build first?"},
    {Place::Global, Voice::Anyone, "Does research feel slow to anyone else?", "It gets slower with every level."},
    {Place::Global, Voice::Anyone, "Repairs take ages after a big fight. Painful.", "That's the price of a good fight.",
     Voice::Anyone, "Las reparaciones tardan siglos después de un gran combate. Duele."},
    {Place::Global, Voice::Evening, "Good evening, galaxy. Anything going on?", "Pirates in the Belt, as ever.",
     Voice::Anyone, "Buenas, galaxia. ¿Pasa algo?"},
    {Place::Global, Voice::Unattached, "Anyone recruiting miners who play late at night?",
     "Quiet Drift keeps odd hours. Try them.", Voice::Anyone,
     "¿Alguna corporación busca mineros que jueguen de noche?"},
    {Place::Global, Voice::Unattached, "Looking for a corporation that does raids on weekends.",
     "Ask Aurora Vanguard. They raid a lot."},
    {Place::Global, Voice::Seasoned, "Who holds The Anvil's lanes these days?", "Hard to say. Nobody holds them long."},
    {Place::Global, Voice::Anyone, "Are Lantern Guild fleets as hard to catch as they look?",
     "They fly with good escorts."},
    {Place::Global, Voice::Anyone, "Hex Cartel offered to sell me salvage rights. Is that a thing?",
     "It's a thing. It's a bad deal, but it's a thing."},
    {Place::Global, Voice::Anyone, "Quiet Drift's motto has it right: no wars, no quotas, no hurry.",
     "Until someone raids them."},
    {Place::Global, Voice::Anyone, "Does anyone trade helium-3 for pyrite directly?",
     "Only through the market these days.", Voice::Anyone, "¿Alguien cambia helio-3 por pirita directamente?"},
    {Place::Global, Voice::Anyone, "What is the best time of day to sell helium-3?",
     "Any time. The market pays the same all day."},
    {Place::Global, Voice::Anyone, "A whole fleet can go down in the Frontier Region. Fly carefully.",
     "Everyone learns that once."},
    {Place::Global, Voice::Tonight, "Mind the pirates in the Frontier Region tonight.", "Good hunting, then.",
     Voice::Anyone, "Cuidado con los piratas de la Región Fronteriza esta noche."},
    {Place::Global, Voice::Newcomer, "How long does it take to reach Gold?", "A few weeks if you play every day.",
     Voice::Seasoned},
    {Place::Global, Voice::Unattached, "Is it worth joining a corporation this early?", "Yes. You learn twice as fast.",
     Voice::Seasoned},
    {Place::Global, Voice::EventRuns, "Does an event crate ever hold an ore boost?",
     "Look at the event's tiers to see which one does.", Voice::EventRuns},
    {Place::Global, Voice::PlayedLastNight, "That was a long night. Back to mining.", "Mining is the real endgame."},
    {Place::Global, Voice::Anyone, "Is anyone selling repair drones?",
     "Build your own in the workshop. Cheaper in the end."},
    {Place::Global, Voice::Seasoned, "Pirate bases respawn somewhere else after a while. Don't camp the old spot.",
     "That explains my empty evening.", Voice::Tonight},
    {Place::Global, Voice::Anyone, "Has anyone ever seen a Hyperion in the Delta?", "Not me. I wish I had.",
     Voice::Anyone, "¿Alguien ha visto alguna vez un Hiperión en el Delta?"},
    {Place::Global, Voice::Anyone, "Can a raid that asks for four fleets be won with fewer?",
     "Only with luck. Bring the four."},
    {Place::Global, Voice::Anyone, "Question for the miners: do you stay in one region or move around?",
     "I follow the fresh rocks."},
    {Place::Global, Voice::Anyone, "Is the forge worth building before more research?", "The forge pays back quickly."},
    {Place::Global, Voice::Seasoned, "Whoever is flying in the Belt: keep an eye on the far side for Red Sun.",
     "Thanks for the warning."},
    {Place::Global, Voice::Anyone, "Anyone want to share a pirate base in the Delta?", "If you tank, I'll shoot.",
     Voice::Anyone, "¿Alguien quiere compartir una base pirata en el Delta?"},
    {Place::Global, Voice::Bronze, "Is Bronze Reach good for a mining run?",
     "Yes. Watch the pirates near the outer rocks."},
    {Place::Global, Voice::BelowTop, "Climbing my league slowly. Nervous about the next one.",
     "You'll be fine. Keep your fleets repaired."},
    {Place::Global, Voice::Anyone, "I keep forgetting to collect my drones.",
     "Set a reminder. I lost a day's ore that way.", Voice::Anyone, "Siempre se me olvida recoger los drones."},
    {Place::Global, Voice::Anyone, "Which weapons do you fit on a Predator?",
     "Pulse cannons until you can afford better."},
    {Place::Global, Voice::Anyone, "The market tax hurts on big sales.", "Factor it in before you sell."},
    {Place::Global, Voice::Tonight | Voice::HuntRuns, "Good luck to everyone in the Red Sun Hunt tonight.",
     "And to you. Save some pirates for me.", Voice::Anyone, "Suerte a todos en la Caza de Red Sun esta noche."},
    {Place::Global, Voice::BackLater, "The pirates are winning this week. Time for a break.",
     "Repair first, then break."},
    {Place::Global, Voice::Seasoned, "If a fight turns, warp out early. Ships are cheaper than time in the yard.",
     "Hard to do when you're winning on paper."},
    {Place::Global, Voice::Tonight, "The Delta feels busy tonight.", "Iron Meridian testing the lanes, I'd guess."},
    {Place::Global, Voice::Anyone, "How do you keep clear of an Iron Meridian ambush?",
     "Keep off the rocks. They wait behind them."},
    {Place::Global, Voice::BackFromMining, "Back from a mining run. Quiet the whole way.", "Long may it stay quiet."},
    {Place::Global, Voice::Morning, "Anything change on the market overnight?",
     "The graph will tell you. And the Red Sun Hunt is on.", Voice::HuntRuns,
     "¿Ha cambiado algo en el mercado durante la noche?"},
    {Place::Global, Voice::Anyone, "Does anyone else name their ships after old friends?",
     "Mine are named after my cats."},
    {Place::Global, Voice::Anyone, "That Catapult is slow but it wins sieges.", "Slow is fine when the walls fall."},
    {Place::Global, Voice::Newcomer, "What does a corporation's Shield Generator do?",
     "It shields a nearby outpost from attack. Corporations build them.", Voice::Seasoned},
    {Place::Global, Voice::Anyone, "Is it better to sell ore or keep it for upgrades?",
     "Keep what your next upgrade needs and sell the rest."},
    {Place::Global, Voice::Anyone, "Who is brave enough to mine in the Xeno Rift?", "Nobody sensible."},
    {Place::Global, Voice::GoingToBed, "Calling it a night. Fly safe, galaxy.", "Night. Collect your drones.",
     Voice::Night, "Me voy a dormir. Volad con cuidado, galaxia."},
    {Place::Global, Voice::Anyone, "Anyone else think the Goliath is overrated?", "Not when it's shooting at you."},
    {Place::Global, Voice::Anyone, "Every time I fly into the Delta Expanse it looks bigger.",
     "Stay near the outposts and it shrinks.", Voice::Anyone,
     "Cada vez que entro en la Extensión Delta me parece más grande."},
    {Place::Global, Voice::Anyone, "Is it ever wise to sell all your pyrite at once?", "Keep some for repairs."},
    {Place::Global, Voice::Anyone, "Is helium-3 worth more than pyrite on the market?",
     "Open the market and compare. It's all there."},
    {Place::Global, Voice::Anyone, "Mine the Belt's pyrite while it lasts.", "Not for long.", Voice::Anyone,
     "Minad la pirita del Cinturón mientras dure."},
    {Place::Global, Voice::Seasoned, "Word of warning: Red Sun pirates in the Frontier Region hit harder at night.",
     "Same pirates, and no friend can join the fight there."},
    {Place::Global, Voice::Anyone, "Red Sun pirates make the Belt a rough place to mine.", "Need a hand out there?"},
    {Place::Global, Voice::Anyone, "Anyone counting how many pirate bases are left today?", "Too many. Keep shooting."},
    {Place::Global, Voice::HuntRuns, "I miss the quiet days before the Red Sun Hunt.",
     "You'll miss the crates when it ends.", Voice::HuntRuns},
    {Place::Global, Voice::EventRuns, "What's in an event crate, mostly?",
     "The events window lists each tier's rewards.", Voice::EventRuns},
    {Place::Global, Voice::Bronze, "Just found a big helium-3 cloud in Bronze Reach.",
     "Keep it to yourself or it's gone in an hour."},
    {Place::Global, Voice::Anyone, "Hex Cartel salvagers live off battles, they say.",
     "They make a living off our wrecks."},
    {Place::Global, Voice::Tonight, "Iron Meridian is quiet tonight. Suspicious.", "They're mustering somewhere.",
     Voice::Anyone, "Iron Meridian está muy callada esta noche. Sospechoso."},
    {Place::Global, Voice::Anyone, "Lantern Guild's fleets look impressive from a distance.",
     "They always fly in a long line."},
    {Place::Global, Voice::Anyone, "Does Aurora Vanguard fly much in the Delta?",
     "They say they hold the northern lanes."},
    {Place::Global, Voice::Anyone, "Does Quiet Drift ever fight anyone?", "Only when someone touches their rocks."},
    {Place::Global, Voice::Anyone, "Can't decide between a second Guardian and a Goliath.",
     "The Guardian. It keeps the others alive."},
    {Place::Global,
     Voice::FliesHull,
     "That Hammerhead of mine finally paid for itself.",
     "How many raids did it take?",
     Voice::Anyone,
     {},
     "hammerhead"},
    {Place::Global, Voice::Anyone, "Anyone else's Spirit always die first?", "Keep it at the back. It's fragile."},
    {Place::Global, Voice::Seasoned, "A fleet of five mixed hulls beats five of one kind, nearly always.",
     "Except five Goliaths."},
    {Place::Global, Voice::Anyone, "Research eats helium-3 faster than anything else.", "Join the club.", Voice::Anyone,
     "La investigación se come el helio-3 más rápido que ninguna otra cosa."},
    {Place::Global, Voice::Anyone, "The forge is worth building early.", "Wait until you can make the good fittings."},
    {Place::Global, Voice::Anyone, "Does anyone sell fittings from their workshop?", "Now and then. Mail me."},
    {Place::Global, Voice::Anyone, "Anyone ever fly an Imperator? What is it like?", "Slow and terrifying."},
    {Place::Global, Voice::Anyone, "Upgrade the control centre first. Everything else waits on it.",
     "The never-ending list."},
    {Place::Global, Voice::Anyone, "Raid after raid this week. The yards must be full.", "Worth it for the points?"},
    {Place::Global, Voice::Anyone, "They say the Xeno Rift has nothing but strange lights.",
     "Stay out before the lights notice you."},
    {Place::Global, Voice::Morning, "Who else flies in the mornings? The regions are empty.", "Best time to mine.",
     Voice::Anyone, "¿Quién más juega por las mañanas? Las regiones están vacías."},
    {Place::Global, Voice::Anyone, "Is a quiet market a good time to buy?", "Often. Check the graph first."},
    {Place::Global, Voice::Anyone, "Is helium-3 worth more sold or kept?",
     "Depends what you're building. Check the sell price."},
    {Place::Global, Voice::Anyone, "How far apart are the ore's buy and sell prices?", "Open the market and see."},
    {Place::Global, Voice::Anyone, "If pyrite ever pays well, I'm spending it on repairs.", "How festive."},
    {Place::Global, Voice::Newcomer, "Is the Frontier Region safe for a Silver player?",
     "The edges are. Nobody can join your fights there, so don't go deep.", Voice::Seasoned},
    {Place::Global, Voice::Newcomer, "Do pirates drop anything worth keeping?",
     "Ore and sometimes a fitting. Bases drop more.", Voice::Seasoned},
    {Place::Global, Voice::Newcomer, "Who is the strongest corporation around here?",
     "Depends who you ask. Iron Meridian says they are.", Voice::Seasoned},
    {Place::Global, Voice::Anyone, "How do you beat a pirate base that keeps wrecking your fleet?",
     "Repair first, then bring a friend."},
    {Place::Global, Voice::Anyone, "Is it me, or are duels always lost by a hair?", "Only the ones you lose.",
     Voice::Anyone, "¿Soy yo, o los duelos siempre se pierden por los pelos?"},
    {Place::Global, Voice::Anyone, "Anyone up for a duel? Friendly, no hard feelings.",
     "I'll take it. Give me a minute to repair."},
    {Place::Global, Voice::Bountied, "Someone put a bounty on me. I'm flattered.", "What did you do?"},
    {Place::Global, Voice::HuntRuns, "Bounties on Red Sun hunters? That's new.",
     "Someone is salty about the leaderboard.", Voice::HuntRuns},
    {Place::Global, Voice::Anyone, "The Disputed Region changes hands more than my chips.",
     "Nobody holds it for long."},
    {Place::Global, Voice::Anyone, "Half the sector seems to be under repair today. A normal day.",
     "Sounds like mine."},
    {Place::Global, Voice::Anyone, "Is the Tutorial Region still full of new pilots?", "Always. Be nice to them."},
    {Place::Global, Voice::Daytime, "Is it true there was a huge battle in the Delta last night?",
     "No idea. The battle lists would show it."},
    {Place::Global, Voice::Anyone, "People get ambushed leaving the Delta gate, I hear.",
     "They wait just past the gate.", Voice::Anyone, "Dicen que tienden emboscadas al salir del portal del Delta."},
    {Place::Global, Voice::Seasoned, "If you're selling pyrite today, watch the graph before you sell.",
     "Thanks. I'll have a look."},
    {Place::Global, Voice::EventRuns, "The leaderboard moves so fast during the event.", "Everyone's hunting Red Sun.",
     Voice::HuntRuns},
    {Place::Global, Voice::Tonight, "Who's hunting Red Sun in the Belt tonight? Let's not shoot the same wing.",
     "Say which side you take when you warp in.", Voice::Tonight},
    {Place::Global, Voice::Anyone, "Best fleet for mining escort?", "Two Guardians and a Predator for the stragglers."},
    {Place::Global, Voice::Anyone, "That battle took ages. Worth it, though.", "The long ones usually are."},
    {Place::Global, Voice::Morning | Voice::Repaired, "Coffee, drones out, fleet repaired. Ready for the day.",
     "Same routine here.", Voice::Morning, "Café, drones fuera, flota reparada. Listo para el día."},
    {Place::Global, Voice::Bronze, "Any miners in Bronze Reach? Let's share a cluster.",
     "Try the northern rocks first.", Voice::Bronze},
    {Place::Global, Voice::Anyone, "A week of mining and my chips are heavy.",
     "Buy what your next upgrade needs with them."},
    {Place::Global, Voice::Anyone, "Thinking of hunting pirates in the Frontier Region. Any luck to spare?",
     "Luck sent. Bring repairs too."},
    {Place::Global, Voice::HuntRuns, "I thought the Red Sun Hunt would be easy. It is not.",
     "It gets easier with friends.", Voice::HuntRuns},
    {Place::NewPlayers, Voice::Newcomer, "Is it worth repairing a fleet before a mission?",
     "Always. Damage carries into the battle, and a repair is cheap early on.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "How do I get more ore?",
     "Drones from the drone bay bring it home. Send them out before you log off.", Voice::Advisor},
    {Place::NewPlayers, Voice::Advisor,
     "New pilots: the tutorial region's pirates are beatable. Finish it before you head for Bronze."},
    {Place::NewPlayers, Voice::Advisor, "Stuck on something? Ask here, someone is always around to help."},
    {Place::NewPlayers, Voice::Newcomer, "Outpost raids look hard, lol.", "They are at first. Bring a full fleet.",
     Voice::Advisor},
    {Place::NewPlayers, Voice::Unattached, "Should I join a corporation straight away?",
     "Once you find one that suits you. Members escort each other and build projects together.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "What do I do if pirates wreck my whole fleet?",
     "Repair, fill the empty slots, and fight nearer your own gate next time.", Voice::Advisor},
    {Place::NewPlayers, Voice::Advisor, "Tip of the hour: collect your drones before you set off on a long trip."},
    {Place::NewPlayers, Voice::Newcomer, "Can I rename my fleets?", "Yes, in the fleet bay.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "Do damaged ships repair by themselves?",
     "No. Open the fleet bay and press Repair on the fleet.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "What should I upgrade first?",
     "The control centre: it unlocks everything else. Then the fleet bay.", Voice::Advisor},
    {Place::NewPlayers, Voice::Unattached, "How do I get into a corporation?",
     "Apply from the corporation window. {#Aurora Vanguard} is recruiting.", Voice::Seasoned},
    {Place::NewPlayers, Voice::Advisor,
     "Welcome to everyone who joined this week. Ask here: no question is too small."},
    {Place::NewPlayers, Voice::Bronze, "Finally reached Bronze!", "Well flown. The regions get livelier now.",
     Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "Where do I find the market?", "From the home screen, in the station's store.",
     Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "What's the difference between ore and pyrite?",
     "Ore is for the basics, pyrite for upgrades past the first level and better ships.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "Can drones come back empty?",
     "Nothing bad. Some runs bring little. Send them again.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "How do I repair faster?",
     "Upgrade the yard, or spend credits to finish a repair now.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "Is the tutorial region safe?", "Yes. Its pirates are there to be beaten.",
     Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "Can I lose my station?",
     "No. Fleets can be beaten, but your station stays yours.", Voice::Advisor},
    {Place::NewPlayers, Voice::Advisor, "Tip: repair after every fight, even a won one. Damage stays on your ships."},
    {Place::NewPlayers, Voice::Newcomer, "What is helium-3 for?",
     "Research, the forge and many things in the workshop.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "Which ship should I build first?",
     "A Predator. Cheap, fast and good against small pirates.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "Is it rude to ask for an escort?", "Not at all. Everyone started somewhere.",
     Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "How do I see my fleet's damage?",
     "Open the fleet bay. Each ship shows its hull.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "Do I have to pay for research?",
     "With ore and helium-3, and time in the research lab.", Voice::Advisor},
    {Place::NewPlayers, Voice::Bronze, "Where should a Bronze fleet go after the tutorial region?",
     "Bronze Reach. The pirates there are a fair step up.", Voice::Advisor},
    {Place::NewPlayers, Voice::Advisor,
     "Tip: your drones keep working while you are away. Send them before you log off."},
    {Place::NewPlayers, Voice::Newcomer, "Should I sell my ore or keep it?",
     "Keep enough for your next upgrade and sell the rest.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "What are chips for?",
     "Buying on the market. You earn them by selling resources.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "Someone attacked my fleet. Can I get it back?",
     "It goes home damaged. Repair it in the fleet bay.", Voice::Advisor},
    {Place::NewPlayers, Voice::Advisor,
     "New here? The control centre's level decides what you can build. Start with it."},
    {Place::NewPlayers, Voice::Newcomer, "How do events work?",
     "Play during the event to earn points and reach reward tiers.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer | Voice::HuntRuns, "Is the Red Sun Hunt too hard for new players?",
     "Start with the small wings. Every kill counts.", Voice::Advisor | Voice::HuntRuns},
    {Place::NewPlayers, Voice::Newcomer, "Is there a way to see who is online?",
     "Your corporation's member list shows it.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "I'm stuck on the first outpost raid.",
     "Bring a full fleet and repair before you go.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "Do fleets fight by themselves?",
     "You give the orders, but ships fire on their own once in range.", Voice::Advisor},
    {Place::NewPlayers, Voice::Advisor, "Reminder: ask anything here. Nobody minds a simple question."},
    {Place::NewPlayers, Voice::Newcomer, "What is a league?", "Your place by score: Bronze, Silver, Gold and up.",
     Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "Are pirates in every region?", "In most. The Red Sun is everywhere lately.",
     Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "Thanks to whoever helped me earlier!", "That's what this channel is for.",
     Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "Is mining alone dangerous?",
     "In the busy regions, yes. Stay close to friendly outposts.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "What does the workshop make?",
     "Weapons, fittings and subsystems, from pyrite and helium-3.", Voice::Advisor},
    {Place::NewPlayers, Voice::Advisor, "Tip: read your battle reports. They show which ships took the damage."},
    {Place::NewPlayers, Voice::Newcomer, "How long do upgrades take?",
     "Minutes at first, hours later. Plan them for the night.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "Where is the Delta Expanse?",
     "On the galaxy map. It gets busy, so go there with friends.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "Why do some drone missions take longer?",
     "Longer missions take longer. Check their timer in the drone bay.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "How do I find people to fly with?",
     "Ask here, or join a corporation. Most of them escort new members.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "Is it better to have many small ships or a few big ones?",
     "Early on, a few good ones you can repair.", Voice::Advisor},
    {Place::NewPlayers, Voice::Bronze, "I keep losing in Bronze Reach. Any advice?",
     "Repair fully, fill every slot and fly with someone.", Voice::Advisor},
    {Place::NewPlayers, Voice::Advisor,
     "Tip: a fleet's damage stays after a battle. Check the fleet bay before the next one."},
    {Place::NewPlayers, Voice::Newcomer, "How do I tell a pirate from a player?",
     "Their plate in the region shows their name and corporation.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "Can I trade with other players?",
     "Through the market. Mail is good for making deals.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "Where do pirates come from?",
     "Their bases. Beat one and another turns up elsewhere after a while.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "What's a bounty?", "Chips put on a commander's head. Beat them to claim it.",
     Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "How much ore should I keep?",
     "Enough for the next upgrade you plan. The rest can go to the market.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer | Voice::EventRuns, "How do you get a crate from the event?",
     "Reach a tier and its crate is yours to claim.", Voice::Advisor | Voice::EventRuns},
    {Place::NewPlayers, Voice::Advisor, "Tip: compare the buy and sell prices on the market before you trade."},
    {Place::NewPlayers, Voice::Newcomer, "Is it worth saving credits?",
     "Yes. Spend them when time really matters, like a repair before a raid.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "Do I need to be online for my drones?", "No. They work while you're away.",
     Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "My fleet won't launch. Why?",
     "It may be in the yard, or have no ships. Check the fleet bay.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "What's the yard?",
     "Where damaged ships are repaired. They can't fly until they're out.", Voice::Advisor},
    {Place::NewPlayers, Voice::Advisor, "New pilots: fight pirates your size first. The big wings can wait."},
    {Place::NewPlayers, Voice::Newcomer, "How do duels work?",
     "Open another commander's profile and challenge them from there.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "Do I get anything for logging in every day?",
     "The daily goals pay out. Check them each day.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "Is the galaxy channel always this busy?",
     "In the evenings, yes. Mornings are calmer.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "What does the forge do?", "It makes the better parts, using helium-3.",
     Voice::Advisor},
    {Place::NewPlayers, Voice::Morning, "Good morning, everyone!", "Morning! Ask away if you need anything.",
     Voice::Morning},
    {Place::NewPlayers, Voice::Newcomer, "Why does research take so long?",
     "Each one takes longer, so start the next before you log off.", Voice::Advisor},
    {Place::Corporation, Voice::Anyone, "Anyone free for a patrol?", "Give me five minutes."},
    {Place::Corporation, Voice::Anyone, "Ore donations keep the project going. Every bit helps!"},
    {Place::Corporation, Voice::JustBack, "Back online. What did I miss?", "Not much. All quiet."},
    {Place::Corporation, Voice::Seasoned, "Repair before the muster, please. Last time we waited an hour."},
    {Place::Corporation, Voice::Evening, "Who's around for the evening muster?", "Here. Repaired and ready.",
     Voice::Repaired},
    {Place::Corporation, Voice::Anyone, "Thanks for the escort earlier.", "Any time."},
    {Place::Corporation, Voice::Seasoned, "Every bit of ore counts for the project, even a little.",
     "Sending some now."},
    {Place::Corporation, Voice::Anyone, "Pirates near our belt. Anyone close?", "Two minutes out."},
    {Place::Corporation, Voice::Leaving, "Signing off. Fly safe, all.", "Safe travels."},
    {Place::Corporation, Voice::Anyone, "We should raid together more often, everyone.",
     "Every week at the same time?"},
    {Place::Corporation, Voice::Seasoned, "New members: ask here before you spend your chips."},
    {Place::Corporation, Voice::Leaving, "Logging off now. Keep my seat warm.", "Enjoy it. We'll hold the lanes."},
    {Place::Corporation, Voice::Seasoned, "Thanks for every donation to the outpost project!", "It's our outpost too."},
    {Place::Corporation, Voice::Vanguard, "Muster at First Light. Repair before you come.", "Ready when you are."},
    {Place::Corporation, Voice::Morning, "Morning, all.", "Morning!", Voice::Morning},
    {Place::Corporation, Voice::Anyone, "Anyone want to go mining in the belt together?", "Mail me when you set off."},
    {Place::Corporation, Voice::Anyone, "Does anyone have spare helium for the project?", "I can send a little."},
    {Place::Corporation, Voice::Anyone, "Which module does everyone here upgrade first?",
     "The fleet bay. More fleets, more fun."},
    {Place::Corporation, Voice::GoingToBed, "Heading off for the night. Fly safe.", "Good night.", Voice::Night},
    {Place::Corporation, Voice::InYard, "Repairing after a rough fight.", "Shout next time, we'll come."},
    {Place::Corporation, Voice::Seasoned, "Whoever is online: the belt needs a patrol within the hour.", "On it."},
    {Place::Corporation, Voice::Anyone, "Anyone up for a Red Sun hunt?", "If we go in pairs."},
    {Place::Corporation, Voice::Anyone, "Thanks for the donations today, everyone.", "Happy to help."},
    {Place::Corporation, Voice::BackFromMining, "Back from a mining trip with a full hold.", "Nice haul."},
    {Place::Corporation, Voice::Seasoned, "Keep an eye on the member list and greet any new faces.", "I'll say hello."},
    {Place::Corporation, Voice::Anyone, "Who has the best drone bay here? I need tips.",
     "Upgrade it early and send drones before you log off."},
    {Place::Corporation, Voice::Anyone, "Can one fleet beat a pirate base without help?",
     "A strong one can. Repair first."},
    {Place::Corporation, Voice::Anyone, "Is anyone else short of pyrite this week?", "Always."},
    {Place::Corporation, Voice::Anyone, "Keep an eye out for Meridian scouts in our belt.", "I'll keep watch."},
    {Place::Corporation, Voice::Seasoned | Voice::EventRuns, "Remember the event: every point counts.",
     "Doing my part.", Voice::EventRuns},
    {Place::Corporation, Voice::Anyone, "Anyone want to run the outer rocks with me?", "Give me ten minutes."},
    {Place::Corporation, Voice::Anyone, "Quiet here today.", "Everyone's out mining."},
    {Place::Corporation, Voice::Repaired, "Repaired and ready if anyone needs a hand.", "Noted, thanks."},
    {Place::Corporation, Voice::GoingToBed, "Good night, everyone. See you next time.", "Sleep well.", Voice::Night},
    {Place::Corporation, Voice::Anyone, "Who has the most ore in the corporation this week?",
     "Not me. The yard ate mine."},
    {Place::Corporation, Voice::Anyone, "Anyone need pyrite? I have more than I can use.",
     "Me. Mail me what you can spare."},
    {Place::Corporation, Voice::Seasoned, "Please collect your drones before the muster, we need every fleet.",
     "Collected and ready."},
    {Place::Corporation, Voice::Anyone, "Can someone look at my fleet? I keep losing to pirates.",
     "Send me the replay. I'll have a look."},
    {Place::Corporation, Voice::Anyone, "If I'm late for a raid, start without me.", "We'll save you a pirate."},
    {Place::Corporation, Voice::InYard, "My fleet is in the yard for a while. Sorry, everyone.",
     "No rush. We'll fly without you."},
    {Place::Corporation, Voice::Seasoned, "Officers: the project needs helium-3 more than ore now.",
     "I'll switch my drones to helium."},
    {Place::Corporation, Voice::Anyone, "Anyone around to fly escort for a mining run?", "I'm free for half an hour.",
     Voice::FreeForAWhile},
    {Place::Corporation, Voice::Anyone, "Drone bay upgrades are worth every bit of ore.",
     "Time to send them out for pyrite."},
    {Place::Corporation, Voice::Anyone, "If Iron Meridian comes near our outpost, call it in here.",
     "I'll come running."},
    {Place::Corporation, Voice::Seasoned, "Nobody fights Iron Meridian alone this week. Call for help in here.",
     "Understood. We call, we come."},
    {Place::Corporation, Voice::Daytime, "Who was on watch last night? Thanks for holding the lanes.",
     "Two of us. Quiet until dawn.", Voice::PlayedLastNight},
    {Place::Corporation, Voice::HuntRuns, "Is the Red Sun Hunt's crate worth the fights?",
     "Depends on the tier. Look at its rewards."},
    {Place::Corporation, Voice::Anyone, "What is worth studying in the research lab?",
     "Shield research. It saves repairs."},
    {Place::Corporation, Voice::InYard, "My fleet came home beaten. Off to the yard.", "Which ships went down?"},
    {Place::Corporation, Voice::Anyone, "Keeping watch at the outpost for a while.",
     "Thanks. Shout if Meridian comes."},
    {Place::Corporation, Voice::Seasoned, "Reminder: the projects need donations every day, even small ones.",
     "Small ones add up. Noted."},
    {Place::Corporation, Voice::Anyone, "Who wants to try the pirate base in the Disputed Region?",
     "Me. Give me ten minutes to repair."},
    {Place::Corporation, Voice::Anyone, "I found a quiet cluster of pyrite rocks in the Delta.",
     "Where? Asking for the corporation."},
    {Place::Corporation, Voice::Anyone, "Is anyone else short of chips this week?",
     "Sell whatever helium-3 you can spare."},
    {Place::Corporation, Voice::Daytime, "Did the outpost take any damage overnight?",
     "If it did, I'll send ore for the repairs."},
    {Place::Corporation, Voice::Seasoned, "Raid at the usual time. Full fleets only, please.", "Mine are full."},
    {Place::Corporation, Voice::Night, "Anyone awake? I'd like a wingmate near our rocks.", "Awake. Flying over now.",
     Voice::Night},
    {Place::Corporation, Voice::Anyone, "Should we all send our drones for helium this week?",
     "Good call. The project needs it."},
    {Place::Corporation,
     Voice::FliesHull,
     "My Predator keeps getting picked off first.",
     "Put a Guardian in front of them.",
     Voice::Anyone,
     {},
     "predator"},
    {Place::Corporation, Voice::GoingToBed, "Going to bed. Someone keep an eye on the Belt.", "I'll watch it."},
    {Place::Corporation,
     Voice::Anyone,
     "Who's up for a pirate sweep in the Disputed Region?",
     "Count me and my Predator in.",
     Voice::FliesHull,
     {},
     "predator"},
    {Place::Corporation, Voice::Anyone, "Raids go better when everyone repairs first.", "Then let's all repair first."},
    {Place::Corporation, Voice::Seasoned, "New members: the officers hand out escorts. Just ask.", "Thanks. I will."},
    {Place::Corporation, Voice::Anyone, "Does anyone know how many Meridian fly in the Disputed Region?",
     "However many, we hold our lanes."},
    {Place::Corporation, Voice::Anyone, "Would you donate a whole week of ore? My fleet would never forgive me.",
     "Your fleet would know."},
    {Place::Corporation, Voice::Anyone, "Anyone know when the next muster is?", "Tonight, after the raid.",
     Voice::PlaysTonight},
    {Place::Corporation, Voice::Anyone, "The fleet bay's upgrades take days after the first few.",
     "Worth every minute."},
    {Place::Corporation, Voice::EventRuns, "Has anyone looked at the event leaderboard?", "Not yet. I'll have a look.",
     Voice::EventRuns},
    {Place::Corporation, Voice::Anyone, "I'd like to look around the Xeno Rift one day.", "Bring a repair drone."},
    {Place::Corporation,
     Voice::Anyone,
     "Who has an Arbiter? We need one for the siege.",
     "Mine. I'll bring it.",
     Voice::FliesHull,
     {},
     "arbiter"},
    {Place::Corporation, Voice::BackLater, "Taking a break. Back later.", "Enjoy."},
    {Place::Group, Voice::Anyone, "Who can escort our miners to the gate?", "On my way."},
    {Place::Group, Voice::Anyone, "Fly in pairs near the belt, in case Meridian shows up.",
     "Good idea. We'll fly in pairs."},
    {Place::Group, Voice::Anyone, "Could someone scout the border for pirate bases?", "We'll send a wing to look."},
    {Place::Group, Voice::Anyone, "Anyone from the other corporation free to escort a mining fleet?",
     "I can. Where do we meet?"},
    {Place::Group, Voice::Seasoned, "Joint muster at the gate once everyone is repaired.", "We'll be there."},
    {Place::Group, Voice::Daytime, "Thanks to our allies for holding the belt last night.",
     "That's what the pact is for."},
    {Place::Group, Voice::Anyone, "Heard rumours of xeno signals in the outer sectors.",
     "Could be worth a scouting trip."},
    {Place::Group, Voice::Anyone, "Trading spare pyrite for helium, if an ally needs it.", "Deal. Mail me.",
     Voice::Anyone, "Cambio pirita de sobra por helio, si algún aliado lo necesita."},
    {Place::Group, Voice::Anyone, "Our miners would welcome two escorts next time they go out.",
     "We can spare a destroyer wing. Meet at the gate."},
    {Place::Group, Voice::Anyone, "Keep your eyes open for Meridian scouts near Lamplight.",
     "Noted. We'll keep a fleet close."},
    {Place::Group, Voice::Seasoned, "Keep the joint operation's talk to this channel, please.", "Understood."},
    {Place::Group, Voice::Anyone, "Has anyone seen Red Sun pirates on the far side of the belt?",
     "Not yet. I'll keep looking."},
    {Place::Group, Voice::Anyone, "Who has eyes on the northern gate?", "I do. Nothing moving yet."},
    {Place::Group, Voice::Seasoned, "If you hunt Red Sun, bring a repair wing.", "Good idea. They hit hard at night."},
    {Place::Group, Voice::Anyone, "Good hunting to every ally out today.", "And to you. Fly safe."},
    {Place::Group, Voice::Anyone, "Any ally short of helium this week?", "A little. I'll mail you.", Voice::Anyone,
     "¿Algún aliado va corto de helio esta semana?"},
    {Place::Group, Voice::Anyone, "Would anyone escort our miners to Lamplight if we asked?", "Ask and I'll come."},
    {Place::Group, Voice::Anyone, "Pirate bases we scout tend to be gone by the time we get there.",
     "Plenty more out there."},
    {Place::Group, Voice::Seasoned, "Let's keep at least one fleet near the border at all times.",
     "I'll take the night shift.", Voice::PlaysTonight},
    {Place::Group, Voice::Anyone, "Anyone tried the new hulls against Meridian yet?", "Once. They hold up well."},
    {Place::Group, Voice::Anyone, "Heading out to the Delta. Anyone want to share the rocks?",
     "Save me the pyrite ones.", Voice::Anyone, "Salgo hacia el Delta. ¿Alguien quiere compartir las rocas?"},
    {Place::Group, Voice::Tonight, "Quiet border tonight.", "Long may it last."},
    {Place::Group, Voice::Anyone, "Thanks for the escort, whoever that was.", "That was me. Any time."},
    {Place::Group, Voice::Seasoned, "The pact holds. Good work, all of you.", "Likewise."},
    {Place::Group, Voice::Daytime, "Did anyone see Meridian near our outposts overnight?",
     "Not this time. Keep watching."},
    {Place::Group, Voice::Anyone, "Our corporation is mustering later, if allies want to join.", "Count our wing in."},
    {Place::Group, Voice::Anyone, "Has anyone seen xeno ships out past the gate?", "Only rumours so far."},
    {Place::Group, Voice::Anyone, "When a Lantern Guild fleet leaves Lamplight, who flies escort?",
     "We can have two escorts at the gate.", Voice::Anyone,
     "Cuando una flota de Lantern Guild sale de Lamplight, ¿quién la escolta?"},
    {Place::Group, Voice::Anyone, "If Iron Meridian masses near The Anvil, what do we do?",
     "Keep a fleet near Lamplight, then.", Voice::Anyone,
     "Si Iron Meridian se concentra cerca de The Anvil, ¿qué hacemos?"},
    {Place::Group, Voice::Seasoned, "Allies: the pact needs a fleet on the border every night this week.",
     "We'll take our share of the watches."},
    {Place::Group, Voice::Anyone, "Thanks for the helium, allies. All of it went to the project.", "Glad it helped.",
     Voice::Anyone, "Gracias por el helio, aliados. Todo ha ido al proyecto."},
    {Place::Group,
     Voice::PlaysTonight,
     "Any ally with a Goliath free tonight?",
     "I have one, repaired and waiting.",
     Voice::FliesHull | Voice::Repaired,
     {},
     "goliath"},
    {Place::Group, Voice::Anyone, "Does Hex Cartel pick over the wrecks in the Delta?",
     "Salvagers, they say. Let them be."},
    {Place::Group, Voice::Anyone, "Should we watch the lane between the Belt and the Delta for Red Sun wings?",
     "We'll meet them halfway.", Voice::Anyone,
     "¿Vigilamos la ruta entre el Cinturón y el Delta por si pasan escuadrillas de Red Sun?"},
    {Place::Group, Voice::Anyone, "Who's joining the joint raid on the pirate base in the Delta?",
     "Some of ours, once they're repaired."},
    {Place::Group, Voice::Seasoned, "Pact muster moved an hour later.", "Noted. We'll pass it on."},
    {Place::Group, Voice::Tonight, "The Anvil's defences look thin tonight.", "Don't. Not without the whole pact."},
    {Place::Group, Voice::Anyone, "Selling pyrite to allies at below market. Mail me.", "Mail sent. Thank you.",
     Voice::Anyone, "Vendo pirita a los aliados por debajo del precio de mercado. Escribidme."},
    {Place::Group, Voice::Anyone, "Thanks to everyone who flies escort for our miners.", "That's what we're here for."},
    {Place::Group, Voice::Anyone, "Anyone seen Quiet Drift fleets near the border?", "Mining, as usual. Harmless."},
    {Place::Group, Voice::Daytime, "Did Meridian try our lanes last night, does anyone know?",
     "If they did, they saw the pact's fleets."},
    {Place::Group, Voice::Anyone, "Does the pact have a plan for the Disputed Region?",
     "Hold the edge, don't push in yet.", Voice::Seasoned},
    {Place::Group, Voice::Tonight, "Who is flying the night watch?", "Ours tonight. Ask again tomorrow.",
     Voice::Tonight},
    {Place::Group, Voice::Anyone, "Has anyone checked for pirate bases near Lamplight?",
     "We'll sweep the area before the miners go.", Voice::Anyone,
     "¿Alguien ha mirado si hay bases piratas cerca de Lamplight?"},
    {Place::Group, Voice::Anyone, "Should the pact stock up on helium-3?",
     "Prices hold all day. Buy what the project needs.", Voice::Anyone, "¿Debería el pacto abastecerse de helio-3?"},
    {Place::Group, Voice::Anyone, "Joint raids go best when everyone shows up on time.", "And with repairs to spare."},
    {Place::Group, Voice::Anyone, "Anyone from the pact going to the Xeno Rift?", "Not yet. Too many unknowns."},
    {Place::Group, Voice::Seasoned, "Please report Meridian sightings here, not in the galaxy's channel.",
     "Understood. Quieter that way."},
    {Place::Group, Voice::Anyone, "Our miners need cover in the Belt for an hour.", "Sending a wing.", Voice::Anyone,
     "Nuestros mineros necesitan escolta en el Cinturón durante una hora."},
    {Place::Group, Voice::Anyone, "If Meridian destroyers show up in the Delta, call it here.",
     "We'll come. Hold them there."},
    {Place::Group, Voice::Anyone, "Heading home. The border looks quiet.", "Thanks for checking."},
    {Place::Group, Voice::Anyone, "Can an ally lend a repair drone for the siege?", "Ours are yours."},
    {Place::Group, Voice::HuntRuns, "The Red Sun Hunt goes faster with allies. Anyone want to team up?",
     "Yes. Meet at the Delta gate.", Voice::HuntRuns,
     "¿Alguien del pacto quiere que hagamos juntos la Caza de Red Sun?"},
    {Place::Group, Voice::Ally, "Lantern Guild has spare ore if the Vanguard project needs it.", "It does. Thank you.",
     Voice::Vanguard, "Lantern Guild tiene mineral de sobra si el proyecto de Vanguard lo necesita."},
    {Place::Group, Voice::Vanguard, "If Meridian comes for First Light, we beat them back together.",
     "Call us and we'll be there.", Voice::Ally},
    {Place::Group, Voice::Anyone, "Let's keep the pact's outposts standing this week.", "Count on it."},
    {Place::Group, Voice::Morning, "Good morning, allies.", "Morning. Quiet night on the border.", Voice::Morning,
     "Buenos días, aliados."},
    {Place::Group, Voice::Anyone, "Iron Meridian is recruiting hard. Expect bigger fleets.", "So are we."},
    {Place::Group, Voice::Anyone, "What do we do if Hex Cartel salvagers come near Lamplight?",
     "We'll send them on their way."},
    {Place::Group, Voice::Night, "Anyone awake for a late escort?", "Awake and bored. Where to?", Voice::Night,
     "¿Alguien despierto para una escolta tardía?"},
    {Place::Group, Voice::Seasoned, "A joint raid needs every fleet repaired. Start saving now.",
     "Our whole roster is in."},
    {Place::Group, Voice::Anyone, "Is the Belt still the best place to fill a hold with pyrite?",
     "Last I looked, yes."},
    {Place::Group, Voice::Anyone, "Has anyone mapped the rocks in the Frontier Region?",
     "Half of them. I'll mail you my notes."},
    {Place::Group, Voice::Tonight, "Has anyone heard how Meridian is doing at The Anvil tonight?",
     "Not from us. Ask around."},
    {Place::Group, Voice::Leaving, "Going offline. The lanes are clear.", "Thanks. Good night.", Voice::Night,
     "Me desconecto. Las rutas están despejadas."},
    {Place::Group, Voice::Anyone, "Pirates go for the last miner in a line. Keep that one close.",
     "We'll escort the next one closer."},
    {Place::Group, Voice::Anyone, "Who wants to check the Delta gate with me?", "Warping now. See you there."},
};

/// What a question asks of its topic.
enum class Asked { About, Use, Get, Trade };

/// The languages that the advisor answers in: Spanish to a question in Spanish, English to any other.
enum class Language { English, Spanish };

/// An answer as the advisor words it in each language.
struct Wording {
    std::string_view english;
    std::string_view spanish;

    // Goes by the English alone, so a wording must have English to count as present. `Topic::To`
    // uses this to tell whether a topic has an answer of its own for a kind of question.
    bool IsEmpty() const { return english.empty(); }
    // Does not fall back to English when the Spanish is missing, so every wording that an advisor
    // can say needs both.
    std::string_view In(Language language) const { return language == Language::Spanish ? spanish : english; }
};

/// What an advisor says to a question that names any of the words: by what it asks of them where the topic has an
/// answer for it, else what is said of the topic as a whole.
struct Topic {
    // Compared with what `WordsOf` returns, so entries must be single words in lower case without
    // accents: "credito", not "crédito". Unused places stay empty and match nothing, because
    // `WordsOf` returns no empty word. The size is the most words a topic may have.
    std::array<std::string_view, 18> words;
    Wording about;
    // This and the two below may be left out. A topic with no answer of its own for what is asked
    // falls back on `about`.
    Wording use = {};
    Wording get = {};
    Wording trade = {};

    const Wording& To(Asked asked) const {
        const Wording& answer = asked == Asked::Use     ? use
                                : asked == Asked::Get   ? get
                                : asked == Asked::Trade ? trade
                                                        : about;
        return answer.IsEmpty() ? about : answer;
    }
};

/// The resources come first, so that "how do I get more ore from drones" is a question of ore. The Spanish names the
/// windows and buttons as the Spanish language pack does.
constexpr Topic Topics[] = {
    {{"ore", "ores", "mineral", "minerales"},
     {"Ore pays for nearly everything: module upgrades, new ships, research, crafting and repairs. Drones from the "
      "drone bay gather it.",
      "El mineral lo paga casi todo: mejoras de módulos, naves nuevas, investigación, fabricación y reparaciones. Lo "
      "recogen los drones de la bahía de drones."},
     {"Ore pays for nearly everything: upgrading your station's modules, building ships in the fleet bay, research, "
      "crafting in the workshop and repairs. Spend it on the control centre and the fleet bay first.",
      "El mineral lo paga casi todo: mejorar los módulos de tu estación, construir naves en el astillero, investigar, "
      "fabricar en el taller y reparar. Gástalo primero en el centro de control y el astillero."},
     {"Send drones from the drone bay to gather it, and collect them when they're back. Ore rocks in the regions pay "
      "more, but don't mine alone.",
      "Envía drones desde la bahía de drones a recogerlo, y recógelos cuando vuelvan. Las rocas de mineral de las "
      "regiones dan más, pero no mines a solas."},
     {"The market buys and sells ore for chips, less its tax. Compare the buy and sell prices, and sell what you have "
      "most of.",
      "El mercado compra y vende mineral por fichas, menos su impuesto. Compara los precios de compra y de venta, y "
      "vende lo que más tengas."}},
    {{"pyrite", "pirita"},
     {"Pyrite goes into upgrades, new ships, weapons, fittings and repairs. Drones mine it once the drone bay has been "
      "upgraded a couple of times.",
      "La pirita va a mejoras, naves nuevas, armas, equipamiento y reparaciones. Los drones la extraen cuando la bahía "
      "de drones se ha mejorado un par de veces."},
     {"Pyrite goes into module upgrades past the first level, new ships, weapons and fittings crafted in the workshop, "
      "fitting subsystems, and repairs, so keep some back after a fight.",
      "La pirita va a las mejoras de módulos a partir del primer nivel, a naves nuevas, a armas y equipamiento "
      "fabricados en el taller, a montar subsistemas y a reparaciones, así que guarda algo después de un combate."},
     {"Drones mine it: the drone bay's pyrite missions open once the bay has been upgraded a couple of times. Pyrite "
      "rocks in the regions pay more, and the market sells it for chips.",
      "La extraen los drones: las misiones de pirita de la bahía de drones se abren cuando la bahía se ha mejorado un "
      "par de veces. Las rocas de pirita de las regiones dan más, y el mercado la vende por fichas."},
     {"The market buys and sells pyrite for chips, less its tax. Compare the buy and sell prices, and sell what you "
      "have most of.",
      "El mercado compra y vende pirita por fichas, menos su impuesto. Compara los precios de compra y de venta, y "
      "vende lo que más tengas."}},
    {{"helium", "helium3", "he3", "h3", "helio", "helio3"},
     {"Helium-3 pays for research, riggings, power cells and the forge. Drones skim it once the drone bay has been "
      "upgraded a couple of times.",
      "El helio-3 paga la investigación, los aparejos, las células de energía y la forja. Los drones lo extraen cuando "
      "la bahía de drones se ha mejorado un par de veces."},
     {"Helium-3 pays for research in the research lab, riggings, power cells and subsystem kits in the workshop, the "
      "forge, and modules for outposts.",
      "El helio-3 paga la investigación en el laboratorio, los aparejos, las células de energía y los kits de "
      "subsistemas del taller, la forja y los módulos de los puestos avanzados."},
     {"Drones skim it: the drone bay's helium missions open once the bay has been upgraded a couple of times. The "
      "helium clouds in the regions give more, and the market sells it for chips.",
      "Lo extraen los drones: las misiones de helio de la bahía de drones se abren cuando la bahía se ha mejorado un "
      "par de veces. Las nubes de helio de las regiones dan más, y el mercado lo vende por fichas."},
     {"The market buys and sells helium-3 for chips, less its tax. Compare the buy and sell prices, and sell what you "
      "have most of.",
      "El mercado compra y vende helio-3 por fichas, menos su impuesto. Compara los precios de compra y de venta, y "
      "vende lo que más tengas."}},
    {{"chip", "chips", "ficha", "fichas"},
     {"Chips are the market's money. Sell ore, pyrite or helium-3 there to earn them.",
      "Las fichas son el dinero del mercado. Vende allí mineral, pirita o helio-3 para ganarlas."},
     {"Chips are the market's money: buy ore, pyrite and helium-3 with them, or spend them in the Black Market on "
      "weapons and boosts.",
      "Las fichas son el dinero del mercado: compra con ellas mineral, pirita y helio-3, o gástalas en el Mercado "
      "negro en armas y potenciadores."},
     {"Sell ore, pyrite or helium-3 on the market for chips. The pirate hunts on the galaxy map pay chips too, and a "
      "well upgraded drone bay sends drones on trade runs for them.",
      "Vende mineral, pirita o helio-3 en el mercado a cambio de fichas. Las cacerías de piratas del mapa de la "
      "galaxia también pagan fichas, y una bahía de drones bien mejorada envía drones en rutas comerciales a por "
      "ellas."},
     {"Chips are what the market pays and takes: sell resources for them, or buy resources with them. Chips themselves "
      "aren't for sale there.",
      "Las fichas son lo que el mercado paga y cobra: vende recursos por ellas o compra recursos con ellas. Las fichas "
      "en sí no se venden allí."}},
    {{"credit", "credits", "credito", "creditos"},
     {"Credits speed up upgrades, builds and repairs, and the store takes them. They come from the Purchases window.",
      "Los créditos aceleran mejoras, construcciones y reparaciones, y la tienda los acepta. Se consiguen en la "
      "ventana de Compras."},
     {"Credits speed up upgrades, builds and repairs, and buy resources, crates and hull parts in the store.",
      "Los créditos aceleran mejoras, construcciones y reparaciones, y compran recursos, cajas y piezas de casco en la "
      "tienda."},
     {"Credits come from the Purchases window: tap your credits and choose to get more.",
      "Los créditos se consiguen en la ventana de Compras: toca tus créditos y elige conseguir más."},
     {"Credits aren't traded on the market. The store takes them for resources, crates and hull parts.",
      "Los créditos no se comercian en el mercado. La tienda los acepta a cambio de recursos, cajas y piezas de "
      "casco."}},
    {{"fleet", "fleets", "ship", "ships", "repair", "refit", "fit", "fitting", "hull", "hulls", "flota", "flotas",
      "nave", "naves", "reparar", "reparo", "reparacion"},
     {"Keep one fleet full before you start another. Tap a ship in the fleet bay to refit it, and repair the fleet "
      "there after a fight.",
      "Llena una flota antes de empezar otra. Toca una nave en el astillero para reequiparla, y repara allí la flota "
      "después de un combate."},
     {},
     {"Build ships in the fleet bay, then put them in a fleet there. Keep one fleet full before you start another.",
      "Construye naves en el astillero y ponlas allí en una flota. Llena una flota antes de empezar otra."},
     {"Ships aren't sold on the market: build them in the fleet bay. Shipyard Supply in the store sells hull parts for "
      "credits.",
      "Las naves no se venden en el mercado: constrúyelas en el astillero. Suministros navales, en la tienda, vende "
      "piezas de casco por créditos."}},
    {{"mine", "mines", "mining", "miner", "miners", "drone", "drones", "minar", "mineria", "dron"},
     {"Send drones from the drone bay for ore, pyrite and helium-3, and collect them when they're back. The rocks in "
      "the regions pay more, but don't mine alone.",
      "Envía drones desde la bahía de drones a por mineral, pirita y helio-3, y recógelos cuando vuelvan. Las rocas de "
      "las regiones dan más, pero no mines a solas."}},
    {{"tutorial", "training", "pirate", "pirates", "gate", "region", "bronze", "warp", "pirata", "piratas",
      "entrenamiento", "portal", "bronce"},
     {"Start with the tutorial region on the galaxy map. Its pirates are beatable, and its gate takes you on to "
      "Bronze when you're ready.",
      "Empieza por la Región de entrenamiento del mapa de la galaxia. Sus piratas se pueden vencer, y su portal te "
      "lleva a Bronce cuando quieras seguir."}},
    {{"corp", "corps", "corporation", "corporations", "guild", "alliance", "join", "clan", "corporacion",
      "corporaciones", "alianza", "unirme"},
     {"Open Corp from the menu to search and apply. Lantern Guild takes in new miners, and Aurora Vanguard is "
      "recruiting.",
      "Abre Corp. en el menú para buscar una y solicitar el ingreso. Lantern Guild acoge a mineros nuevos, y Aurora "
      "Vanguard está reclutando."}},
    {{"market", "sell", "selling", "buy", "buying", "trade", "trading", "price", "prices", "mercado", "vender",
      "comprar"},
     {"The market trades ore, pyrite and helium-3 for chips. Compare the buy and sell prices, and sell what you have "
      "most of.",
      "El mercado cambia mineral, pirita y helio-3 por fichas. Compara los precios de compra y de venta, y vende lo "
      "que más tengas."}},
    {{"event", "events", "reward", "rewards", "crate", "crates", "tier", "tiers", "goal", "goals", "evento", "eventos",
      "caja", "cajas"},
     {"An event counts what you do while it runs. Claim each tier's rewards before the event closes.",
      "Un evento cuenta lo que haces mientras dura. Reclama las recompensas de cada nivel antes de que cierre el "
      "evento."}},
    {{"bounty", "bounties", "duel", "duels", "pvp", "challenge", "challenges", "hunt", "hunts", "duelo", "duelos",
      "recompensa", "recompensas"},
     {"A bounty goes to whoever beats the fleet it is on. A commander's profile lets you place one, or challenge "
      "them to a duel.",
      "Una recompensa es para quien derrote a la flota sobre la que está. Desde el perfil de un comandante puedes "
      "poner una, o retarle a un duelo."}},
    {{"thanks", "thank", "thx", "ty", "cheers", "gracias"},
     {"Any time. Fly safe out there.", "No hay de qué. Buen vuelo ahí fuera."}},
    {{"hello", "hi", "hey", "hiya", "greetings", "evening", "morning", "hola", "buenas"},
     {"Hello! Ask about fleets, mining, the regions, corporations, the market, events or bounties, and I'll help "
      "where I can.",
      "¡Hola! Pregunta por flotas, minería, las regiones, las corporaciones, el mercado, los eventos o las "
      "recompensas, y te ayudo en lo que pueda."}},
};

/// What an advisor says to a first question outside what they know: what they can help with, for a newcomer and a
/// veteran alike.
constexpr Wording MissWordings[] = {
    {"That one is beyond me, I'm afraid. I can help with fleets and repairs, mining, what each resource is for, the "
     "regions and their pirates, corporations, the market, events and bounties.",
     "Eso se me escapa, me temo. Puedo ayudarte con flotas y reparaciones, minería, para qué sirve cada recurso, las "
     "regiones y sus piratas, las corporaciones, el mercado, los eventos y las recompensas."},
    {"I don't know that one, sorry. My line is fleets, mining, resources, the regions, corporations, the market, "
     "events and bounties.",
     "Eso no lo sé, lo siento. Lo mío son las flotas, la minería, los recursos, las regiones, las corporaciones, el "
     "mercado, los eventos y las recompensas."},
    {"Can't help you there, I'm afraid. Ask me about fleets, mining, what a resource is for, the regions, "
     "corporations, the market, events or bounties.",
     "Ahí no puedo ayudarte, me temo. Pregúntame por flotas, minería, para qué sirve un recurso, las regiones, las "
     "corporaciones, el mercado, los eventos o las recompensas."},
    {"Not something I know about. Where I'm useful is fleets and repairs, mining, the regions and their pirates, "
     "corporations, the market, events and bounties.",
     "No es algo que conozca. Donde sí te sirvo es en flotas y reparaciones, minería, las regiones y sus piratas, las "
     "corporaciones, el mercado, los eventos y las recompensas."},
};

/// What an advisor says once a question in a row has missed: one question they can answer, quoted so that it can be
/// asked as it stands.
constexpr Wording Pointers[] = {
    {"Still not my field, sorry. Try me on something concrete, like \u201cwhat is pyrite for?\u201d",
     "Tampoco es lo mío, lo siento. Prueba con algo concreto, como \u201c¿para qué sirve la pirita?\u201d"},
    {"That's past me too. Here's one I can answer: \u201chow do I repair my fleet?\u201d",
     "Eso también se me escapa. Esto sí te lo respondo: \u201c¿cómo reparo mi flota?\u201d"},
    {"No luck there either, I'm afraid. Ask me \u201cwhere do I sell ore?\u201d and you'll get a straight answer.",
     "Ahí tampoco llego, me temo. Pregúntame \u201c¿dónde vendo mineral?\u201d y te respondo sin rodeos."},
    {"Beyond me again. Something I do know: \u201chow do I earn chips?\u201d",
     "Otra vez fuera de lo mío. Algo que sí sé: \u201c¿cómo gano fichas?\u201d"},
    {"Not that one either. Ask me \u201cwhere do I get helium-3?\u201d, for one.",
     "Eso tampoco. Pregúntame, por ejemplo, \u201c¿dónde consigo helio-3?\u201d"},
};

/// The words, or runs of words, that tell what a question asks of its topic, in English and Spanish.
struct Asking {
    // The second place is empty for an asking of one word. Both are matched against the output of
    // `WordsOf`, so they need lower case and no accents, as in "donde".
    std::array<std::string_view, 2> words;
    Asked asked;
};

// The order of the rows does not decide anything as long as no first word of a pair is also a row
// by itself. "do", "good", "para" and "hago" count only together with their second word: a plain
// "do" is in too many questions to mean anything.
constexpr Asking Askings[] = {
    {{"sell"}, Asked::Trade},      {{"selling"}, Asked::Trade},   {{"sold"}, Asked::Trade},
    {{"buy"}, Asked::Trade},       {{"buying"}, Asked::Trade},    {{"trade"}, Asked::Trade},
    {{"trading"}, Asked::Trade},   {{"market"}, Asked::Trade},    {{"price"}, Asked::Trade},
    {{"prices"}, Asked::Trade},    {{"worth"}, Asked::Trade},     {{"vender"}, Asked::Trade},
    {{"vendo"}, Asked::Trade},     {{"comprar"}, Asked::Trade},   {{"compro"}, Asked::Trade},
    {{"mercado"}, Asked::Trade},   {{"precio"}, Asked::Trade},    {{"do", "with"}, Asked::Use},
    {{"use"}, Asked::Use},         {{"used"}, Asked::Use},        {{"using"}, Asked::Use},
    {{"uses"}, Asked::Use},        {{"spend"}, Asked::Use},       {{"spending"}, Asked::Use},
    {{"good", "for"}, Asked::Use}, {{"why"}, Asked::Use},         {{"sirve"}, Asked::Use},
    {{"sirven"}, Asked::Use},      {{"usar"}, Asked::Use},        {{"uso"}, Asked::Use},
    {{"gastar"}, Asked::Use},      {{"para", "que"}, Asked::Use}, {{"hago", "con"}, Asked::Use},
    {{"ganar"}, Asked::Get},       {{"gano"}, Asked::Get},        {{"get"}, Asked::Get},
    {{"getting"}, Asked::Get},     {{"find"}, Asked::Get},        {{"mine"}, Asked::Get},
    {{"mining"}, Asked::Get},      {{"farm"}, Asked::Get},        {{"earn"}, Asked::Get},
    {{"obtain"}, Asked::Get},      {{"gather"}, Asked::Get},      {{"collect"}, Asked::Get},
    {{"where"}, Asked::Get},       {{"build"}, Asked::Get},       {{"conseguir"}, Asked::Get},
    {{"consigo"}, Asked::Get},     {{"obtener"}, Asked::Get},     {{"obtengo"}, Asked::Get},
    {{"encontrar"}, Asked::Get},   {{"encuentro"}, Asked::Get},   {{"minar"}, Asked::Get},
    {{"donde"}, Asked::Get},       {{"construir"}, Asked::Get},
};

/// The letter without its accent, for the accented letters of the languages that players write here.
char32_t WithoutAccent(char32_t letter) {
    // Only small letters are listed, so the text must be in lower case first, as it is in
    // `WordsOf`. A letter found in no group comes back as it went in, which keeps other alphabets
    // whole.
    constexpr std::pair<std::u32string_view, char32_t> Plain[] = {
        {U"àáâãäå", U'a'}, {U"çć", U'c'},    {U"èéêë", U'e'}, {U"ìíîï", U'i'},
        {U"ñ", U'n'},      {U"òóôõö", U'o'}, {U"ùúûü", U'u'}, {U"ýÿ", U'y'},
    };
    for (const auto& [accented, plain] : Plain) {
        if (accented.find(letter) != std::u32string_view::npos) {
            return plain;
        }
    }
    return letter;
}

/// The words of a line, in lower case and without accents, so that "Corporación" is "corporacion". Letters beyond
/// ASCII count as letters.
std::vector<std::string> WordsOf(std::string_view text) {
    // The list starts with one empty word, and letters are added to the last word. That way
    // `back()` has something to return from the first letter on, and no word needs to be closed by
    // hand.
    std::vector<std::string> words(1);
    for (const char32_t letter : Utf8::Decode(Utf8::ToLower(text))) {
        // The accent goes before the letter is judged, so an accented letter passes the ASCII test
        // as its plain one.
        const char32_t plain = WithoutAccent(letter);
        // Beyond ASCII, spaces, the Spanish opening marks and general punctuation such as a curly apostrophe part
        // words.
        const bool isLetter = plain < 0x80 ? std::isalnum(static_cast<int>(plain)) != 0
                                           : !Utf8::IsWhiteSpace(plain) && plain != U'¿' && plain != U'¡' &&
                                                 (plain < 0x2000 || plain > 0x206F);
        // Anything but a letter or digit ends a word, so "helium-3" becomes "helium" and "3", and
        // "what's" becomes "what" and "s". The topic words and the askings are chosen to match
        // what is left after this split.
        if (isLetter) {
            Utf8::Append(words.back(), plain);
        } else if (!words.back().empty()) {
            // A new word is opened only when the last one has letters, so a run of spaces and
            // marks parts two words once and leaves no empty word between them.
            words.emplace_back();
        }
    }
    // Punctuation at the end opens a word that never gets a letter. A text without letters also
    // ends here, with its one empty word removed and an empty list returned, which callers must
    // allow for.
    if (words.back().empty()) {
        words.pop_back();
    }
    return words;
}

/// What the asking that begins at that word asks, if one does.
std::optional<Asked> AskingAt(const std::vector<std::string>& words, std::size_t at) {
    for (const Asking& asking : Askings) {
        // An empty second word marks an asking of one word.
        const std::size_t length = asking.words[1].empty() ? 1 : 2;
        // The length is checked first, so that a pair is not sought beyond the last word: in a
        // question that ends on "good", "good for" is skipped without reading further.
        if (at + length <= words.size() && words[at] == asking.words[0] &&
            (length == 1 || words[at + 1] == asking.words[1])) {
            return asking.asked;
        }
    }
    return std::nullopt;
}

/// What the question asks of the topic named at that word: the asking nearest before it, else the first after it.
/// "What is pyrite for?" asks what it is for.
Asked AskedOf(const std::vector<std::string>& words, std::size_t topic) {
    if (topic + 1 < words.size() && words[topic + 1] == "for") {
        return Asked::Use;
    }
    for (std::size_t at = topic; at-- > 0;) {
        if (const std::optional<Asked> asked = AskingAt(words, at)) {
            return *asked;
        }
    }
    for (std::size_t at = topic + 1; at < words.size(); ++at) {
        if (const std::optional<Asked> asked = AskingAt(words, at)) {
            return *asked;
        }
    }
    // Catches a "for" that closes the question without following the topic directly. "What is
    // helium-3 for?" splits into "what", "is", "helium", "3", "for", so the check at the top sees
    // "3" and this one finds the use. `words` has at least the topic in it, so `back()` is valid.
    return words.back() == "for" ? Asked::Use : Asked::About;
}

/// The answer to the question's topic, if it names one the advisor knows.
const Wording* AnswerTo(const std::vector<std::string>& words) {
    for (const Topic& topic : Topics) {
        for (std::size_t at = 0; at < words.size(); ++at) {
            if (std::ranges::count(topic.words, words[at]) > 0) {
                return &topic.To(AskedOf(words, at));
            }
        }
    }
    // No topic matched, which the caller treats as a miss. An empty list of words ends here too.
    return nullptr;
}

/// Words common in questions of one language and rare in the other, without their accents.
constexpr std::string_view SpanishWords[] = {
    "que",    "como",  "donde", "cuando", "cual",    "cuanto",  "quien",  "por",      "para",   "el",      "la",
    "los",    "las",   "una",   "unos",   "mi",      "mis",     "tu",     "es",       "son",    "esta",    "hay",
    "puedo",  "tengo", "hago",  "sirve",  "sirven",  "consigo", "mas",    "muy",      "con",    "del",     "al",
    "lo",     "se",    "me",    "pero",   "alguien", "sabe",    "quiero", "necesito", "mejor",  "hola",    "gracias",
    "buenas", "ayuda", "y",     "nave",   "naves",   "flota",   "pirita", "helio",    "fichas", "mineral", "gano",
};
// Weighed against the Spanish list in `LanguageOf`. Both hold words as `WordsOf` leaves them, so
// "qué" stands there as "que". A word in both lists would count for both sides and settle nothing.
constexpr std::string_view EnglishWords[] = {
    "the",  "what", "how", "where", "is", "are",    "do",    "does", "can", "i",    "my",   "to",    "for",   "of",
    "with", "get",  "and", "you",   "it", "should", "which", "who",  "why", "when", "ship", "ships", "fleet",
};

/// The language that a question is in: the one whose code it carries, but a question sent as English that reads as
/// Spanish is Spanish, as a player may write in Spanish with the game shown in English.
Language LanguageOf(const ChatMessage& question, const std::vector<std::string>& words) {
    // A question without a code is treated as English, which still lets its words show that it is
    // Spanish.
    const std::string code = question.languageCode.value_or("EN");
    if (Strings::EqualsIgnoreCase(code, "ES")) {
        return Language::Spanish;
    }
    // A code other than these two settles it as English without a look at the words, since an
    // advisor has only two languages to answer in.
    if (!Strings::EqualsIgnoreCase(code, "EN")) {
        return Language::English;
    }
    // Looks at the message itself, because `WordsOf` has dropped these marks. Either one is
    // enough, however many English words the line has.
    if (Strings::Contains(question.message, "¿") || Strings::Contains(question.message, "¡")) {
        return Language::Spanish;
    }
    // Counts words of the question, so a known word that is said twice counts twice.
    const auto count = [&](const auto& known) {
        return std::ranges::count_if(words, [&](const std::string& word) { return std::ranges::count(known, word); });
    };
    return count(SpanishWords) > count(EnglishWords) ? Language::Spanish : Language::English;
}

/// The prefix of the advisor's lines to that player.
std::string Addressing(std::string_view playerId) {
    // Three places rely on this form: `AdvisorsAnswer` writes it, `MissedOf` finds a player's
    // answers by it, and `KnownTranslation` cuts it off at the brace and space. The closing brace
    // also keeps a player apart from another whose id merely begins with the same letters.
    return "{@" + std::string(playerId) + "} ";
}

/// The wording of the advisor's miss or pointer that the line says, if it says one.
const Wording* MissSaidIn(std::string_view text) {
    // Expects the line without its addressing. The text has to match in full, in either language,
    // because a past miss is known by nothing but its words.
    for (const std::span<const Wording> wordings :
         {std::span<const Wording>(MissWordings), std::span<const Wording>(Pointers)}) {
        for (const Wording& miss : wordings) {
            if (text == miss.english || text == miss.spanish) {
                // The pointer leads to the row in the table itself, so `MissFor` can compare
                // addresses to leave that wording out.
                return &miss;
            }
        }
    }
    return nullptr;
}

/// What the advisor last told the player who asks, the answers still to come first: how many of their questions in a
/// row it has missed, and the last wording it missed one with.
struct Missed {
    int inARow = 0;
    // The newest miss, even if good answers have come after it, or null when none is found. It can
    // therefore be set while `inARow` is 0.
    const Wording* last = nullptr;
};

Missed MissedOf(const World& world, std::string_view playerId) {
    // Made once here, since both passes below compare each line with it.
    const std::string addressing = Addressing(playerId);
    Missed misses;
    bool inARow = true;
    // Called on lines from the newest to the oldest. The local flag of the same name stays true
    // until the first line that was a real answer, and the count stops growing there. For miss,
    // miss, answer, miss, newest first, the result is a count of 2 with the newest miss as the
    // last.
    const auto see = [&](const ChatMessage& line) {
        // Skips other channels, lines of players and lines to anyone else, so talk in between does
        // not break a row of misses.
        if (line.channel_id != NewPlayers || !IsResident(line.sender_id) || !line.message.starts_with(addressing)) {
            return;
        }
        // What remains after the addressing is the wording alone, which is the form that
        // `MissSaidIn` compares.
        const Wording* miss = MissSaidIn(std::string_view(line.message).substr(addressing.size()));
        inARow = inARow && miss;
        misses.inARow += inARow ? 1 : 0;
        // Keeps the first miss it meets, which is the newest because of the direction of the walk.
        misses.last = misses.last ? misses.last : miss;
    };
    // Lines still due are later than those already in the chat, so they come first. Without them,
    // a player who asks twice before the first answer appears would be told the same thing twice.
    std::ranges::for_each(world.chatDue.rbegin(), world.chatDue.rend(), see);
    std::ranges::for_each(world.chat.rbegin(), world.chat.rend(), see);
    return misses;
}

/// What the advisor says to a question outside what they know: what they can help with, and after a second miss in a
/// row a question they can answer; never the wording they last missed one with.
const Wording& MissFor(const World& world, const ChatMessage& question, Random& random) {
    const Missed before = MissedOf(world, question.sender_id);
    // Gathers pointers into the constant tables, so the reference returned at the end outlives
    // this list.
    std::vector<const Wording*> open;
    for (const Wording& miss :
         before.inARow == 0 ? std::span<const Wording>(MissWordings) : std::span<const Wording>(Pointers)) {
        // The last wording may come from the table not in use, and then nothing is left out. Each
        // table needs at least two rows: with one, this could leave nothing to pick from.
        if (&miss != before.last) {
            open.push_back(&miss);
        }
    }
    return *random.Pick(open);
}

ChatMessage LineBy(const Account& speaker, std::string channelId, std::string text, DateTime at,
                   const char* language = "EN") {
    // The sender, corporation and moderation level are copied from the account as it stands when
    // the line is made, while `at` may lie in the past or a little ahead.
    return {
        .sender_id = speaker.Id(),
        .corporation_id = speaker.station.CorporationIDAccepted(),
        .dateAdded = at,
        .channel_id = std::move(channelId),
        .message = std::move(text),
        .languageCode = language,
        .moderationLevel = speaker.station.moderationLevel,
    };
}

/// Whether the resident is playing then and free to talk: not while away, nor in the middle of a battle.
bool IsAtHand(const Account& account, DateTime at) {
    return account.timeline.IsAvailable(at);
}

/// The corporation that had accepted the member by then: none for one accepted later, who did not speak for it yet.
std::optional<std::string> CorporationAt(const Station& station, DateTime at) {
    // Compares the joining date with the moment asked about and not with the present, which
    // matters for the history: it reaches back to times before some members may have joined.
    if (station.corporation && station.corporation->dateJoined > at) {
        return std::nullopt;
    }
    return station.CorporationIDAccepted();
}

/// Whether they may be in the channel, and were already then: a corporation's and a group's channels are open to a
/// member only from the day their corporation accepted them.
bool CouldBeIn(const Account& account, std::string_view channelId, DateTime at) {
    const Place place = PlaceOf(channelId);
    // Public channels have no joining date to check, so the date counts for these two kinds alone.
    const bool asMember = place == Place::Corporation || place == Place::Group;
    // Two questions are asked: whether the member may be there today, and whether a corporation
    // had already accepted them then. The second does not compare the corporation with the
    // channel, as the first has done that.
    return CanBeIn(account, channelId) && (!asMember || CorporationAt(account.station, at));
}

/// The residents who are at hand then and may be in the channel with that voice.
std::vector<const Account*> Present(World& world, std::string_view channelId, Voice voice, DateTime at,
                                    std::string_view hull) {
    // The pointers lead into `world.accounts`, so they hold only while that container is left
    // alone. `TalkAt` uses them within one call and copies what it needs into the lines.
    std::vector<const Account*> present;
    for (const Account& account : world.accounts) {
        // Players' own accounts are in the same container; the first test keeps words from being
        // put in their mouths.
        if (IsResident(account.Id()) && IsAtHand(account, at) && CouldBeIn(account, channelId, at) &&
            Suits(world, account, voice, at, hull)) {
            present.push_back(&account);
        }
    }
    return present;
}

/// One of them, other than `other` if there is a choice.
const Account& OneOf(std::vector<const Account*> speakers, std::string_view other, Random& random) {
    // The list is a copy, so the caller's stays whole. With one speaker nobody is removed, even if
    // that one is `other`, and so the same person may speak twice running when alone. The list
    // must not be empty.
    if (speakers.size() > 1) {
        std::erase_if(speakers, [&](const Account* speaker) { return speaker->Id() == other; });
    }
    return *random.Pick(speakers);
}

/// The last lines of the channel among those said, newest first.
std::vector<const ChatMessage*> Latest(const std::vector<ChatMessage>& said, std::string_view channelId,
                                       std::size_t count) {
    std::vector<const ChatMessage*> latest;
    // Walks backwards and stops at the wanted count, so it relies on `said` being in order of
    // time. The result points into `said` and is void once that vector grows.
    for (auto line = said.rbegin(); line != said.rend() && latest.size() < count; ++line) {
        if (line->channel_id == channelId) {
            latest.push_back(&*line);
        }
    }
    return latest;
}

bool WritesInSpanish(const Account* speaker) {
    // Compares ids, and takes a pointer so that it can be passed as a predicate over speakers.
    return std::ranges::count(WritesSpanish, speaker->Id()) > 0;
}

/// Whether the speaker said that within a day of then, in any channel.
bool SaidWithinADay(const std::vector<ChatMessage>& saidLately, const Account* speaker, std::string_view text,
                    DateTime at) {
    // Measures the distance in time both ways. The history is made one channel after another, so
    // lines from a finished channel can be later than the moment now being filled, and those must
    // count as well.
    return std::ranges::any_of(saidLately, [&](const ChatMessage& line) {
        return line.sender_id == speaker->Id() && line.message == text &&
               std::abs((line.dateAdded - at).TotalHours()) < 24;
    });
}

/// Whether those words speak of the speaker's own corporation as of another's, by its name or the last word of it
/// ("Meridian"): a member names their own only in its voice.
bool SpeaksOfTheirOwnAsOthers(const Account& speaker, std::string_view text, Voice voice, DateTime at) {
    const std::optional<std::string> own = CorporationAt(speaker.station, at);
    // A member without a corporation at that time has none to misname. A remark in the voice of
    // the pact's own corporations is meant to name the speaker's side, so it is let through for
    // that corporation's members and for no one else.
    if (!own || (Tells(voice, Voice::Vanguard) && *own == World::HomeCorporation) ||
        (Tells(voice, Voice::Ally) && *own == World::AlliedCorporation)) {
        return false;
    }
    const std::string_view name = *own;
    // For "Aurora Vanguard" this looks for "Vanguard", which also finds the full name. A name
    // without a space is used whole, because the position of "not found" plus one wraps round to
    // 0.
    return Strings::Contains(text, name.substr(name.rfind(' ') + 1));
}

/// The remark whose words those are, in either language; none for a reply or anyone else's words.
const Remark* RemarkSaying(std::string_view message) {
    // Looks at texts and Spanish wordings but not at replies, so what someone answered is not
    // taken for a moment they told of themselves.
    const auto remark = std::ranges::find_if(
        AllRemarks, [&](const Remark& each) { return each.text == message || each.spanish == message; });
    return remark == std::end(AllRemarks) ? nullptr : &*remark;
}

/// Whether the speaker told the channel within the last few hours of the moment of theirs that a remark in that
/// voice tells of, or of the same stay of their fleet in the yard however long ago: one in the yard who said so once
/// does not say it again in other words. Every way of saying that one goes is one moment.
bool ToldOfTheMomentLately(const std::vector<ChatMessage>& saidLately, std::string_view channelId,
                           const Account& speaker, Voice voice, DateTime at) {
    constexpr Voice Going = Voice::Leaving | Voice::BackLater | Voice::GoingToBed;
    // Keeps only the voices that hold for a while. The casts are there because the bits of the
    // enumeration are masked here as plain numbers.
    auto moment = static_cast<Voice>(static_cast<std::uint32_t>(voice) & static_cast<std::uint32_t>(MomentsVoices));
    // No bit is left, so the remark tells of nothing passing and may be said as far as this rule
    // goes.
    if (moment == Voice::Anyone) {
        return false;
    }
    // Widens any one way of leaving to all three, so someone who said "Taking a break" does not
    // say "Signing off" in the same channel soon after.
    if (Tells(moment, Going)) {
        moment = moment | Going;
    }
    // The end of a stay serves as its identity: two moments belong to one stay when they share it.
    // It is empty when the fleet is not in the yard at that time.
    const std::optional<DateTime> inYardUntil = speaker.timeline.InYardUntil(at);
    return std::ranges::any_of(saidLately, [&](const ChatMessage& line) {
        if (line.channel_id != channelId || line.sender_id != speaker.Id()) {
            return false;
        }
        // The line holds just its words, so the voice it was said in is recovered by looking the
        // words up in the table. Replies give no remark and are passed over.
        const Remark* remark = RemarkSaying(line.message);
        if (!remark || !Tells(remark->voice, moment)) {
            return false;
        }
        // Holds only if both remarks are about the yard and the fleet is in it now. A fleet in the
        // yard for ten hours is thus mentioned once in this channel, though the limit of three
        // hours has long passed.
        const bool sameStay = Tells(remark->voice, Voice::InYard) && Tells(voice, Voice::InYard) && inYardUntil &&
                              speaker.timeline.InYardUntil(line.dateAdded) == inYardUntil;
        // Time is measured both ways here too, and a moment from exactly three hours away is far
        // enough to be told again.
        return sameStay || std::abs((at - line.dateAdded).TotalHours()) < 3;
    });
}

/// A few lines that residents at hand at that time say in the channel, after the lines it heard before: the first
/// then, and a reply from another who is still there a little after. Nothing among the lines that the channel keeps is
/// said again, in either language, nor anything that it heard within a day among the lines said lately, and nobody
/// says what they said within a day of it anywhere.
std::vector<ChatMessage> TalkAt(World& world, const std::vector<ChatMessage>& before,
                                const std::vector<ChatMessage>& saidLately, const std::string& channelId, DateTime at,
                                Random& random) {
    const Place place = PlaceOf(channelId);
    // Limited to as many lines as a channel keeps, so an old remark becomes free again once it has
    // dropped out of view, subject to the rule of one day further down.
    const std::vector<const ChatMessage*> latest = Latest(before, channelId, LinesKeptPerChannel);
    // An empty text counts as not heard. Otherwise the many remarks without a Spanish wording or a
    // reply could be held back by a blank.
    const auto heard = [&](std::string_view text) {
        return !text.empty() &&
               std::ranges::any_of(latest, [&](const ChatMessage* line) { return line->message == text; });
    };
    // One who writes in Spanish says only what they can say in it, and is the one who says it when they are there.
    const auto speakersOf = [&](const Remark& remark) {
        // Starts from those at hand with the right voice, then takes away those who have a reason
        // not to say it. It is called again for the remark that is chosen, and gives the same
        // people since neither the time nor the lines have changed.
        std::vector<const Account*> speakers = Present(world, channelId, remark.voice, at, remark.hull);
        std::erase_if(speakers, [&](const Account* speaker) {
            // The text judged below has to be the one this speaker would really say, and that
            // depends on their language.
            const bool inSpanish = WritesInSpanish(speaker) && !remark.spanish.empty();
            const std::string_view text = inSpanish ? remark.spanish : remark.text;
            // Nor does one ask what another answers with their own corporation's name as another's.
            return SaidWithinADay(saidLately, speaker, text, at) ||
                   ToldOfTheMomentLately(saidLately, channelId, *speaker, remark.voice, at) ||
                   SpeaksOfTheirOwnAsOthers(*speaker, text, remark.voice, at) ||
                   SpeaksOfTheirOwnAsOthers(*speaker, remark.reply, remark.voice, at);
        });
        // Settles one language for the remark as a whole. If someone who writes in Spanish is left
        // and there is a Spanish wording, only such speakers remain; otherwise they are all
        // removed, so none of them is made to say an English line.
        const bool inSpanish = !remark.spanish.empty() && std::ranges::any_of(speakers, WritesInSpanish);
        std::erase_if(speakers, [&](const Account* speaker) { return WritesInSpanish(speaker) != inSpanish; });
        return speakers;
    };
    // Nor does the channel hear a remark, in either language, or its reply again within a day, whoever says it.
    std::set<std::string_view> today;
    for (const ChatMessage& line : saidLately) {
        // Holds views into `saidLately`, so that vector must not change during this call. Both
        // callers add the new lines only after it has returned.
        if (line.channel_id == channelId && std::abs((line.dateAdded - at).TotalHours()) < 24) {
            today.insert(line.message);
        }
    }
    const auto heardToday = [&](std::string_view text) { return today.contains(text); };
    std::vector<const Remark*> open;
    for (const Remark& remark : AllRemarks) {
        // A remark is dropped if its reply was heard, even when its own text was not, so that an
        // exchange does not come back by halves. The search for speakers comes last because it
        // walks over all accounts, and the earlier tests often make it needless.
        if (remark.place == place && !heard(remark.text) && !heard(remark.spanish) && !heard(remark.reply) &&
            !heardToday(remark.text) && !heardToday(remark.spanish) && !heardToday(remark.reply) &&
            !speakersOf(remark).empty()) {
            open.push_back(&remark);
        }
    }
    // Having nothing left to say is normal, for instance when no resident is at hand. The channel
    // then simply stays silent this time.
    if (open.empty()) {
        return {};
    }
    // One who writes in Spanish speaks up as often as the others do, though few remarks have a Spanish wording.
    const auto saidInSpanish = [&](const Remark* remark) {
        return !remark->spanish.empty() && std::ranges::any_of(speakersOf(*remark), WritesInSpanish);
    };
    // The chance is drawn only if a Spanish remark is open, so the list cannot become empty by
    // this filter. In the other half of the cases the whole list stays, Spanish remarks included.
    if (std::ranges::any_of(open, saidInSpanish) && random.Chance(0.5f)) {
        std::erase_if(open, std::not_fn(saidInSpanish));
    }
    // What holds of a speaker only for a while, such as leaving, coming back or a fleet in the yard, comes up before
    // talk that anyone may make at any time, or its moment would pass unsaid among so much else.
    const auto ofTheMoment = [](const Remark* remark) { return Tells(remark->voice, MomentsVoices); };
    // Works on what the language filter has left, with the same guard against an empty list. If
    // half the draws narrow the list, a passing moment is told at least that often while it lasts.
    if (std::ranges::any_of(open, ofTheMoment) && random.Chance(0.5f)) {
        std::erase_if(open, std::not_fn(ofTheMoment));
    }
    const Remark& remark = *random.Pick(open);
    // Passes the sender of the channel's newest line, so that the same resident does not open two
    // talks in a row when someone else could. In a channel without lines the empty id matches
    // nobody.
    const Account& speaker = OneOf(speakersOf(remark), latest.empty() ? "" : latest.front()->sender_id, random);
    const bool inSpanish = WritesInSpanish(&speaker) && !remark.spanish.empty();
    std::vector<ChatMessage> talk{
        LineBy(speaker, channelId, std::string(inSpanish ? remark.spanish : remark.text), at, inSpanish ? "ES" : "EN")};
    // Not every remark invites an answer; the talk then consists of this one line.
    if (remark.reply.empty()) {
        return talk;
    }
    // The replier is sought for this later moment and not for the first, as someone may leave or
    // be caught in a battle within those 20 to 80 seconds.
    const DateTime replyAt = at.AddSeconds(random.Range(20.0f, 80.0f));
    std::vector<const Account*> others = Present(world, channelId, remark.replyVoice, replyAt, remark.hull);
    // Replies exist in English only, so those who write in Spanish do not give them. Neither does
    // the speaker, nor one who said the same within a day, nor a member whose corporation is
    // spoken of as a stranger's in the reply or in the remark being answered.
    std::erase_if(others, [&](const Account* other) {
        return other == &speaker || WritesInSpanish(other) ||
               SaidWithinADay(saidLately, other, remark.reply, replyAt) ||
               SpeaksOfTheirOwnAsOthers(*other, remark.reply, remark.replyVoice, replyAt) ||
               SpeaksOfTheirOwnAsOthers(*other, remark.text, remark.replyVoice, replyAt);
    });
    // With nobody fit to answer, the remark stands without its reply.
    if (!others.empty() && !heardToday(remark.reply)) {
        talk.push_back(LineBy(*random.Pick(others), channelId, std::string(remark.reply), replyAt));
    }
    // One or two lines, the first dated `at` and the second later. They are in order of time, as
    // `Latest` needs when they join the channel's lines.
    return talk;
}

/// The channels that the history fills, with how long it waits between one talk and the next in each, in minutes: the
/// galaxy's is the busiest.
struct Talkative {
    const char* channelId;
    float shortest;
    float longest;
};

constexpr Talkative HistoryChannels[] = {
    {Global, 40, 110},
    {NewPlayers, 60, 150},
    {Vanguard, 50, 140},
    {Alliance, 70, 170},
};

} // namespace

namespace {

/// Whether an event of that type, or of any type, runs at that time.
bool EventRuns(const World& world, DateTime at, std::optional<GoalEventType> type = std::nullopt) {
    return std::ranges::any_of(world.events, [&](const GoalEvent& event) {
        // The end is not part of the event, so an event that starts as another ends does not
        // overlap it. Without a type, any event will do.
        return (!type || event.type == *type) && event.startAt <= at && at < event.endAt;
    });
}

/// Whether a time of play of theirs covers at least that long of [from, until).
bool PlaysWithin(const Timeline& timeline, DateTime from, DateTime until, double minutes) {
    return std::ranges::any_of(timeline.Visits(), [&](const Timeline::Visit& visit) {
        // Measures the overlap of one visit with the span; it is negative when they do not meet,
        // so `minutes` should be above 0. Visits are not added up: two of 20 minutes do not make
        // the 30 that `PlaysTonight` asks for.
        return (std::min(visit.until, until) - std::max(visit.from, from)).TotalMinutes() >= minutes;
    });
}

bool IsInYard(const Timeline& timeline, DateTime at) {
    const Whereabouts now = timeline.At(at);
    // Both kinds of stay count, so `InYard` and `Repaired`, which is its opposite, cover every
    // case between them.
    return now == Whereabouts::Repairing || now == Whereabouts::Rebuilding;
}

// Judges one voice, so `voice` must have a single bit set; `Suits` takes a joined voice apart
// first. Times of day are by the speaker's own clock, so two residents may be in the morning and
// the evening at the same moment.
bool SuitsOne(const World& world, const Account& speaker, Voice voice, DateTime at, std::string_view hull) {
    const Station& station = speaker.station;
    const Timeline& timeline = speaker.timeline;
    // The hours of the speaker's own day, which may run past midnight.
    const auto between = [&](double from, double until) {
        const double hour = timeline.LocalHour(at);
        // From 21 until 5 the start is the larger number, so the second form applies: 23 and 3 are
        // inside, 12 is not. The start belongs to the span and the end does not.
        return from < until ? from <= hour && hour < until : hour >= from || hour < until;
    };
    // The next time that their own clock shows that hour.
    const auto nextAt = [&](double hour) {
        const double now = timeline.LocalHour(at);
        // The result lies after `at`, by 24 hours at most. If the clock shows 22, the next 5 is 7
        // hours off; if it shows exactly the hour asked for, the answer is the next day's.
        return at.AddHours(hour > now ? hour - now : hour + 24 - now);
    };
    const std::optional<DateTime> until = timeline.PlaysUntil(at);
    // True only in the last 10 minutes of a visit. It also means that `until` has a value, which
    // `BackLater` relies on when it reads it.
    const bool leaving = until && (*until - at).TotalMinutes() <= 10;
    const std::optional<DateTime> back = timeline.NextVisitAfter(at);
    // Nobody is going to bed who will play again before the next morning. A resident with no
    // further visit counts as done.
    const bool doneForTheDay = leaving && (!back || *back >= nextAt(MorningFrom));
    switch (voice) {
    case Voice::Newcomer:
        return station.League() <= LeagueClass::Silver;
    case Voice::Unattached:
        // Compares leagues by their order in the enumeration, as several of these voices do, and
        // asks besides that no corporation is set.
        return station.League() <= LeagueClass::Silver && !station.CorporationID();
    case Voice::Seasoned:
        return station.League() >= LeagueClass::Gold;
    case Voice::Advisor:
        // Lets in anyone with a moderation level above that of a common user, so moderators count
        // as well as tagged advisors. `AdvisorsAnswer` narrows this down further.
        return station.moderationLevel != ModerationLevel::User;
    case Voice::Bronze:
        return station.League() == LeagueClass::Bronze;
    case Voice::Leaving:
        return leaving;
    case Voice::BackLater:
        // The gap is counted from the end of this visit to the start of the next. One who leaves
        // at 14:00 and returns at 17:30 says "back later"; one who returns at 19:00 does not.
        return leaving && back && (*back - *until).TotalHours() <= 4;
    case Voice::GoingToBed:
        // The hour matters as well as the plan: someone who leaves for good at noon is done for
        // the day but does not say good night.
        return doneForTheDay && between(NightFrom, MorningFrom);
    case Voice::BelowTop:
        return station.League() < LeagueClass::Diamond;
    case Voice::Vanguard:
        // An empty corporation is unequal to any name, so a resident who had not been accepted by
        // then does not speak for it.
        return CorporationAt(station, at) == World::HomeCorporation;
    case Voice::Ally:
        return CorporationAt(station, at) == World::AlliedCorporation;
    case Voice::Bountied:
        return world.BountyAt(speaker, at) > 0;
    case Voice::Morning:
        return between(MorningFrom, NoonFrom);
    case Voice::Evening:
        return between(EveningFrom, 24);
    case Voice::Night:
        return between(NightFrom, MorningFrom);
    case Voice::Tonight:
        return between(TonightFrom, TonightUntil);
    case Voice::Daytime:
        return between(MorningFrom, TonightFrom);
    case Voice::PlaysTonight: {
        // For a while yet within this evening and night, from now on.
        const DateTime from = between(TonightFrom, TonightUntil) ? at : nextAt(TonightFrom);
        // Outside the evening the end is the start plus 24 - 18 + 4 = 10 hours, which is 4:00 of
        // the next day.
        const DateTime to =
            between(TonightFrom, TonightUntil) ? nextAt(TonightUntil) : from.AddHours(24 - TonightFrom + TonightUntil);
        return PlaysWithin(timeline, from, to, 30);
    }
    case Voice::InYard:
        return IsInYard(timeline, at);
    case Voice::Repaired:
        return !IsInYard(timeline, at);
    case Voice::FreeForAWhile:
        // Looks ahead over the whole half hour, where `IsAtHand` looks at a single moment. This
        // bears out replies that promise that much time.
        return timeline.IsFree(at, at.AddMinutes(30));
    case Voice::JustBack:
        return std::ranges::any_of(timeline.Visits(), [&](const Timeline::Visit& visit) {
            // The moment must lie within the visit and no more than 10 minutes after it began, so
            // a short visit that is already over does not count.
            return visit.from <= at && at < visit.until && (at - visit.from).TotalMinutes() <= 10;
        });
    case Voice::PlayedLastNight: {
        // Last night ran from the evening before until the small hours of today.
        const DateTime until = nextAt(TonightUntil).AddHours(-24);
        // The span starts 10 hours before its end, at 18:00 of the evening before. The voice is
        // limited to the day, from 5:00 to 18:00, since later in the evening "last night" would no
        // longer be the night meant here.
        return between(MorningFrom, TonightFrom) &&
               PlaysWithin(timeline, until.AddHours(TonightFrom - 24 - TonightUntil), until, 20);
    }
    case Voice::EventRuns:
        return EventRuns(world, at);
    case Voice::HuntRuns:
        return EventRuns(world, at, GoalEventType::DestroyRedSun);
    case Voice::BackFromMining:
        return std::ranges::any_of(timeline.Bookings(), [&](const Timeline::Booking& booking) {
            // Counts a mining trip that has ended, for half an hour after its end. One still under
            // way has its end ahead and is left out.
            return booking.whereabouts == Whereabouts::Mining && booking.until <= at &&
                   (at - booking.until).TotalMinutes() <= 30;
        });
    case Voice::FliesHull:
        // Compares the start of the hull's id, so "predator" also covers later marks such as
        // "predator3". A remark with this voice but no hull suits nobody.
        return !hull.empty() && std::ranges::any_of(station.fleetBay.ships, [&](const auto& ship) {
            return ship.second->hull.starts_with(hull);
        });
    default:
        // A voice without a case of its own sets no condition. `Anyone` does not arrive here from
        // `Suits`, which passes on only bits that are set.
        return true;
    }
}

} // namespace

bool Suits(const World& world, const Account& speaker, Voice voice, DateTime at, std::string_view hull) {
    // Goes through the set bits from the lowest up: `bits & (~bits + 1)` picks the lowest one out,
    // and `bits - 1` in the loop's step clears it. For binary 1010 that gives 0010 and then 1000.
    // All of them must hold, and `Anyone`, which has no bits, suits everybody.
    for (std::uint32_t bits = static_cast<std::uint32_t>(voice); bits != 0; bits &= bits - 1) {
        if (!SuitsOne(world, speaker, static_cast<Voice>(bits & (~bits + 1)), at, hull)) {
            return false;
        }
    }
    return true;
}

std::span<const Remark> ResidentsRemarks() {
    // A view of the constant table, so it stays valid for as long as the program runs.
    return AllRemarks;
}

void AddChatHistory(World& world) {
    const DateTime now = DateTime::UtcNow();
    // Each world has a past of its own, made at the time that it is.
    Random random(NameSeed("The residents' chat " + std::to_string(now.Ticks())));
    std::vector<ChatMessage> said;
    // Every line of the past, in every channel, kept or not.
    std::vector<ChatMessage> spoken;
    // Channels are filled one after another over the same stretch of time. `heard` holds one
    // channel's lines, while `spoken` gathers those of all, so that a later channel knows what its
    // speakers have said in the earlier ones.
    for (const auto& [channelId, shortest, longest] : HistoryChannels) {
        std::vector<ChatMessage> heard;
        // The start is shifted by a random wait, so the channels do not all begin at the same
        // minute. The shortest wait, 40 minutes, is far longer than the 80 seconds a reply may
        // take, so the lines of a channel come out in order of time.
        for (DateTime at = now.AddHours(-HistoryHours).AddMinutes(random.Range(0.0f, longest)); at < now;
             at = at.AddMinutes(random.Range(shortest, longest))) {
            for (ChatMessage& line : TalkAt(world, heard, spoken, channelId, at, random)) {
                // A talk begun just before the present can have its reply after it, and such a
                // line is dropped because it has not been said yet.
                if (line.dateAdded <= now) {
                    // The copy has to come before the line is moved into `heard`, or `spoken`
                    // would get an emptied one.
                    spoken.push_back(line);
                    heard.push_back(std::move(line));
                }
            }
        }
        // As many as the channel keeps.
        const std::size_t kept = std::min(heard.size(), LinesKeptPerChannel);
        // Takes the newest lines from the end of `heard`, which is not used again afterwards. The
        // count is capped by the size, so a channel with few lines gives all of them.
        std::move(heard.end() - static_cast<std::ptrdiff_t>(kept), heard.end(), std::back_inserter(said));
    }
    // The lines lie channel by channel at this point and have to be said in order of time across
    // channels. Lines of the same moment keep their order because the sort is stable.
    std::ranges::stable_sort(said, {}, &ChatMessage::dateAdded);
    for (ChatMessage& line : said) {
        world.Say(std::move(line));
    }
    // What residents said in the last day is kept in full, including lines that a channel no
    // longer shows, so that live talk does not repeat them. Older lines have no bearing on the
    // rule of one day.
    std::erase_if(spoken, [&](const ChatMessage& line) { return line.dateAdded <= now.AddHours(-24); });
    std::ranges::stable_sort(spoken, {}, &ChatMessage::dateAdded);
    world.residentsSaid = std::move(spoken);
    // The live talk starts a few minutes after the world is made, at a time drawn from the same
    // random source.
    world.nextTalkAt = now.AddMinutes(random.Range(3.0f, 8.0f));
}

std::vector<std::string> ChatGroupsOf(const Account& account) {
    const std::optional<std::string> corporation = account.station.CorporationIDAccepted();
    // Only a corporation that has accepted the member counts, so an open application gives no
    // access to the group's channel.
    const bool isOfThePact = corporation == World::HomeCorporation || corporation == World::AlliedCorporation;
    return isOfThePact ? std::vector<std::string>{Alliance} : std::vector<std::string>();
}

bool CanBeIn(const Account& account, std::string_view channelId) {
    const Station& station = account.station;
    switch (PlaceOf(channelId)) {
    case Place::Global:
        return true;
    case Place::NewPlayers:
        // As the client decides whether to show the channel.
        return station.League() <= LeagueClass::Gold || station.moderationLevel != ModerationLevel::User;
    case Place::Corporation:
        // The corporation must have accepted the member, and the part of the channel's id after
        // the prefix must be its id. `PlaceOf` has already found that prefix, so cutting it off
        // stays within the string.
        return station.IsCorporationAccepted() &&
               channelId.substr(std::string_view(ChatMessage::PREFIX_CORP_CHANNEL).size()) == station.CorporationID();
    case Place::Group:
        return std::ranges::count(ChatGroupsOf(account), channelId) > 0;
    default:
        return false;
    }
}

std::vector<ChatMessage> ResidentsTalk(World& world, const std::string& channelId, Random& random) {
    const DateTime now = DateTime::UtcNow();
    // Pruned at each call, which keeps the list from growing without end. The limit is the same as
    // in the rule that nobody repeats themselves within a day.
    std::erase_if(world.residentsSaid, [&](const ChatMessage& line) { return line.dateAdded <= now.AddHours(-24); });
    // Passes the whole chat as the lines heard before; `TalkAt` picks out those of the channel.
    // The reply in the result may be dated up to 80 seconds ahead.
    std::vector<ChatMessage> talk = TalkAt(world, world.chat, world.residentsSaid, channelId, now, random);
    // A line planned counts as said, even if its speaker leaves before it is due.
    world.residentsSaid.insert(world.residentsSaid.end(), talk.begin(), talk.end());
    return talk;
}

std::optional<ChatMessage> AdvisorsAnswer(World& world, const ChatMessage& question) {
    std::vector<const Account*> advisors;
    for (const Account& account : world.accounts) {
        // The voice is judged at the time of the question, and whether the advisor is at hand at
        // the time of the answer, further down.
        if (IsResident(account.Id()) && Suits(world, account, Voice::Advisor, question.dateAdded) &&
            CanBeIn(account, NewPlayers)) {
            advisors.push_back(&account);
        }
    }
    // Seeded by the question itself, so the delay comes out the same whenever the same question is
    // handed in. The wording of a miss and the choice of advisor also depend on the state of the
    // world.
    Random random(NameSeed(question._id.value_or("") + question.message));
    const DateTime at = question.dateAdded.AddSeconds(random.Range(20.0f, 100.0f));
    // Only one who is there answers; with no advisor about, a seasoned player in the channel helps.
    std::erase_if(advisors, [at](const Account* advisor) { return !IsAtHand(*advisor, at); });
    // The channel's welcome promises those tagged as advisors; a moderator answers only when there is none.
    if (std::ranges::any_of(advisors, IsTaggedAdvisor)) {
        std::erase_if(advisors, std::not_fn(IsTaggedAdvisor));
    }
    // Runs only when no advisor will be there in time. These helpers are judged wholly at the time
    // of the answer, and the rule about the channel holds for them as well.
    if (advisors.empty()) {
        for (const Account& account : world.accounts) {
            if (IsResident(account.Id()) && Suits(world, account, Voice::Seasoned, at) &&
                CanBeIn(account, NewPlayers) && IsAtHand(account, at)) {
                advisors.push_back(&account);
            }
        }
    }
    // With nobody at hand the question gets no answer, and the caller must be ready for that.
    if (advisors.empty()) {
        return std::nullopt;
    }
    const std::vector<std::string> words = WordsOf(question.message);
    const Language language = LanguageOf(question, words);
    const Wording* answer = AnswerTo(words);
    // Only a miss looks at earlier answers and draws a wording at random; a known topic has the
    // same answer each time.
    const Wording& said = answer ? *answer : MissFor(world, question, random);
    // The text has the addressing in front, which `MissedOf` needs to count this line when the
    // player asks again. The language code follows the language of the answer, not the code of the
    // question.
    return LineBy(*random.Pick(advisors), NewPlayers, Addressing(question.sender_id) + std::string(said.In(language)),
                  at, language == Language::Spanish ? "ES" : "EN");
}

std::optional<std::string> KnownTranslation(std::string_view text, std::string_view targetLanguage) {
    const bool intoSpanish = Strings::EqualsIgnoreCase(targetLanguage, "ES");
    // Only these two languages have wordings in the tables, so any other target has no known
    // translation.
    if (text.empty() || (!intoSpanish && !Strings::EqualsIgnoreCase(targetLanguage, "EN"))) {
        return std::nullopt;
    }
    // Each pair is read from the side that the text is on, towards the other.
    const auto across = [&](std::string_view english, std::string_view spanish) -> std::optional<std::string> {
        // `text` is captured by reference, so after the addressing is cut off below, this compares
        // the shorter text. Pairs without Spanish are skipped. A text already in the target
        // language finds nothing, because it is compared with the other side.
        if (!spanish.empty() && text == (intoSpanish ? english : spanish)) {
            return std::string(intoSpanish ? spanish : english);
        }
        return std::nullopt;
    };
    for (const Remark& remark : AllRemarks) {
        if (auto said = across(remark.text, remark.spanish)) {
            return said;
        }
    }
    // Consulted after the remarks' own Spanish, so a wording in the remark itself comes first.
    for (const Rendering& line : SpanishOfRemarks()) {
        if (auto said = across(line.english, line.spanish)) {
            return said;
        }
    }
    // An advisor's answer names the player it is for, then says one of the advisor's wordings.
    const std::size_t named = text.starts_with("{@") ? text.find("} ") : std::string_view::npos;
    if (named == std::string_view::npos) {
        return std::nullopt;
    }
    // Includes the brace and the space, two characters, so that it can be put back in front as it
    // was. It still points at the original characters after `text` is shortened, since removing a
    // prefix only moves the start of that view.
    const std::string_view addressing = text.substr(0, named + 2);
    text.remove_prefix(addressing.size());
    std::vector<const Wording*> wordings;
    for (const Topic& topic : Topics) {
        // Answers that a topic leaves out are gathered too, and do no harm: their Spanish is
        // empty, so `across` passes over them.
        for (const Wording* answer : {&topic.about, &topic.use, &topic.get, &topic.trade}) {
            wordings.push_back(answer);
        }
    }
    for (const std::span<const Wording> misses :
         {std::span<const Wording>(MissWordings), std::span<const Wording>(Pointers)}) {
        for (const Wording& miss : misses) {
            wordings.push_back(&miss);
        }
    }
    for (const Wording* answer : wordings) {
        if (auto said = across(answer->english, answer->spanish)) {
            // The player's name stays as it is, and only what the advisor says is exchanged.
            return std::string(addressing) + *said;
        }
    }
    return std::nullopt;
}

} // namespace Com::Brenmoor::Talvane::Sandbox
