/*
 * Hosts a battle command's entry list as the command window's technique window. Build assembles
 * the list, its view and its row factory on one object. Open hands the list the actor, the command
 * and a decision callback, shows it and logs what it offers. A decision comes back through that
 * callback, which stores the records, logs their names and passes them to the opener. The
 * remaining methods forward to entryList and do nothing when it is gone.
 */
#include "game/battle/windows/TechniqueListWindow.h"

#include <cstddef>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/windows/BattleCommandEntryList.h"
#include "game/core/log/Log.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/ui/panels/CostEntryRow.h"
#include "game/ui/panels/SlotAssignController.h"

namespace game {

namespace {

eng::GameObject* WindowChild(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* object = eng::GameObject::CreateUI(name);
    object->transform()->SetParent(parent->transform(), false);
    return object;
}

std::string TechniqueMemberName(BattleUnit* unit) {
    const OwnedCharacter* member = unit != nullptr ? unit->GetCharacter() : nullptr;
    return member != nullptr ? member->GetName() : std::string("nobody");
}

// An entry as the log names it: the name its row shows, else its record's id.
std::string TechniqueEntryName(const BattleCommandEntryList& list, const MasterRecord* record) {
    // Candidates and views are paired by index, so the shorter list bounds the search: with 5
    // candidates and 3 views, a record held by the fourth candidate is not found here and is named
    // by its id. A matching row with an empty name does not end the search either.
    for (std::size_t i = 0; i < list.candidates.size() && i < list.candidateViews.size(); ++i) {
        const auto& candidate = list.candidates[i];
        CostEntryRow* row = list.candidateViews[i].get();
        if (candidate != nullptr && candidate->GetFirst() == record && row != nullptr && row->parts &&
            !row->parts->shownName().empty())
            return row->parts->shownName();
    }
    return record != nullptr ? std::to_string(record->GetId()) : std::string("none");
}

}  // namespace

TechniqueListWindow* TechniqueListWindow::Build(eng::GameObject* root) {
    // The view has to be on root before the list fetches it with GetComponent below.
    SlotAssignView::Build(root);
    auto* list = root->AddComponent<BattleCommandEntryList>();
    list->view = root->GetComponent<SlotAssignView>();
    // The rows and cursors sit under the view, so hiding the view takes them off the screen with it.
    list->content = WindowChild(root, "Content");
    list->cursorParent = WindowChild(root, "Cursors");
    // Captures nothing, so the list can keep the factory and call it long after Build has
    // returned.
    list->rowFactory = [](eng::GameObject* parent) {
        eng::GameObject* row = WindowChild(parent, "Row");
        CostEntryRow::Build(row);
        return row->GetComponent<CostEntryRow>();
    };
    auto* window = root->AddComponent<TechniqueListWindow>();
    window->entryList = list;
    return window;
}

eng::Routine TechniqueListWindow::SetupRoutine() {
    // Without a list the routine ends at once, yielding nothing.
    if (entryList)
        co_yield entryList->OpenRoutine();
}

void TechniqueListWindow::Open(BattleUnit* actor, const MasterRecord* command, ChosenCallback onChosen) {
    // Cleared ahead of the list check, so an Open that finds no list still drops the previous
    // choice.
    chosenRecords.clear();
    BattleCommandEntryList* list = entryList.get();
    if (list == nullptr)
        return;
    // Tests entryList on each call instead of capturing the local pointer, so a confirm that comes
    // after the list is gone does nothing.
    onDecide = [this] {
        if (entryList)
            entryList->DecideCurrent();
    };
    // The closure holds this and actor as plain pointers, so both must still exist when the list
    // decides. onChosen is moved into it and must not be used further down.
    list->SetData(actor, command, [this, actor, onChosen = std::move(onChosen)](const RecordList& records) {
        chosenRecords = records;
        std::string names;
        for (const MasterRecord* record : records)
            names += (names.empty() ? "" : ", ") +
                     (entryList ? TechniqueEntryName(*entryList, record) : std::string());
        Log::Instance().Write(LogLevel::General, fmt::format("Technique list: {} decides {}",
                                                             TechniqueMemberName(actor), names));
        // The command window may close or reopen this window from its callback: it gets its own copies.
        const ChosenCallback chosen = onChosen;
        // Open clears chosenRecords, so a callback that reopens the window would empty the records
        // it is reading if it were handed the member itself.
        const RecordList kept = chosenRecords;
        if (chosen)
            chosen(kept);
    });
    list->Show();
    std::string shown;
    for (const auto& entry : list->Entries())
        shown += (shown.empty() ? "" : ", ") +
                 TechniqueEntryName(*list, entry != nullptr ? entry->GetFirst() : nullptr);
    // The count tells an empty list apart: it logs "0 entries: none". A null command is logged as
    // id 0.
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Technique list: {}'s command {} opens on {} entries: {}",
                                      TechniqueMemberName(actor), command != nullptr ? command->GetId() : 0,
                                      list->Entries().size(), shown.empty() ? "none" : shown));
}

void TechniqueListWindow::Refresh() {
    if (entryList)
        entryList->RefreshRows();
}

void TechniqueListWindow::Close() {
    if (!entryList)
        return;
    // chosenRecords is left alone here, so the last choice can still be read after closing, until
    // the next Open clears it.
    entryList->Hide();
    entryList->ResetState();
}

void TechniqueListWindow::UpdateFrame() {
    if (entryList)
        entryList->UpdateStates();
}

}  // namespace game
