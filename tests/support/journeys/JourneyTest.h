#pragma once

#include "app/MainScene.h"
#include "model/station/ModuleType.h"
#include "support/journeys/Player.h"
#include "ui/text/Translation.h"

namespace Com::Brenmoor::Talvane {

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

    /// The label of a module's button at home, such as "Fleet Bay (7)", at the level that the account's station has.
    static std::string ModuleLabel(std::string_view title, const Sandbox::Account& account, ModuleType type);
    /// A commander who has written to the account: the one whose letter holds `saying`, or else the one who wrote its
    /// longest conversation.
    static std::string Correspondent(const Sandbox::Account& account, std::string_view saying = {});
    /// A commander of the corporation at war with the account's who has written to them.
    std::string EnemyCorrespondent(const Sandbox::Account& account);

    void TearDown() override;

    Player player{*this};

private:
    ScopedSubscription missingTags{Translation::OnMissingTag.Add(
        [](std::string_view tag) { ADD_FAILURE() << "No language pack has the tag " << tag; })};
};

} // namespace Com::Brenmoor::Talvane
