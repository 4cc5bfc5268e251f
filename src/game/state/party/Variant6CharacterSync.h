#pragma once

#include <cstdint>

#include "game/data/hooks/RecordValueSelectorProvider.h"

namespace game {

class OwnedCharacter;

// Build variant 6's record values and the refresh of a restored character.
//
// Record 154's value is the play time in whole half hours, from 1 to 199; every other record keeps the
// value it is asked with. A character restored from a save whose character id is 8 is brought up to the
// current run's ability pairs (RunContext::abilityRefreshPairs): for each (first, second) pair it gives up
// one entry of the first ability (and the first one of its command-17 list), the second's ability item is
// registered as known party-wide, and it holds a complete entry of the second (an entry it holds is set
// complete, else a new one is added, to the command-17 list as well when it has one). A pair whose second
// ability no ability item teaches cannot be completed: it is skipped, with a log line naming it.
class Variant6CharacterSync final : public RecordValueSelectorProvider {
public:
    static constexpr std::int32_t kVariantId = 6;
    static constexpr std::int32_t kPlayTimeRecord = 154;
    static constexpr std::int32_t kSyncedCharacter = 8;
    static constexpr std::int32_t kEntryCommand = 17;
    static constexpr std::int32_t kMostHalfHours = 199;

    std::int32_t VariantId() const override { return kVariantId; }

    std::int32_t SelectValue(std::int32_t id, std::int32_t value) const override {
        return GetRecordValue(id, value);
    }
    // The stored character with the instance id, refreshed; nothing for an id no character has.
    void NotifyRestored(std::int32_t id) override;

    static std::int32_t GetRecordValue(std::int32_t id, std::int32_t fallback);
    static void RefreshCharacter(OwnedCharacter& character);
};

}  // namespace game
