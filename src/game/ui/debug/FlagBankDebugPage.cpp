/*
 * Builds rows of toggles over a bank of flags and moves their states to and from the script
 * variables in bulk. Initialize makes the rows by copying one template, and a row's place in the
 * list then decides which flags it stands for. Refreshing goes from the store to the toggles and
 * applying goes back; both pass through GetKindAndIndex, the point where a derived page chooses
 * its variables. Initialize has to run first, since the bulk paths walk the row list it fills.
 */
#include "game/ui/debug/FlagBankDebugPage.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "game/core/UiExtensions.h"
#include "game/state/script/ScriptVariables.h"
#include "game/ui/debug/DebugPrefabCopies.h"

namespace game {

// Pads with zeros to at least four digits: flag 7 gives 0007 and flag 1023 stays 1023.
std::string FlagBankDebugPage::FormatFlag(std::int32_t flag) {
    return fmt::format("{:04}", flag);
}

// With this mapping the toggles all share one variable, so an apply would leave just the state
// written last; a page over distinct flags overrides it.
std::pair<ScriptVariableKind, std::int32_t> FlagBankDebugPage::GetKindAndIndex(std::int32_t /*flag*/) {
    return {ScriptVariableKind::VFlagA0, 0};
}

void FlagBankDebugPage::Initialize() {
    // Emptied first so that a second set-up does not list a control twice; the two commands then
    // come ahead of the row toggles.
    controls.clear();
    FlagBankDebugView* shown = pageView.get();
    if (shown != nullptr && shown->applyButton) {
        controls.emplace_back(shown->applyButton.get());
        shown->applyButton->SetAction([this] { ApplyAllRows(); });
    }
    if (shown != nullptr && shown->showRowsToggle) {
        controls.emplace_back(shown->showRowsToggle.get());
        shown->showRowsToggle->SetOnChanged([this](bool on) { SetRowsShown(on); });
    }
    FlagRow* rowTemplate = shown != nullptr ? shown->rowTemplate.get() : nullptr;
    if (rowTemplate != nullptr)
        AddRowControls(*rowTemplate);

    rows.clear();
    if (rowTemplate != nullptr) {
        rows.emplace_back(rowTemplate);
        // With five toggles, 1,024 flags need 204.8 rows, rounded up to 205: the template and 204
        // copies.
        const auto perRow = static_cast<std::int32_t>(rowTemplate->toggles.size());
        // A template without toggles would need endless rows: it stays the only one.
        const std::int32_t count =
            perRow > 0 ? static_cast<std::int32_t>(std::ceil(static_cast<double>(kFlagCount) / perRow)) : 1;
        RegisterDebugPrefabCopiers();
        for (std::int32_t j = 1; j < count; ++j) {
            eng::GameObject* copy = eng::Instantiate(rowTemplate->gameObject(), transform());
            FlagRow* row = copy->GetComponent<FlagRow>();
            if (row == nullptr)
                continue;
            rows.emplace_back(row);
            RefreshRow(j * perRow, *row);
            AddRowControls(*row);
        }
        RefreshRow(0, *rowTemplate);
    }

    if (!controls.empty()) {
        SetCursor(0);
        eng::Transform* parent = shown != nullptr ? shown->cursorParent.get() : nullptr;
        // AddRowControls lists a row's empty toggle references too, so each entry is checked
        // before it gets a cursor.
        for (const eng::Ref<DebugControl>& control : controls)
            if (control)
                control->CreateCursor(parent);
    }
    if (shown != nullptr && shown->showRowsToggle && shown->showRowsToggle->toggle) {
        shown->showRowsToggle->SetIsOn(false);
        // The toggle's own listener is bound at its start, which may not have come yet.
        SetRowsShown(false);
    }
}

void FlagBankDebugPage::SetShown(bool shown) {
    // The rows were read at set-up; scripts may have set flags since, which apply would otherwise undo.
    if (shown)
        RefreshAllRows();
    SetRowsShown(shown);
}

void FlagBankDebugPage::SetRowsShown(bool shown) {
    for (const eng::Ref<FlagRow>& row : rows)
        if (row)
            UiExtensions::SetObjectActive(row->gameObject(), shown);
}

void FlagBankDebugPage::RefreshRow(std::int32_t first, FlagRow& row) {
    UiExtensions::SetTextSafe(row.label.get(), "");
    for (std::size_t i = 0; i < row.toggles.size(); ++i) {
        DebugToggle* toggle = row.toggles[i].get();
        if (toggle == nullptr)
            continue;
        const std::int32_t flag = first + static_cast<std::int32_t>(i);
        // In the row that starts at 1020, the toggle with i = 4 would be flag 1024, one past the
        // last, so it is hidden.
        if (flag > kFlagCount - 1) {
            UiExtensions::SetObjectActive(toggle->gameObject(), false);
            continue;
        }
        UiExtensions::SetTextSafe(toggle->label.get(), FormatFlag(flag));
        if (toggle->toggle)
            toggle->SetIsOn(IsFlagOn(flag));
    }
}

void FlagBankDebugPage::RefreshAllRows() {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto first = static_cast<std::int32_t>(i) * kFlagsPerRow;
        if (first < kFlagCount && rows[i])
            RefreshRow(first, *rows[i]);
    }
}

void FlagBankDebugPage::ApplyRow(std::int32_t first, FlagRow& row) {
    for (std::size_t i = 0; i < row.toggles.size(); ++i) {
        const std::int32_t flag = first + static_cast<std::int32_t>(i);
        DebugToggle* toggle = row.toggles[i].get();
        if (flag < kFlagCount && toggle != nullptr && toggle->toggle)
            SetFlag(flag, toggle->GetIsOn());
    }
}

void FlagBankDebugPage::ApplyAllRows() {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i])
            continue;
        const std::vector<eng::Ref<DebugToggle>>& toggles = rows[i]->toggles;
        for (std::size_t j = 0; j < toggles.size(); ++j) {
            // Toggle 3 of row 2 is flag 3 + 5 × 2 = 13, the same numbering RefreshAllRows uses.
            const auto flag = static_cast<std::int32_t>(j) + kFlagsPerRow * static_cast<std::int32_t>(i);
            if (flag <= kFlagCount - 1 && toggles[j] && toggles[j]->toggle)
                SetFlag(flag, toggles[j]->GetIsOn());
        }
    }
}

// Just the value 1 reads as on: a variable holding 2 shows as off, and the next apply writes it
// back as 0.
bool FlagBankDebugPage::IsFlagOn(std::int32_t flag) {
    const auto [kind, index] = GetKindAndIndex(flag);
    return ScriptVariables::Instance().Get(kind, index) == 1;
}

void FlagBankDebugPage::SetFlag(std::int32_t flag, bool on) {
    const auto [kind, index] = GetKindAndIndex(flag);
    ScriptVariables::Instance().Set(kind, index, on ? 1 : 0);
}

void FlagBankDebugPage::AddRowControls(FlagRow& row) {
    for (const eng::Ref<DebugToggle>& toggle : row.toggles)
        controls.emplace_back(toggle.get());
}

}  // namespace game
