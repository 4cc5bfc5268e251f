#include "game/menu/owned/ItemMenuScreen.h"

#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/menu/owned/CommandListPanel.h"
#include "game/menu/owned/ItemTargetPicker.h"
#include "game/menu/owned/OwnedItemListPanel.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"

namespace game::owned {

namespace {
std::shared_ptr<OwnedItem> Owned(std::int32_t itemId) {
    for (const auto& item : UserDataManager::Instance().GetItemsA())
        if (item != nullptr && item->GetId() == itemId && item->GetCount() > 0)
            return item;
    return nullptr;
}
const EffectSetRecord* SetOf(const OwnedItem& item) {
    const ContentRecord* content = item.GetItemRecord();
    const ItemRecord* detail =
        content != nullptr ? RecordLookup::Find<ItemRecord>(content->GetTargetId()) : nullptr;
    return detail != nullptr && detail->GetEffectSetId() != 0
               ? RecordLookup::Find<EffectSetRecord>(detail->GetEffectSetId())
               : nullptr;
}
// The entry kind of items that are not listed.
constexpr std::int32_t kUnlistedKind = 2;
}  // namespace

ItemMenuScreen::ItemMenuScreen() {
    states_.AddState(kIdle);
    states_.AddState(
        kCommandBar, [this] { EnterCommandBar(); }, [this] { UpdateCommandBar(); });
    states_.AddState(
        kUseList, [this] { EnterUseList(); }, [this] { UpdateList(); });
    states_.AddState(
        kKeyItems, [this] { EnterKeyItems(); }, [this] { UpdateCommandBar(); });
    states_.AddState(
        kArrangeList, [this] { EnterArrangeList(); }, [this] { UpdateList(); });
    states_.AddState(
        kPicker, [this] { EnterPicker(); },
        [this] {
            if (picker)
                picker->Tick();
        });
}

eng::Routine ItemMenuScreen::SetupRoutine(MenuGuideHost* host) {
    guideHost_ = host;
    UiExtensions::SetObjectActive(gameObject(), false);
    co_return;
}

void ItemMenuScreen::OnDestroy() {
    states_.ClearStates();
}

void ItemMenuScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

bool ItemMenuScreen::AnyItemQualifies() {
    for (const auto& item : UserDataManager::Instance().GetItemsA())
        if (item != nullptr && item->GetKind() != kUnlistedKind && item->GetCount() != 0)
            return true;
    return false;
}

void ItemMenuScreen::SetShown(bool shown) {
    UiExtensions::SetObjectActive(gameObject(), shown);
    if (!shown)
        return;
    markHistory_.clear();
    PrepareCommandList();
    if (CommandListPanel* commands = commandList.get()) {
        commands->SetInteractable(true);
        commands->ResetCursors();
        commands->EnterMainList();
        commands->RefreshCaptions();
        commands->RefreshCommand2();
    }
    SelectCommand(0, false);
    ChangeState(kCommandBar);
}

void ItemMenuScreen::ChangeState(int state) {
    wantedState_ = state;
    states_.ChangeState(state);
}

void ItemMenuScreen::Tick() {
    states_.Update();
    if (states_.CurrentKey() != wantedState_)
        states_.ChangeState(wantedState_);
}

std::int32_t ItemMenuScreen::commandCursor() const {
    return commandList.get() != nullptr ? commandList->mainIndex() : 0;
}

void ItemMenuScreen::PrepareCommandList() {
    CommandListPanel* commands = commandList.get();
    if (commands == nullptr || commandListReady_)
        return;
    commands->Initialize();
    commands->onDecide = [this](std::int32_t command, std::int32_t value) {
        OnCommandDecided(command, value);
    };
    commands->onCancel = [this] {
        SelectCommand(0, false);
        if (closed_)
            closed_();
    };
    commandListReady_ = true;
}

void ItemMenuScreen::SelectCommand(std::int32_t command, bool marked) {
    markedCommand_ = marked ? command : 0;
    if (marked)
        markHistory_.push_back(command);
    if (CommandListPanel* commands = commandList.get())
        commands->Select(command, marked);
}

void ItemMenuScreen::EnterCommandBar() {
    if (picker)
        picker->Close();
    if (itemList)
        itemList->ShowList();
    if (waitRoutine_ && !waitRoutine_.IsFinished())
        StopCoroutine(waitRoutine_);
    UiExtensions::SetTextSafe(helpText.get(), "");
}

void ItemMenuScreen::UpdateCommandBar() {
    // The command list reads the keys, plays its sounds and reports its decision or cancel.
    if (CommandListPanel* commands = commandList.get())
        commands->Tick();
}

void ItemMenuScreen::OnCommandDecided(std::int32_t command, std::int32_t value) {
    if (command == 2) {
        // The arrange command: value 1 picks by hand; the sort values are not offered yet.
        SelectCommand(2, true);
        wantedState_ = value == 1 || value == 0 ? kArrangeList : kCommandBar;
        return;
    }
    wantedState_ = command == 1 ? kUseList : command == 3 ? kKeyItems : kCommandBar;
}

void ItemMenuScreen::BackToBar(std::int32_t command) {
    SelectCommand(command, false);
    ChangeState(kCommandBar);
}

void ItemMenuScreen::EnterUseList() {
    SelectCommand(1, true);
    if (!AnyItemQualifies() || !itemList) {
        BackToBar(1);
        return;
    }
    itemList->onItemDecided = [this](const OwnedItemRow* row) {
        if (row != nullptr)
            OnItemChosen(*row);
    };
    itemList->onClosed = [this] { wantedState_ = kCommandBar; };
    itemList->onSelectionChanged = [this](const OwnedItemRow* row) {
        UiExtensions::SetTextSafe(helpText.get(), row != nullptr ? row->description : "");
    };
    itemList->StartSelect(true);
}

void ItemMenuScreen::EnterKeyItems() {
    SelectCommand(3, true);
    bool any = false;
    for (const auto& item : UserDataManager::Instance().GetItemsB())
        any = any || (item != nullptr && item->GetCount() != 0);
    // The key-item list and its detail pager are not built yet: without them the bar takes the keys again.
    if (!any || !itemList) {
        BackToBar(3);
        return;
    }
}

void ItemMenuScreen::EnterArrangeList() {
    if (!AnyItemQualifies() || !itemList) {
        BackToBar(2);
        return;
    }
    itemList->onItemDecided = nullptr;
    itemList->onClosed = [this] {
        SelectCommand(2, false);
        wantedState_ = kCommandBar;
    };
    itemList->StartArrange();
}

void ItemMenuScreen::UpdateList() {
    if (itemList)
        itemList->Tick();
}

void ItemMenuScreen::OnItemChosen(const OwnedItemRow& row) {
    const std::shared_ptr<OwnedItem> item = Owned(row.id);
    const EffectSetRecord* set = item ? SetOf(*item) : nullptr;
    if (item == nullptr || set == nullptr || !PartyRules::IsUsableInField(item.get())) {
        PlaySe(kRefuseSound);
        return;
    }
    const std::int32_t type = set->GetEffectKindId(0);
    if (type == PartyRules::kLearnType || type == PartyRules::kAlwaysUsableType) {
        PartyRules::UseLearnItem(row.id, [this, type, text = row.description](bool used) {
            if (!used) {
                PlaySe(kRefuseSound);
                return;
            }
            PlaySe(kMoveSound);
            if (type == PartyRules::kLearnType) {
                ChangeState(kUseList);
                PinHelp(text);
            } else {
                ChangeState(kIdle);
            }
        });
        return;
    }
    PlaySe(kMoveSound);
    chosenItem_ = row.id;
    wantedState_ = kPicker;
}

void ItemMenuScreen::PinHelp(const std::string& text) {
    UiExtensions::SetTextSafe(helpText.get(), text);
    if (waitRoutine_ && !waitRoutine_.IsFinished())
        StopCoroutine(waitRoutine_);
    waitRoutine_ = StartCoroutine([](ItemMenuScreen* screen) -> eng::Routine {
        co_yield eng::WaitForSeconds{kPinSeconds};
        // The pinned text gives way to the text of the row under the list's cursor.
        const OwnedItemListPanel* list = screen->itemList.get();
        const auto& rows = list != nullptr ? list->rows() : std::vector<OwnedItemRow>{};
        const std::int32_t index = list != nullptr ? list->cursorIndex() : 0;
        UiExtensions::SetTextSafe(screen->helpText.get(),
                                  index < static_cast<std::int32_t>(rows.size())
                                      ? rows[static_cast<std::size_t>(index)].description
                                      : std::string());
    }(this));
}

void ItemMenuScreen::EnterPicker() {
    if (!picker) {
        wantedState_ = kUseList;
        return;
    }
    picker->Close();
    picker->Open(chosenItem_);
    picker->closeAction = [this] { OnPickerClosed(); };
}

void ItemMenuScreen::OnPickerClosed() {
    if (picker)
        picker->Close();
    wantedState_ = AnyItemQualifies() ? kUseList : kCommandBar;
}

}  // namespace game::owned
