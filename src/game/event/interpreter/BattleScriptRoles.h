#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

class BattleUnitStatus;
class CharacterParameter;

// A slot script's text asset: its name (for error texts) and its text.
struct SlotScriptAsset {
    std::string Name;
    std::string Text;
};

// The battle host's slot-script assets: the script of the enemy on a slot number (1-9). The battle side
// registers its host in the event manager when a battle starts; the slot commands add what they ask of it.
class ISlotScriptAssets {
public:
    virtual ~ISlotScriptAssets() = default;
    // None when no enemy or no script stands on the slot.
    virtual std::optional<SlotScriptAsset> GetSlotScript(std::int32_t slotNumber) = 0;
};

// The battle host's side of the slot scripts' run: per slot number whether the host of a running slot
// script is there and active and whether it lets the script be reset, and one switch that holds or
// releases the battle while slot scripts are blocked.
class ISlotScriptHost {
public:
    virtual ~ISlotScriptHost() = default;
    virtual bool HasSlotHost(std::int32_t slotNumber) = 0;
    virtual bool IsSlotHostActive(std::int32_t slotNumber) = 0;
    virtual bool MaySlotScriptReset(std::int32_t slotNumber) = 0;
    virtual void SetSlotScriptsSuspended(bool suspended) = 0;
};

// The battle host as the battle event commands reach it; they add the operations they call. Party units are
// addressed by their party slot and foes by their slot number (1-9); on the party side a slot of 0 or less
// means every party member.
class IBattleScriptHost {
public:
    virtual ~IBattleScriptHost() = default;

    // The parameters of the party unit on the party slot and the status of the foe on the slot; null when
    // nobody stands there.
    virtual CharacterParameter* GetPartyParameters(std::int32_t partySlot) = 0;
    virtual BattleUnitStatus* GetEnemyStatus(std::int32_t slot) = 0;

    // An action of the actor with the command on the target(s); a missing actor is logged and no target does
    // nothing.
    virtual void OrderEnemyOnParty(std::int32_t actorSlot, std::int32_t targetPartySlot,
                                   std::int32_t commandId) = 0;
    virtual void OrderEnemyOnEnemies(std::int32_t actorSlot, std::int32_t targetSlot,
                                     std::int32_t commandId) = 0;
    virtual void OrderPartyOnEnemies(std::int32_t actorPartySlot, std::int32_t targetSlot,
                                     std::int32_t commandId) = 0;
    virtual void OrderPartyOnParty(std::int32_t actorPartySlot, std::int32_t targetPartySlot,
                                   std::int32_t commandId) = 0;

    // The foe on the slot leaves the battle; an empty slot changes nothing.
    virtual void RemoveEnemyOnSlot(std::int32_t slot) = 0;
    // The requests of a foe's removal show and of a staged sequence, and the answers the commands wait on.
    virtual void ShowEnemyRemoval(std::int32_t style, std::int32_t slot) = 0;
    virtual void StartSequence(std::int32_t sequenceId) = 0;
    virtual bool IsHostIdle() = 0;
    virtual bool IsSequenceDone() = 0;
    virtual bool IsRemovalDone() = 0;
    virtual bool IsHostReady() = 0;

    // 1 holds the battle's actions (its time and its queue of normal actions), 0 releases them.
    virtual void SetActionHold(std::int32_t hold) = 0;
    virtual void SetPartyMotion(std::int32_t partySlot, std::int32_t motion) = 0;
    // An effect task on the units of the slots; AreEffectsFinished once no task runs.
    virtual void PlayPartyEffect(const std::vector<std::int32_t>& partySlots, std::int32_t effectId) = 0;
    virtual void PlayEnemyEffect(const std::vector<std::int32_t>& slots, std::int32_t effectId) = 0;
    virtual bool AreEffectsFinished() = 0;
    virtual bool IsActionQueueBusy() const = 0;
    // The judge's outcome code (0 while undecided); 0 until the battle answers it.
    virtual std::int32_t GetState() const { return 0; }

    // The outcome judge.
    virtual void SetJudgeEnabled(bool enabled) = 0;
    virtual void ForceOutcome4() = 0;
    virtual void ForceOutcome6() = 0;

    // The time gauge of the party unit on the slot (0 or less: the first party unit); 0 without a gauge.
    virtual void SetPartyGauge(std::int32_t partySlot, float value) = 0;
    virtual float GetPartyGauge(std::int32_t partySlot) = 0;

    // The side's hold flag; the previous value is answered.
    virtual bool SetPartyHold(bool hold) = 0;
    virtual bool SetEnemyHold(bool hold) = 0;

    // The condition record of the id added to or removed from the units on the slot.
    virtual void AddPartyCondition(std::int32_t partySlot, std::int32_t conditionId) = 0;
    virtual void AddEnemyCondition(std::int32_t slot, std::int32_t conditionId) = 0;
    virtual void RemovePartyCondition(std::int32_t partySlot, std::int32_t conditionId) = 0;
    virtual void RemoveEnemyCondition(std::int32_t slot, std::int32_t conditionId) = 0;

    // Two signals a foe's script gives the host.
    virtual void SignalA() = 0;
    virtual void SignalB() = 0;
};

}  // namespace game
