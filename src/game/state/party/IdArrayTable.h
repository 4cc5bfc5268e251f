#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "game/data/hooks/IdArrayProvider.h"

namespace game {

// Build variant 6's id arrays: the slot lists by key; which character kinds may use a thing (only while the
// character wears thing 317, never things 159 to 161, and a thing the kind table lacks by any kind); and the
// id list, whose ids 1298 and 1307 are open only behind their script flags (kind 0: flag 298, and flag 215
// or 393).
class IdArrayTable final : public IdArrayProvider {
public:
    static constexpr std::int32_t kVariantId = 6;
    static constexpr std::int32_t kRequiredThing = 317;
    static constexpr std::array<std::int32_t, 3> kBlocked{159, 160, 161};
    static constexpr std::int32_t kFirstGatedId = 1298;
    static constexpr std::int32_t kSecondGatedId = 1307;
    static constexpr std::int32_t kFirstGateFlag = 298;
    static constexpr std::array<std::int32_t, 2> kSecondGateFlags{215, 393};

    IdArrayTable();
    std::int32_t VariantId() const override { return kVariantId; }
    // A new empty list for a key without one.
    std::vector<std::int32_t> GetSlotList(std::int32_t key) const override;
    // ArgumentNullException naming the table for no character.
    bool IsUsableBy(const OwnedCharacter* character, std::int32_t value) const override;
    std::vector<std::int32_t> GetIdList() const override { return ids_; }
    std::vector<std::int32_t> GetOpenIdList() const override;

private:
    std::map<std::int32_t, std::vector<std::int32_t>> slots_;
    std::map<std::int32_t, std::vector<std::int32_t>> kinds_;
    std::vector<std::int32_t> ids_;
    // Not read by the questions the table answers.
    std::vector<std::int32_t> secondIds_;
};

}  // namespace game
