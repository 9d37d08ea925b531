#pragma once

#include <string>

namespace Com::Brenmoor::Talvane::Sandbox {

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

/// Takes a line back, as a moderator would: it leaves its channel, and every client is told to drop it.
void RetractChatLine(GameServer& server, World& world, const std::string& lineId);

} // namespace Com::Brenmoor::Talvane::Sandbox
