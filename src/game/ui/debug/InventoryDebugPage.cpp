/*
 * Adds or removes, for one content kind at a time, the whole catalogue's worth of entries in the
 * player's data. A button opens a confirmation popup, and an accepted one runs the command, whose
 * number encodes both the kind and the direction. Kinds 6 and 9 are kept as plain id lists with
 * rules of their own, while the other kinds go through the item rules with a fixed number of
 * copies. Removing kinds 2 and 3 first swaps the pieces that characters wear for replacements.
 */
#include "game/ui/debug/InventoryDebugPage.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/MasterData.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/CharacterEquipment.h"
#include "game/state/party/DataQuery.h"
#include "game/state/party/PartyRules.h"
#include "game/state/party/UserDataRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {

constexpr std::int32_t kKind6 = 6;
constexpr std::int32_t kRegisteredKind = 9;

// The ids of the catalogue records of the kind, in table order.
std::vector<std::int32_t> CatalogueIdsOfKind(std::int32_t kind) {
    std::vector<std::int32_t> ids;
    // Without master data, or without a table of records, the list is empty and adding a kind does
    // nothing.
    if (!MasterData::HasInstance())
        return ids;
    const auto* records = MasterData::Instance()->GetAll<ContentRecord>();
    if (records == nullptr)
        return ids;
    for (const ContentRecord& record : *records)
        if (record.GetContentKind() == kind)
            ids.push_back(record.GetId());
    return ids;
}

// Runs the remove of every catalogue id of the kind that the list holds; the others are skipped, so no id
// the party lacks ends the command half done.
template <class Remove>
void RemoveHeld(std::int32_t kind, const std::vector<std::int32_t>& held, Remove remove) {
    // Walks its own list of catalogue ids and searches the held ids afresh each time, so no
    // iterator is kept across a removal that may change the held list.
    for (const std::int32_t id : CatalogueIdsOfKind(kind))
        if (std::find(held.begin(), held.end(), id) != held.end())
            remove(id);
}

// Closes the page's popup when the command ends, also when a rule raised.
class PopupCloser {
public:
    explicit PopupCloser(InventoryDebugPage& page) : page_(page) {}
    // Copying is barred so that one command closes the popup once.
    PopupCloser(const PopupCloser&) = delete;
    PopupCloser& operator=(const PopupCloser&) = delete;
    ~PopupCloser() { page_.ClosePopup(); }

private:
    InventoryDebugPage& page_;
};

}  // namespace

void InventoryDebugPage::Initialize() {
    for (std::size_t i = 0; i < kLabels.size(); ++i)
        if (buttons[i])
            buttons[i]->SetLabel(kLabels[i]);
    controls.clear();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i])
            buttons[i]->SetAction([this, i] { Confirm(i); });
        // An absent button still takes its place as an empty entry, so control i stays command i.
        controls.emplace_back(buttons[i].get());
    }
    DebugControl* first = nullptr;
    for (const auto& control : controls)
        if (eng::Alive(control.get()) && control->isActiveAndEnabled()) {
            first = control.get();
            break;
        }
    // Without an active button the page has no cursor, and its list reads no input.
    if (first == nullptr)
        return;
    // A second set-up keeps the cursor it already has instead of making another.
    if (!cursor)
        cursor = MenuCursor::Create(first->gameObject(), false);
    SetCursor(0);
}

void InventoryDebugPage::Confirm(std::size_t command) {
    if (command >= kCommandCount)
        return;
    ShowChoicePopup(
        "", kQuestions[command],
        [this, command] {
            HidePopupOptions();
            // Declared before the command runs, so its destructor closes the popup after the
            // command, on a normal return and during exception unwinding alike.
            const PopupCloser closer(*this);
            RunCommand(command);
        },
        [] {});
}

void InventoryDebugPage::RunCommand(std::size_t command) {
    if (command >= kCommandCount)
        return;
    // Commands come in pairs for each kind, add then remove: command 5 takes the kind at position
    // 2 and, being odd, removes.
    const std::int32_t kind = kKinds[command / 2];
    if (command % 2 == 0)
        AddAllOfKind(kind);
    else
        RemoveAllOfKind(kind);
}

void InventoryDebugPage::AddAllOfKind(std::int32_t kind) {
    for (const std::int32_t id : CatalogueIdsOfKind(kind)) {
        if (kind == kKind6)
            UserDataRules::TryAddKind6Id(id);
        else if (kind == kRegisteredKind)
            UserDataRules::AddRegisteredId(id);
        else
            PartyRules::AddItemById(id, kCopies);
    }
}

void InventoryDebugPage::RemoveAllOfKind(std::int32_t kind) {
    UserDataManager& store = UserDataManager::Instance();
    // The ids are gathered before anything is unequipped or removed, so the later steps never
    // change the item list while it is being walked. Items of the kept sub-kind and items without
    // a record are left out and so survive the command.
    std::vector<std::int32_t> owned;
    for (const auto& item : store.GetItemsA())
        if (item != nullptr && item->GetKind() == kind && item->GetSubKind() != kKeptSubKind &&
            item->GetItemRecord() != nullptr)
            owned.push_back(item->GetId());
    // Worn pieces are swapped out before the removal, so that it does not take items characters
    // still wear, except where no replacement was found.
    if (kind == 2 || kind == 3)
        UnequipAllOfKind(kind);
    if (kind == kKind6) {
        RemoveHeld(kind, store.IntListB(), [](std::int32_t id) { UserDataRules::RemoveKind6Id(id); });
        return;
    }
    if (kind == kRegisteredKind) {
        RemoveHeld(kind, store.IntListA(), [](std::int32_t id) { UserDataRules::RemoveRegisteredId(id); });
        return;
    }
    for (const std::int32_t id : owned)
        PartyRules::RemoveItemById(id, kCopies);
}

void InventoryDebugPage::UnequipAllOfKind(std::int32_t kind) {
    UserDataManager& store = UserDataManager::Instance();
    // A copy of the list, whose shared pointers keep the candidates alive while equipping changes
    // the player's data.
    const std::vector<std::shared_ptr<OwnedItem>> owned = store.GetItemsA();
    for (const auto& character : store.GetCharacters(false)) {
        if (character == nullptr)
            continue;
        // Slots are collected first because equipping may alter the map being walked. With kind 2
        // worn in slots 1 and 4 and kind 3 in slot 2, a call for kind 2 collects 1 and 4.
        std::vector<std::int32_t> slots;
        for (const auto& [slot, item] : character->Equipment())
            if (item != nullptr && item->GetKind() == kind)
                slots.push_back(slot);
        for (const std::int32_t slot : slots) {
            std::shared_ptr<OwnedItem> replacement =
                DataQuery::Select3(owned, slot, character->GetClassKind(), false);
            if (replacement == nullptr) {
                // Equipping nothing would throw; the slot keeps its piece.
                eng::Debug::LogError(fmt::format("Inventory page: no empty item fits slot {} of character {}",
                                                 slot, character->GetId()));
                continue;
            }
            CharacterEquipment::EquipById(character->GetId(), slot, std::move(replacement), false, true);
        }
    }
}

}  // namespace game
