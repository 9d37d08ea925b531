/*
 * Plays through the game as a user would, with helpers that prepare the sandbox, start the main
 * scene and find suitable people or fleets in an account. Remember stores a session before the
 * start, StartAtHome waits for the home view, and the other helpers work on the account it
 * returns. The lookups throw when the sandbox's content has nobody who fits, so a test stops there
 * and does not go on with a wrong name.
 */
#include "support/journeys/JourneyTest.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "client/web/ApiClient.h"
#include "model/ships/Ship.h"
#include "model/social/ChatMessage.h"
#include "model/station/StationFleet.h"
#include "sandbox/battle/Skirmish.h"
#include "sandbox/world/DemoContent.h"
#include "startup/home/GameMenu.h"
#include "startup/settings/SettingsWindow.h"
#include "ui/controls/GenericButton.h"
#include "views/WorldController.h"

namespace Com::Brenmoor::Talvane {

void JourneyTest::TearDown() {
    // Runs first so that warnings logged during teardown are included. The log is a member of the
    // fixture and can still be read afterwards.
    SandboxTest::TearDown();
    // A missing template or sound is an error, which fails any test. Missing art is only warned of, since a server may
    // name pictures that this client has not got; the sandbox must not.
    for (const std::string& line : log.Lines(Logger::Tag::WARN)) {
        if (Strings::Contains(line, "Sprite not found") || Strings::Contains(line, "Failed to load: CorpDesign")) {
            ADD_FAILURE() << line;
        }
    }
}

void JourneyTest::Start() {
    sandbox.vendors.ShowSheets();
    MainScene::Create();
    Step();
    Settle();
}

// Registers in the sandbox directly, without a request from the client, and stores the session key
// as if the player had signed in earlier. Call it before Start, so that the client finds the
// session when it comes up.
Sandbox::Account& JourneyTest::Remember(const std::string& name, Sandbox::AccountKind kind) {
    sandbox.accounts.newAccountKind = kind;
    Sandbox::Account& account = sandbox.accounts.Register(name);
    ApiClient::SetSessionKey(sandbox.accounts.OpenSession(account.Id()));
    return account;
}

Sandbox::Account& JourneyTest::StartAtHome() {
    // A test that called Remember itself keeps its own account; otherwise the default one is made.
    if (!ApiClient::HasValidSession()) {
        Remember();
    }
    Start();
    player.WaitUntil("the home view", WorldController::IsViewingHome);
    // The managers send their first requests in the frame after the login.
    player.Wait(FrameSeconds);
    // Looked up by the session key, so it is the right account whichever way the session came
    // about.
    return *sandbox.accounts.FindSession(ApiClient::SessionKey().value());
}

void JourneyTest::SwitchToSpanish() {
    player.Tap(player.WaitFor<Startup::GameMenu>()->settingsButton);
    player.WaitFor<Startup::SettingsWindow>();
    player.Tap("Español");
    // A label in the new language shows that the switch has happened before the window is closed.
    player.WaitForText("Idioma");
    player.Back();
    player.WaitUntilGone<Startup::SettingsWindow>();
}

// Checks that a timer button sends one request per reply, first with a refusal and then with a
// server that stays silent. The timer is passed as a function and fetched anew for each use, so
// the display may be rebuilt in between.
void JourneyTest::ClickTimerOncePerReply(const std::function<Ref<TimerCollectDisplay>()>& timer, Opcode opCode,
                                         const std::function<void()>& dismissRefusal) {
    const auto sent = [&] { return sandbox.station.Received(opCode).size(); };
    const std::size_t before = sent();
    sandbox.station.Refuse(opCode);
    player.Tap(timer()->button);
    EXPECT_EQ(sent(), before + 1);
    if (dismissRefusal) {
        dismissRefusal();
    }
    sandbox.station.Resume(opCode);
    EXPECT_NE(timer()->button->CurrentState(), GenericButton::State::Disabled) << "the refusal gives the button back";

    sandbox.station.StaySilent(opCode);
    player.DoubleTap(*timer()->button);
    player.Wait(1);
    // One request from the refused click and one from the double click. The second tap finds the
    // button waiting for a reply and adds none.
    EXPECT_EQ(sent(), before + 2) << "one request for the double click";
    EXPECT_EQ(timer()->button->CurrentState(), GenericButton::State::Disabled);
    sandbox.station.Resume(opCode);
    player.Wait(0.2);
    // Still two after the server answers again, so the extra tap was not merely held back and sent
    // later.
    EXPECT_EQ(sent(), before + 2);
}

std::string JourneyTest::ModuleLabel(std::string_view title, const Sandbox::Account& account, ModuleType type) {
    // Stored levels count from zero and shown ones from one: a module of level 2 gives "title
    // (3)", and a missing module gives "title (0)".
    const auto module = std::ranges::find(account.station.modules, type, &StationModule::type);
    return Format("{0} ({1})", title, module != account.station.modules.end() ? module->level + 1 : 0);
}

// Picks a sender from the account's mail. With a saying, it is the first whose mailbox has a
// message containing it; without one, it is the sender with the most messages in a box. Senders
// whose id starts with an underscore are passed over in both cases.
std::string JourneyTest::Correspondent(const Sandbox::Account& account, std::string_view saying) {
    std::string longest;
    std::size_t letters = 0;
    for (const auto& [box, items] : account.mail) {
        const std::string& sender = account.mailboxes.mailboxes.At(box).sender_id;
        if (sender.starts_with('_')) {
            continue;
        }
        if (!saying.empty() && std::ranges::any_of(items, [&](const MailBoxItem& item) {
                return Strings::Contains(item.message, saying);
            })) {
            return sender;
        }
        // Strictly more, so the first of equals wins and an empty box is not chosen: with boxes of
        // 3, 5 and 5 letters, the second is taken.
        if (items.size() > letters) {
            longest = sender;
            letters = items.size();
        }
    }
    // The longest exchange is no substitute for a saying that was not found, so that case throws
    // as well.
    if (!saying.empty() || longest.empty()) {
        throw std::logic_error("Nobody has written that to " + account.Id());
    }
    return longest;
}

void JourneyTest::MendFleets(Sandbox::Account& account, std::initializer_list<int> fleets) {
    for (const int fleet : fleets) {
        const Shared<StationFleet> ships = account.station.GetFleet(fleet);
        for (const Shared<Ship>& ship : ships->ships) {
            ship->repair = 0;
        }
    }
}

void JourneyTest::WaitForAHitOnTheHull(const Sandbox::Skirmish& battle) {
    constexpr double Patience = 90;
    player.WaitUntil(
        "a hit on the hull of the player's fleet",
        [&] {
            return std::ranges::any_of(battle.Ships(), [](const Sandbox::Combatant& ship) {
                // Measured against the health on arrival and not the maximum, so a ship that came
                // in damaged at 80 counts only once it falls below 80.
                return ship.isPlayers && ship.Core().Health < ship.healthAtArrival;
            });
        },
        Patience);
}

std::string JourneyTest::EnemyCorrespondent(const Sandbox::Account& account) {
    for (const auto& [id, box] : account.mailboxes.mailboxes) {
        const Sandbox::Account* sender = sandbox.world.FindAccount(box.sender_id);
        // The sender may have no account in the world, so the pointer is tested before the station
        // is read.
        if (sender && sender->station.CorporationID() == Sandbox::World::EnemyCorporation) {
            return box.sender_id;
        }
    }
    throw std::logic_error("No enemy has written to " + account.Id());
}

// Finds somebody a test can meet in the galaxy's channel: a resident who is present now and again
// in 15 minutes, and who has no mailbox with the player yet. The chat is searched from its end, so
// the latest line in the list that fits decides.
std::string JourneyTest::GalaxySpeaker(const Sandbox::Account& account) {
    const DateTime now = DateTime::UtcNow();
    const auto wrote = [&](const std::string& sender) {
        return std::ranges::any_of(account.mailboxes.mailboxes,
                                   [&](const auto& entry) { return entry.second.sender_id == sender; });
    };
    const std::vector<ChatMessage>& chat = sandbox.world.chat;
    for (auto line = chat.rbegin(); line != chat.rend(); ++line) {
        const Sandbox::Account* speaker = sandbox.world.FindAccount(line->sender_id);
        // The speaker is dereferenced only after IsResident has held, so keep that test ahead of
        // the timeline ones.
        if (line->channel_id == ChatMessage::GLOBAL_ALL_CHANNEL && Sandbox::IsResident(line->sender_id) &&
            speaker->timeline.IsPresent(now) && speaker->timeline.IsPresent(now.AddMinutes(15)) &&
            !wrote(line->sender_id)) {
            return line->sender_id;
        }
    }
    throw std::logic_error("Nobody who plays now has spoken in the galaxy's channel");
}

} // namespace Com::Brenmoor::Talvane
