/*
 * Groups the units it is given by a signed key and shows each group on a pooled row with a name, a
 * count and a mark. BuildRows makes the rows over several frames; SetUnits then regroups the units
 * and hands group i to row i, which stores that group's key. MarkUnits finds the rows again
 * through the stored key. The rows must therefore exist before SetUnits, and marks fit the
 * grouping of the last SetUnits call.
 */
#include "game/menu/lists/TargetGroupPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/CharacterBuildHook.h"
#include "game/data/hooks/CursorValueHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/MasterRecord.h"
#include "game/menu/lists/BattleMenuSupport.h"
#include "game/menu/lists/CommandRows.h"
#include "game/menu/lists/PartyStatusRows.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/messages/MessageTable.h"

namespace game::lists {

namespace {

// The condition that puts a foe into a group of its own, and the record column that lists a group first.
constexpr std::int32_t kOwnGroupCondition = 437;
constexpr int kFirstGroupColumn = 37;

// An empty key or a missing message table gives an empty string without a lookup.
std::string TargetGroupPanelText(const std::string& key) {
    return MessageTable::HasInstance() && !key.empty() ? MessageTable::Instance()->GetText(key)
                                                       : std::string();
}

}  // namespace

void TargetGroupRowLabel::Clear() {
    for (eng::Text* text : {nameText.get(), countText.get()}) {
        UiExtensions::SetComponentActive(text, false);
        UiExtensions::SetTextSafe(text, "");
        UiExtensions::SetColorSafe(text, UiColorTable::GetColor(UiColorTable::kNormalText));
    }
    UiExtensions::SetComponentActive(mark.get(), false);
}

void TargetGroupRowLabel::Reset() {
    Clear();
    ShowTexts();
}

void TargetGroupRowLabel::SetName(const std::string& text) {
    UiExtensions::SetTextSafe(nameText.get(), text);
}

void TargetGroupRowLabel::SetNameColor(std::uint32_t packed) {
    UiExtensions::SetColorSafe(nameText.get(), UiColorTable::Unpack(packed));
}

void TargetGroupRowLabel::SetCount(std::int32_t value) {
    UiExtensions::SetTextSafe(countText.get(), std::to_string(value));
}

void TargetGroupRowLabel::SetCountVisible(bool on) {
    UiExtensions::SetComponentActive(countText.get(), on);
}

void TargetGroupRowLabel::SetMarkVisible(bool on) {
    UiExtensions::SetComponentActive(mark.get(), on);
}

void TargetGroupRowLabel::ShowTexts() {
    UiExtensions::SetComponentActive(nameText.get(), true);
    UiExtensions::SetComponentActive(countText.get(), true);
}

// The sign keeps foes of the same record apart: without a hook, record id 12 gives key 12, and -12
// while condition 437 is on the unit. The negation comes after the hook, which sees the plain id.
// A key of 0 has no negative, so it stays the same with or without the condition.
std::int32_t EnemyGroupKey(const BattleUnit& unit) {
    const std::int32_t id = MasterRecord::IntOrZero(unit.GetUnitRecord(), 0);
    const auto* hook = ServiceHub::Instance().Hook<CursorValueHook>();
    std::int32_t key = hook != nullptr ? hook->AdjustId(id) : id;
    if (BattleUtility::HasCondition(UnitConditions(unit), kOwnGroupCondition))
        key = -key;
    return key;
}

TargetGroupRow::TargetGroupRow() : nameKeyPlace(MessageKeys::TargetGroupFixedName) {}

// The first unit stands for the whole group: its key, its record and its name are used, and the
// others add only to the count. A null first entry counts as an empty list.
void TargetGroupRow::SetUnits(const UnitList& units) {
    BattleUnit* first = units.empty() ? nullptr : units.front();
    if (first == nullptr) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    groupKey_ = EnemyGroupKey(*first);
    const auto* build = ServiceHub::Instance().Hook<CharacterBuildHook>();
    const bool fixedName = build != nullptr && build->TestObject(first->GetUnitRecord());
    if (label) {
        label->SetName(fixedName ? TargetGroupPanelText(MessageKeys::At(nameKeyPlace))
                                 : TargetGroupPanelText(BattleMenuRules::Current().unitNameKey(*first)));
        // The hook is asked with groupKey_, which can be negative, so the key must be stored
        // before this point. Without a hook the size alone decides: 1 unit hides the count, 2 show
        // it.
        const auto* values = ServiceHub::Instance().Hook<CursorValueHook>();
        label->SetCountVisible(units.size() > 1 && (values == nullptr || values->TestA(groupKey_)));
        label->SetCount(static_cast<std::int32_t>(units.size()));
    }
}

void TargetGroupRow::ResetLabel() {
    if (label)
        label->Reset();
}

void TargetGroupRow::SetMarkVisible(bool on) {
    if (label)
        label->SetMarkVisible(on);
}

// The check runs when the routine starts, so one started after the first row exists ends at once,
// even while the earlier one is still adding rows. A different count has no effect then.
eng::Routine TargetGroupPanel::BuildRows(std::int32_t count) {
    if (!rows_.empty())
        co_return;
    for (std::int32_t i = 0; i < count; ++i) {
        TargetGroupRow* row = CreateRow();
        if (row == nullptr)
            throw eng::NullReferenceException("TargetGroupPanel: the group row prefab gave no row");
        row->ResetLabel();
        rows_.emplace_back(row);
        co_yield nullptr;
    }
}

// Only makes the row; the caller stores it. A set rowMaker replaces the prefab copy, and without a
// container the parent is null. A null result makes BuildRows throw.
TargetGroupRow* TargetGroupPanel::CreateRow() {
    eng::GameObject* parent = container ? container->GetRoot() : nullptr;
    if (rowMaker)
        return rowMaker(parent);
    eng::GameObject* made = CopyNamedPrefab(kRowGroup, kRowKey, parent);
    return made != nullptr ? made->GetComponent<TargetGroupRow>() : nullptr;
}

void TargetGroupPanel::RefreshLayout() {
    if (container)
        container->Refresh();
}

void TargetGroupPanel::SetUnits(const UnitList& enemies, const UnitList& allUnits) {
    enemyUnits_ = enemies;
    // Hiding the rows first covers both the rows beyond the last group and the early return below.
    for (const auto& row : rows_)
        if (row)
            row->gameObject()->SetActive(false);
    const Groups groups = BuildGroups(enemies, allUnits);
    if (rows_.size() < groups.size()) {
        eng::Debug::LogWarning(fmt::format("TargetGroupPanel: {} enemy groups for {} rows; no group is shown",
                                           groups.size(), rows_.size()));
        return;
    }
    BattleMenuRules& rules = BattleMenuRules::Current();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        TargetGroupRow* row = rows_[i].get();
        if (row == nullptr)
            continue;
        row->gameObject()->SetActive(true);
        // Units that are out are dropped after the grouping, so the other groups keep their rows.
        // A group of 3 with 1 out shows a count of 2; with all 3 out the list is empty, and the
        // row's SetUnits hides the row that was just activated.
        UnitList inFight;
        for (BattleUnit* unit : groups[i].second)
            if (!rules.unitOut(unit))
                inFight.push_back(unit);
        row->SetUnits(inFight);
    }
}

