/*
 * Keeps the running battle-wide effects in two members that must agree: ids_ holds the order in
 * which effects were added, and effects_ owns the objects by id. Add and Remove change both, and
 * the event relays walk ids_; those that look objects up with at() would throw if an id had no
 * object. Events therefore reach effects in the order they were added, not in id order: with 7
 * added before 3, 7 hears first. After an effect starts or ends, the unit modifiers are refreshed.
 */
#include "game/battle/core/BattleEffectRegistry.h"
#include "game/state/owned/BattleUtility.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleOutcomeJudge.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/core/BattleUnitManager.h"
#include "game/battle/core/BattleVariantRegistries.h"
#include "game/battle/core/BattleWideEffect.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

namespace {

// The effect of the id, through the build variant's effect factory; a variant without one is an error
// naming the registry and the variant.
std::unique_ptr<BattleWideEffect> CreateEffect(std::int32_t id) {
    return BattleEffectFactoryRegistry::Instance().Get().Create(id);
}

}  // namespace

BattleEffectRegistry::BattleEffectRegistry() = default;
BattleEffectRegistry::~BattleEffectRegistry() = default;

bool BattleEffectRegistry::Add(std::int32_t id, std::shared_ptr<void> source) {
    BattleManager& battle = BattleManager::Instance();
    // Checked first, so no effect starts (a barrier, a time stop) without an entry that can end it.
    if (HasId(id)) {
        battle.AddLogLine("Battle-wide effect " + std::to_string(id) +
                          " is already running; not added again");
        return false;
    }
    std::unique_ptr<BattleWideEffect> effect = CreateEffect(id);
    if (effect == nullptr) {
        battle.AddLogLine("Battle-wide effect " + std::to_string(id) +
                          " is unknown to the effect factory; not added");
        return false;
    }
    // These fields are filled before Start runs, so Start can already read its source and id.
    effect->source = std::move(source);
    effect->finished = false;
    effect->id = id;
    // The reference is taken before the move because the pointer is null afterwards; the object
    // itself keeps its address in the map.
    BattleWideEffect& started = *effect;
    effects_.emplace(id, std::move(effect));
    ids_.push_back(id);
    // Start runs once the effect is registered, so code it calls can reach the effect through Find
    // or HasId.
    started.Start();
    battle.GetUnitManager().RefreshAllUnitModifiers();
    return true;
}

void BattleEffectRegistry::Remove(std::int32_t id) {
    std::erase(ids_, id);
    // The registered instance lives until the end of this call: its own operations may be on the stack.
    std::unique_ptr<BattleWideEffect> removed;
    if (const auto found = effects_.find(id); found != effects_.end()) {
        removed = std::move(found->second);
        effects_.erase(found);
    }
    // End runs on a new object that gets only its id here, so it cannot rely on the source or
    // progress held by the registered one. By then the id is gone from both containers, and HasId
    // answers false during End.
    if (std::unique_ptr<BattleWideEffect> fresh = CreateEffect(id)) {
        fresh->id = id;
        fresh->End();
    }
    BattleManager::Instance().GetUnitManager().RefreshAllUnitModifiers();
}

bool BattleEffectRegistry::HasId(std::int32_t id) const {
    return std::find(ids_.begin(), ids_.end(), id) != ids_.end();
}

BattleWideEffect* BattleEffectRegistry::Find(std::int32_t id) const {
    const auto found = effects_.find(id);
    return found == effects_.end() ? nullptr : found->second.get();
}

bool BattleEffectRegistry::MatchesSide(std::int32_t id, const BattleUnit& unit) const {
    const BattleWideEffect* effect = Find(id);
    if (effect == nullptr || effect->bound == nullptr)
        return false;
    const BattleUnit* owner = BattleUtility::FindUnitOf(effect->bound);
    return owner != nullptr && owner->IsPartyUnit() == unit.IsPartyUnit();
}

bool BattleEffectRegistry::IsEffectOnUnit(std::int32_t id, const BattleUnit* unit) const {
    const BattleWideEffect* effect = Find(id);
    if (effect == nullptr)
        throw eng::KeyNotFoundException("BattleEffectRegistry::IsEffectOnUnit: battle-wide effect " +
                                        std::to_string(id) + " is not registered");
    if (effect->bound == nullptr)
        return false;
    BattleManager& battle = BattleManager::Instance();
    const auto boundTo = [effect](const BattleUnit* candidate) {
        // The match is on the identity of the parameter object, so equal values in another unit do
        // not count.
        return candidate != nullptr &&
               static_cast<const CharacterParameter*>(candidate->GetParameters()) == effect->bound;
    };
    const std::vector<BattleUnit*>& party = battle.GetPartyUnits();
    const std::vector<BattleUnit*>& enemies = battle.GetEnemyUnits();
    auto found = std::find_if(party.begin(), party.end(), boundTo);
    const BattleUnit* owner = found != party.end() ? *found : nullptr;
    if (owner == nullptr) {
        found = std::find_if(enemies.begin(), enemies.end(), boundTo);
        owner = found != enemies.end() ? *found : nullptr;
    }
    // A null unit gives false, because an owner must have been found first.
    return owner != nullptr && owner == unit;
}

void BattleEffectRegistry::Tick() {
    if (BattleManager::Instance().GetOutcomeJudge().GetOutcome() != 0)
        return;
    // The loop walks ids_ itself, so OnTimeTick must not add or remove effects: changing the
    // vector would invalidate the iteration.
    for (std::int32_t id : ids_)
        effects_.at(id)->OnTimeTick();
}

// There is no outcome check as in Tick, so effects still get their frame calls after the battle is
// decided.
void BattleEffectRegistry::TickFrame() {
    for (std::int32_t id : ids_)
        effects_.at(id)->OnFrame();
}

void BattleEffectRegistry::NotifyDamage(std::int32_t amount) {
    // Walking a copy lets Remove shrink ids_ during the loop: with ids 4, 9 and 12, removing 4
    // still leaves 9 and 12 to be told.
    const std::vector<std::int32_t> ids = ids_;
    for (std::int32_t id : ids) {
        BattleWideEffect* effect = Find(id);
        // An id in the copy may have been unregistered by an earlier effect's handling. An effect
        // added meanwhile is not in the copy and does not hear of this damage.
        if (effect == nullptr)
            continue;
        effect->OnDamage(amount);
        if (effect->finished)
            Remove(id);
    }
}

void BattleEffectRegistry::NotifyUnitsProcessed() {
    for (std::int32_t id : ids_)
        effects_.at(id)->OnUnitsProcessed();
}

void BattleEffectRegistry::NotifyActionDone() {
    for (std::int32_t id : ids_)
        effects_.at(id)->OnActionDone();
}

bool BattleEffectRegistry::AnyHidesActionEffects() const {
    return std::any_of(ids_.begin(), ids_.end(),
                       [this](std::int32_t id) { return effects_.at(id)->HidesActionEffects(); });
}

void BattleEffectRegistry::RemoveEndOfBattleEffects() {
    // The loop walks the rules' list, not ids_, so Remove can change ids_ meanwhile. The HasId
    // test matters because Remove would run End even for an id that was never added.
    for (std::int32_t id : BattleRules::Current().GetEndOfBattleEffectIds())
        if (HasId(id))
            Remove(id);
}

}  // namespace game
