/*
 * Adds the variant's own steps, ranges and pair values to the default mode rules, with Refresh and
 * Apply passed straight through to the base.
 */
#include "game/battle/windows/ModeRulesProvider.h"

#include "game/data/hooks/MenuModeRecord.h"

namespace game {

namespace {
constexpr std::int32_t kForwardType = 16;
constexpr std::int32_t kBackType = 19;
constexpr std::int32_t kPairRecordKind = 3;
constexpr std::int32_t kPairOption = 3;
constexpr std::int32_t kPairHostFlag = 1;
}  // namespace

void ModeRulesProvider::Refresh(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
    MenuModeRuleProvider::Refresh(a, b, c, d);
}

void ModeRulesProvider::Apply(std::int32_t a, std::int32_t b) {
    MenuModeRuleProvider::Apply(a, b);
}

void ModeRulesProvider::Step(std::int32_t mode, std::int32_t type, MenuModeHost& host) {
    // The base step runs in every mode; only modes 4 and 5 go on to move the host.
    MenuModeRuleProvider::Step(mode, type, host);
    if (mode != 4 && mode != 5)
        return;
    // Type 16 gives 1 and type 19 gives -1; any other type still calls the host, with 0.
    const std::int32_t direction = type == kForwardType ? 1 : (type == kBackType ? -1 : 0);
    host.MoveByDirection(direction);
}

bool ModeRulesProvider::GetRange(std::int32_t type, std::int32_t& first, std::int32_t& second) const {
    if (type == 3) {
        first = 41;
        second = 42;
        return true;
    }
    if (type == 6) {
        // Only the start of type 6's range is the variant's; its end stays as the caller had it.
        first = 38;
        return true;
    }
    // Both outputs are untouched for every other type.
    return false;
}

bool ModeRulesProvider::ApplyPairValue(const std::set<std::int32_t>& options, const MenuModeOwner& owner,
                                       const MenuModeHost& host, MenuModeSecondHost& second) {
    const MenuModeRecord* record = owner.GetCurrentRecord();
    // The null test comes first, and a refusal leaves the second host alone.
    if (record == nullptr || record->kind != kPairRecordKind || options.count(kPairOption) == 0)
        return false;
    // With the flag set the host takes 7015, otherwise 7014.
    second.TakePairValue(host.IsFlagSet(kPairHostFlag) ? soundPair_[1] : soundPair_[0], record->view);
    return true;
}

}  // namespace game
