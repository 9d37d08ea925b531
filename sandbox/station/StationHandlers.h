#pragma once

#include "model/regions/FleetAction.h"

#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace Com::Brenmoor::Talvane {
struct ChatMessage;
struct OnlineStatus;
} // namespace Com::Brenmoor::Talvane

namespace Com::Brenmoor::Talvane::Sandbox {

struct Account;
class GameServer;
class World;
struct Request;

/// Completes the reply to a login with what the client is given unasked, and pushes the fleet's status and the regions.
void Welcome(Request& request);

/// Makes the server a station server. The handlers check what a player could run into, such as a price or a busy
/// queue, and otherwise make the smallest believable change to the world.
void AddStationHandlers(GameServer& server);

// The parts of `AddStationHandlers`, feature by feature.
void AddProductionHandlers(GameServer& server);
void AddFleetHandlers(GameServer& server);
void AddMapHandlers(GameServer& server);
void AddItemHandlers(GameServer& server);
void AddRewardHandlers(GameServer& server);
void AddShopHandlers(GameServer& server);
void AddSocialHandlers(GameServer& server);
void AddChatHandlers(GameServer& server);
void AddCorporationHandlers(GameServer& server);
void AddOutpostHandlers(GameServer& server);

/// What another corporation's officers would do: accept the alliance or the peace that `asking` has requested.
void AnswerDiplomacy(World& world, const std::string& answering, const std::string& asking);
/// What an officer of the applicant's corporation would do.
void AcceptApplication(World& world, const std::string& applicantId);

/// Empties the shipyard of a job that took no time, as a player would collect it at once. Called once the requests
/// have been answered, so that the client has first been told of the job: the fleet turns busy and is free again.
/// A job that takes time stays until the player collects it.
void CollectWorkThatTookNoTime(GameServer& server);
/// Whether a signed-in player has such a job waiting.
bool HasWorkThatTookNoTime(const GameServer& server);

/// Says the line: it joins its channel, and every client that listens to the channel is given it. A resident who speaks
/// has been seen then.
const ChatMessage& Speak(GameServer& server, World& world, ChatMessage line);
/// What the residents say as time goes by: the lines that are due, and now and then a talk in a channel that a player
/// listens to. Called on every pump.
void KeepTalking(GameServer& server, World& world);
/// Whether `KeepTalking` has anything to say now.
bool IsTalkDue(const World& world);

/// As the commander's timeline has it this moment: one who plays is seen now, and one who is away was last seen as
/// their latest time of play ended. None for one who has never played. A fleet out in a region or in a battle goes
/// with it, so that the corporation sees a member mining or fighting where they are.
std::optional<OnlineStatus> PresenceOf(const Account& commander);

/// Tells the players who play now of each member of their corporation who comes or goes, whose fleet goes out, moves
/// on to another deed or comes home, or who enters or leaves a battle, as the servers push the presences of those one
/// follows. A client asks for its members' presences only once an hour, so without this a change would go unseen.
class PresenceWatch {
public:
    /// Pushes what changed since the last call. A commander first seen here is taken as told already, since a client
    /// asks for whoever it has not heard of.
    void Tell(GameServer& server, World& world);

private:
    using Told = std::tuple<bool, std::optional<std::string>, std::optional<std::string>, FleetAction>;
    std::map<std::string, Told> told;
};

/// Takes a line back, as a moderator would: it leaves its channel, and every client is told to drop it.
void RetractChatLine(GameServer& server, World& world, const std::string& lineId);

} // namespace Com::Brenmoor::Talvane::Sandbox
