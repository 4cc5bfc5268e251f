/*
 * Tests, when the display timer is due to be armed, whether the action's results call for the
 * prompt, and if so puts the message text, the panel and a fixed hold in place of the standard
 * display. The test is a chain of early exits that only reads the action, the results and the
 * battle's prompt records; the arming step makes the visible changes. The two displays exclude
 * each other, so the standard arming does not run when the prompt opens.
 */
#include "game/battle/apply/MenuPromptResultApplier.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/core/log/Log.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/MessageTable.h"

namespace game {

namespace {

constexpr int kMenuPromptCommandKindColumn = 4;
constexpr int kMenuPromptRecordGroupColumn = 1;
constexpr int kMenuPromptMonsterGroupColumn = 38;

}  // namespace

bool MenuPromptResultApplier::IsPromptDue() const {
    if (ConfigManager::GetVariantId() != kVariant)
        return false;
    const BattleAction* action = GetAction();
    const MasterRecord* command = action == nullptr ? nullptr : action->GetFirstCommand();
    if (command == nullptr || command->GetInt(kMenuPromptCommandKindColumn) != kPromptCommandKind)
        return false;
    const ResultMap* table = GetResults().get();
    // One failed result anywhere in the table is enough, whichever unit it belongs to; a null or
    // empty table counts as no failure.
    const bool anyFailed =
        table != nullptr && std::any_of(table->begin(), table->end(), [](const auto& entry) {
            const std::int32_t kind = entry.second->GetKind();
            return kind == BasicActionResult::RecordList || kind == BasicActionResult::Miss;
        });
    if (!anyFailed || action->targets.empty())
        return false;
    // Only the first target is looked at, even when the failure belongs to another one. The cast
    // also gives null for a null entry.
    const auto* foe = dynamic_cast<const EnemyBattleUnit*>(action->targets.front());
    if (foe == nullptr)
        return false;
    // The flag alone settles it; without it, or without parameters, the monster's group has to
    // match a prompt record.
    if (foe->GetParameters() != nullptr && foe->GetParameters()->HasMenuPrompt())
        return true;
    const MasterRecord* monster = foe->GetUnitRecord();
    if (monster == nullptr)
        return false;
    const std::int32_t group = monster->GetInt(kMenuPromptMonsterGroupColumn);
    const std::vector<const MasterRecord*>& records = BattleManager::Instance().GetPromptRecords();
    return std::any_of(records.begin(), records.end(), [group](const MasterRecord* record) {
        return record != nullptr && record->GetInt(kMenuPromptRecordGroupColumn) == group;
    });
}

void MenuPromptResultApplier::ArmDisplayTimer() {
    if (!IsPromptDue()) {
        StandardResultApplier::ArmDisplayTimer();
        return;
    }
    // With no message table the key itself is shown.
    const std::string text =
        MessageTable::HasInstance() ? MessageTable::Instance()->Get(kPromptKey) : std::string(kPromptKey);
    BattleLoopSeams::ShowMessageText(text);
    BattleLoopSeams::MenuSetPanelActive(true);
    SetDisplayTimer(kPromptSeconds);
    Log::Instance().Write(LogLevel::General, "Battle: the menu prompt shows \"" + text + "\"");
}

}  // namespace game
