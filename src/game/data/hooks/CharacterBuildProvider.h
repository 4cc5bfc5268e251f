#pragma once

#include <cstdint>

#include "game/data/hooks/SlotProvider.h"

namespace game {

class MasterRecord;
class OwnedCharacter;

// Provider base of CharacterBuildHook (hub slot PartyHookG): how characters are built from master data and
// which records and items they take.
class CharacterBuildProvider : public SlotProvider<HubSlot::PartyHookG> {
public:
    virtual void AfterBuild(OwnedCharacter& /*character*/, const MasterRecord* /*source*/) {}
    virtual void AfterRecord(OwnedCharacter& /*character*/, const MasterRecord* /*record*/) {}
    virtual bool IsLocked(std::int32_t /*id*/) const { return false; }
    virtual std::int32_t GrowthFactor() const { return 1; }
    virtual bool SkipsRecord(std::int32_t /*id*/) const { return false; }
    virtual bool TestValue(std::int32_t /*value*/) const { return false; }
    virtual bool UsesAltSetup(const OwnedCharacter* /*character*/) const { return false; }
    virtual bool TestRecord(std::int32_t /*id*/) const { return false; }
    virtual bool TestObject(const MasterRecord* /*record*/) const { return false; }
};

}  // namespace game
