/*
 * Lets the plain options page handle a row first and then acts on this page's own row kinds.
 * Setting up a row gives it a label, choices and callbacks, with the starting values read from the
 * saved user settings, which may be absent. Later choices arrive in OnToggleChosen and
 * OnSelectorChanged, which write to the user record and, for the mode and the battle speed, also
 * change the running managers.
 */
#include "game/menu/items/ExtendedConfigMenuPanel.h"

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/battle/core/BattleManager.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/UserSettings.h"
#include "game/menu/items/OptionInfoPanel.h"
#include "game/menu/items/OptionRow.h"
#include "game/menu/items/OptionRowView.h"
#include "game/menu/items/TextRow.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/script/ScriptVariableKind.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/state/userdata/UserRecordFacade.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/FixedText.h"

namespace game::items {

namespace {

// The help texts by the number of sections of a panel; the two items of four sections that take turns.
const std::vector<std::vector<std::int32_t>> kSectionPlaces{{383, 384, 385, 628, 386, 435},
                                                            {259, 260, 262, 263, 264, 266, 265, 261},
                                                            {217, 612, 383, 384},
                                                            {614, 615, 616, 623, 613, 613}};
// Zero-based places in the four-section list, so its fifth and sixth texts, both 613;
// FillInfoPanel shows one of the two rows at a time.
constexpr std::size_t kPlainItem = 4;
constexpr std::size_t kExtraItem = 5;

// A borrowed pointer that can be null, so callers test it before reading.
UserSettings* SavedSettings() {
    return UserDataManager::Instance().GetSettings().get();
}

// A place past the end or an empty row is skipped, so a panel with four rows ignores items 4 and
// 5.
void ShowItem(const OptionInfoPanel& panel, std::size_t item, bool shown) {
    if (item < panel.rows.size() && panel.rows[item])
        UiExtensions::SetObjectActive(panel.rows[item]->gameObject(), shown);
}

}  // namespace

void ExtendedConfigMenuPanel::SetupRowTexts(OptionRow* row) {
    OptionPage::SetupRowTexts(row);
    if (row == nullptr)
        return;
    // The callbacks can outlive the row, so they hold a checked reference and do nothing once it
    // is gone.
    const eng::Ref<OptionRow> target(row);
    if (row->kind() == kModeKind) {
        row->SetToggle(row->kindTag, [target](OptionKindTag tag, std::int32_t side) {
            if (target)
                target->OnToggleClicked(tag, side);
        });
        row->SetLabel(FixedText::Get(MessageKeys::OptionBattleMode));
        row->ShowTwoWay(true, FixedText::Get(MessageKeys::BattleModeFirst),
                        FixedText::Get(MessageKeys::BattleModeSecond));
    } else if (row->kind() == kBattleSpeedKind || row->kind() == kSecondStepKind) {
        SetupSelector(row);
        row->SetArrows([target](std::int32_t direction) {
            if (target)
                target->OnArrow(direction);
        });
        row->SetLabel(FixedText::Get(row->kind() == kBattleSpeedKind ? MessageKeys::OptionBattleSpeed
                                                                     : MessageKeys::OptionEffectSpeed));
        row->ShowSelector(true);
    }
}

void ExtendedConfigMenuPanel::SetupSelector(OptionRow* row) {
    OptionPage::SetupSelector(row);
    if (row == nullptr || (row->kind() != kBattleSpeedKind && row->kind() != kSecondStepKind))
        return;
    const UserSettings* saved = SavedSettings();
    // Step 0 is used when there are no saved settings.
    std::int32_t step = 0;
    if (saved != nullptr)
        step = row->kind() == kBattleSpeedKind ? saved->GetOptionC() : saved->GetOptionD();
    for (std::int32_t place : SpeedChoicePlaces())
        row->AddChoice(FixedText::Get(place));
    row->SetIndex(step);
    row->ShowChoice(step);
}

void ExtendedConfigMenuPanel::RefreshRowValue(OptionRow* row) {
    OptionPage::RefreshRowValue(row);
    if (row == nullptr || row->kind() != kModeKind)
        return;
    const UserSettings* saved = SavedSettings();
    // Only a saved 1 gives true; 2, other values and missing settings give false.
    ChooseSide(row, saved != nullptr && saved->GetOptionA() == 1);
}

void ExtendedConfigMenuPanel::OnToggleChosen(OptionRow* row, std::int32_t side) {
    OptionPage::OnToggleChosen(row, side);
    if (row == nullptr || row->kind() != kModeKind)
        return;
    const std::int32_t value = side == OptionRowView::kLeft ? 1 : 2;
    // Runs before setting B is recorded, because B is read back from this switch: left gives A 1
    // and B 1, right gives A 2 and B 0.
    SetConfigFlag(value);
    UserRecordFacade& record = UserRecordFacade::Instance();
    record.SetSettingA(value);
    record.SetSettingB(ConfigManager::Instance().GetSwitch1() ? 1 : 0);
}

void ExtendedConfigMenuPanel::OnSelectorChanged(OptionRow* row, std::int32_t index) {
    OptionPage::OnSelectorChanged(row, index);
    if (row == nullptr)
        return;
    if (row->kind() == kBattleSpeedKind) {
        // The step goes to the battle manager as a converted factor but into the record as the raw
        // index.
        ApplyBattleSpeed(index);
        UserRecordFacade::Instance().SetSettingC(index);
    } else if (row->kind() == kSecondStepKind) {
        UserRecordFacade::Instance().SetSettingD(index);
    }
}

void ExtendedConfigMenuPanel::FillInfoPanel(OptionInfoPanel* panel) {
    OptionPage::FillInfoPanel(panel);
    if (panel == nullptr)
        return;
    std::vector<std::optional<std::string>> texts;
    const std::int32_t sections = panel->panelKind;
    // Section counts start at 1 and the table at 0, so 3 reads entry 2 with its four texts; 0,
    // negatives and 5 leave the list empty, and the panel is still given that empty list.
    if (sections >= 1 && static_cast<std::size_t>(sections) <= kSectionPlaces.size())
        for (std::int32_t place : kSectionPlaces[static_cast<std::size_t>(sections - 1)])
            texts.emplace_back(FixedText::Get(place));
    panel->SetTexts(texts);
    // Both rows are set on each fill, so filling the panel again after the script variable changed
    // swaps them.
    if (sections == 4) {
        const bool extra = IsExtraPageOn();
        ShowItem(*panel, kPlainItem, !extra);
        ShowItem(*panel, kExtraItem, extra);
    }
}

void ExtendedConfigMenuPanel::SetConfigFlag(std::int32_t value) {
    ConfigManager::Instance().SetSwitch1(value == 1);
}

void ExtendedConfigMenuPanel::ApplyBattleSpeed(std::int32_t step) {
    BattleManager::Instance().SetSpeedFactor(BattleUtility::GetBattleSpeedFactor(step));
}

bool ExtendedConfigMenuPanel::IsExtraPageOn() {
    return ScriptVariables::Instance().Get(ScriptVariableKind::VFlagA1, kExtraPageVariable) == 1;
}

}  // namespace game::items
