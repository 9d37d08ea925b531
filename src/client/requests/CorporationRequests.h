/*
 * Builds the messages for founding, joining and running a corporation. Create and join name the
 * corporation, but the requests that change one, such as those for its rank, description, design
 * or message, do not, so the body alone does not say which corporation is meant.
 */
#pragma once

#include "client/requests/EmptyRequest.h"
#include "model/Inventory.h"
#include "model/corporations/CorporationDesign.h"
#include "model/corporations/DiplomacyRequest.h"
#include "model/corporations/MemberRank.h"

// Corporations. A corporation's name is also its id.
namespace Com::Brenmoor::Talvane {

using CorporationLeaveRequest = EmptyRequest<Opcode::CorporationLeave>;

struct CorporationGetRequest {
    static constexpr Opcode Command = Opcode::CorporationGet;
    std::string corporationName;

    // The key is the short corpName, here as in the create and join requests.
    MessageDictionary Create() const { return {{"corpName", corporationName}}; }
};

struct CorporationCreateRequest {
    static constexpr Opcode Command = Opcode::CorporationCreate;
    std::string name;
    CorporationDesign design;

    MessageDictionary Create() const { return {{"corpName", name}, {"corpDesign", design}}; }
};

struct CorporationJoinRequest {
    static constexpr Opcode Command = Opcode::CorporationJoin;
    std::string corporationName;

    MessageDictionary Create() const { return {{"corpName", corporationName}}; }
};

struct CorporationChangeRankRequest {
    static constexpr Opcode Command = Opcode::CorporationChangeRank;
    std::string member_id;
    // The empty braces give the enum's zero value, which is sent like any other, so the sender has
    // to set the rank.
    MemberRank rank{};

    MessageDictionary Create() const { return {{"member_id", member_id}, {"rank", rank}}; }
};

struct CorporationDonateRequest {
    static constexpr Opcode Command = Opcode::CorporationDonate;
    std::string project_id;
    Inventory donate;

    MessageDictionary Create() const { return {{"project_id", project_id}, {"donate", donate}}; }
};

struct CorporationCompleteProjectRequest {
    static constexpr Opcode Command = Opcode::CorporationCompleteProject;
    std::string project_id;

    MessageDictionary Create() const { return {{"project_id", project_id}}; }
};

// Carries the full new text, not a change to the old one. An empty text is sent as it is.
struct CorporationChangeDescriptionRequest {
    static constexpr Opcode Command = Opcode::CorporationChangeDescription;
    std::string description;

    MessageDictionary Create() const { return {{"description", description}}; }
};

// Takes the whole design, not just a colour, so start from the current design to keep the rest of
// it.
struct CorporationChangeColorRequest {
    static constexpr Opcode Command = Opcode::CorporationChangeColor;
    CorporationDesign corpDesign;

    MessageDictionary Create() const { return {{"corpDesign", corpDesign}}; }
};

struct CorporationDiplomacyRequest {
    static constexpr Opcode Command = Opcode::CorporationDiplomacy;
    std::string target_corp_id;
    // A value from the model, not a message, although its type's name ends like those of the
    // structs here.
    DiplomacyRequest diplomacy_state{};

    MessageDictionary Create() const {
        return {{"target_corp_id", target_corp_id}, {"diplomacy_state", diplomacy_state}};
    }
};

struct CorporationChangeMessageRequest {
    static constexpr Opcode Command = Opcode::CorporationChangeMessage;
    std::string message;
    // The message goes out without an alert unless the sender asks for one.
    bool sendAlert = false;

    MessageDictionary Create() const { return {{"message", message}, {"sendAlert", sendAlert}}; }
};

// The war's id is enough; neither side is named.
struct GetWarStatsRequest {
    static constexpr Opcode Command = Opcode::GetWarStats;
    std::string warId;

    MessageDictionary Create() const { return {{"warId", warId}}; }
};

} // namespace Com::Brenmoor::Talvane
