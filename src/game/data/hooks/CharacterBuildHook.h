#pragma once

#include <cstdint>

#include "game/data/hooks/CharacterBuildProvider.h"
#include "game/data/hooks/OverrideHook.h"

namespace game {

// The hook of hub slot PartyHookG.
class CharacterBuildHook final : public HookOf<CharacterBuildProvider> {
public:
    void AfterBuild(OwnedCharacter& character, const MasterRecord* source) const {
        if (Provider() != nullptr)
            Provider()->AfterBuild(character, source);
    }
    void AfterRecord(OwnedCharacter& character, const MasterRecord* record) const {
        if (Provider() != nullptr)
            Provider()->AfterRecord(character, record);
    }
    bool IsLocked(std::int32_t id) const { return Provider() != nullptr && Provider()->IsLocked(id); }
    // A multiplier of the master records' growth values.
    std::int32_t GrowthFactor() const { return Provider() != nullptr ? Provider()->GrowthFactor() : 1; }
    bool SkipsRecord(std::int32_t id) const { return Provider() != nullptr && Provider()->SkipsRecord(id); }
    bool TestValue(std::int32_t value) const { return Provider() != nullptr && Provider()->TestValue(value); }
    // Whether the character is set up the variant's other way.
    bool UsesAltSetup(const OwnedCharacter* character) const {
        return Provider() != nullptr && Provider()->UsesAltSetup(character);
    }
    // Whether the item's detail record is accepted.
    bool TestRecord(std::int32_t id) const { return Provider() != nullptr && Provider()->TestRecord(id); }
    bool TestObject(const MasterRecord* record) const {
        return Provider() != nullptr && Provider()->TestObject(record);
    }
};

}  // namespace game
