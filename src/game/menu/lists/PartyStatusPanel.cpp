/*
 * Binds battle units to two parallel sets of status rows and passes later changes on to them.
 * BuildRows fills rows_ and compactRows_ over several frames, and SetUnits then decides which unit
 * each index shows. After that, the calls that take a unit look up its row through FullRowOf or
 * CompactRowOf and forward the value, so a unit that no row is bound to is ignored. The current
 * BattleMenuRules steer the layout and whether just one member appears.
 */
#include "game/menu/lists/PartyStatusPanel.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/menu/lists/BattleMenuSupport.h"
#include "game/menu/lists/PartyStatusRows.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/assets/NamedPrefab.h"

namespace game::lists {

namespace {

// Matches by character id, so two different BattleUnit objects for one character count as the
// same. A missing unit or character gives false even when both sides lack one, which keeps empty
// rows out of the lookups.
bool SameMember(const BattleUnit* a, const BattleUnit* b) {
    const OwnedCharacter* first = a != nullptr ? a->GetCharacter() : nullptr;
    const OwnedCharacter* second = b != nullptr ? b->GetCharacter() : nullptr;
    return first != nullptr && second != nullptr && first->GetId() == second->GetId();
}

template <class Row>
bool IsLive(const eng::Ref<Row>& row) {
    return row && row->isActiveAndEnabled();
}

}  // namespace

// The view hides both containers before it shows the first, so this also closes the compact rows'
// side.
void PartyStatusPanel::Clear() {
    if (view)
        view->ShowFirstContainer();
}

void PartyStatusPanel::ClearConditions() {
    for (const auto& row : rows_)
        if (row)
            row->ClearConditions();
    for (const auto& row : compactRows_)
        if (row)
            row->ClearConditions();
}

eng::Routine PartyStatusPanel::BuildRows(std::int32_t count) {
    // One existing row in either list ends the routine at once, so a second call made while the
    // first is still yielding does not wait for the remaining rows.
    if (!rows_.empty() || !compactRows_.empty())
        co_return;
    for (std::int32_t i = 0; i < count; ++i) {
        PartyStatusRow* row = CreateRow(kFullRowKey);
        // The row can be null when the maker returns none or the prefab copy yields no object;
        // throwing stops the build before Init is called through a null pointer.
        if (row == nullptr)
            throw eng::NullReferenceException("PartyStatusPanel: the status row prefab gave no row");
        row->Init();
        rows_.emplace_back(row);
        co_yield nullptr;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        CompactStatusRow* row = CreateCompactRow(kCompactRowKey);
        if (row == nullptr)
            throw eng::NullReferenceException("PartyStatusPanel: the compact status row prefab gave no row");
        row->Init();
        compactRows_.emplace_back(row);
        co_yield nullptr;
    }
}

PartyStatusRow* PartyStatusPanel::CreateRow(const std::string& key) {
    if (!view)
        throw eng::NullReferenceException("PartyStatusPanel: no view to make rows in");
    eng::GameObject* parent = view->GetFirstContainer();
    if (fullRowMaker)
        return fullRowMaker(parent);
    eng::GameObject* made = CopyNamedPrefab(kRowGroup, key, parent);
    return made != nullptr ? made->GetComponent<PartyStatusRow>() : nullptr;
}

CompactStatusRow* PartyStatusPanel::CreateCompactRow(const std::string& key) {
    if (!view)
        throw eng::NullReferenceException("PartyStatusPanel: no view to make rows in");
    eng::GameObject* parent = view->GetSecondContainer();
    if (compactRowMaker)
        return compactRowMaker(parent);
    eng::GameObject* made = CopyNamedPrefab(kRowGroup, key, parent);
    return made != nullptr ? made->GetComponent<CompactStatusRow>() : nullptr;
}

void PartyStatusPanel::SetFirstContainerActive(bool on) {
    if (!view)
        throw eng::NullReferenceException("PartyStatusPanel: no view");
    if (eng::GameObject* container = view->GetFirstContainer())
        container->SetActive(on);
}

void PartyStatusPanel::SetSecondContainerActive(bool on) {
    if (!view)
        throw eng::NullReferenceException("PartyStatusPanel: no view");
    if (eng::GameObject* container = view->GetSecondContainer())
        container->SetActive(on);
}

void PartyStatusPanel::ShowFirstContainerIfPresent(bool on) {
    if (view)
        if (eng::GameObject* container = view->GetFirstContainer())
            container->SetActive(on);
}

void PartyStatusPanel::ShowGaugeLayout() {
    for (const auto& row : rows_)
        if (row && row->view)
            row->view->ShowGaugeLayout();
}

void PartyStatusPanel::ShowPlainLayout() {
    if (rows_.empty())
        return;
    for (const auto& row : rows_)
        if (row && row->view)
            row->view->ShowPlainLayout();
    for (const auto& row : compactRows_)
        if (row)
            row->ShowPlainLayout();
}

void PartyStatusPanel::SetUnits(const UnitList& units, bool keepLayout) {
    // Equal counts pass: 4 units fit 4 rows, while 5 units stop here before units_ or any row
    // changes. An empty list also passes and clears the rows.
    if (rows_.size() < units.size()) {
        eng::Debug::LogError(
            fmt::format("PartyStatusPanel: {} units for {} status rows; the rows are left as they were",
                        units.size(), rows_.size()));
        return;
    }
    BattleMenuRules& rules = BattleMenuRules::Current();
    if (!keepLayout) {
        // This runs before the new units are bound, so Data() still tells what the row showed
        // before this call. Rule 0 chooses between the charge gauge and the gauge layout, rule 1
        // takes the alternative layout, and under any other rule the layout stays as it is.
        for (const auto& row : rows_) {
            if (!row)
                continue;
            const std::int32_t rule = rules.battleRule();
            if (rule == 0) {
                if (row->ChargeActive()) {
                    row->SetChargeGaugeVisible(true);
                    row->HideGaugeLayout();
                } else if (row->Data() != nullptr) {
                    row->SetChargeGaugeVisible(false);
                    row->ShowGaugeLayout();
                }
            } else if (rule == 1) {
                row->ShowAltLayout();
            }
        }
    }
    // Compact rows get the plain layout even with keepLayout set. It has to happen before the
    // binding below, because SetMember without a unit clears the view and so hides the layout
    // again for empty slots.
    for (const auto& row : compactRows_)
        if (row)
            row->ShowPlainLayout();
    units_ = units;
    const std::size_t n = rows_.size();
    const auto compactAt = [&](std::size_t i) -> CompactStatusRow* {
        return i < compactRows_.size() ? compactRows_[i].get() : nullptr;
    };
    // In this mode the first unit in list order that has a character goes to row 0, whatever its
    // slot index. For a list of null and then a unit with slot 2, that unit lands in row 0 and the
    // other rows are cleared; with no such unit, row 0 is cleared too.
    if (rules.firstMemberOnly()) {
        BattleUnit* first = nullptr;
        for (BattleUnit* unit : units)
            if (unit != nullptr && unit->GetCharacter() != nullptr) {
                first = unit;
                break;
            }
        for (std::size_t i = 0; i < n; ++i) {
            PartyStatusRow* row = rows_[i].get();
            CompactStatusRow* compact = compactAt(i);
            if (first != nullptr && i == 0) {
                if (row != nullptr)
                    row->SetMember(first);
                if (compact != nullptr)
                    compact->SetMember(first);
                continue;
            }
            if (row != nullptr) {
                row->SetData(nullptr);
                if (row->view)
                    row->view->Clear();
            }
            if (compact != nullptr)
                compact->SetMember(nullptr);
        }
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        BattleUnit* unit = nullptr;
        // The slot index decides, not the place in the list: a unit with slot 2 goes to row 2 even
        // when it is listed first. If two units claim one slot the earlier wins, and a slot nobody
        // claims gets null, which empties both rows.
        for (BattleUnit* candidate : units)
            if (candidate != nullptr && candidate->GetSlotIndex() == static_cast<std::int32_t>(i)) {
                unit = candidate;
                break;
            }
        if (PartyStatusRow* row = rows_[i].get())
            row->SetMember(unit);
        if (CompactStatusRow* compact = compactAt(i))
            compact->SetMember(unit);
    }
}

// With activeOnly, a row that is inactive or disabled is passed over even though it is bound to
// the unit.
PartyStatusRow* PartyStatusPanel::FullRowOf(const BattleUnit* unit, bool activeOnly) const {
    for (const auto& row : rows_)
        if (row && (!activeOnly || IsLive(row)) && SameMember(row->Data(), unit))
            return row.get();
    return nullptr;
}

CompactStatusRow* PartyStatusPanel::CompactRowOf(const BattleUnit* unit, bool activeOnly) const {
    for (const auto& row : compactRows_)
        if (row && (!activeOnly || IsLive(row)) && SameMember(row->unit(), unit))
            return row.get();
    return nullptr;
}

void PartyStatusPanel::SetTimeGauge(const BattleUnit* unit, float percent) {
    if (unit == nullptr || unit->GetCharacter() == nullptr)
        return;
    if (PartyStatusRow* row = FullRowOf(unit, false))
        row->SetTimeGauge(percent);
    if (CompactStatusRow* row = CompactRowOf(unit, false))
        row->SetTimeGauge(percent);
}

void PartyStatusPanel::SetChargeGauge(const BattleUnit* unit, float percent, bool active) {
    if (unit == nullptr || unit->GetCharacter() == nullptr)
        return;
    if (PartyStatusRow* row = FullRowOf(unit, false))
        row->SetChargeGauge(percent, active);
}

void PartyStatusPanel::SetHighlight(const BattleUnit* unit, bool on) {
    if (PartyStatusRow* row = FullRowOf(unit, false))
        row->SetHighlight(on);
}

void PartyStatusPanel::SetCompactHighlight(const BattleUnit* unit, bool on) {
    // All compact rows lose their highlight first, so at most one stays lit. SetHighlight on the
    // full rows does not do this; there the caller switches the old one off.
    for (const auto& row : compactRows_)
        if (row)
            row->SetHighlight(false);
    if (CompactStatusRow* row = CompactRowOf(unit, false))
        row->SetHighlight(on);
}

void PartyStatusPanel::SetAllHighlights(bool on) {
    for (const auto& row : rows_)
        if (row)
            row->SetHighlight(on);
    for (const auto& row : compactRows_)
        if (row)
            row->SetHighlight(on);
}

void PartyStatusPanel::SetMarkers(const UnitList& units, bool on) {
    // Markers are wiped on both sets first, so nothing from an earlier call remains. Rows that are
    // not live then keep their marker off, because the lookups below skip them.
    for (const auto& row : rows_)
        if (row)
            row->SetMarkerVisible(false);
    for (const auto& row : compactRows_)
        if (row)
            row->SetMarkerVisible(false);
    for (const BattleUnit* unit : units) {
        if (unit == nullptr || unit->GetCharacter() == nullptr)
            continue;
        if (PartyStatusRow* row = FullRowOf(unit, true))
            row->SetMarkerVisible(on);
        if (CompactStatusRow* row = CompactRowOf(unit, true))
            row->SetMarkerVisible(on);
    }
}

void PartyStatusPanel::SetAllMarkers(bool on) {
    for (const auto& row : rows_)
        if (row)
            row->SetMarkerVisible(on);
    for (const auto& row : compactRows_)
        if (row)
            row->SetMarkerVisible(on);
}

void PartyStatusPanel::ClearChargeGauges() {
    // Passing false also resets the active flag each row stores, not just the gauge.
    for (const auto& row : rows_)
        if (row)
            row->SetChargeGauge(0.0f, false);
}

}  // namespace game::lists
