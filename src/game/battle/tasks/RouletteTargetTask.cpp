/*
 * Draws a target at random and then shows a cursor running over the candidates until it stops on
 * that target. The draw happens as soon as the action is set; the run is only display and cannot
 * change the outcome. Entering the hit stage starts the run instead of the base's hit step, which
 * is held back until the cursor lands. Afterwards updates go to the base. Both cursorIndex and
 * chosenIndex count through the joined list, so the two candidate lists must stay unchanged
 * between the draw and the landing.
 */
#include "game/battle/tasks/RouletteTargetTask.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/TargetSelectionCallbacks.h"
#include "game/battle/windows/WorldToUiPlacement.h"
#include "game/core/RandomUtil.h"
#include "game/core/log/Log.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/ui/managers/MenuWindowHost.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {

// A party unit stays out of the roulette while one of its current conditions is of category 1 or 3.
bool IsRouletteCandidate(BattleUnit* unit) {
    // A unit without parameters is left out, while one with no conditions is a candidate. Null
    // records are passed over.
    BattleUnitStatus* parameters = unit == nullptr ? nullptr : unit->GetParameters();
    if (parameters == nullptr)
        return false;
    const auto& conditions = parameters->GetConditions();
    return std::none_of(conditions.begin(), conditions.end(), [](const ConditionRecord* record) {
        if (record == nullptr)
            return false;
        const std::int32_t category = record->GetInt(RouletteTargetTask::kCategoryColumn);
        return category == 1 || category == 3;
    });
}

}  // namespace

// The base must store the action first, because ChooseTarget requires it.
void RouletteTargetTask::SetAction(BattleAction* action) {
    BattleActionTask::SetAction(action);
    ChooseTarget();
}

// An action without an actor is not skipped, so it goes through the normal draw.
bool RouletteTargetTask::IsRouletteSkipped(const BattleAction& action) {
    const BattleUnit* actor = action.actor;
    if (actor == nullptr)
        return false;
    if (!actor->IsPartyUnit() && action.controlled)
        return true;
    const OwnedCharacter* character = actor->GetCharacter();
    return character != nullptr && character->GetCharacterId() == kSkippingCharacter;
}

std::vector<BattleUnit*> RouletteTargetTask::Candidates() const {
    std::vector<BattleUnit*> joined = partyCandidates;
    joined.insert(joined.end(), enemyCandidates.begin(), enemyCandidates.end());
    return joined;
}

void RouletteTargetTask::ChooseTarget() {
    BattleAction& action = RequireAction("RouletteTargetTask::ChooseTarget");
    if (IsRouletteSkipped(action)) {
        // When no able enemy is found the action keeps the targets it came with. This path leaves
        // the candidate lists and chosenIndex alone.
        const std::vector<BattleUnit*> picked = TargetSelectionCallbacks::PickAbleEnemy();
        if (!picked.empty())
            action.SetTargets(picked);
        return;
    }
    BattleManager& battle = BattleManager::Instance();
    // The lists are rebuilt for each action. Party units are filtered by condition category, foes
    // by whether they can act.
    partyCandidates.clear();
    for (BattleUnit* unit : battle.GetPartyUnits())
        if (IsRouletteCandidate(unit))
            partyCandidates.push_back(unit);
    enemyCandidates.clear();
    for (BattleUnit* unit : battle.GetEnemyUnits())
        if (unit != nullptr && !BattleUtility::IsUnitUnableToAct(unit))
            enemyCandidates.push_back(unit);
    const std::vector<BattleUnit*> joined = Candidates();
    // No candidate: nothing to draw, the roulette lands at once and the hit is skipped.
    if (joined.empty()) {
        chosenIndex = -1;
        return;
    }
    chosenIndex = RandomUtil::Range(static_cast<int>(joined.size()));
    action.SetTarget(joined[static_cast<std::size_t>(chosenIndex)]);
}

