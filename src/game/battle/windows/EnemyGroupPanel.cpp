/*
 * Shows the foes of a battle as rows of like units with a name and a count. BuildRowsRoutine makes
 * the rows first; Refresh then groups and orders the units through GroupUnits and hands one group
 * to each row in turn. EnemyGroupRow::Set stores a groupKey along with the texts, and
 * HighlightTargets later finds its row by that key, so highlighting depends on the last Refresh. A
 * negative key keeps foes with condition 437 apart from like foes without it.
 */
#include "game/battle/windows/EnemyGroupPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/windows/PartyStatusPanel.h"
#include "game/battle/windows/UnitDisplay.h"
#include "game/battle/windows/WindowText.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/EnemyDisplayRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/ConditionRules.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

// A missing unit or record gives 0, which is also the key of an empty row.
std::int32_t RecordId(const BattleUnit* unit) {
    const MasterRecord* record = unit != nullptr ? unit->GetUnitRecord() : nullptr;
    return record != nullptr ? record->GetInt00() : 0;
}

bool Carries437(const BattleUnit* unit) {
    return unit != nullptr && ConditionRules::HasConditionIdOrFalse(unit->GetParameters(),
                                                                    EnemyGroupPanel::kSeparateConditionId);
}

// A unit's own key: its record id, negated for condition 437.
std::int32_t OwnKey(const BattleUnit* unit) {
    // Id 120 gives key 120, or -120 with the condition; id 0 stays 0 either way.
    const std::int32_t id = RecordId(unit);
    return Carries437(unit) ? -id : id;
}

// A unit without a status is left out as well, which also keeps the condition checks below from
// dereferencing null.
bool Listed(const BattleUnit* unit) {
    const BattleUnitStatus* status = unit != nullptr ? unit->GetParameters() : nullptr;
    if (status == nullptr)
        return false;
    return !ConditionRules::IsDisabled(*status) && !ConditionRules::HasConditionId3(*status) &&
           !ConditionRules::HasCondition625Or673(*status);
}

// The first unit alone decides for the whole group, so the order of units within a group matters.
bool IsBackRowGroup(const std::vector<BattleUnit*>& units) {
    const MasterRecord* record = units.empty() ? nullptr : units.front()->GetUnitRecord();
    return MasterRecord::IntOrZero(record, 37) == 1;
}

}  // namespace

// --- the texts ---------------------------------------------------------------------------------------------

void GroupRowTexts::Clear() {
    for (eng::Text* label : {nameLabel.get(), countLabel.get()}) {
        UiExtensions::SetComponentActive(label, false);
        UiExtensions::SetTextSafe(label, "");
        UiExtensions::SetColorSafe(label, UiColorTable::GetColor(UiColorTable::kNormalText));
    }
}

void GroupRowTexts::ShowBoth() {
    UiExtensions::SetComponentActive(nameLabel.get(), true);
    UiExtensions::SetComponentActive(countLabel.get(), true);
}

void GroupRowTexts::ResetAndShow() {
    Clear();
    ShowBoth();
}

// Hiding goes through Clear and so also empties the texts and resets the colour; showing again
// brings back blank labels until new text is set.
void GroupRowTexts::SetVisible(bool visible) {
    if (visible)
        ShowBoth();
    else
        Clear();
}

void GroupRowTexts::SetCount(std::int32_t count) {
    UiExtensions::SetTextSafe(countLabel.get(), std::to_string(count));
}

// --- the row
// -------------------------------------------------------------------------------------------------

void EnemyGroupRow::Build(eng::GameObject* root) {
    auto* row = root->AddComponent<EnemyGroupRow>();
    auto* texts = root->AddComponent<GroupRowTexts>();
    row->texts = texts;
    // Each pair holds a pointer to the label field and the child's name, so the loop can create
    // the child and store its text component in the right field.
    for (auto [label, name] :
         {std::pair{&texts->nameLabel, "Name"}, std::pair{&texts->countLabel, "Count"}}) {
        eng::GameObject* child = eng::GameObject::CreateUI(name);
        child->transform()->SetParent(root->transform(), false);
        *label = child->AddComponent<eng::Text>();
    }
}

