#pragma once

#include "app/MainScene.h"
#include "model/station/ModuleType.h"
#include "net/client/Opcode.h"
#include "support/journeys/Player.h"
#include "ui/controls/TimerCollectDisplay.h"
#include "ui/text/Translation.h"

namespace Com::Brenmoor::Talvane {

namespace Sandbox {
class Skirmish;
}

/// The whole client, with its screens, against the sandbox. A journey arranges the sandbox, starts the client, and
/// from then on acts only through `player`. A template, sprite, sound or translation tag that is missing fails it.
class JourneyTest : public SandboxTest {
protected:
    /// Leaves the player at the sign-in screen.
    void Start();

    /// Creates a player in the sandbox and stores their session on the device, as an earlier run would have. The
    /// account may be arranged before the client starts.
    Sandbox::Account& Remember(const std::string& name = "Ann",
                               Sandbox::AccountKind kind = Sandbox::AccountKind::Veteran);
    /// Starts the client and waits to be at home, as the remembered player or else as the veteran Ann. Returns the
    /// player as the sandbox holds them.
    Sandbox::Account& StartAtHome();
    /// Chooses Spanish in the settings, as a player does, and closes them again. The settings write again what the
    /// screens behind them show.
    void SwitchToSpanish();

    /// The label of a module's button at home, such as "Fleet Bay (7)", at the level that the account's station has.
    static std::string ModuleLabel(std::string_view title, const Sandbox::Account& account, ModuleType type);
    /// A commander who has written to the account: the one whose letter holds `saying`, or else the one who wrote its
    /// longest conversation.
    static std::string Correspondent(const Sandbox::Account& account, std::string_view saying = {});
    /// Repairs every ship of those fleets of the account, by their places.
    static void MendFleets(Sandbox::Account& account, std::initializer_list<int> fleets);
    /// Lets the battle go on until the enemy's fire has gone through the shields of one of the player's ships and into
    /// its hull, as it does some way into a fight.
    void WaitForAHitOnTheHull(const Sandbox::Skirmish& battle);
    /// A commander of the corporation at war with the account's who has written to them.
    std::string EnemyCorrespondent(const Sandbox::Account& account);
    /// The resident who spoke last in the galaxy's channel among those who play now and for some minutes yet, and who
    /// have never written to the account.
    std::string GalaxySpeaker(const Sandbox::Account& account);

    /// Clicks the production timer's button while the station refuses, and double-clicks it while the station is slow
    /// to answer. Each time one request goes out, and the button takes no tap until its reply; after the refusal it
    /// takes taps again. `timer` finds the timer afresh, as its view may be rebuilt; `dismissRefusal` closes what the
    /// refusal showed, if anything.
    void ClickTimerOncePerReply(const std::function<Ref<TimerCollectDisplay>()>& timer, Opcode opCode,
                                const std::function<void()>& dismissRefusal = {});
    void TearDown() override;

    Player player{*this};

private:
    ScopedSubscription missingTags{Translation::OnMissingTag.Add(
        [](std::string_view tag) { ADD_FAILURE() << "No language pack has the tag " << tag; })};
};

} // namespace Com::Brenmoor::Talvane
