/*
 * Adds the game-play rows to the options screen and hands every other option id to the base class.
 * Setup turns the stored settings into value labels and a choice index on the row. From then on
 * the row's choiceIndex is the working value: input steps it, and ApplyGamePlayValue writes it to
 * the user record and, for the battle mode and speed, to the running game. The index itself is
 * what gets saved, so the order of the choices is part of the save data.
 */
#include "game/menu/options/MenuOptionsScreen.h"

#include <memory>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/ui/Text.h"
#include "game/battle/core/BattleManager.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/UserSettings.h"
#include "game/menu/options/OptionRow.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/state/userdata/UserRecordFacade.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/messages/MessageTable.h"

namespace game::options {

namespace {

// Without a message table the text is empty, so rows can still be set up.
std::string GamePlayText(std::int32_t place) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(MessageKeys::At(place), true)
                                       : std::string();
}

// The default branch stands for the effect speed. SetupRow filters the ids first, so no foreign id
// arrives here.
std::int32_t GamePlayCaption(std::int32_t optionId) {
    switch (optionId) {
        case MenuOptionsScreen::kBattleMode:
            return MessageKeys::OptionBattleMode;
        case MenuOptionsScreen::kBattleSpeed:
            return MessageKeys::OptionBattleSpeed;
        default:
            return MessageKeys::OptionEffectSpeed;
    }
}

// The choices in index order: the battle mode's wait and active time; the speeds from the slowest.
std::vector<std::int32_t> GamePlayChoices(std::int32_t optionId) {
    // Index 0 is BattleModeSecond and index 1 BattleModeFirst. GetValueDescription and
    // SetConfigOption rely on the same order, so all three must change together.
    if (optionId == MenuOptionsScreen::kBattleMode)
        return {MessageKeys::BattleModeSecond, MessageKeys::BattleModeFirst};
    return {MessageKeys::SpeedSlowest, MessageKeys::SpeedSlow, MessageKeys::SpeedNormal,
            MessageKeys::SpeedFast, MessageKeys::SpeedFastest};
}

UserSettings& GamePlaySettings() {
    const std::shared_ptr<UserSettings>& settings = UserDataManager::Instance().GetSettings();
    // The settings block is required, and a missing one throws here before it can be dereferenced.
    // The reference handed back does not share ownership, so callers use it at once and do not
    // keep it.
    if (settings == nullptr)
        throw eng::NullReferenceException("MenuOptionsScreen: the user record has no settings block");
    return *settings;
}

// The stored value of a row: shown as its choice, an index outside the choices as an empty value text.
void ShowStoredChoice(OptionRow* row, std::int32_t value) {
    // The index is kept without clamping: a stored 7 with five labels stays 7 and blanks the value
    // text. The explicit blank is needed because ShowValueAt ignores such an index and would leave
    // the old text standing.
    row->choiceIndex = value;
    if (value >= 0 && value < static_cast<std::int32_t>(row->valueLabels.size()))
        row->ShowValueAt(value);
    else
        row->SetValueLabel(std::string());
}

}  // namespace

void MenuOptionsScreen::SetupRow(OptionRow* row) {
    // The base runs before the null and id tests, so it sees every row and its look is in place
    // before the game-play parts go on top.
    OptionsScreen::SetupRow(row);
    if (row == nullptr || !IsGamePlayRow(row->optionId))
        return;
    SetupChoiceRow(row);
    row->SetLabel(GamePlayText(GamePlayCaption(row->optionId)));
    row->SetChoicePartShown(true);
}

