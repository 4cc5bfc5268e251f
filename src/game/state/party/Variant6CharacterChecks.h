#pragma once

#include <cstdint>

#include "game/data/hooks/RecordFilterProvider.h"

namespace game {

// Build variant 6's word on which records and commands a party member may use. Record 8 waits for the
// member's save value 156 to pass 7. For commands the game rules' answer comes first, then the special
// member (the one the command entry hook's id test names: Variant6CommandEntries) keeps command 26 only while
// its id list holds one of the two command items that grant it; with no provider behind that hook the game
// rules' answer stands.
class Variant6CharacterChecks final : public RecordFilterProvider {
public:
    static constexpr std::int32_t kVariantId = 6;
    static constexpr std::int32_t kLevelledRecord = 8;
    static constexpr std::int32_t kLevelledRecordLevel = 8;
    static constexpr std::int32_t kGrantedCommand = 26;
    static constexpr std::int32_t kGrantingItemA = 1286;
    static constexpr std::int32_t kGrantingItemB = 1315;

    std::int32_t VariantId() const override { return kVariantId; }
    // False without a record; record 8 only from save value 156 = 8 on (HasLevel); every other record.
    bool CanUseRecord(const OwnedCharacter& character, const MasterRecord* record) const override;
    bool CanUseCommand(const OwnedCharacter& character, const MasterRecord* characterRecord,
                       const MasterRecord* command) const override;
    // The character's save value 156 is at least the level.
    static bool HasLevel(const OwnedCharacter& character, std::int32_t level);
};

}  // namespace game
