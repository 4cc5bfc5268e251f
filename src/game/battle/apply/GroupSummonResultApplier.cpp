/*
 * Summons a fixed-size group of foes described by consecutive master rows. Prepare fills three
 * parallel arrays with each member's monster, slot and HP choice, and the later steps read them by
 * the same index. A slot of 0 means the member found no place and is left out; if that holds for
 * all members, the summon counts as a miss. Otherwise the hit frame waits for the spawner, and the
 * first done poll places the foes.
 */
#include "game/battle/apply/GroupSummonResultApplier.h"

#include <algorithm>
#include <set>
#include <string>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/battle/apply/SummonResultApplier.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

namespace {

// Columns of a summon group row; a slot column of 0 asks for a free slot to be searched.
constexpr int kMonsterColumn = 1;
constexpr int kSlotColumn = 2;
constexpr int kCopyHpColumn = 3;

}  // namespace

void GroupSummonResultApplier::Prepare() {
    const std::int32_t group = GetParameterA();
    // Checked first because the row ids are computed from the group; a bad number would point at
    // rows outside the table's groups.
    if (group < 1 || group > kGroups)
        throw eng::ArgumentOutOfRangeException(
            fmt::format("GroupSummonResultApplier: group {} is outside 1 to {}", group, kGroups));
    std::set<std::int32_t> taken;
    for (int i = 0; i < kMembers; ++i) {
        // Row ids start at 1 and groups follow each other without gaps: group 1 begins at row 1,
        // group 2 at row kMembers + 1.
        const std::int32_t rowId = (group - 1) * kMembers + i + 1;
        const SummonGroupRecord* row = RecordLookup::Find<SummonGroupRecord>(rowId);
        if (row == nullptr)
            throw eng::KeyNotFoundException(
                fmt::format("GroupSummonResultApplier: no summon group row {}", rowId));
        const EnemyRecord* monster = RecordLookup::Find<EnemyRecord>(row->GetInt(kMonsterColumn));
        if (monster == nullptr)
            throw eng::KeyNotFoundException(
                fmt::format("GroupSummonResultApplier: summon group row {} names no monster {}", rowId,
                            row->GetInt(kMonsterColumn)));
        members_[i] = monster;
        copyHp_[i] = row->GetInt(kCopyHpColumn) == SummonResultApplier::kCopyActorHp;
        slots_[i] = row->GetInt(kSlotColumn) != 0 ? row->GetInt(kSlotColumn)
                                                  : SummonResultApplier::FindFreeSlot(taken);
        // Slots given to earlier members are passed to the next search, so two members do not
        // settle on the same free slot. A 0 is no slot and stays out of the set.
        if (slots_[i] != 0)
            taken.insert(slots_[i]);
    }
    // Has to follow the loop, since hit or miss depends on the slots of all members.
    SummonResultApplier::GiveFirstTargetResult(*this, HasNoSlot());
    BattleManager& battle = BattleManager::Instance();
    for (int i = 0; i < kMembers; ++i) {
        if (slots_[i] == 0)
            continue;
        if (BattleObjectSpawner* spawner = battle.GetSpawner())
            spawner->RequestEnemy(*members_[i]);
        // The foe still on the member's slot is about to be replaced: it no longer counts as active.
        if (auto* enemy = dynamic_cast<EnemyBattleUnit*>(SummonResultApplier::FindFoeAt(slots_[i])))
            enemy->active = false;
    }
}

bool GroupSummonResultApplier::HasNoSlot() const {
    // One member with a slot is enough to make the summon count.
    return std::all_of(slots_.begin(), slots_.end(), [](std::int32_t slot) { return slot == 0; });
}

// Holds the hit back until the spawner has loaded the requested foes. With no slot at all nothing
// was requested, so there is nothing to wait for.
bool GroupSummonResultApplier::IsHitFrameReached() const {
    if (HasNoSlot())
        return true;
    BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner();
    return spawner == nullptr || spawner->IsReady();
}

void GroupSummonResultApplier::ShowFirst() {
    if (HasNoSlot())
        missPopup_ = SummonResultApplier::ShowMissOnActor(*this);
}

bool GroupSummonResultApplier::IsDone() {
    if (HasNoSlot())
        return true;
    // The flag is set before placing, so the foes are placed on the first poll and later polls
    // just wait.
    if (!spawned_) {
        spawned_ = true;
        const BattleAction& action = RequireAction("GroupSummonResultApplier::IsDone");
        bool any = false;
        // PlaceFoe stands left of the ||, so it runs for each member; with any first, the members
        // after the first success would not be placed.
        for (int i = 0; i < kMembers; ++i)
            if (slots_[i] != 0 && members_[i] != nullptr)
                any = SummonResultApplier::PlaceFoe(*members_[i], slots_[i], action.actor, copyHp_[i]) !=
                          nullptr ||
                      any;
        // Started once after the whole group stands, and not at all when no foe could be placed.
        if (any)
            SummonResultApplier::StartSlotScripts();
    }
    // One busy foe keeps the action open; a slot where no foe is found does not.
    for (int i = 0; i < kMembers; ++i) {
        if (slots_[i] == 0)
            continue;
        const BattleUnit* unit = SummonResultApplier::FindFoeAt(slots_[i]);
        if (unit != nullptr && unit->IsBusy())
            return false;
    }
    return true;
}

}  // namespace game
