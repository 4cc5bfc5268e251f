/*
 * Connects the battle page's controls to actions on the running battle. Initialize binds each
 * control that exists; after that the handlers either change the units delivered by BattleManager,
 * write a shared rule, or start one of the tools. The page keeps no battle state of its own:
 * units, spawner and rules are fetched anew at each press. SetShown refreshes the info label on
 * opening and hides the tools on closing.
 */
#include "game/battle/debug/BattleDebugPage.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordDictionary.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/config/SharedRuleRegistry.h"
#include "game/ui/debug/DebugOverlay.h"
#include "game/ui/debug/DebugToggle.h"

namespace game {

namespace {

// Removes from the unit's own list each condition of a copy of it that the test picks.
template <class Test>
void RemoveConditions(BattleUnitStatus& parameters, Test picks) {
    // This has to be a real copy, because erasing from the list being walked would invalidate the
    // loop's iterator. A condition held twice is met twice in the copy, so both entries go.
    const CharacterParameter::ConditionList held = parameters.Conditions();
    CharacterParameter::ConditionList& own = parameters.Conditions();
    for (const ConditionRecord* condition : held) {
        if (condition != nullptr && picks(*condition)) {
            const auto at = std::find(own.begin(), own.end(), condition);
            if (at != own.end()) {
                own.erase(at);
            }
        }
    }
}

// A pad toggle takes over its toggle's change event when it starts, which may come after the page is set
// up: the handler then goes to the pad toggle, which passes every change on. A bare toggle takes it itself.
void BindToggle(eng::Toggle* toggle, std::function<void(bool)> handler) {
    if (toggle == nullptr) {
        return;
    }
    if (auto* control = toggle->gameObject()->GetComponent<DebugToggle>()) {
        control->SetOnChanged(std::move(handler));
    } else {
        toggle->onValueChanged.AddListener(std::move(handler));
    }
}

// Every unit of the list at 0 HP, and one line that says so.
void StrikeDownUnits(const std::vector<BattleUnit*>& units, const char* who) {
    std::size_t struck = 0;
    for (BattleUnit* unit : units) {
        // A unit without a status is skipped and left out of the logged count.
        if (BattleUnitStatus* parameters = unit->GetParameters()) {
            parameters->SetCurrentHp(0);
            ++struck;
        }
    }
    Log::Instance().Write(LogLevel::General, "Battle page: " + std::to_string(struck) + " " + who +
                                                 " set to 0 HP; the menu's pages hide");
}

}  // namespace

// The tools are set up before the view is checked, so they are bound and hidden even when the page
// has no view. Call this once: each call would add the listeners again.
void BattleDebugPage::Initialize() {
    if (abilityTool) {
        abilityTool->Setup();
    }
    if (commandTool) {
        commandTool->Setup();
    }
    if (!pageView) {
        return;
    }
    BattleDebugPageView& shown = *pageView;
    BindButton(shown.defeatEnemiesButton, [this] { DefeatEnemies(); });
    BindButton(shown.defeatPartyButton, [this] { DefeatParty(); });
    BindButton(shown.applyConditionButton, [this] { ApplyCondition(); });
    for (std::size_t i = 0; i < shown.settingsToggles.size(); ++i) {
        // The index is captured by value, since the handler runs long after the loop has ended.
        BindToggle(shown.settingsToggles[i].get(), [i](bool on) { ApplySetting(i, on); });
    }
    BindToggle(shown.logToggle.get(), [this](bool on) {
        if (DebugOverlay::HasInstance()) {
            DebugOverlay::Instance()->SetPageContext();
        }
        // The log view is looked up at each change, so the toggle does nothing while there is
        // none.
        if (eng::Component* log = logView()) {
            log->gameObject()->SetActive(on);
        }
    });
    BindButton(shown.anyAbilityButton, [this] {
        if (abilityTool) {
            // The two ability buttons share one tool and differ only in the flag they start it
            // with.
            abilityTool->StartTool(false);
        }
    });
    BindButton(shown.ownAbilityButton, [this] {
        if (abilityTool) {
            abilityTool->StartTool(true);
        }
    });
    BindButton(shown.enteredAbilityButton, [this] {
        if (!abilityTool) {
            return;
        }
        // Text that is not a number stores 0: no fixed ability. The stored id stays for later runs.
        const std::string text = pageView && pageView->abilityIdField ? pageView->abilityIdField->text() : "";
        abilityTool->fixedAbilityId = ParseWhole(text).value_or(0);
        abilityTool->StartTool(true);
    });
    BindButton(shown.conditionToolButton, [this] {
        if (conditionTool) {
            conditionTool->StartTool();
        }
    });
    BindButton(shown.numberFieldButton, [] { DebugOverlay::HideOpenPages(); });
    BindButton(shown.fullCureButton, [this] { FullCure(); });
    BindButton(shown.partialCureButton, [this] { PartialCure(); });
    BindButton(shown.commandToolButton, [this] {
        if (commandTool) {
            commandTool->StartTool();
        }
    });
}

void BattleDebugPage::SetShown(bool shown) {
    if (shown) {
        if (pageView) {
            // The text is written only on showing, so it describes the encounter as it was when
            // the page opened.
            UiExtensions::SetTextSafe(pageView->infoLabel.get(), InfoText());
        }
        return;
    }
    // Hiding the tools along with the page takes down the selectors and panels of a run that was
    // left between steps.
    if (abilityTool) {
        abilityTool->Hide();
    }
    if (conditionTool) {
        conditionTool->Hide();
    }
    if (commandTool) {
        commandTool->Hide();
    }
}

// An open popup counts as busy in addition to whatever the list page itself reports.
bool BattleDebugPage::IsBusy() {
    return IsPopupOpen() || DebugListPage::IsBusy();
}

void BattleDebugPage::DefeatEnemies() {
    StrikeDownUnits(BattleManager::Instance().GetEnemyUnits(), "foes");
    DebugOverlay::HideOpenPages();
}

void BattleDebugPage::DefeatParty() {
    StrikeDownUnits(BattleManager::Instance().GetPartyUnits(), "party members");
    DebugOverlay::HideOpenPages();
}

void BattleDebugPage::ApplyCondition() {
    const ConditionRecord* applied = nullptr;
    if (MasterData::HasInstance()) {
        if (const RecordDictionary<ConditionRecord>* records =
                MasterData::Instance()->GetAll<ConditionRecord>()) {
            // The search goes by the condition id column, not the record's own id, and stops at
            // the first match.
            for (std::size_t i = 0; i < records->size() && applied == nullptr; ++i) {
                if (records->At(i).GetConditionId() == kAppliedConditionId) {
                    applied = &records->At(i);
                }
            }
        }
    }
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
        BattleUnitStatus* parameters = unit->GetParameters();
        if (applied != nullptr && parameters != nullptr) {
            // The record is appended directly, without the CanReceiveCondition test that the
            // condition tool makes.
            parameters->Conditions().push_back(applied);
        }
        // The motion is set for each party unit, even when the condition record was not found or
        // the unit has no status.
        unit->SetMotion(kAppliedMotion);
    }
    DebugOverlay::HideOpenPages();
}

