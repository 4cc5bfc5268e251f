#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/data/hooks/SlotProvider.h"

namespace game {

class OwnedCharacter;
class StatusBonusSet;

// Provider base of the hub's direct slot RulesProviderA: the variant's terms of a party member's parameters
// that do not come from its status alone. The owner is the member's character (may be null); the bonus
// sets are the status's three sets by key. The answers here are neutral (0, false, empty); a variant's
// provider overrides what its rules compute.
class RulesProviderA : public SlotProvider<HubSlot::RulesProviderA> {
public:
    using BonusSetTable = std::map<std::int32_t, std::shared_ptr<StatusBonusSet>>;
    using IdList = std::vector<std::int32_t>;

    // The key of the game constant that is a party member's natural hit rate (kind 16) where a provider's
    // rules leave the hit rate to the game (a missing constant reads 0, and every blow of the party misses).
    static constexpr const char* kHitRateKey = "MemberHitRate";

    // The natural values of kinds 10, 11, 16, 17, 12, 13 and 19 before their caps.
    virtual std::int32_t GetBase10(const OwnedCharacter* /*owner*/) const { return 0; }
    virtual std::int32_t GetBase11(const OwnedCharacter* /*owner*/) const { return 0; }
    virtual std::int32_t GetBase16(const OwnedCharacter* /*owner*/) const { return 0; }
    virtual std::int32_t GetBase17(const OwnedCharacter* /*owner*/) const { return 0; }
    virtual std::int32_t GetBase12(const OwnedCharacter* /*owner*/) const { return 0; }
    virtual std::int32_t GetBase13(const OwnedCharacter* /*owner*/) const { return 0; }
    virtual std::int32_t GetBase19(const OwnedCharacter* /*owner*/) const { return 0; }
    // The natural values of kinds 21, 23, 24 and 204.
    virtual std::int32_t GetValue21(const OwnedCharacter* /*owner*/, std::int32_t /*value*/) const {
        return 0;
    }
    virtual std::int32_t GetValue23(const OwnedCharacter* /*owner*/) const { return 0; }
    virtual std::int32_t GetValue24(const OwnedCharacter* /*owner*/) const { return 0; }
    virtual std::int32_t GetValue204(const OwnedCharacter* /*owner*/) const { return 0; }
    // The terms added to kinds 10 and 11, and the context forms of kinds 10, 16 and 19.
    virtual std::int32_t GetBonus10(const BonusSetTable& /*sets*/, const OwnedCharacter* /*owner*/) const {
        return 0;
    }
    virtual std::int32_t GetBonus10For(const BonusSetTable& /*sets*/, const OwnedCharacter* /*owner*/,
                                       std::int32_t /*context*/) const {
        return 0;
    }
    virtual std::int32_t GetBonus16For(const BonusSetTable& /*sets*/, const OwnedCharacter* /*owner*/,
                                       std::int32_t /*context*/) const {
        return 0;
    }
    virtual std::int32_t GetBonus19For(const BonusSetTable& /*sets*/, const OwnedCharacter* /*owner*/,
                                       std::int32_t /*context*/) const {
        return 0;
    }
    virtual std::int32_t GetBonus11(const BonusSetTable& /*sets*/, const OwnedCharacter* /*owner*/) const {
        return 0;
    }
    virtual bool IsFlagA(const OwnedCharacter* /*owner*/) const { return false; }
    virtual bool IsFlagB(const OwnedCharacter* /*owner*/) const { return false; }
    // The middle parts of the combined lists A and C for a context.
    virtual IdList GetListAFor(const BonusSetTable& /*sets*/, const OwnedCharacter* /*owner*/,
                               std::int32_t /*context*/) const {
        return {};
    }
    virtual IdList GetListCFor(const BonusSetTable& /*sets*/, const OwnedCharacter* /*owner*/,
                               std::int32_t /*context*/) const {
        return {};
    }
};

}  // namespace game
