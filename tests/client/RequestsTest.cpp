/*
 * Pins the wire format of the client's requests, so that a changed opcode, key, key order or value
 * form shows up as a failed comparison. The first test reduces default-built requests to their
 * opcode and keys and compares them with a table. The second fills in a few requests and compares
 * the complete JSON of their bodies. Both work on what Create() returns, with no connection
 * involved.
 */
#include "client/requests/AccountRequests.h"
#include "client/requests/BattleRequests.h"
#include "client/requests/CorporationRequests.h"
#include "client/requests/EconomyRequests.h"
#include "client/requests/FleetRequests.h"
#include "client/requests/MapRequests.h"
#include "client/requests/MissionRequests.h"
#include "client/requests/ReplayRequests.h"
#include "client/requests/SocialRequests.h"
#include "client/requests/StationRequests.h"
#include "net/client/IClientRequest.h"

#include <gmock/gmock.h>

namespace Com::Brenmoor::Talvane {
namespace {

/// The opcode and the keys in order, as "42 mailboxId count".
template <IClientRequest T>
std::string Outline(const T& request = {}) {
    // The cast gives std::to_string a plain int whether Command is an enumerator or a small
    // integer, so an opcode prints as a number.
    std::string outline = std::to_string(static_cast<int>(T::Command));
    // Walks the pairs as the body holds them, so swapping two keys in a Create() changes the
    // outline and fails the row. Values are left out, which is why a default-built request will
    // do.
    for (const MessagePair& pair : request.Create()) {
        outline += " " + pair.key;
    }
    return outline;
}

// Nothing here finds request types by itself: a new request is covered once it has a row.
// GetMailRequest needs two, because its keys depend on startId; with "m1" the outline is "42
// mailboxId startId count".
TEST(Requests, EachHasItsOpcodeAndItsKeysInOrder) {
    // Keys are compared letter by letter and their styles differ: opcode 82 sends battleID but 110
    // sends battleId, and fleet_id stands beside fleetIndex in 71. Making them uniform would
    // change the wire format. Rows rise by opcode, and 42 is the one number that appears twice, so
    // an accidental repeat is easy to spot.
    const std::pair<std::string, const char*> cases[] = {
        {Outline<AuthRequest>(), "3 session_id authToken device meta"},
        {Outline<RegisterTokenRequest>(), "5 token tokenProvider"},
        {Outline<PurchaseRequest>(), "7 purchaseInfo"},
        {Outline<PurchaseInfoRequest>(), "8"},
        {Outline<UpdateNotificationSettingsRequest>(), "10 notificationSettings"},
        {Outline<GetReferralStatusRequest>(), "12 getSocialId"},
        {Outline<ClaimPendingRewardRequest>(), "13 rewardId"},
        {Outline<GetFeedRequest>(), "15"},
        {Outline<MapControlDetailsRequest>(), "16"},
        {Outline<UpdatePlayerSettingsRequest>(), "17 callforaid showReplays"},
        {Outline<PlayerSearchRequest>(), "20 playerId limit"},
        {Outline<CorporationSearchRequest>(), "21 corporationId limit"},
        {Outline<FighterStatsRequest>(), "22 itemId"},
        {Outline<EventContributionRequest>(), "23"},
        {Outline<ChatRequest>(), "30 channelId message languageCode"},
        {Outline<OnlineStatusRequest>(), "32 users"},
        {Outline<SubscriptionRequest>(), "35 channelId subscribe"},
        {Outline<GetMailBoxRequest>(), "41"},
        {Outline(GetMailRequest{.startId = ""}), "42 mailboxId count"},
        {Outline(GetMailRequest{.startId = "m1"}), "42 mailboxId startId count"},
        {Outline<SendMailRequest>(), "43 playerId message languageCode"},
        {Outline<DeleteMailboxRequest>(), "44 mailboxId"},
        {Outline<MailboxMarkReadRequest>(), "45 mailboxId"},
        {Outline<MarketSellRequest>(), "48 itemId amount expectedReward"},
        {Outline<MarketBuyRequest>(), "49 itemId amount expectedCost"},
        {Outline<StoreListRequest>(), "50"},
        {Outline<StorePurchaseRequest>(), "51 itemId"},
        {Outline<MarketInfoRequest>(), "53"},
        {Outline<ForgeItemNewRequest>(), "54 forgeId amount"},
        {Outline<ScapShipValueRequest>(), "55 ship_id"},
        {Outline<DailyMissionsRefreshRequest>(), "56 utcOffset"},
        {Outline<DailyMissionsCollectMajorRequest>(), "57 utcOffset"},
        {Outline<DailyMissionsCollectRequest>(), "58 utcOffset"},
        {Outline<DailyMissionsCollectDropRequest>(), "59 utcOffset"},
        {Outline<ConsumeItemRequest>(), "60 itemId amount"},
        {Outline<EquipItemRequest>(), "61 itemId index"},
        {Outline<UpgradeModuleRequest>(), "62 moduleId"},
        {Outline<DispatchDronesRequest>(), "63 droneType droneMission"},
        {Outline<CollectProductionRequest>(), "64 queueId"},
        {Outline<BuildShipRequest>(), "65 fleet_id ship_id hull rigging equipment cells subsystem"},
        {Outline<CraftItemRequest>(), "66 itemId itemQuality"},
        {Outline<ResearchRequest>(), "67 researchId"},
        {Outline<RecallDronesRequest>(), "68 droneType"},
        {Outline<RepairFleetRequest>(), "69 fleet_id"},
        {Outline<ScrapShipRequest>(), "70 ship_id"},
        {Outline<ChangeShipFleetRequest>(), "71 fleet_id ship_id fleetIndex"},
        {Outline<CollectAchievementRequest>(), "72 achievement_id"},
        {Outline<CollectMissionRequest>(), "73"},
        {Outline<CollectCraftingRequest>(), "74"},
        {Outline<CraftSubsystemRequest>(), "75 itemSource"},
        {Outline<UpgradeShipRequest>(), "76 ship_id upgrade_id"},
        {Outline<RenameFleetRequest>(), "77 fleet_id fleet_name"},
        {Outline<EqiupFleetSlotRequest>(), "78 fleet_id item_id"},
        {Outline<ScrapSubsystemRequest>(), "79 subsystem count dryrun"},
        {Outline<MoveRequest>(), "80 ship_id target"},
        {Outline<AttackRequest>(), "81 ship_id target hardpoint"},
        {Outline<ObserveBattleRequest>(), "82 battleID"},
        {Outline<UnobserveBattleRequest>(), "84"},
        {Outline<TargetRequest>(), "86 ship_id target"},
        {Outline<BattleReplaysGetTopRequest>(), "88"},
        {Outline<BattleReplaysGetSingleRequest>(), "89 replayId"},
        {Outline<ListEventsRequest>(), "90"},
        {Outline<GetEventScoreRequest>(), "91"},
        {Outline<ClaimEventRewardRequest>(), "92"},
        {Outline<SetFleetFormationRequest>(), "93 fleet_id formation"},
        {Outline<BattleReplaysGetPlayerRequest>(), "94 playerId"},
        {Outline<SetSkillsRequest>(), "95 skill increment"},
        {Outline<ResetSkillsRequest>(), "96"},
        {Outline<ScrapItemRequest>(), "97 itemId count dryrun"},
        {Outline<SubsystemMergeRequest>(), "98 target donor slotId"},
        {Outline<FleetStartRequest>(), "103 fleet_id sector_id warpTargetId"},
        {Outline<FleetEndRequest>(), "104"},
        {Outline<BattleReplaysGetCorporationRequest>(), "107 corporationId"},
        {Outline<BattleReplaysGetRecentRequest>(), "108 replayType"},
        {Outline<GetBattleStatusRequest>(), "110 battleId"},
        {Outline<CorporationGetRequest>(), "120 corpName"},
        {Outline<CorporationCreateRequest>(), "121 corpName corpDesign"},
        {Outline<CorporationJoinRequest>(), "122 corpName"},
        {Outline<CorporationLeaveRequest>(), "123"},
        {Outline<CorporationChangeRankRequest>(), "124 member_id rank"},
        {Outline<CorporationDonateRequest>(), "125 project_id donate"},
        {Outline<CorporationCompleteProjectRequest>(), "126 project_id"},
        {Outline<CorporationChangeDescriptionRequest>(), "127 description"},
        {Outline<CorporationChangeColorRequest>(), "128 corpDesign"},
        {Outline<CorporationDiplomacyRequest>(), "130 target_corp_id diplomacy_state"},
        {Outline<CorporationChangeMessageRequest>(), "131 message sendAlert"},
        {Outline<GetWarStatsRequest>(), "132 warId"},
        {Outline<ActivateSubsystemRequest>(), "160 ship_id"},
        {Outline<DeactivateSubsystemRequest>(), "161 ship_id"},
        {Outline<SupportRequest>(), "162 ship_id target"},
        {Outline<CallForAidRequest>(), "164"},
        {Outline<CreateBuildingRequest>(), "170 parentBuildingId buildingType"},
        {Outline<DestroyBuildingRequest>(), "171 buildingId"},
        {Outline<UpgradeBuildingLevelRequest>(), "172 buildingId"},
        {Outline<InstallBuildingModuleRequest>(), "173 buildingId moduleId moduleLevel"},
        {Outline<UnlockRegionRequest>(), "179 sectorId warpKeyId"},
        {Outline<PlayerProfileRequest>(), "190 playerId"},
        {Outline<ReportPlayerRequest>(), "191 playerId reason comment"},
        {Outline<BlockPlayerRequest>(), "192 playerId isBlocked"},
        {Outline<RenameShipRequest>(), "194 ship_id shipName"},
        {Outline<PlaceFleetBountyRequest>(), "204 targetId amount"},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every wrong row. The
    // outline begins with the opcode, which identifies the row in the failure message.
    for (const auto& [outline, expected] : cases) {
        EXPECT_EQ(outline, expected);
    }
}

TEST(Requests, ValuesTakeTheirWireForms) {
    // Has to exist, with its offset set, before the table below: the bodies are created while the
    // table is being built, and the clock reaches the request without being passed to it.
    ManualTimeSource clock;
    // The offset travels as signed minutes, so three and a half hours behind UTC is sent as -210.
    clock.SetLocalOffset(TimeSpan::FromMinutes(-210));
    // Braced values follow the order of the struct's members, which need not be the order on the
    // wire: ChangeShipFleetRequest{7, 1, 2} sends fleet_id 1, ship_id 7, fleetIndex 2. An
    // enumerator goes out as its number, Griefing as 2. Unset optionals stay in the body as null
    // instead of losing their key. Formation points are flattened, {0, 1} and {2, 3} becoming four
    // numbers in a row, while a cell becomes an object with the keys i and d.
    const std::pair<MessageDictionary, const char*> cases[] = {
        {DailyMissionsCollectRequest{}.Create(), R"({"utcOffset":-210})"},
        {ReportPlayerRequest{"Bo", UserReportReason::Griefing}.Create(),
         R"({"playerId":"Bo","reason":2,"comment":null})"},
        {ChangeShipFleetRequest{7, 1, 2}.Create(), R"({"fleet_id":1,"ship_id":7,"fleetIndex":2})"},
        {SetFleetFormationRequest{1, {{0, 1}, {2, 3}}}.Create(), R"({"fleet_id":1,"formation":[0.0,1.0,2.0,3.0]})"},
        {MoveRequest{4, {1.5f, -2}}.Create(), R"({"ship_id":4,"target":[1.5,-2.0]})"},
        {BuildShipRequest{0, -1, "h", {"gun"}, std::nullopt, {{"cell", 9}}}.Create(),
         R"({"fleet_id":0,"ship_id":-1,"hull":"h","rigging":null,"equipment":["gun"],"cells":[{"i":"cell","d":9}],)"
         R"("subsystem":null})"},
        {PurchaseRequest{{.store = "s", .isoCurrencyCode = "EUR", .price = 199, .cartType = "c", .receipt = "r"}}
             .Create(),
         R"({"purchaseInfo":{"store":"s","isoCurrencyCode":"EUR","price":199,"cartType":"c","customId":null,)"
         R"("receipt":"r"}})"},
    };
    // The whole text is compared, so key order and the absence of spaces count as well as the
    // values.
    for (const auto& [body, expected] : cases) {
        // Floating-point values keep a decimal part even when whole, so -2 prints as -2.0, while
        // the integer price stays 199. The sample 1.5 is exact in binary, which keeps rounding
        // digits out of the expected text.
        EXPECT_EQ(body.ToJson(), expected);
    }
}

} // namespace
} // namespace Com::Brenmoor::Talvane
