/*
 * Turns battle data into the bytes that a client of a given protocol reads. The public functions
 * each make an `Encoder` for one message; `Put` calls the `Write` overload for each field, and the
 * overloads for whole records call `Put` again until plain values reach the buffer. No names or
 * tags go out, so the order and the types of the fields are the format itself. Reordering a `Put`
 * or changing a field's type changes what the reader must expect.
 */
#include "sandbox/wire/BattleEncoder.h"

namespace Com::Brenmoor::Talvane::Sandbox {

namespace {

/// Writes fields by their type: an `int` packed, an enumeration at its own width, a list behind its packed count,
/// and an empty optional not at all, except for a text, which has a presence byte.
class Encoder {
public:
    explicit Encoder(BattleProtocol protocol = {}) : protocol(protocol) {}

    // Callable on a temporary alone, so that one encoder and its buffer serve one message.
    template <typename... Fields>
    Bytes Encode(const Fields&... fields) && {
        Put(fields...);
        return {buffer.Unread().begin(), buffer.Unread().end()};
    }

private:
    // The comma fold runs from left to right, so the bytes follow the order of the arguments.
    template <typename... Fields>
    void Put(const Fields&... fields) {
        (Write(fields), ...);
    }

    // For a protocol without hull the empty optional writes nothing, so the field vanishes without
    // a placeholder.
    std::optional<int> HullField(int hull) const { return protocol.HasHull() ? std::optional(hull) : std::nullopt; }

    void Write(bool value) { buffer.Write(value); }
    void Write(std::uint8_t value) { buffer.Write(value); }
    void Write(float value) { buffer.Write(value); }
    void Write(DateTime time) { buffer.Write(time.Ticks()); }
    void Write(const std::string& text) { buffer.WriteLengthPrefixedString(text); }
    // Being no template, this is preferred to the overload for any optional, so a missing text
    // still leaves its mark.
    void Write(const std::optional<std::string>& text) { buffer.WriteNullLengthPrefixedString(text); }
    // The pointer is followed unchecked, so an entity in a list must not be null.
    void Write(const Shared<BattleEntityData>& entity) { Write(*entity); }

    // The first byte tells the form: up to 240 it is the value itself, 241 to 248 begin two bytes,
    // and 249, 250 and 251 announce two, three or a full integer's bytes to follow.
    void Write(int value) {
        // Keeps the lowest eight bits, which spares the remainders below.
        const auto low = [](int bits) { return static_cast<std::uint8_t>(bits); };
        if (value < 0 || value > 0xFFFFFF) {
            Put(low(251));
            buffer.Write(value);
        } else if (value <= 240) {
            Put(low(value));
        } else if (value <= 2287) {
            // 1000 leaves 760, which is 2 * 256 + 248, so the bytes are 243 and 248. The top
            // value, 2287, gives 248 and 255.
            Put(low(241 + (value - 240) / 256), low(value - 240));
        } else if (value <= 67823) {
            // 5000 leaves 2712, which is 10 * 256 + 152, so the bytes are 249, 10 and 152: high
            // byte first.
            Put(low(249), low((value - 2288) / 256), low(value - 2288));
        } else {
            // Here the low byte comes first: 70000 gives 250, 112, 17 and 1.
            Put(low(250), low(value), low(value >> 8), low(value >> 16));
        }
    }

    // An enumeration is not packed, even if it rests on an `int`, so its underlying type is part
    // of the format.
    template <typename Enum>
        requires std::is_enum_v<Enum>
    void Write(Enum value) {
        buffer.Write(static_cast<std::underlying_type_t<Enum>>(value));
    }

    // Nothing marks the gap, so the reader has to know from a flag or from the protocol whether
    // the field is there.
    template <typename Field>
    void Write(const std::optional<Field>& field) {
        if (field) {
            Write(*field);
        }
    }

    template <typename Item>
    void Write(const std::vector<Item>& items) {
        // An empty list is thus a single zero byte.
        Write(static_cast<int>(items.size()));
        for (const Item& item : items) {
            Write(item);
        }
    }

    void Write(const BattleInitData& battle) {
        Put(battle._id, battle.areaSize, battle.tick, battle.battleType);
        if (protocol.HasSectorAndSubsystems()) {
            // Goes straight to the buffer at a fixed width; `Put` would pack it.
            buffer.Write(static_cast<std::int32_t>(battle.sectorType));
            Put(battle.subsystemsEnabled);
        }
        Put(battle.attackingCorpId, battle.defendingCorpId, battle.startAt, battle.endAt, battle.entities,
            battle.projectiles);
        if (protocol.HasCallsForAid()) {
            Put(battle.attackerCalledForAid, battle.defenderCalledForAid);
        }
    }

    void Write(const BattleEntityData& entity) {
        using enum BattleEntityComponentType;
        const auto flagIf = [](const auto& component, BattleEntityComponentType flag) {
            return component ? flag : None;
        };
        // The flags go out ahead of the components, since an absent one leaves no bytes and the
        // reader could not tell which follow. The core has no flag. A new component needs both its
        // flag here and its place in the list below.
        const BattleEntityComponentType flags =
            flagIf(entity.ShipComponent, Ship) | flagIf(entity.AbilityComponent, Ability) |
            flagIf(entity.AuraComponent, Aura) | flagIf(entity.RangesComponent, Ranges) |
            flagIf(entity.AbilitesComponent, Abilites) | flagIf(entity.ActionsComponent, Actions) |
            flagIf(entity.SubsystemComponent, Subsystem);
        Put(flags, entity.CoreComponent, entity.ShipComponent, entity.AbilityComponent, entity.AuraComponent,
            entity.RangesComponent, entity.AbilitesComponent, entity.ActionsComponent, entity.SubsystemComponent);
    }

