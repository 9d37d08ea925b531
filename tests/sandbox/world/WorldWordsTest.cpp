/*
 * Checks that the text a sandbox world sends to its client is built from translation markers that
 * resolve in both English and Spanish. The free functions judge one string at a time. The fixture
 * connects a client, signs in as Ann and keeps the sign-in answer, and its helpers send a request,
 * let the sandbox settle and then read the result. One test runs texts from many sources through
 * the string check, another compares a newly given ship's description with its class, and the last
 * pins exact translations.
 */
#include "base/Utf8.h"
#include "net/client/GameClient.h"
#include "net/client/Opcode.h"
#include "net/web/JsonData.h"
#include "platform/HttpClient.h"
#include "sandbox/wire/RecordWriters.h"
#include "support/sandbox/SandboxTest.h"
#include "ui/text/Translation.h"
#include "ui/text/TranslationConsts.h"
#include "ui/text/TranslationPack.h"

#include <gmock/gmock.h>

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

/// The tags of the translation markers in `text`, and what is left of it without them.
std::pair<std::vector<std::string>, std::string> SplitMarkers(const std::string& text) {
    std::vector<std::string> tags;
    std::string rest;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find("{T:", at);
        // A marker ends at the first closing brace. When it is never closed, `end` is npos and the
        // remainder goes to `rest` unchanged, where the T of "{T:" later counts as a word outside
        // a tag.
        const std::size_t end = start == std::string::npos ? start : text.find('}', start);
        if (end == std::string::npos) {
            rest += text.substr(at);
            break;
        }
        rest += text.substr(at, start - at);
        const std::string marker = text.substr(start + 3, end - start - 3);
        // Arguments follow the first bar, so "{T:Feed_LeaguePromotion|a:Gold}" yields the tag
        // Feed_LeaguePromotion. Without a bar, find gives npos and the whole marker is the tag.
        tags.push_back(marker.substr(0, marker.find('|')));
        at = end + 1;
    }
    return {tags, rest};
}

/// Why `text` would not follow the player's language, or nothing when it does.
std::optional<std::string> NotInBothLanguages(const std::string& text) {
    const auto [tags, rest] = SplitMarkers(text);
    // Digits, spaces and punctuation may stand between markers; only letters are refused. The cast
    // is needed because isalpha is undefined for negative char values.
    if (std::ranges::any_of(rest, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); })) {
        return "has words outside a tag";
    }
    for (const char* language : {"EN", "ES"}) {
        for (const std::string& tag : tags) {
            // Looking tags up before translating lets the failure name the missing tag and its
            // language.
            if (!Translation::GetPack(language)->Get(tag)) {
                return tag + " is missing from " + language;
            }
        }
        // Marker arguments are in neither `tags` nor `rest`, so only the translated result can
        // reveal a problem with them. Any "{?" left in that result counts as a failure.
        const std::string shown = Translation::TranslateString(text, std::optional<std::string>(language), {});
        if (shown.find("{?") != std::string::npos) {
            return "reads \"" + shown + "\" in " + language;
        }
    }
    return std::nullopt;
}

/// Whether `text` holds `word` as a word of its own, in the singular or the plural, in any case.
bool NamesWord(const std::string& text, const std::string& word) {
    const std::string haystack = Utf8::ToUpper(text);
    const std::string needle = Utf8::ToUpper(word);
    // Any byte of a longer character counts as part of a word, so that an accented letter is not a boundary.
    const auto inWord = [&](std::size_t at) {
        const auto c = static_cast<unsigned char>(haystack[at]);
        return std::isalpha(c) || c >= 0x80;
    };
    for (std::size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) {
        std::size_t end = at + needle.size();
        // At most one plural ending is stepped over before the boundary test. For the word "box"
        // in "boxes", `end` moves from 3 to 5, the end of the text, and it matches; in "boxer"
        // neither ending fits, and the following E rules the match out.
        for (const std::string_view plural : {"ES", "S"}) {
            if (std::string_view(haystack).substr(end).starts_with(plural)) {
                end += plural.size();
                break;
            }
        }
        // The tests for the start and end of the text come first so that `inWord` never indexes
        // outside it. A rejected hit does not end the search, as a later one may stand alone.
        if ((at == 0 || !inWord(at - 1)) && (end == haystack.size() || !inWord(end))) {
            return true;
        }
    }
    return false;
}

// The member initialisers run before the constructor body, so Ann is registered and the client
// exists by the time the body connects and opens her session.
class WorldWords : public SandboxTest {
protected:
    WorldWords() {
        client.Connect(GameServer::Host, sandbox.station.Port());
        Settle();
        welcome = Ask(Opcode::Auth, {{"session_id", sandbox.accounts.OpenSession("Ann")}});
    }

