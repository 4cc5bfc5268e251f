#pragma once

#include <cstdint>
#include <optional>

#include "game/data/hooks/PartyMapRule.h"

namespace game {

// Build variant 6's questions about the party, the stored map and the script flags. The stored map is the
// saved field location's; its location record's int column 11 names the map record whose int column 1 flags
// the area. A party is the character record ids of its members.
class PartyMapRules final : public PartyMapRule {
public:
    static constexpr std::int32_t kVariantId = 6;
    // The character records the questions look for.
    static constexpr std::int32_t kAreaMember = 329;
    static constexpr std::int32_t kAbsentMember = 321;
    static constexpr std::int32_t kPresentMember = 328;
    static constexpr std::int32_t kScalingMember = 322;
    // The two maps where the party may not use it.
    static constexpr std::int32_t kBlockedMapA = 504;
    static constexpr std::int32_t kBlockedMapB = 577;

    std::int32_t VariantId() const override { return kVariantId; }
    // The stored map's area is flagged and a member of the formation is character 329.
    bool IsAreaFlaggedWithMember329() const override;
    // Not on maps 504 and 577 and not with flag (2, 47) set; then flag (0, 203) allows it, else flag (0, 195)
    // forbids it.
    bool CanUseHere() const override;
    bool IsFlag2_45Set() const override { return Flag(2, 45) == 1; }
    bool IsFlag2_46Clear() const override { return Flag(2, 46) != 1; }
    bool IsFlag1_41Set() const override { return Flag(1, 41) == 1; }
    bool IsFlag2_41Set() const override { return Flag(2, 41) == 1; }
    bool NoPartyHas321(const std::optional<Parties>& parties) const override {
        return !AnyHas(parties, kAbsentMember);
    }
    bool AnyPartyHas328(const std::optional<Parties>& parties) const override {
        return AnyHas(parties, kPresentMember);
    }
    // Two thirds of the value (truncated) when a party holds character 322.
    std::int32_t ScaleFor322(std::int32_t value, const std::optional<Parties>& parties) const override;

private:
    static std::int32_t Flag(std::int32_t kind, std::int32_t index);
    static bool AnyHas(const std::optional<Parties>& parties, std::int32_t characterId);
};

}  // namespace game
