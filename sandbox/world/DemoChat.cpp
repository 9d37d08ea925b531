#include "sandbox/world/DemoChat.h"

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
#include <span>

namespace Com::Brenmoor::Talvane::Sandbox {
namespace {

constexpr const char* Global = ChatMessage::GLOBAL_ALL_CHANNEL;
constexpr const char* NewPlayers = ChatMessage::GLOBAL_NEW_CHANNEL;
constexpr const char* Vanguard = "_corporation_Aurora Vanguard";
constexpr const char* Alliance = "_group_Northern Pact";

/// How far back the history reaches.
constexpr double HistoryHours = 36;

/// The residents who write in Spanish where a remark has a Spanish wording.
constexpr std::string_view WritesSpanish[] = {"Cato Reyes"};

/// The kinds of channel, which each have their own talk.
enum class Place { Elsewhere, Global, NewPlayers, Corporation, Group };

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

/// Who may say a remark.
enum class Voice { Anyone, Newcomer, Seasoned, Advisor };

bool Suits(const Account& speaker, Voice voice) {
    switch (voice) {
    case Voice::Newcomer:
        return speaker.station.League() <= LeagueClass::Silver;
    case Voice::Seasoned:
        return speaker.station.League() >= LeagueClass::Gold;
    case Voice::Advisor:
        return speaker.station.moderationLevel != ModerationLevel::User;
    default:
        return true;
    }
}

/// Tagged in the chat as one who helps new players.
bool IsTaggedAdvisor(const Account* account) {
    return account->station.moderationLevel == ModerationLevel::PowerUser;
}

/// What residents say while the players play, and perhaps what another says back.
struct Remark {
    Place place;
    Voice voice;
    std::string_view text;
    std::string_view reply = {};
    Voice replyVoice = Voice::Anyone;
    /// The remark as one who writes in Spanish makes it, if they make it at all.
    std::string_view spanish = {};
};

constexpr Remark Remarks[] = {
    {Place::Global, Voice::Anyone, "Pyrite is up on the market again. Good day to sell.", "Or a good day to mine it."},
    {Place::Global, Voice::Seasoned, "Looking for two pilots to raid the pirate bases tonight.", "Count me in."},
    {Place::Global, Voice::Anyone, "The top crate of this event looks worth the grind.",
     "Worth it if you start early."},
    {Place::Global, Voice::Anyone, "Quiet in the Delta today.", "Too quiet. Someone is about to jump a convoy.",
     Voice::Anyone, "Hoy está tranquilo el Delta."},
    {Place::Global, Voice::Anyone, "Does anyone want to hunt pirates with me tonight?",
     "Count me in. I have a spare corvette wing.", Voice::Anyone, "¿Alguien quiere cazar piratas conmigo esta noche?"},
    {Place::Global, Voice::Seasoned, "Selling a spare shield booster of good quality. Mail me."},
    {Place::Global, Voice::Anyone, "Ore is cheap on the market today, if anyone is saving for an upgrade.",
     "Buying before it climbs again. Thanks!"},
    {Place::Global, Voice::Anyone, "Anyone else seeing pirates near the Delta gate?",
     "Three wings of them. Fly in pairs.", Voice::Anyone, "¿Alguien más ve piratas cerca de la puerta del Delta?"},
    {Place::Global, Voice::Advisor, "Remember to claim your event rewards before the tiers close."},
    {Place::Global, Voice::Advisor, "A reminder: keep it friendly in here, and take trades to the mail."},
    {Place::Global, Voice::Anyone, "Good fight earlier, whoever flew that destroyer wing.",
     "That was us. Rematch any time."},
    {Place::Global, Voice::Newcomer, "Just won my first fight against another commander!",
     "Congratulations! It only gets better."},
    {Place::Global, Voice::Anyone, "Anyone know when the next event starts?", "The events window counts it down.",
     Voice::Anyone, "¿Alguien sabe cuándo empieza el próximo evento?"},
    {Place::Global, Voice::Seasoned, "Selling spare turrets of good quality. Mail me an offer.", "Mail sent."},
    {Place::Global, Voice::Anyone, "Pirates are camping the outer belt again.",
     "Thanks. I'll take the long way round."},
    {Place::Global, Voice::Anyone, "Who else stayed up for the raid last night?", "Guilty. Worth it for the chips."},
    {Place::Global, Voice::Newcomer, "Is it better to save chips or spend them early?",
     "Keep some for repairs and spend the rest on the fleet bay.", Voice::Seasoned},
    {Place::Global, Voice::Seasoned, "Helium is the cheapest I've seen it all week.", "Stocking up, then."},
    {Place::Global, Voice::Anyone, "Heading for the Delta gate. Anyone want to fly along?",
     "Leaving in ten. Wait for me.", Voice::Anyone, "Voy hacia la puerta del Delta. ¿Alguien se apunta?"},
    {Place::Global, Voice::Anyone, "Any tips for hunting Red Sun pirates?", "Bring repairs and fly in a group.",
     Voice::Seasoned, "¿Algún consejo para cazar piratas del Sol Rojo?"},
    {Place::Global, Voice::Anyone, "Good morning, galaxy.", "Morning! Fly safe."},
    {Place::Global, Voice::Anyone, "Does anyone know a good corporation for miners?", "Lantern Guild takes miners.",
     Voice::Anyone, "¿Alguien conoce una buena corporación para mineros?"},
    {Place::Global, Voice::Anyone, "What a battle that was. My fleet needs a week of repairs.", "Ouch. Good luck."},
    {Place::Global, Voice::Seasoned, "Buying helium in bulk. Mail me an offer.", "Mail sent."},
    {Place::Global, Voice::Anyone, "Meridian fleets are busy tonight.", "Stay near your gate."},
    {Place::Global, Voice::Anyone, "Finally finished my research. On to the next.", "Which one?"},
    {Place::Global, Voice::Anyone, "The belt is full of rocks today.", "Save some for the rest of us."},
    {Place::NewPlayers, Voice::Newcomer, "Is it worth repairing a fleet before a mission?",
     "Always. Damage carries into the battle, and a repair is cheap early on.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "How do I get more ore?",
     "Drones from the drone bay bring it home. Send them out before you log off.", Voice::Advisor},
    {Place::NewPlayers, Voice::Advisor,
     "New pilots: the tutorial region's pirates are beatable. Finish it before you head for Bronze."},
    {Place::NewPlayers, Voice::Advisor, "Stuck on something? Ask here, someone is always around to help."},
    {Place::NewPlayers, Voice::Newcomer, "My first outpost raid went badly, lol.",
     "Everyone's does. Bring a full fleet next time.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "Should I join a corporation straight away?",
     "Once you find one that suits you. Members escort each other and build projects together.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "Lost my whole fleet to pirates. Any tips?",
     "Repair, fill the empty slots, and fight nearer your own gate next time.", Voice::Advisor},
    {Place::NewPlayers, Voice::Advisor, "Tip of the hour: collect your drones before you set off on a long trip."},
    {Place::NewPlayers, Voice::Newcomer, "Can I rename my fleets?", "Yes, in the fleet bay.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "Do damaged ships repair by themselves?",
     "No. Open the fleet bay and press Repair on the fleet.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "What should I upgrade first?",
     "The control centre: it unlocks everything else. Then the fleet bay.", Voice::Advisor},
    {Place::NewPlayers, Voice::Newcomer, "How do I get into a corporation?",
     "Apply from the corporation window. {#Aurora Vanguard} is recruiting.", Voice::Seasoned},
    {Place::NewPlayers, Voice::Advisor,
     "Welcome to everyone who joined this week. Ask here: no question is too small."},
    {Place::NewPlayers, Voice::Newcomer, "Finally reached Bronze!", "Well flown. The regions get livelier now.",
     Voice::Advisor},
    {Place::Corporation, Voice::Anyone, "Anyone free for a patrol?", "Give me five minutes."},
    {Place::Corporation, Voice::Anyone, "Donated ore to the project. Keep it going!"},
    {Place::Corporation, Voice::Anyone, "Back online. What did I miss?", "Not much. A quiet night."},
    {Place::Corporation, Voice::Seasoned, "Repair before the muster, please. Last time we waited an hour."},
    {Place::Corporation, Voice::Anyone, "Who's around for the evening muster?", "Here. Repaired and ready."},
    {Place::Corporation, Voice::Anyone, "Thanks for the escort earlier.", "Any time."},
    {Place::Corporation, Voice::Seasoned, "The project is close. Every bit of ore counts this week.",
     "Sending some tonight."},
    {Place::Corporation, Voice::Anyone, "Pirates near our belt. Anyone close?", "Two minutes out."},
    {Place::Corporation, Voice::Anyone, "Away tomorrow, back at the weekend.", "Safe travels."},
    {Place::Corporation, Voice::Anyone, "Good work in the raid, everyone.", "Same time next week?"},
    {Place::Corporation, Voice::Seasoned, "New members: ask here before you spend your chips."},
    {Place::Corporation, Voice::Anyone, "Away for the weekend. Keep my seat warm.", "Enjoy it. We'll hold the lanes."},
    {Place::Corporation, Voice::Seasoned, "The outpost project is past the halfway mark. Thanks for the donations!",
     "Sent another 20k ore."},
    {Place::Corporation, Voice::Seasoned, "Muster at First Light in an hour. Repair before you come.",
     "Ready when you are."},
    {Place::Corporation, Voice::Anyone, "Morning, all.", "Morning!"},
    {Place::Corporation, Voice::Anyone, "Going mining in the belt. Anyone want to come along?", "Right behind you."},
    {Place::Corporation, Voice::Anyone, "Does anyone have spare helium for the project?", "I can send a little."},
    {Place::Corporation, Voice::Anyone, "Just upgraded my fleet bay. Finally!", "About time. Well done."},
    {Place::Corporation, Voice::Anyone, "Heading off for the night. Fly safe.", "Good night."},
    {Place::Corporation, Voice::Anyone, "Lost a fleet to Meridian. Repairing now.", "Shout next time, we'll come."},
    {Place::Corporation, Voice::Seasoned, "Whoever is online: the belt needs a patrol within the hour.", "On it."},
    {Place::Corporation, Voice::Anyone, "Anyone up for a Red Sun hunt?", "If we go in pairs."},
    {Place::Corporation, Voice::Anyone, "Thanks for the donations today, everyone.", "Happy to help."},
    {Place::Corporation, Voice::Anyone, "Back from the Delta with a full hold.", "Nice haul."},
    {Place::Corporation, Voice::Seasoned, "Keep an eye on the member list: we have new faces this week.",
     "I'll say hello."},
    {Place::Corporation, Voice::Anyone, "Who has the best drone bay here? I need tips.", "Ask me. Mail's open."},
    {Place::Corporation, Voice::Anyone, "Just beat a pirate base on my own.", "Show-off. Well flown."},
    {Place::Corporation, Voice::Anyone, "Is anyone else short of pyrite this week?", "Always."},
    {Place::Corporation, Voice::Anyone, "A Meridian scout just warped through our belt.", "Watching it."},
    {Place::Corporation, Voice::Seasoned, "Remember the event: every battle counts for the corporation.",
     "Doing my part."},
    {Place::Corporation, Voice::Anyone, "Anyone want to run the outer rocks with me?", "Give me ten minutes."},
    {Place::Corporation, Voice::Anyone, "Quiet here today.", "Everyone's out mining."},
    {Place::Corporation, Voice::Anyone, "Repaired and ready if anyone needs a hand.", "Noted, thanks."},
    {Place::Corporation, Voice::Anyone, "Good night, everyone. Back tomorrow.", "Sleep well."},
    {Place::Group, Voice::Anyone, "The convoy is moving. Escorts to the gate, please.", "On my way."},
    {Place::Group, Voice::Anyone, "Meridian fleets near the belt again.", "Thanks. We'll fly in pairs."},
    {Place::Group, Voice::Anyone, "Our scouts report a pirate base near the border.", "We'll send a wing to look."},
    {Place::Group, Voice::Anyone, "Anyone from the other corporation free to escort a convoy?",
     "I can. Where do we meet?"},
    {Place::Group, Voice::Seasoned, "Joint muster at the gate in an hour.", "We'll be there."},
    {Place::Group, Voice::Anyone, "Thanks to our allies for holding the belt last night.",
     "That's what the pact is for."},
    {Place::Group, Voice::Anyone, "Heard rumours of xeno signals in the outer sectors.",
     "Could be worth a scouting trip."},
    {Place::Group, Voice::Anyone, "Trading spare pyrite for helium, if an ally needs it.", "Deal. Mail me.",
     Voice::Anyone, "Cambio pirita de sobra por helio, si algún aliado lo necesita."},
    {Place::Group, Voice::Anyone, "Our convoy leaves at the top of the hour. Two escorts would be welcome.",
     "We can spare a destroyer wing. Meet at the gate."},
    {Place::Group, Voice::Anyone, "Meridian scouts are probing Lamplight again. Eyes open.",
     "Noted. We'll keep a fleet near."},
    {Place::Group, Voice::Seasoned, "Keep the joint operation's talk to this channel, please.", "Understood."},
    {Place::Group, Voice::Anyone, "Red Sun pirates spotted on the far side of the belt.", "How many wings?"},
    {Place::Group, Voice::Anyone, "Who has eyes on the northern gate?", "I do. Nothing moving yet."},
    {Place::Group, Voice::Seasoned, "If you hunt Red Sun tonight, bring a repair wing.", "Noted, thanks."},
    {Place::Group, Voice::Anyone, "Good hunting yesterday, allies.", "Let's do it again soon."},
    {Place::Group, Voice::Anyone, "Any ally short of helium this week?", "A little. I'll mail you.", Voice::Anyone,
     "¿Algún aliado va corto de helio esta semana?"},
    {Place::Group, Voice::Anyone, "Two of our haulers need an escort to Lamplight.", "I'll take one of them."},
    {Place::Group, Voice::Anyone, "The pirate base we scouted is gone. Someone beat us to it.",
     "Plenty more out there."},
    {Place::Group, Voice::Seasoned, "Let's keep at least one fleet near the border at all times.",
     "I'll take the night shift."},
    {Place::Group, Voice::Anyone, "Anyone tried the new hulls against Meridian yet?", "Once. They hold up well."},
    {Place::Group, Voice::Anyone, "Heading out to the Delta. Anyone want to share the rocks?",
     "Save me the pyrite ones.", Voice::Anyone, "Salgo hacia el Delta. ¿Alguien quiere compartir las rocas?"},
    {Place::Group, Voice::Anyone, "Quiet border tonight.", "Long may it last."},
    {Place::Group, Voice::Anyone, "Thanks for the escort, whoever that was.", "That was me. Any time."},
    {Place::Group, Voice::Seasoned, "The pact holds. Good work, all of you.", "Likewise."},
    {Place::Group, Voice::Anyone, "Meridian raided one of our outposts overnight.", "We'll pay them a visit."},
    {Place::Group, Voice::Anyone, "Our corporation is mustering later, if allies want to join.", "Count our wing in."},
    {Place::Group, Voice::Anyone, "Has anyone seen xeno ships out past the gate?", "Only rumours so far."},
};

/// What a question asks of its topic.
enum class Asked { About, Use, Get, Trade };

/// The languages that the advisor answers in: Spanish to a question in Spanish, English to any other.
enum class Language { English, Spanish };

/// An answer as the advisor words it in each language.
struct Wording {
    std::string_view english;
    std::string_view spanish;