    std::optional<std::string> Try(Opcode opCode, MessageDictionary message = {}) {
        // This value survives if no answer arrives, so silence reads as a refusal. An accepted
        // request gives nullopt, while an error without a description gives an empty string, which
        // is still a refusal.
        std::optional<std::string> refusal = "unanswered";
        client.Send(ToUnderlying(opCode), std::move(message),
                    [&](std::uint8_t, const MessageDictionary& body, const OptionalError& error) {
                        reply = body;
                        refusal = error ? std::optional(error->description.value_or("")) : std::nullopt;
                    });
        // The callback writes to a local by reference, so the answer has to arrive during this
        // call, before `refusal` is returned.
        Settle();
        return refusal;
    }

    MessageDictionary Ask(Opcode opCode, MessageDictionary message = {}) {
        // The expectation does not stop the test. After a request that got no answer, `reply`
        // still holds the body of the previous one.
        EXPECT_EQ(Try(opCode, std::move(message)), std::nullopt) << "opcode " << static_cast<int>(opCode);
        return reply;
    }

    JsonData GetJson(std::string_view path) {
        const HttpCall call = HttpClient::Send({.url = sandbox.web.Url(path)});
        // The response is read only after the sandbox has settled, since the call was merely
        // started above.
        Settle();
        return JsonData(call.Response().body);
    }

    std::vector<std::string> Refusals() {
        // With nothing in the inventory, there is no ore to back the sale of 1000 below.
        station.inventory = {};
        const std::pair<Opcode, MessageDictionary> refused[] = {
            {Opcode::RepairFleet, {{"fleet_id", 1}}},
            {Opcode::RenameFleet, {{"fleet_id", 99}, {"fleet_name", "Lost"}}},
            {Opcode::ClaimPendingReward, {{"rewardId", "gift4"}}},
            {Opcode::MarketSell, {{"itemId", "ore"}, {"amount", 1000}, {"expectedReward", 1}}},
            {Opcode::MarketBuy, {{"itemId", "ore"}, {"amount", 1000}, {"expectedCost", 1}}},
        };
        std::vector<std::string> texts;
        for (const auto& [opCode, message] : refused) {
            // If a request is accepted, the placeholder's plain letters make the language check
            // fail, so an unexpected success cannot pass unnoticed.
            texts.push_back(Try(opCode, message).value_or("(no refusal)"));
        }
        return texts;
    }

    Account& ann = sandbox.accounts.Register("Ann");
    Station& station = ann.station;
    GameClient& client = SceneObject::Create("Client").Add<GameClient>();
    MessageDictionary reply;
    MessageDictionary welcome;
};

