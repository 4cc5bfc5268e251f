/*
 * Picks one open slot of the unit at random, marks it sealed in the tables and announces it in the
 * battle menu. Candidates does the filtering, and OnStart draws from its result, writes the seal
 * and then starts the hold that goes with the notice. When no slot is open, the start ends after
 * playing the effect, and no slot number is recorded.
 */
#include "game/battle/units/ConditionBehaviour605.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/battle/core/BattleCommandFlow.h"
#include "game/core/RandomUtil.h"
#include "game/core/log/Log.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/UnitModifierTables.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace game {

namespace {

// A unit without a source record counts as group 0.
std::int32_t GroupOf(const BattleUnit& unit) {
    const MasterRecord* source = unit.GetSourceRecord();
    return source == nullptr ? 0 : source->GetInt(ConditionBehaviour605::kGroupColumn);
}

BattleUnitStatus& RequireParameters(const BattleUnit* unit) {
    BattleUnitStatus* parameters = unit == nullptr ? nullptr : unit->GetParameters();
    if (parameters == nullptr)
        throw eng::NullReferenceException("condition 605 (slot seal): the unit has no parameters");
    return *parameters;
}

}  // namespace

// Slots count from 1 and the array from 0, so slot 1 reads entry 0 and slot 8 entry 7; anything
// outside 1 to 8 gets the general notice.
const char* ConditionBehaviour605::NoticeKey(std::int32_t slot) {
    if (slot < 1 || slot > kSlotCount)
        return kOtherNoticeKey;
    return kSlotNoticeKeys[static_cast<std::size_t>(slot - 1)];
}

std::vector<std::int32_t> ConditionBehaviour605::Candidates() const {
    BattleUnit* unit = GetUnit();
    // Throws for a null unit as well as for missing parameters, so the dereference of the unit on
    // the next line is reached only with a real one.
    BattleUnitStatus& parameters = RequireParameters(unit);
    const std::int32_t group = GroupOf(*unit);
    if (GameRules::CountMatchingRecords(group, kImmuneTrait) != 0)
        return {};
    const bool spareThird = GameRules::CountMatchingRecords(group, kSpareThirdTrait) != 0;
    const bool spareFourth = BattleUtility::HasCondition(parameters.GetEffectList(), kSpareFourthCondition);
    const auto table = parameters.GetCombinedTableA();
    std::vector<std::int32_t> candidates;
    for (std::int32_t slot = 1; slot <= kSlotCount; ++slot) {
        // A slot missing from the table counts as open. For example, with slot 2 already at 1 and
        // trait 16 present, the candidates are 1, 4, 5, 6, 7 and 8.
        const auto found = table.find(slot);
        if (found != table.end() && found->second == kSealed)
            continue;
        if ((slot == 3 && spareThird) || (slot == 4 && spareFourth))
            continue;
        candidates.push_back(slot);
    }
    return candidates;
}

void ConditionBehaviour605::OnStart() {
    SetConditionId(kConditionId);
    PlayConditionEffect(kConditionId);
    const std::vector<std::int32_t> candidates = Candidates();
    // An empty list must leave here, because the draw below needs at least one entry to index.
    if (candidates.empty())
        return;
    BattleUnit& unit = *GetUnit();
    BattleUnitStatus& parameters = RequireParameters(&unit);
    const std::int32_t slot = candidates[static_cast<std::size_t>(
        RandomUtil::RangeBetween(0, static_cast<int>(candidates.size())))];
    // This is a local copy, so the seal takes effect only through the writes in the two branches
    // below.
    auto table = parameters.GetCombinedTableA();
    table[slot] = kSealed;
    if (unit.IsPartyUnit()) {
        // The behaviour's own table carries the seal into the member's merged parameters while it holds.
        UnitModifierTables::Table own = GetModifiers().tableB;
        own[slot] = kSealed;
        SetModifierTableB(std::move(own));
        for (const auto& [key, value] : table)
            unit.GetModifierTables().SetTableBValue(key, value);
    } else {
        // A foe gets the whole combined table written key by key into its parameters, the new seal
        // included; the behaviour's own modifiers stay untouched.
        for (const auto& [key, value] : table)
            parameters.SetGroupBValue(key, value);
    }
    sealedSlot_ = slot;
    // By this point the seal is written and recorded, so a missing menu host raises the exception
    // with the slot already sealed.
    if (!MenuWindowHost::HasInstance())
        throw eng::NullReferenceException("condition 605 (slot seal): no battle menu host for the notice");
    MenuWindowHost& host = *MenuWindowHost::Instance();
    host.ShowMessage(NoticeKey(slot));
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Battle: {} has slot {} sealed (the notice {})",
                                      BattleCommandFlow::DescribeUnit(&unit), slot, NoticeKey(slot)));
    host.SetPanelActive(true);
    StartRemovalHold();
}

}  // namespace game