// Restores HP, MP and charges but removes just one kind of condition: a condition of kind 2 stays
// here, whereas PartialCure would remove it.
void BattleDebugPage::FullCure() {
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
        BattleUnitStatus* parameters = unit->GetParameters();
        if (parameters == nullptr) {
            continue;
        }
        RemoveConditions(*parameters, [](const ConditionRecord& c) { return c.GetInt(2) == kCuredKind; });
        // The maximums are read after the conditions are gone, so the refill uses the values of
        // the cured unit.
        parameters->SetCurrentHp(parameters->GetMaxHp());
        parameters->SetCurrentMp(parameters->GetMaxMp());
        // Charges exist only on a party member's status, so any other status type skips the
        // refill.
        if (auto* member = dynamic_cast<PartyMemberStatus*>(parameters)) {
            member->RefillCharges();
        }
    }
}

// Leaves HP, MP and charges alone and removes each condition whose kind is not 4.
void BattleDebugPage::PartialCure() {
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
        if (BattleUnitStatus* parameters = unit->GetParameters()) {
            RemoveConditions(*parameters, [](const ConditionRecord& c) { return c.GetInt(2) != kKeptKind; });
        }
    }
}

void BattleDebugPage::ApplySetting(std::size_t index, bool on) {
    SharedRuleProvider& rules = SharedRuleRegistry::Instance().Get();
    // An index past the last name throws std::out_of_range instead of writing under a wrong name.
    const char* name = kSettingNames.at(index);
    // The even toggles are switches, the odd ones values.
    if (index % 2 == 0) {
        rules.SetDebugSwitch(name, on);
    } else {
        // For example, index 3 switched on writes 0 under BattleValueB, and switched off writes
        // 1000.
        rules.SetDebugNumber(name, on ? kSettingOn : kSettingOff);
    }
}

// Formation 12 gives "Encounter 12 / 0"; with no spawner or no formation record the text is
// "Encounter none / 0". The part after the separator is fixed.
std::string BattleDebugPage::InfoText() {
    const BattleObjectSpawner* spawner = BattleManager::Instance().GetSpawner();
    const MasterRecord* formation = spawner != nullptr ? spawner->GetFormationRecord() : nullptr;
    const std::string id = formation != nullptr ? std::to_string(formation->GetId()) : kNoEncounter;
    return kInfoPrefix + id + kInfoSeparator + "0";
}

}  // namespace game
