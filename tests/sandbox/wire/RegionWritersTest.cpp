/*
 * Reads hand-written region messages into their payload types, writes them out again as pushes,
 * and expects the same opcode and the same message. A field lost or renamed on either the reading
 * or the writing side therefore shows up as a difference.
 */
#include "sandbox/wire/RegionWriters.h"
#include "support/world/HandWrittenRegion.h"

#include <gtest/gtest.h>

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

// Messages are compared as JSON text, so a failure prints both in readable form.
void ExpectPush(const ServerPush& push, int opCode, const MessageDictionary& message) {
    EXPECT_EQ(push.opCode, opCode);
    EXPECT_EQ(push.message.ToJson(), message.ToJson());
}

// The payload type is named by the caller and picks both the Read and the ToPush overload, so one
// line of the test covers a whole round trip.
template <typename Payload>
void ExpectToBeWrittenBack(int opCode, const MessageDictionary& message) {
    ExpectPush(ToPush(Payload::Read(message)), opCode, message);
}

TEST(RegionWriters, WriteTheHandWrittenEntityAndTotem) {
    const MessageList entity = HandWrittenRegion::Entity();
    const MessageList totem = HandWrittenRegion::Totem();
    ExpectPush(ToPush(RegionEntity::Read(entity), AddEntityReason::Warp), 200, {{"d", entity}, {"r", 1}});
    ExpectPush(ToPush(RegionTotem::Read(totem)), 180, {{"d", totem}});

    // Built from fields instead of read back, to pin what is written for parts left unset: zeros
    // and nulls within the core component, no entry at all for absent components, and a reason of
    // 0 when none is given.
    const MessageList bounty{512, MessageList{7, 0, 0.0F, 0.0F, 0.0F, nullptr, nullptr}, MessageList{900}};
    ExpectPush(ToPush(RegionEntity{.CoreComponent = {.id = 7}, .BountyComponent = {{900}}}), 200,
               {{"d", bounty}, {"r", 0}});
}

TEST(RegionWriters, WriteEveryUpdateUnderItsOpcode) {
    ExpectToBeWrittenBack<RemoveTotemPayload>(181, {{"i", 5}});
    ExpectToBeWrittenBack<TotemBattleUpdatePayload>(182, {{"i", 5}, {"o", HandWrittenRegion::Overview()}});
    ExpectToBeWrittenBack<RemoveEntityPayload>(201, {{"i", 7}, {"r", 2}});
    ExpectToBeWrittenBack<MoveEntityPayload>(
        202, {{"i", 7}, {"t", 1}, {"sa", 10}, {"ea", 20}, {"sx", 1.5F}, {"sy", 2.5F}, {"ex", 3.5F}, {"ey", 4.5F}});
    ExpectToBeWrittenBack<UpdateResourcesPayload>(203, {{"i", 7}, {"a", 40}});
    ExpectToBeWrittenBack<UpdateBattlePayload>(204, {{"i", 7}, {"s", 80}, {"b", "b1"}, {"p", 30}});
    ExpectToBeWrittenBack<SetAnimationPayload>(205, {{"i", 7}, {"a", 3}, {"t", 9}});
    ExpectToBeWrittenBack<RemoveComponentPayload>(206, {{"i", 7}, {"c", 128}});
    ExpectToBeWrittenBack<UpdateShieldPayload>(207, {{"i", 7}, {"s", 80}, {"m", 90}});
    // A null corporation has to survive as a key with a null value, not vanish from the message.
    ExpectToBeWrittenBack<ChangeCorporationPayload>(208, {{"i", 7}, {"c", nullptr}});
    ExpectToBeWrittenBack<UpdateBountyPayload>(209, {{"i", 7}, {"a", 900}});
    ExpectToBeWrittenBack<BuildingUpdatePayload>(210, {{"i", 7}, {"l", 3}, {"m", MessageList{"drill"}}});
}

} // namespace

} // namespace Com::Brenmoor::Talvane::Sandbox
