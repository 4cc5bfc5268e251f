#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace game {

class IdPairRecord;
class OwnedCharacter;

// Using a member's entry (an ability) from the menus on saved characters: whether it may act on a target, the
// use itself (the cost paid once by the member, then the effect on each target through CommandEffectSeams),
// and an entry used at once without targets. Characters are the store's own (by instance id). Main thread
// only.
class CommandEffectRules {
public:
    // The member can pay the entry's cost and the effect accepts the target; false for an unknown member,
    // target or entry.
    bool CanApply(std::int32_t entryId, std::int32_t actorId, std::int32_t targetId) const;
    // The entry of the member's own list (its first record is the ability).
    bool ApplyEntry(std::int32_t actorId, const IdPairRecord& entry,
                    const std::vector<std::int32_t>& targetIds);
    // A learned entry by its ability id: the cost paid, then the effect on every target. False, and nothing
    // changed, when the member cannot pay or no target is known.
    bool ApplyLearned(std::int32_t actorId, std::int32_t entryId, const std::vector<std::int32_t>& targetIds);
    // An entry used without targets: the cost paid when the member has learned the entry and can pay; the
    // completion is told whether it was.
    void RunSpecial(std::int32_t actorId, std::int32_t entryId, const std::function<void(bool)>& completion);

    // The cost of the entry the member pays: the variant's figure of the ability's value.
    static std::int32_t CostOf(const OwnedCharacter& actor, std::int32_t entryId);
    static bool CanPay(const OwnedCharacter& actor, std::int32_t entryId);
};

}  // namespace game