void EnemyGroupRow::Set(const std::vector<BattleUnit*>& entries) {
    // The key is set before either early return, so an emptied row drops its old key and a row
    // without labels can still be matched.
    groupKey = entries.empty() ? 0 : RecordId(entries.front());
    GroupRowTexts* parts = texts.get();
    if (entries.empty()) {
        if (parts != nullptr)
            parts->Clear();
        return;
    }
    if (Carries437(entries.front()))
        groupKey = -groupKey;
    if (parts == nullptr)
        return;
    // Both labels are switched on first because an earlier Clear may have hidden them; the count
    // is then hidden again below where it is not wanted.
    parts->ShowBoth();
    const EnemyDisplayRule& rules = ServiceHub::Instance().GetSideHook<EnemyDisplayRule>();
    const std::string name = rules.UsesFixedName(entries.front())
                                 ? WindowText::Message(fixedNameKey)
                                 : WindowText::Message(UnitDisplay::GetDisplayName(entries.front()));
    UiExtensions::SetTextSafe(parts->nameLabel.get(), name);
    // Three foes show "3", a single foe shows no number, and the display rule can suppress the
    // number for a key. The count text is written even while its label is hidden.
    bool countShown = entries.size() > 1;
    if (!rules.ShowsGroupCount(groupKey))
        countShown = false;
    UiExtensions::SetComponentActive(parts->countLabel.get(), countShown);
    parts->SetCount(static_cast<std::int32_t>(entries.size()));
}

void EnemyGroupRow::SetHighlighted(bool on) {
    if (texts)
        UiExtensions::SetColorSafe(
            texts->nameLabel.get(),
            UiColorTable::GetColor(on ? UiColorTable::kHighlight : UiColorTable::kNormalText));
}

// --- the panel
// ----------------------------------------------------------------------------------------------

eng::Routine EnemyGroupPanel::BuildRowsRoutine(std::int32_t count) {
    // Layout rule 4 for the current formation selects the alternate insets and spacing; any other
    // value keeps the defaults.
    const bool alternate = ConfigManager::GetPartyLayoutRule(BattleManager::Instance().GetFormationId()) == 4;
    ApplyInsets(panelRect.get(), alternate ? insetsAlternate : insetsDefault);
    if (eng::LayoutGroup* layout = rowLayout.get())
        layout->set_spacing(static_cast<float>(alternate ? spacingAlternate : spacingDefault));
    for (std::int32_t made = 0; made < count; ++made) {
        EnemyGroupRow* row = CreateRow();
        // A row that could not be made is skipped, so rows may end up shorter than count. Refresh
        // therefore compares against the rows really held.
        if (row != nullptr) {
            if (row->texts)
                row->texts->ResetAndShow();
            rows.emplace_back(row);
        }
        // Yielding after each row spreads the creation over several resumptions, so the full set
        // is there only once the routine has finished.
        co_yield nullptr;
    }
}

void EnemyGroupPanel::RestartRoot() {
    if (eng::GameObject* object = rowsParent.get()) {
        // The object ends up active whatever its state was before.
        object->SetActive(false);
        object->SetActive(true);
    }
}

EnemyGroupRow* EnemyGroupPanel::CreateRow() {
    eng::GameObject* parent = rowsParent.get();
    // A factory takes precedence over the prefab and its result is returned unchecked; a null from
    // it is handled by BuildRowsRoutine.
    if (rowFactory)
        return rowFactory(parent);
    const eng::GameObject* prefab = FindNamedPrefab(kRowGroup, kRowKey);
    if (prefab == nullptr) {
        eng::Debug::LogError(
            fmt::format("EnemyGroupPanel: the row prefab '{}' / '{}' is not loaded", kRowGroup, kRowKey));
        return nullptr;
    }
    eng::GameObject* instance = eng::Instantiate(prefab, parent != nullptr ? parent->transform() : nullptr);
    return instance->GetComponent<EnemyGroupRow>();
}

