#pragma once

#include <cstdint>
#include <utility>

#include "game/battle/ai/AiBehaviourBase.h"
#include "game/data/master/TableRecords.h"

namespace game {

// A unit whose will a condition has taken that draws each ability from the weighted rows of the pattern
// table, in a pattern group worked out from its pattern id and the battle it is in: pattern ids 164 to 171
// take group k + 1 while the battle's settings value is a member of group 494 + k, else group k + 37, and
// give the action the presentation code k + 4; any other id draws from group 0. It chooses on installation
// (kind 1, the priority queue) and on every turn (kind 0).
class WeightedTableBehaviour final : public AiBehaviourBase {
public:
    // The group membership rows: int 2 a member id, int 5 the group.
    using GroupMemberRecord = Table38Record;
    static constexpr std::int32_t kFirstGroupedPattern = 164;
    static constexpr std::int32_t kGroupedPatternCount = 8;
    static constexpr std::int32_t kFirstMembershipGroup = 494;
    static constexpr std::int32_t kOutsideGroupOffset = 37;
    static constexpr std::int32_t kFirstPresentationCode = 4;
    // The battle-wide effect that marks the actions of these behaviours.
    static constexpr std::int32_t kMarkingEffect = 3;

    explicit WeightedTableBehaviour(std::int32_t patternId) : patternId_(patternId) {}

    // Binds, then chooses with kind 1.
    void Init(BattleUnit* owner, BattleUnitRoster* roster) override;
    void Act() override { Choose(0); }
    // The cancel check.
    void ActAlt() override { CancelIfHalted(); }
    void OnHitA(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnHitB(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnResult(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnOutcome(const UnitList&, const MasterRecord*, const MasterRecord*) override {}
    void OnNotice() override {}

    // Draws an ability of the pattern group, picks its targets by its target kind (int 18) and submits it
    // (see the source). A group without a row of positive weight, or an ability id without a record,
    // submits nothing (the latter is logged).
    void Choose(std::int32_t kind);
    // The pattern group and the presentation code for the battle's settings value.
    std::pair<std::int32_t, std::int32_t> GroupFor(std::int32_t settingsValue) const;
    // One unit of the list drawn at random; none from an empty list.
    static UnitList PickOne(const UnitList& units);
    // The ability whose id is the pattern id, on the owner alone, kind 0; nothing without its record.
    void UseOwnAbility();

    std::int32_t GetPatternId() const { return patternId_; }
    void SetPatternId(std::int32_t patternId) { patternId_ = patternId; }

private:
    std::int32_t patternId_;
};

}  // namespace game
