// The effect list of the party member status: the conditions in force, cached until their sources change.

#include <algorithm>

#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleActivity.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ConditionRules.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

constexpr std::int32_t kPruningVariant = 6;
// The value in the refresh set's table B part that marks a granted record to drop in battle.
constexpr std::int32_t kDropMark = 1;

// Rows are compared by id, so two different pointers to the same row count as equal. A null
// matches nothing, not even another null.
bool SameRow(const ConditionRecord* a, const ConditionRecord* b) {
    return a != nullptr && b != nullptr && a->GetId() == b->GetId();
}

bool HoldsRow(const CharacterParameter::ConditionList& list, const ConditionRecord* record) {
    return std::any_of(list.begin(), list.end(),
                       [record](const ConditionRecord* entry) { return SameRow(entry, record); });
}

template <class T>
const std::vector<T>& EntryOrEmpty(const std::map<std::int32_t, std::vector<T>>& table, std::int32_t key) {
    // The function returns a reference, so a missing key needs an object that outlives the call.
    // Callers then loop over nothing.
    static const std::vector<T> empty;
    const auto it = table.find(key);
    return it == table.end() ? empty : it->second;
}

}  // namespace

CharacterParameter::ConditionList& PartyMemberStatus::GetGrantedRecords() {
    ConditionList& granted = GetRefreshBonusSet().GrantedRecords();
    if (ConfigManager::GetVariantId() != kPruningVariant || !BattleActivity::Instance().IsActive() ||
        granted.empty())
        return granted;
    const IdTable& marks = GetRefreshBonusSet().TableBPart();
    // A marked record goes with every occurrence of it.
    std::erase_if(granted, [&marks](const ConditionRecord* record) {
        if (record == nullptr)
            return false;
        // Only an id present with the value kDropMark is dropped. With marks {5: 1, 7: 2}, record
        // 5 goes, while 7 and an unlisted 9 stay.
        const auto mark = marks.find(record->GetId());
        return mark != marks.end() && mark->second == kDropMark;
    });
    return granted;
}

// Gathers the granted records and the own conditions, takes out what other entries supersede, then
// admits the rest one by one. The returned reference is to a member that a later call may refill,
// so copy it to keep a list.
const CharacterParameter::ConditionList& PartyMemberStatus::GetEffectList() {
    const auto refill = [this](const ConditionList& granted) {
        effectSources_.clear();
        effectSources_.insert(effectSources_.end(), granted.begin(), granted.end());
        effectSources_.insert(effectSources_.end(), Conditions().begin(), Conditions().end());
    };

    refill(GetRefreshBonusSet().GrantedRecords());
    if (effectSnapshot_ == effectSources_)
        return effectResult_;
    // GetGrantedRecords erases from the refresh set itself, so the sources must be gathered again
    // after it.
    if (ConfigManager::GetVariantId() == kPruningVariant)
        refill(GetGrantedRecords());
    // The snapshot must be taken before the removals below, because the next call compares it with
    // an unfiltered list.
    effectSnapshot_ = effectSources_;

    const GameRules::SupersedeTable& supersedes = GameRules::GetSupersededTable();
    const GameRules::ExceptionTable& exceptions = GameRules::GetSupersedeExceptionTable();
    const bool battleRunning = BattleActivity::Instance().IsActive();
    ConditionList removal;

    // Removals are only collected here, so a superseded entry still acts on others. If A
    // supersedes B and B supersedes C, and neither is exempt, both B and C go.
    for (const ConditionRecord* u : effectSources_) {
        if (u == nullptr)
            continue;
        const std::int32_t group = u->GetConditionGroup();
        const auto& superseded = EntryOrEmpty(supersedes, group);
        const auto& exempt = EntryOrEmpty(exceptions, group);
        for (const ConditionRecord* x : superseded) {
            for (const ConditionRecord* m : effectSources_) {
                if (!SameRow(m, x))
                    continue;
                // Only the first exception naming this record counts; a later one with the exempt
                // value has no effect.
                const auto first =
                    std::find_if(exempt.begin(), exempt.end(), [m](const MasterRecord* exception) {
                        return exception != nullptr && exception->GetInt04() == m->GetId();
                    });
                if (first != exempt.end() && (*first)->GetInt03() == GameRules::kSupersedeExempt)
                    continue;
                if (std::find(removal.begin(), removal.end(), m) == removal.end())
                    removal.push_back(m);
            }
        }
        if (ConditionRules::ClearsGrantedConditions(*u) && battleRunning) {
            for (const ConditionRecord* x : GameRules::GetBattleSupersededRecords(*u, Conditions())) {
                // A record that the member also carries as an own condition is kept, so this
                // branch removes purely granted ones.
                if (x == nullptr || !ConditionRules::IsGrantedClearable(*x) || HoldsRow(Conditions(), x))
                    continue;
                if (HoldsRow(GetRefreshBonusSet().GrantedRecords(), x) &&
                    std::find(removal.begin(), removal.end(), x) == removal.end()) {
                    removal.push_back(x);
                    ConditionRules::RemoveGrantedConditionAll(this, x);
                }
            }
        }
    }

    // Matching by id takes out every occurrence of the row, including those reached through
    // another pointer.
    for (const ConditionRecord* r : removal)
        std::erase_if(effectSources_, [r](const ConditionRecord* entry) { return SameRow(entry, r); });

    ConditionList result;
    // Each entry is tested against those already accepted, so source order matters: granted
    // records come before own conditions.
    for (const ConditionRecord* w : effectSources_) {
        if (BattleUtility::CanAddEffect(result, w))
            result.push_back(w);
    }
    effectSources_ = result;
    effectResult_.assign(result.begin(), result.end());
    return effectResult_;
}

}  // namespace game