void MenuOptionsScreen::SetupChoiceRow(OptionRow* row) {
    OptionsScreen::SetupChoiceRow(row);
    if (row == nullptr || !IsGamePlayRow(row->optionId))
        return;
    // Setup can run more than once on a row. Without clearing, the five speeds would become ten
    // labels and stepping would wrap at the wrong place.
    row->ClearValueLabels();
    // The labels must exist before ShowStoredChoice, which checks the stored value against their
    // count.
    for (std::int32_t place : GamePlayChoices(row->optionId))
        row->valueLabels.push_back(GamePlayText(place));
    const UserSettings& settings = GamePlaySettings();
    switch (row->optionId) {
        case kBattleMode:
            ShowStoredChoice(row, settings.GetOptionB());
            // Called for its side effect of writing the description text; the returned string is
            // not needed.
            GetValueDescription(kBattleMode, row->choiceIndex);
            break;
        case kBattleSpeed:
            ShowStoredChoice(row, settings.GetOptionC());
            break;
        default:
            ShowStoredChoice(row, settings.GetOptionD());
            break;
    }
}

void MenuOptionsScreen::OnChoiceInput(OptionRow* row, const InputAction* action) {
    if (row == nullptr || !IsGamePlayRow(row->optionId)) {
        OptionsScreen::OnChoiceInput(row, action);
        return;
    }
    // The index steps first and is applied afterwards, because ApplyGamePlayValue reads it back
    // from the row. Right on the last speed, index 4, wraps to 0.
    if (action != nullptr && *action == InputAction::Left)
        row->PrevValue();
    else if (action != nullptr && *action == InputAction::Right)
        row->NextValue();
    ApplyGamePlayValue(row);
    PlaySe(kMoveSound);
}

// Expects a non-null row with a game-play id, which OnChoiceInput has checked; any id but the
// first two is stored as the effect speed.
void MenuOptionsScreen::ApplyGamePlayValue(OptionRow* row) {
    const std::int32_t value = row->choiceIndex;
    UserRecordFacade& store = UserRecordFacade::Instance();
    switch (row->optionId) {
        case kBattleMode:
            SetConfigOption(value);
            GetValueDescription(kBattleMode, value);
            store.SetSettingB(value);
            break;
        case kBattleSpeed:
            SetBattleSpeed(value);
            store.SetSettingC(value);
            break;
        default:
            // The effect speed is only stored here, with no running system to update.
            store.SetSettingD(value);
            break;
    }
}

std::string MenuOptionsScreen::GetDescription(std::int32_t optionId, std::int32_t kind) {
    switch (optionId) {
        case kBattleMode:
            // Also rewrites the on-screen description through GetValueDescription. With no current
            // row, value 0 is described.
            return GetValueDescription(kBattleMode, currentRow != nullptr ? currentRow->choiceIndex : 0);
        case kBattleSpeed:
            return GamePlayText(MessageKeys::OptionBattleSpeedNote);
        case kEffectSpeed:
            return GamePlayText(MessageKeys::OptionEffectSpeedNote);
        default:
            return OptionsScreen::GetDescription(optionId, kind);
    }
}

std::string MenuOptionsScreen::GetValueDescription(std::int32_t optionId, std::int32_t value) {
    if (optionId != kBattleMode)
        return OptionsScreen::GetValueDescription(optionId, value);
    std::string text = GamePlayText(MessageKeys::OptionBattleModeNote);
    if (value == 0 || value == 1)
        text += "\n" + GamePlayText(value == 0 ? MessageKeys::BattleModeSecondNote
                                               : MessageKeys::BattleModeFirstNote);
    UiExtensions::SetTextSafe(descriptionText.get(), text);
    return text;
}

void MenuOptionsScreen::SetConfigOption(std::int32_t value) {
    // Value 1 turns the switch on and 0 turns it off.
    if (value == 0 || value == 1)
        ConfigManager::Instance().SetSwitch1(value == 1);
}

void MenuOptionsScreen::SetBattleSpeed(std::int32_t value) {
    // The record keeps the step while the battle manager gets the factor looked up for it, so the
    // saved number does not depend on the factors.
    BattleManager::Instance().SetSpeedFactor(BattleUtility::GetBattleSpeedFactor(value));
}

}  // namespace game::options