TargetGroupPanel::Groups TargetGroupPanel::BuildGroups(const UnitList& /*enemies*/,
                                                       const UnitList& allUnits) const {
    BattleMenuRules& rules = BattleMenuRules::Current();
    Groups groups;
    for (BattleUnit* unit : allUnits) {
        if (unit == nullptr || rules.hiddenFromGroups(*unit))
            continue;
        const std::int32_t key = EnemyGroupKey(*unit);
        // A group is created together with its first unit, so front() is valid in the sorting
        // below. That first unit is the one met first in allUnits, not necessarily the one with
        // the lowest slot.
        auto found = std::find_if(groups.begin(), groups.end(),
                                  [key](const auto& group) { return group.first == key; });
        if (found == groups.end())
            groups.emplace_back(key, UnitList{unit});
        else
            found->second.push_back(unit);
    }
    const auto listedFirst = [](const auto& group) {
        return MasterRecord::IntOrZero(group.second.front()->GetUnitRecord(), kFirstGroupColumn) == 1;
    };
    // The slot sort has to come before the partition, which lifts the flagged groups to the front
    // and keeps the slot order inside both parts. First units in slots 0, 2 and 3 with the flag on
    // slot 3 end up as 3, 0, 2.
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
        return a.second.front()->GetSlotIndex() < b.second.front()->GetSlotIndex();
    });
    std::stable_partition(groups.begin(), groups.end(), listedFirst);
    return groups;
}

// The old marks go first, whatever the value of on, so a call replaces the earlier marks instead
// of adding to them, and an empty list clears the panel. Several units of one group mark the same
// row again without harm.
void TargetGroupPanel::MarkUnits(const UnitList& units, bool on) {
    for (const auto& row : rows_)
        if (row)
            row->SetMarkVisible(false);
    for (const BattleUnit* unit : units) {
        if (unit == nullptr || unit->GetUnitRecord() == nullptr)
            continue;
        const std::int32_t key = EnemyGroupKey(*unit);
        for (const auto& row : rows_)
            if (row && row->GetGroupKey() == key) {
                row->SetMarkVisible(on);
                break;
            }
    }
}

void TargetGroupPanel::SetAllMarks(bool on) {
    for (const auto& row : rows_)
        if (row)
            row->SetMarkVisible(on);
}

}  // namespace game::lists