EnemyGroupPanel::Groups EnemyGroupPanel::GroupUnits(const std::vector<BattleUnit*>& enemyCandidates,
                                                    const std::vector<BattleUnit*>& enemyUnits) {
    Groups groups;
    const EnemyDisplayRule& rules = ServiceHub::Instance().GetSideHook<EnemyDisplayRule>();
    for (BattleUnit* unit : enemyUnits) {
        if (!Listed(unit))
            continue;
        std::int32_t key = rules.GetGroupId(RecordId(unit));
        // The condition is read from the candidate in the same slot, not from the unit itself.
        // Display group 12 becomes -12 if that candidate carries it; without a matching candidate
        // the key stays positive.
        const auto candidate = std::find_if(
            enemyCandidates.begin(), enemyCandidates.end(),
            [unit](BattleUnit* c) { return c != nullptr && c->GetSlotIndex() == unit->GetSlotIndex(); });
        if (candidate != enemyCandidates.end() && Carries437(*candidate))
            key = -key;
        groups[key].push_back(unit);
    }
    // The groups are copied into a vector because the sort has to move whole entries. Each one
    // holds at least one unit, as a key is created together with its first push, so front() is
    // valid in the comparison.
    std::vector<std::pair<std::int32_t, std::vector<BattleUnit*>>> ordered(groups.begin(), groups.end());
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        const bool backA = IsBackRowGroup(a.second);
        const bool backB = IsBackRowGroup(b.second);
        // The row flag outranks the slot: groups with first slots 3 and 2 in front and 1 in the
        // back come out as 2, 3, 1.
        if (backA != backB)
            return !backA;
        return a.second.front()->GetSlotIndex() < b.second.front()->GetSlotIndex();
    });
    // Refresh walks this map from its beginning, so the entries are inserted in sorted order to
    // carry that order over.
    Groups result;
    for (auto& [key, units] : ordered)
        result.emplace(key, units);
    return result;
}

void EnemyGroupPanel::Refresh(const std::vector<BattleUnit*>& enemyCandidates,
                              const std::vector<BattleUnit*>& enemyUnits) {
    const Groups groups = GroupUnits(enemyCandidates, enemyUnits);
    // The check stands before any change, so with 5 groups and 4 rows even candidates keeps its
    // old value.
    if (groups.size() > rows.size()) {
        eng::Debug::LogWarning(
            fmt::format("EnemyGroupPanel: {} groups do not fit {} rows; the panel stays as it was",
                        groups.size(), rows.size()));
        return;
    }
    candidates = enemyCandidates;
    auto group = groups.begin();
    for (const eng::Ref<EnemyGroupRow>& row : rows) {
        std::vector<BattleUnit*> entries;
        if (group != groups.end()) {
            // Gone units are dropped after grouping. A group whose units are all gone still uses
            // up its row, which is cleared, and later groups do not move up. Rows beyond the last
            // group get an empty list and are cleared too.
            for (BattleUnit* unit : group->second)
                if (!UnitDisplay::IsUnitGone(unit))
                    entries.push_back(unit);
            ++group;
        }
        if (row)
            row->Set(entries);
    }
}

void EnemyGroupPanel::HighlightTargets(const std::vector<BattleUnit*>& targets, bool on) {
    // All rows return to the normal colour first, so highlights of earlier targets do not linger
    // and a call with on false leaves nothing lit.
    for (const eng::Ref<EnemyGroupRow>& row : rows)
        if (row)
            row->SetHighlighted(false);
    for (const BattleUnit* target : targets) {
        const std::int32_t key = OwnKey(target);
        for (const eng::Ref<EnemyGroupRow>& row : rows)
            if (row && row->groupKey == key) {
                row->SetHighlighted(on);
                // This leaves just the search for the current target; the next target starts again
                // at the first row. A target without a matching row changes nothing.
                break;
            }
    }
}

void EnemyGroupPanel::SetAllHighlighted(bool on) {
    for (const eng::Ref<EnemyGroupRow>& row : rows)
        if (row)
            row->SetHighlighted(on);
}

}  // namespace game