    bool IsEmpty() const { return english.empty(); }
    std::string_view In(Language language) const { return language == Language::Spanish ? spanish : english; }
};

/// What an advisor says to a question that names any of the words: by what it asks of them where the topic has an
/// answer for it, else what is said of the topic as a whole.
struct Topic {
    std::array<std::string_view, 18> words;
    Wording about;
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
     {"The market buys and sells ore for chips, less its tax. Prices move through the day, so sell when they climb.",
      "El mercado compra y vende mineral por fichas, menos su impuesto. Los precios cambian a lo largo del día, así "
      "que vende cuando suban."}},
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
     {"The market buys and sells pyrite for chips, less its tax. Prices move through the day, so sell when they "
      "climb.",
      "El mercado compra y vende pirita por fichas, menos su impuesto. Los precios cambian a lo largo del día, así que "
      "vende cuando suban."}},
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
     {"The market buys and sells helium-3 for chips, less its tax. Prices move through the day, so sell when they "
      "climb.",
      "El mercado compra y vende helio-3 por fichas, menos su impuesto. Los precios cambian a lo largo del día, así "
      "que vende cuando suban."}},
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
     {"The market trades ore, pyrite and helium-3 for chips. Prices move through the day, so sell when they climb.",
      "El mercado cambia mineral, pirita y helio-3 por fichas. Los precios cambian a lo largo del día, así que vende "
      "cuando suban."}},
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
    std::array<std::string_view, 2> words;
    Asked asked;
};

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
    std::vector<std::string> words(1);
    for (const char32_t letter : Utf8::Decode(Utf8::ToLower(text))) {
        const char32_t plain = WithoutAccent(letter);
        // Beyond ASCII, spaces, the Spanish opening marks and general punctuation such as a curly apostrophe part
        // words.
        const bool isLetter = plain < 0x80 ? std::isalnum(static_cast<int>(plain)) != 0
                                           : !Utf8::IsWhiteSpace(plain) && plain != U'¿' && plain != U'¡' &&
                                                 (plain < 0x2000 || plain > 0x206F);
        if (isLetter) {
            Utf8::Append(words.back(), plain);
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (words.back().empty()) {
        words.pop_back();
    }
    return words;
}

/// What the asking that begins at that word asks, if one does.
std::optional<Asked> AskingAt(const std::vector<std::string>& words, std::size_t at) {
    for (const Asking& asking : Askings) {
        const std::size_t length = asking.words[1].empty() ? 1 : 2;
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
constexpr std::string_view EnglishWords[] = {
    "the",  "what", "how", "where", "is", "are",    "do",    "does", "can", "i",    "my",   "to",    "for",   "of",
    "with", "get",  "and", "you",   "it", "should", "which", "who",  "why", "when", "ship", "ships", "fleet",
};

/// The language that a question is in: the one whose code it carries, but a question sent as English that reads as
/// Spanish is Spanish, as a player may write in Spanish with the game shown in English.
Language LanguageOf(const ChatMessage& question, const std::vector<std::string>& words) {
    const std::string code = question.languageCode.value_or("EN");
    if (Strings::EqualsIgnoreCase(code, "ES")) {
        return Language::Spanish;
    }
    if (!Strings::EqualsIgnoreCase(code, "EN")) {
        return Language::English;
    }
    if (Strings::Contains(question.message, "¿") || Strings::Contains(question.message, "¡")) {
        return Language::Spanish;
    }
    const auto count = [&](const auto& known) {
        return std::ranges::count_if(words, [&](const std::string& word) { return std::ranges::count(known, word); });
    };
    return count(SpanishWords) > count(EnglishWords) ? Language::Spanish : Language::English;
}

/// The prefix of the advisor's lines to that player.
std::string Addressing(std::string_view playerId) {
    return "{@" + std::string(playerId) + "} ";
}

/// The wording of the advisor's miss or pointer that the line says, if it says one.
const Wording* MissSaidIn(std::string_view text) {
    for (const std::span<const Wording> wordings :
         {std::span<const Wording>(MissWordings), std::span<const Wording>(Pointers)}) {
        for (const Wording& miss : wordings) {
            if (text == miss.english || text == miss.spanish) {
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
    const Wording* last = nullptr;
};

Missed MissedOf(const World& world, std::string_view playerId) {
    const std::string addressing = Addressing(playerId);
    Missed misses;
    bool inARow = true;
    const auto see = [&](const ChatMessage& line) {
        if (line.channel_id != NewPlayers || !IsResident(line.sender_id) || !line.message.starts_with(addressing)) {
            return;
        }
        const Wording* miss = MissSaidIn(std::string_view(line.message).substr(addressing.size()));
        inARow = inARow && miss;
        misses.inARow += inARow ? 1 : 0;
        misses.last = misses.last ? misses.last : miss;
    };
    std::ranges::for_each(world.chatDue.rbegin(), world.chatDue.rend(), see);
    std::ranges::for_each(world.chat.rbegin(), world.chat.rend(), see);
    return misses;
}

/// What the advisor says to a question outside what they know: what they can help with, and after a second miss in a
/// row a question they can answer; never the wording they last missed one with.
const Wording& MissFor(const World& world, const ChatMessage& question, Random& random) {
    const Missed before = MissedOf(world, question.sender_id);
    std::vector<const Wording*> open;
    for (const Wording& miss :
         before.inARow == 0 ? std::span<const Wording>(MissWordings) : std::span<const Wording>(Pointers)) {
        if (&miss != before.last) {
            open.push_back(&miss);
        }
    }
    return *random.Pick(open);
}

ChatMessage LineBy(const Account& speaker, std::string channelId, std::string text, DateTime at,
                   const char* language = "EN") {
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

/// The residents who are at hand then and may be in the channel with that voice.
std::vector<const Account*> Present(World& world, std::string_view channelId, Voice voice, DateTime at) {
    std::vector<const Account*> present;
    for (const Account& account : world.accounts) {
        if (IsResident(account.Id()) && IsAtHand(account, at) && CanBeIn(account, channelId) && Suits(account, voice)) {
            present.push_back(&account);
        }
    }
    return present;
}

/// One of them, other than `other` if there is a choice.
const Account& OneOf(std::vector<const Account*> speakers, std::string_view other, Random& random) {
    if (speakers.size() > 1) {
        std::erase_if(speakers, [&](const Account* speaker) { return speaker->Id() == other; });
    }
    return *random.Pick(speakers);
}

/// The last lines of the channel among those said, newest first.
std::vector<const ChatMessage*> Latest(const std::vector<ChatMessage>& said, std::string_view channelId,
                                       std::size_t count) {
    std::vector<const ChatMessage*> latest;
    for (auto line = said.rbegin(); line != said.rend() && latest.size() < count; ++line) {
        if (line->channel_id == channelId) {
            latest.push_back(&*line);
        }
    }
    return latest;
}

bool WritesInSpanish(const Account* speaker) {
    return std::ranges::count(WritesSpanish, speaker->Id()) > 0;
}

/// Whether the speaker said that within a day of then, in any channel.
bool SaidWithinADay(const std::vector<ChatMessage>& saidLately, const Account* speaker, std::string_view text,
                    DateTime at) {
    return std::ranges::any_of(saidLately, [&](const ChatMessage& line) {
        return line.sender_id == speaker->Id() && line.message == text &&
               std::abs((line.dateAdded - at).TotalHours()) < 24;
    });
}

/// A few lines that residents at hand at that time say in the channel, after the lines it heard before: the first
/// then, and a reply from another who is still there a little after. Nothing that the channel heard lately is said
/// again, in either language, and nobody says what they said within a day of it among the lines said lately.
std::vector<ChatMessage> TalkAt(World& world, const std::vector<ChatMessage>& before,
                                const std::vector<ChatMessage>& saidLately, const std::string& channelId, DateTime at,
                                Random& random) {
    const Place place = PlaceOf(channelId);
    const std::vector<const ChatMessage*> latest = Latest(before, channelId, 12);
    const auto heard = [&](std::string_view text) {
        return !text.empty() &&
               std::ranges::any_of(latest, [&](const ChatMessage* line) { return line->message == text; });
    };
    // One who writes in Spanish says only what they can say in it, and is the one who says it when they are there.
    const auto speakersOf = [&](const Remark& remark) {
        std::vector<const Account*> speakers = Present(world, channelId, remark.voice, at);
        std::erase_if(speakers, [&](const Account* speaker) {
            const bool inSpanish = WritesInSpanish(speaker) && !remark.spanish.empty();
            return SaidWithinADay(saidLately, speaker, inSpanish ? remark.spanish : remark.text, at);
        });
        const bool inSpanish = !remark.spanish.empty() && std::ranges::any_of(speakers, WritesInSpanish);
        std::erase_if(speakers, [&](const Account* speaker) { return WritesInSpanish(speaker) != inSpanish; });
        return speakers;
    };
    std::vector<const Remark*> open;
    for (const Remark& remark : Remarks) {
        if (remark.place == place && !heard(remark.text) && !heard(remark.spanish) && !heard(remark.reply) &&
            !speakersOf(remark).empty()) {
            open.push_back(&remark);
        }
    }
    if (open.empty()) {
        return {};
    }
    // One who writes in Spanish speaks up as often as the others do, though few remarks have a Spanish wording.
    const auto saidInSpanish = [&](const Remark* remark) {
        return !remark->spanish.empty() && std::ranges::any_of(speakersOf(*remark), WritesInSpanish);
    };
    if (std::ranges::any_of(open, saidInSpanish) && random.Chance(0.5f)) {
        std::erase_if(open, std::not_fn(saidInSpanish));
    }
    const Remark& remark = *random.Pick(open);
    const Account& speaker = OneOf(speakersOf(remark), latest.empty() ? "" : latest.front()->sender_id, random);
    const bool inSpanish = WritesInSpanish(&speaker) && !remark.spanish.empty();
    std::vector<ChatMessage> talk{
        LineBy(speaker, channelId, std::string(inSpanish ? remark.spanish : remark.text), at, inSpanish ? "ES" : "EN")};
    if (remark.reply.empty()) {
        return talk;
    }
    const DateTime replyAt = at.AddSeconds(random.Range(20.0f, 80.0f));
    std::vector<const Account*> others = Present(world, channelId, remark.replyVoice, replyAt);
    std::erase_if(others, [&](const Account* other) {
        return other == &speaker || WritesInSpanish(other) || SaidWithinADay(saidLately, other, remark.reply, replyAt);
    });
    if (!others.empty()) {
        talk.push_back(LineBy(*random.Pick(others), channelId, std::string(remark.reply), replyAt));
    }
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

void AddChatHistory(World& world) {
    const DateTime now = DateTime::UtcNow();
    // Each world has a past of its own, made at the time that it is.
    Random random(NameSeed("The residents' chat " + std::to_string(now.Ticks())));
    std::vector<ChatMessage> said;
    // Every line of the past, in every channel, kept or not.
    std::vector<ChatMessage> spoken;
    for (const auto& [channelId, shortest, longest] : HistoryChannels) {
        std::vector<ChatMessage> heard;
        for (DateTime at = now.AddHours(-HistoryHours).AddMinutes(random.Range(0.0f, longest)); at < now;
             at = at.AddMinutes(random.Range(shortest, longest))) {
            for (ChatMessage& line : TalkAt(world, heard, spoken, channelId, at, random)) {
                if (line.dateAdded <= now) {
                    spoken.push_back(line);
                    heard.push_back(std::move(line));
                }
            }
        }
        // As many as the channel keeps.
        const std::size_t kept = std::min(heard.size(), LinesKeptPerChannel);
        std::move(heard.end() - static_cast<std::ptrdiff_t>(kept), heard.end(), std::back_inserter(said));
    }
    std::ranges::stable_sort(said, {}, &ChatMessage::dateAdded);
    for (ChatMessage& line : said) {
        world.Say(std::move(line));
    }
    std::erase_if(spoken, [&](const ChatMessage& line) { return line.dateAdded <= now.AddHours(-24); });
    std::ranges::stable_sort(spoken, {}, &ChatMessage::dateAdded);
    world.residentsSaid = std::move(spoken);
    world.nextTalkAt = now.AddMinutes(random.Range(3.0f, 8.0f));
}

std::vector<std::string> ChatGroupsOf(const Account& account) {
    const std::optional<std::string> corporation = account.station.CorporationIDAccepted();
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
    std::erase_if(world.residentsSaid, [&](const ChatMessage& line) { return line.dateAdded <= now.AddHours(-24); });
    std::vector<ChatMessage> talk = TalkAt(world, world.chat, world.residentsSaid, channelId, now, random);
    // A line planned counts as said, even if its speaker leaves before it is due.
    world.residentsSaid.insert(world.residentsSaid.end(), talk.begin(), talk.end());
    return talk;
}

std::optional<ChatMessage> AdvisorsAnswer(World& world, const ChatMessage& question) {
    std::vector<const Account*> advisors;
    for (const Account& account : world.accounts) {
        if (IsResident(account.Id()) && Suits(account, Voice::Advisor) && CanBeIn(account, NewPlayers)) {
            advisors.push_back(&account);
        }
    }
    Random random(NameSeed(question._id.value_or("") + question.message));
    const DateTime at = question.dateAdded.AddSeconds(random.Range(20.0f, 100.0f));
    // Only one who is there answers; with no advisor about, a seasoned player in the channel helps.
    std::erase_if(advisors, [at](const Account* advisor) { return !IsAtHand(*advisor, at); });
    // The channel's welcome promises those tagged as advisors; a moderator answers only when there is none.
    if (std::ranges::any_of(advisors, IsTaggedAdvisor)) {
        std::erase_if(advisors, std::not_fn(IsTaggedAdvisor));
    }
    if (advisors.empty()) {
        for (const Account& account : world.accounts) {
            if (IsResident(account.Id()) && Suits(account, Voice::Seasoned) && CanBeIn(account, NewPlayers) &&
                IsAtHand(account, at)) {
                advisors.push_back(&account);
            }
        }
    }
    if (advisors.empty()) {
        return std::nullopt;
    }
    const std::vector<std::string> words = WordsOf(question.message);
    const Language language = LanguageOf(question, words);
    const Wording* answer = AnswerTo(words);
    const Wording& said = answer ? *answer : MissFor(world, question, random);
    return LineBy(*random.Pick(advisors), NewPlayers, Addressing(question.sender_id) + std::string(said.In(language)),
                  at, language == Language::Spanish ? "ES" : "EN");
}

std::optional<std::string> KnownTranslation(std::string_view text, std::string_view targetLanguage) {
    const Remark* remark = FindBy(Remarks, &Remark::spanish, text);
    return remark && !text.empty() && targetLanguage == "EN" ? std::optional<std::string>(remark->text) : std::nullopt;
}

} // namespace Com::Brenmoor::Talvane::Sandbox