// Players' own words (names, chat, their mail, corporation descriptions and messages) are left out on purpose: they
// reach the screen as written.
TEST_F(WorldWords, EveryTextTheWorldSendsIsATagInBothLanguages) {
    const auto strings = [](const std::vector<JsonData>& items, std::initializer_list<const char*> keys) {
        std::vector<std::string> texts;
        for (const JsonData& item : items) {
            for (const char* key : keys) {
                texts.push_back(item.GetString(key));
            }
        }
        return texts;
    };
    const auto fromWorld = [&](auto collect) {
        std::vector<std::string> texts;
        collect(texts);
        return texts;
    };
    // Each source is a function, so its requests run only when the loop reaches it, in this order.
    // Refusals come last, after which nothing else reads the station they have emptied.
    const std::pair<const char*, std::function<std::vector<std::string>()>> sources[] = {
        {"ticker", [&] { return welcome.Required<std::vector<std::string>>("newsTicker"); }},
        {"gifts",
         [&] {
             std::vector<std::string> texts;
             for (const PendingReward& reward : welcome.Required<std::vector<PendingReward>>("pendingRewards")) {
                 texts.insert(texts.end(), {reward.title, reward.description});
             }
             return texts;
         }},
        {"news",
         [&] {
             return strings(GetJson("/news").GetList("items"), {"title", "message"});
         }},
        {"roadmap",
         [&] {
             return strings(GetJson("/roadmap").GetList("items"), {"title", "description", "reason"});
         }},
        {"offers",
         [&] {
             std::vector<std::string> texts;
             for (const auto& offer :
                  Ask(Opcode::PurchaseInfo).Required<std::vector<PurchaseItemDefinition>>("items")) {
                 texts.push_back(offer.name);
             }
             return texts;
         }},
        {"store shelves",
         [&] {
             std::vector<std::string> texts;
             for (const StoreGroup& group : Ask(Opcode::StoreList).Required<std::vector<StoreGroup>>("storeGroups")) {
                 for (const auto& shelf : group.categorys) {
                     texts.push_back(shelf.title);
                 }
             }
             return texts;
         }},
        {"feed",
         [&] {
             return fromWorld([&](std::vector<std::string>& texts) {
                 for (const FeedItem& item : sandbox.world.feed) {
                     texts.push_back(item.message);
                 }
                 for (const FeedItem& item : Ask(Opcode::GetFeed).Required<std::vector<FeedItem>>("feed")) {
                     texts.push_back(item.message);
                 }
             });
         }},
        {"system mail",
         [&] {
             return fromWorld([&](std::vector<std::string>& texts) {
                 for (const auto& [box, letters] : ann.mail) {
                     for (const MailBoxItem& letter : letters) {
                         // A leading underscore in the sender id selects the letters to check; the
                         // others are skipped as players' own words.
                         if (letter.sender_id.starts_with('_')) {
                             texts.push_back(letter.message);
                         }
                     }
                 }
             });
         }},
        {"new fleets",
         [&] {
             Account& newcomer = sandbox.world.CreateAccount("Newcomer", AccountKind::NewPlayer);
             std::vector<std::string> texts;
             for (const auto& fleet : newcomer.station.fleetBay.fleets) {
                 texts.push_back(fleet->name);
             }
             return texts;
         }},
        {"refusals", [&] { return Refusals(); }},
    };
    for (const auto& [source, collect] : sources) {
        const std::vector<std::string> texts = collect();
        // Without this, a source that returned nothing would pass with no text checked.
        EXPECT_THAT(texts, testing::Not(testing::IsEmpty())) << source;
        for (const std::string& text : texts) {
            // Optional fields may be blank, and a blank text has nothing to translate.
            if (!text.empty()) {
                EXPECT_EQ(NotInBothLanguages(text), std::nullopt) << source << ": " << text;
            }
        }
    }
}

TEST_F(WorldWords, TheShipGivenToANewCommanderIsDescribedAsTheClassItsHullIs) {
    // The mission is marked complete directly, so that it can be collected without being played.
    station.missions = {.complete = true, ._id = 0};
    const std::vector<Shared<Ship>> before = station.fleetBay.ships.Values();
    Ask(Opcode::CollectMission);
    const std::vector<Shared<Ship>> after = station.fleetBay.ships.Values();
    // The new ship is the first whose id was absent from the list taken before collecting.
    const auto given = std::ranges::find_if(after, [&](const Shared<Ship>& ship) {
        return std::ranges::none_of(before, [&](const Shared<Ship>& old) { return old->_id == ship->_id; });
    });
    // This has to be fatal, because the iterator is dereferenced next.
    ASSERT_NE(given, after.end()) << "the first mission brings a ship";
    const ShipDefinition& hull = *sandbox.world.codex->shipDefinitions.At((*given)->hull);

    const auto translated = [](const std::string& text, const char* language) {
        return Translation::TranslateString(text, std::optional<std::string>(language), {});
    };
    for (const char* language : {"EN", "ES"}) {
        const std::string description = translated(hull.description, language);
        for (const ShipCategory category : EnumValues<ShipCategory>()) {
            const std::string name = translated(TranslationConsts::ShipCategory(category), language);
            // The comparison works both ways: the description must name the hull's own class and
            // must not name any other, with both texts in the same language.
            EXPECT_EQ(NamesWord(description, name), category == hull.category)
                << language << ": \"" << description << "\" and the class " << name;
        }
    }
}

TEST_F(WorldWords, AFeedLineKeepsItsPlayersLinkedInEitherLanguage) {
    // The two names must come through unchanged inside "{#...}" in both languages, while the words
    // around them change.
    const std::string line = "{T:Feed_WarDeclared|a:Iron Meridian|b:Aurora Vanguard}";
    EXPECT_EQ(Translation::TranslateString(line, std::optional<std::string>("EN"), {}),
              "{#Iron Meridian} has declared war on {#Aurora Vanguard}.");
    EXPECT_EQ(Translation::TranslateString(line, std::optional<std::string>("ES"), {}),
              "{#Iron Meridian} ha declarado la guerra a {#Aurora Vanguard}.");
    // Unlike the names above, this argument is itself translated: Gold becomes Oro, with no link
    // around it.
    EXPECT_EQ(Translation::TranslateString("{T:Feed_LeaguePromotion|a:Gold}", std::optional<std::string>("ES"), {}),
              "Has ascendido a la liga Oro.");
}

} // namespace

} // namespace Com::Brenmoor::Talvane::Sandbox