    void Write(const BattleEntityCoreComponent& core) {
        // The asset is narrowed to one byte, so values above 255 would lose their upper bits.
        Put(core.Id, core.Side, static_cast<std::uint8_t>(core.Asset), core.Level);
        Put(HullField(core.MaxHull), core.MaxHealth, core.MaxShield, core.MaxEnergy);
        Put(HullField(core.Hull), core.Health, core.Shield, core.Energy);
        Put(core.ShieldRegenSec, core.EnergyRegenSec, core.StatusEffects, core.x, core.y, core.rotation);
    }

    void Write(const BattleEntityShipComponent& ship) { Put(ship.Owner, ship.Hull); }

    void Write(const BattleEntityAbilityComponent& ability) {
        Put(ability.AbilityIndex, ability.ChargeStartTimeStamp, ability.ChargeEndTimeStamp);
    }

    void Write(const BattleEntityAuraComponent& aura) { Put(aura.Range, aura.Target, aura.Effect); }

    void Write(const BattleEntityRangesComponent& ranges) { Put(ranges.Ranges); }

    void Write(const BattleEntityAbilitiesComponent& abilities) { Put(abilities.Abilities); }

    void Write(const ShipAbilityData& ability) {
        Put(ability.ItemId, ability.Range, ability.EnergyCost, ability.RechargedAt, ability.TargetType);
    }

    void Write(const BattleEntityActionsComponent& orders) {
        // The flag comes before the coordinates and tells the reader whether they follow.
        Put(orders.AttackTargetId, orders.MovementTargetSet);
        if (orders.MovementTargetSet) {
            Put(orders.MovementTargetX, orders.MovementTargetY);
        }
    }

    void Write(const BattleEntitySubsystemComponent& subsystem) {
        Put(subsystem._id, subsystem.charge, subsystem.state);
    }

    void Write(const BattleProjectileData& projectile) {
        Put(projectile.Id, projectile.Side, projectile.Effect, projectile.CreateTimeStamp, projectile.DestroyTimeStamp);
        Put(projectile.OriginX, projectile.OriginY, projectile.VelocityX, projectile.VelocityY);
    }

    void Write(const BattlePositionData& position) {
        // Bypasses `Put`, which would pack an `int`.
        buffer.Write(position.EntityId);
        Put(position.OffsetX, position.OffsetY);
    }

    void Write(const MovementData& movement) { Put(movement.EntityId, movement.x, movement.y, movement.rotation); }

    void Write(const TickActionData& action) {
        // The type goes first, since it alone tells the reader which record follows the time. Each
        // alternative of the variant needs a `Write` of its own.
        Put(action.ActionType(), action.TimeStamp);
        std::visit([this](const auto& record) { Write(record); }, action.Action);
    }

    void Write(const TickDamageData& action) {
        // Shield comes before health here, the reverse of their order in the core component.
        Put(action.EntityId, HullField(action.Hull), action.Shield, action.Health);
    }

    void Write(const TickShipFireData& action) { Put(action.Effect, action.Source, action.Target, action.Duration); }

    void Write(const TickAbilityActivateData& action) {
        Put(action.EntityId, action.Hardpoint, action.Duration, action.Energy, action.Recharge);
    }

    void Write(const TickAbilityCancelData& action) { Put(action.EntityId); }

    void Write(const TickCreateProjectileData& action) { Put(action.Projectile); }

    void Write(const TickDestroyProjectileData& action) { Put(action.ProjectileId); }

    void Write(const TickCreateEntityData& action) { Put(action.Entity); }

    void Write(const TickStatusEffectData& action) {
        Put(action.EntityId, action.Change.StatusEffects, action.Change.ShieldRegenSec, action.Change.EnergyRegenSec);
    }

    void Write(const TickReviveData& action) {
        Put(action.EntityId, HullField(action.Hull), action.Shield, action.Health);
    }

    void Write(const TickMovementPackData& action) { Put(action.Movements); }

    void Write(const TickMovementData& action) { Put(action.Movement); }

    // Such an action consists of its type and time alone.
    void Write(const TickRegenStatsData&) {}

    void Write(const TickDestroyEntityData& action) { Put(action.EntityId); }

    void Write(const TickActionUpdateData& action) {
        // An empty component writes nothing, so its presence is sent as a separate flag.
        Put(action.EntityId, action.ActionComponent.has_value(), action.ActionComponent);
    }

    void Write(const TickEntityRangesData& action) { Put(action.EntityId, action.Ranges, action.AbilityRanges); }

    void Write(const TickSubsystemData& action) { Put(action.EntityId, action.Change.charge, action.Change.state); }

    BattleProtocol protocol;
    ByteBuffer buffer;
};

} // namespace

Bytes EncodeStart(const BattleInitData& battle, BattleProtocol protocol) {
    return Encoder(protocol).Encode(battle);
}

Bytes EncodeBatchHeader(const std::string& battleId, int tick, int actionCount) {
    // None of these fields depends on the protocol, so the default one will do.
    return Encoder().Encode(battleId, tick, actionCount);
}

// Takes the protocol that the battle's start was encoded with: the bytes do not show whether hull
// fields are in them.
Bytes EncodeAction(const TickActionData& action, BattleProtocol protocol) {
    return Encoder(protocol).Encode(action);
}

} // namespace Com::Brenmoor::Talvane::Sandbox
