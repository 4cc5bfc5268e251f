/*
 * Joins the command table to the ability table and makes one button for each pair. Populate walks
 * the commands in table order, finds the ability each one names and binds both into the button's
 * press handler. The handler reads onPicked when pressed, so the callback may be set after the
 * list is filled.
 */
#include "game/ui/debug/DebugRecordMenu.h"

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordDictionary.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/debug/ButtonListView.h"

namespace game {

int DebugRecordMenu::Populate() {
    const MasterData& master = *MasterData::Instance();
    const RecordDictionary<CommandRecord>* commands = master.GetAll<CommandRecord>();
    const RecordDictionary<AbilityRecord>* abilities = master.GetAll<AbilityRecord>();
    // Both tables are checked before the loop, so an unloaded one throws before a button is added.
    if (commands == nullptr || abilities == nullptr)
        throw eng::InvalidOperationException(
            "DebugRecordMenu: the command or the ability table has not loaded");
    int added = 0;
    for (std::size_t i = 0; i < commands->size(); ++i) {
        const auto& command = static_cast<const CommandRecord&>(commands->RecordAt(i));
        // The listed commands: those that use an ability.
        if (command.GetId() <= 0 || command.GetAbilityId() <= 0)
            continue;
        // The pairing: the ability whose id the command names.
        const AbilityRecord* ability = abilities->Find(command.GetAbilityId());
        if (ability == nullptr)
            throw eng::NullReferenceException("DebugRecordMenu: command " + std::to_string(command.GetId()) +
                                              " names ability " + std::to_string(command.GetAbilityId()) +
                                              ", which the ability table lacks");
        const std::string name =
            MessageTable::HasInstance() ? MessageTable::Instance()->Get(command.GetNameKey()) : std::string();
        const std::string label = name + kSeparator + ability->GetString0();
        // Placed after the lookup, so a missing ability is reported even when there is no button
        // list; in that case the answer is 0.
        if (!buttonList)
            continue;
        // The handler keeps a reference to the command and a pointer to the ability, not copies,
        // so both records have to stay in place for as long as the button can be pressed.
        buttonList->AddButton(
            [this, &command, ability] {
                if (onPicked)
                    onPicked(command, *ability);
                else
                    eng::Debug::Log("Debug record menu: command " + std::to_string(command.GetId()) +
                                    ", ability " + std::to_string(ability->GetId()));
            },
            label);
        ++added;
    }
    return added;
}

}  // namespace game
