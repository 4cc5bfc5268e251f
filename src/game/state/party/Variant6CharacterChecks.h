#pragma once

#include <cstdint>

#include "game/data/hooks/RecordFilterProvider.h"

namespace game {

// Build variant 6's word on which commands a party member keeps: the game rules' answer first, then the
// special member (Variant6CommandEntries) keeps command 26 only while its id list holds one of the two
// command items that grant it.
class Variant6CharacterChecks final : public RecordFilterProvider {
public:
    static constexpr std::int32_t kVariantId = 6;
    static constexpr std::int32_t kGrantedCommand = 26;
    static constexpr std::int32_t kGrantingItemA = 1286;
    static constexpr std::int32_t kGrantingItemB = 1315;

    std::int32_t VariantId() const override { return kVariantId; }
    bool CanUseCommand(const OwnedCharacter& character, const MasterRecord* characterRecord,
                       const MasterRecord* command) const override;
};

}  // namespace game