void RouletteTargetTask::StartRoulette() {
    const BattleAction& action = RequireAction("RouletteTargetTask::StartRoulette");
    // Landing here bypasses the base's hit enter, so no hit step starts, yet the following updates
    // still reach the base and the stage can finish.
    if (IsRouletteSkipped(action) || chosenIndex < 0) {
        landed = true;
        return;
    }
    // An existing cursor is reused. A failed creation is only logged, because the cursor helpers
    // do nothing without one and the run's timing does not depend on it.
    if (!cursor && MenuWindowHost::HasInstance())
        if (eng::GameObject* layer = MenuWindowHost::Instance()->GetCursorLayer()) {
            try {
                cursor = eng::Ref<MenuCursor>(MenuCursor::Create(layer, false));
            } catch (const eng::NullReferenceException& error) {
                eng::Debug::LogWarning(
                    fmt::format("RouletteTargetTask: {}; the roulette runs unseen", error.what()));
            }
        }
    // The cursor stays hidden until it has been placed over the starting entry.
    SetCursorShown(false);
    // The run starts on the actor's own entry.
    std::int32_t start = 0;
    const BattleUnit* actor = action.actor;
    // Party members are matched by character id and foes by slot index. With 3 party candidates,
    // an actor that is the second foe candidate starts at 3 + 1 = 4. An actor that is not a
    // candidate leaves the start at 0.
    if (actor != nullptr && actor->IsPartyUnit()) {
        const OwnedCharacter* own = actor->GetCharacter();
        for (std::size_t i = 0; i < partyCandidates.size(); ++i) {
            const OwnedCharacter* candidate = partyCandidates[i]->GetCharacter();
            if (own != nullptr && candidate != nullptr && candidate->GetId() == own->GetId()) {
                start = static_cast<std::int32_t>(i);
                break;
            }
        }
    } else if (actor != nullptr) {
        for (std::size_t i = 0; i < enemyCandidates.size(); ++i)
            if (enemyCandidates[i]->GetSlotIndex() == actor->GetSlotIndex()) {
                start = static_cast<std::int32_t>(partyCandidates.size() + i);
                break;
            }
    }
    cursorIndex = start;
    PlaceCursor(cursorIndex);
    runTimer = 0.0f;
    stepTimer = 0.0f;
    SetCursorShown(true);
    landed = false;
}

// The base's update waits for the landing, and first runs on the update after it, since the
// landing itself happens inside StepCursor.
void RouletteTargetTask::UpdateRoulette() {
    if (!landed) {
        StepCursor();
        return;
    }
    SetCursorShown(false);
    BattleActionTask::OnHitUpdate();
}

// A step is taken on the update after the timer is full, and that update adds no time. With frames
// of 0.02 s the timer reads 0.02, 0.04 and 0.06, and the fourth frame advances. In the fast run
// the cursor passes over the drawn index without stopping.
void RouletteTargetTask::StepCursor() {
    runTimer += eng::Time::deltaTime();
    if (runTimer < kFastRunSeconds) {
        if (stepTimer >= kFastStepSeconds)
            Advance();
        else
            stepTimer += eng::Time::deltaTime();
        return;
    }
    // The landing test comes only after a full slow wait on the current entry. With the cursor at
    // 2 and the drawn index 4, two waits each advance it and the third lands. Moving one entry at
    // a time around the ring, it must meet the drawn index within one lap.
    if (stepTimer >= kSlowStepSeconds) {
        if (cursorIndex == chosenIndex) {
            landed = true;
            const std::vector<BattleUnit*> candidates = Candidates();
            Log::Instance().Write(LogLevel::General,
                                  fmt::format("Battle: the roulette lands on {} after {} of {} units",
                                              BattleCommandFlow::DescribeUnit(
                                                  candidates[static_cast<std::size_t>(chosenIndex)]),
                                              steps, candidates.size()));
            // This is the hit step that OnHitEnter put off; it runs once, as landed stops further
            // calls to StepCursor.
            BattleActionTask::OnHitEnter();
        } else {
            Advance();
        }
    } else {
        stepTimer += eng::Time::deltaTime();
    }
}

// With 7 candidates index 6 wraps to (6 + 1) % 7 = 0. The zero test avoids a division by zero on
// empty lists.
void RouletteTargetTask::Advance() {
    stepTimer = 0.0f;
    ++steps;
    const auto count = static_cast<std::int32_t>(partyCandidates.size() + enemyCandidates.size());
    cursorIndex = count == 0 ? 0 : (cursorIndex + 1) % count;
    PlaceCursor(cursorIndex);
}

// Indices below the party count address party candidates, the rest foes after subtracting it: with
// 3 party candidates, index 5 is foe entry 2. An index past both lists moves nothing.
void RouletteTargetTask::PlaceCursor(std::int32_t index) {
    if (!cursor)
        return;
    cursor->SetIndex(index);
    const auto party = static_cast<std::int32_t>(partyCandidates.size());
    if (index < party)
        WorldToUiPlacement::PlaceOverTarget(cursor.get(), partyCandidates[static_cast<std::size_t>(index)],
                                            BattleManager::Instance().GetFormationKind());
    else if (index - party < static_cast<std::int32_t>(enemyCandidates.size()))
        WorldToUiPlacement::Follow(cursor.get(), enemyCandidates[static_cast<std::size_t>(index - party)]);
}

void RouletteTargetTask::SetCursorShown(bool shown) {
    if (cursor)
        cursor->SetGraphicActive(shown);
}

}  // namespace game
