#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "game/data/hooks/IdListTableProvider.h"

namespace game {

class OwnedCharacter;

// Build variant 6's abilities a character of each kind masters at once: MarkMastered completes (progress
// 100) the first learned entry of each listed ability the character holds and lists the entry's ability
// item among its learned items once. A kind without a list, and abilities not held, change nothing.
class IdListTable final : public IdListTableProvider {
public:
    static constexpr std::int32_t kVariantId = 6;
    static constexpr std::int32_t kMastered = 100;

    IdListTable();
    std::int32_t VariantId() const override { return kVariantId; }
    // ArgumentNullException naming the table for no character.
    void MarkMastered(OwnedCharacter* character) override;

private:
    std::map<std::int32_t, std::vector<std::int32_t>> lists_;
};

}  // namespace game
