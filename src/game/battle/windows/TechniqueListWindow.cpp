#include "game/battle/windows/TechniqueListWindow.h"

#include <utility>

#include "game/battle/windows/BattleCommandEntryList.h"

namespace game {

eng::Routine TechniqueListWindow::SetupRoutine() {
    if (entryList)
        co_yield entryList->OpenRoutine();
}

void TechniqueListWindow::Open(BattleUnit* actor, const MasterRecord* command, ChosenCallback onChosen) {
    chosenRecords.clear();
    BattleCommandEntryList* list = entryList.get();
    if (list == nullptr)
        return;
    onDecide = [this] {
        if (entryList)
            entryList->DecideCurrent();
    };
    list->SetData(actor, command, [this, onChosen = std::move(onChosen)](const RecordList& records) {
        chosenRecords = records;
        // The command window may close or reopen this window from its callback: it gets its own copies.
        const ChosenCallback chosen = onChosen;
        const RecordList kept = chosenRecords;
        if (chosen)
            chosen(kept);
    });
    list->Show();
}

void TechniqueListWindow::Refresh() {
    if (entryList)
        entryList->RefreshRows();
}

void TechniqueListWindow::Close() {
    if (!entryList)
        return;
    entryList->Hide();
    entryList->ResetState();
}

void TechniqueListWindow::UpdateFrame() {
    if (entryList)
        entryList->UpdateStates();
}

}  // namespace game
