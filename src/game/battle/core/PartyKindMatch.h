#pragma once

#include <cstdint>
#include <optional>

namespace game {

class BattleUnit;

// The per-call test of the party-unit queries that compares a party unit's character number with a captured
// object's kind as optional values: equal when both are absent, or both present and the same. The number is
// absent without a unit or character, the kind without the captured object.
class PartyKindMatch {
public:
    explicit PartyKindMatch(std::optional<std::int32_t> kind) : kind_(kind) {}
    bool operator()(const BattleUnit* unit) const;

private:
    std::optional<std::int32_t> kind_;
};

}  // namespace game
