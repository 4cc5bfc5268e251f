#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/hooks/SlotProvider.h"

namespace game {

class MasterRecord;
class OwnedCharacter;

// Provider base of CharacterRulesHook (hub slot CommonHookC): character rules of the character data, the
// equipment menus, the list screens, popups and battle windows. Ids are master-record ids.
class CharacterRulesProvider : public SlotProvider<HubSlot::CommonHookC> {
public:
    virtual bool TestId(std::int32_t /*id*/) const { return false; }
    virtual std::vector<std::int32_t> IconIds(std::int32_t /*id*/) const { return {}; }
    virtual std::vector<std::int32_t> OrderIds() const { return {}; }
    virtual void OnEquip(OwnedCharacter* /*character*/, std::int32_t /*id*/) {}
    virtual void OnUnequip(OwnedCharacter* /*character*/, std::int32_t /*id*/) {}
    virtual void OnRestored(OwnedCharacter* /*character*/) {}
    virtual std::int32_t CountA() const { return 0; }
    virtual std::int32_t ValueA(std::int32_t /*value*/) const { return 0; }
    virtual std::int32_t CountB() const { return 0; }
    virtual std::vector<std::int32_t> IdsForPair(std::int32_t /*a*/, std::int32_t /*b*/) const { return {}; }
    virtual std::vector<std::int32_t> AllowedIds(const OwnedCharacter* /*character*/) const { return {}; }
    virtual std::vector<std::int32_t> CandidateIds(const OwnedCharacter* /*character*/) const { return {}; }
    virtual bool TestKind(const MasterRecord* /*record*/, std::int32_t /*kind*/) const { return false; }
    virtual std::int32_t ValueB(std::int32_t /*a*/, std::int32_t /*b*/) const { return 0; }
    virtual std::int32_t ValueC(std::int32_t /*a*/, std::int32_t /*b*/) const { return 0; }
    virtual std::int32_t FallbackValue() const { return 1; }
    // Whether the character holds a progress entry of the job id; false for no character.
    virtual bool HasEntryFor(const OwnedCharacter* character, std::int32_t jobId) const;
    virtual void OnCreated(OwnedCharacter* /*character*/) {}
    virtual std::int32_t SlotValue(std::int32_t /*id*/) const { return 0; }
    virtual std::int32_t ValueD(std::int32_t /*value*/) const { return 0; }
    virtual std::vector<std::int32_t> SlotList(std::int32_t /*id*/) const { return {}; }
    virtual std::vector<std::int32_t> BlockedIds(std::int32_t /*id*/) const { return {}; }
    // Whether the character has mastered the job: no job level lies above its progress entry's counter.
    // False for no character or job id -1; InvalidOperationException when it holds no entry of the job.
    virtual bool Allows(const OwnedCharacter* character, std::int32_t jobId) const;
    virtual bool TestC(std::int32_t /*value*/) const { return false; }
    virtual bool TestD(std::int32_t /*value*/) const { return false; }
    // The parameter bonus keys: their kinds, values on a base, target ids, amounts and texts, and whether a
    // character has mastered every entry a value requires. No keys by default.
    virtual std::vector<std::int32_t> GetKeys() const { return {}; }
    virtual std::int32_t GetKind(std::int32_t /*key*/) const { return 0; }
    virtual std::int32_t Apply(std::int32_t /*key*/, std::int32_t /*base*/) const { return 0; }
    virtual std::int32_t GetTargetId(std::int32_t /*key*/) const { return 0; }
    // The progress at which a learned entry is complete; 0 by default, so every entry is.
    virtual std::int32_t GetFullValue() const { return 0; }
    virtual std::int32_t GetAmount(std::int32_t /*key*/) const { return 0; }
    virtual std::string GetText(std::int32_t /*key*/) const { return {}; }
    virtual bool AreAllMastered(const OwnedCharacter* /*character*/, std::int32_t /*value*/) const {
        return false;
    }
};

}  // namespace game
