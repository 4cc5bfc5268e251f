/*
 * Runs the item page as a set of modes, with ChangeMode as the one place that leaves one mode and
 * enters the next. Setup wires the command bar, the lists and the target panel to callbacks here,
 * and most of these end in a ChangeMode call. A decided item is copied into the current item
 * first, because the use-on-members mode looks it up again from there. Show picks the mode for a
 * new showing, while SetVisible moves the page in or out of sight and re-enters the current mode.
 * Uses that answer later come back through the two done methods.
 */
#include "game/menu/items/ItemMenuController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/EquipmentVariantRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/menu/items/EquipDetailPanel.h"
#include "game/menu/items/ItemCommandBar.h"
#include "game/menu/items/ItemListPanel.h"
#include "game/menu/items/ItemTargetPanel.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/text/MarkupText.h"
#include "game/ui/managers/MenuOverlayController.h"

namespace game::items {

// The callbacks hold this page by raw pointer, so the parts must not call them after the page is
// destroyed. The mode is only noted here; no list opens until ChangeMode runs.
void ItemMenuController::Setup(std::function<void(bool)> onVisibility) {
    onVisibility_ = std::move(onVisibility);
    mode_ = kUseList;
    if (commandBar) {
        commandBar->Init();
        commandBar->commandChosen = [this](const ItemTabData& tab) { OnCommand(tab); };
        commandBar->optionConfirmed = [this](std::int32_t option) { OnOption(option); };
    }
    for (const eng::Ref<ItemListPanel>& list : {itemList, keyItemList})
        if (list)
            list->Initialize();
    InstallDecideActions();
    if (targetPanel) {
        targetPanel->Initialize();
        targetPanel->onClose = [this] { OnTargetPanelClosed(); };
    }
    if (equipDetail)
        equipDetail->Init();
}

void ItemMenuController::SetupWithFrame(MenuFrame* frame) {
    (void)frame;
    // Passes no visibility callback, so SetVisible reports to nobody on a page set up this way.
    Setup(nullptr);
}

void ItemMenuController::SetMode(std::int32_t mode) {
    // The number only tells shown from not shown: 3 does not open the key items, since Show
    // chooses the mode by itself.
    if (mode != 0)
        Show();
}

void ItemMenuController::Show() {
    // OnNotifyingUseDone takes the decide actions off the lists, so each showing has to put them
    // back.
    InstallDecideActions();
    if (ConfigManager::Instance().IsCursorMemoryOn()) {
        const bool leftUse = mode_ == kUseOnMembers || mode_ == kEquipmentDetail;
        if (commandBar)
            commandBar->HighlightTab(leftUse ? kUseList : commandBar->currentCommand());
        // Left in mode 3, the page returns to 3; left in 4, it goes to 1. The stored mode is still
        // 4 during that call, so ChangeMode also closes the target panel and lets the list keep
        // its row.
        ChangeMode(leftUse ? kUseList : mode_);
    } else {
        if (commandBar)
            commandBar->HighlightTab(kUseList);
        // Already in the use list, nothing is reopened here; SetVisible re-enters the mode when
        // the page comes into sight.
        if (mode_ != kUseList)
            ChangeMode(kUseList);
    }
}

bool ItemMenuController::IsHandlingBack() const {
    return commandBar && commandBar->IsBusy();
}

void ItemMenuController::OnCommand(const ItemTabData& tab) {
    if (tab.commandId != kUseList && tab.commandId != kArrange && tab.commandId != kKeyItems)
        return;
    ChangeMode(tab.commandId);
    PlaySe(kDecideSe);
}

void ItemMenuController::OnOption(std::int32_t option) {
    // Sorting comes before ChangeMode so that the use list opens in the new order.
    if (itemList)
        itemList->SortBy(option);
    ChangeMode(kUseList);
    PlaySe(kDecideSe);
}

void ItemMenuController::SetVisible(bool visible) {
    // The callback's argument means hidden: showing the page passes false, hiding it passes true.
    if (onVisibility_)
        onVisibility_(!visible);
    if (visible) {
        // Re-entering the mode rebuilds its content from the present data. In mode 4 this can fall
        // back to mode 1 when the item is gone, which is why the stored mode is tested again below
        // before the target panel is refreshed.
        ChangeMode(mode_);
        if (canvasGroup)
            canvasGroup->set_alpha(1.0f);
        transform()->set_localPosition({});
        if (mode_ == kUseOnMembers && targetPanel)
            targetPanel->Refresh();
    } else {
        if (canvasGroup)
            canvasGroup->set_alpha(0.0f);
        transform()->set_localPosition({kOffScreen, kOffScreen, 0.0f});
    }
}

// Until the last line the stored mode is the one being left and the argument the one being
// entered; the code between relies on telling them apart. Of the five modes, only leaving 2 lets
// keepCursor decide, so going from 2 to 1 with the default starts the list over, while going from
// 3 to 1 keeps the row.
void ItemMenuController::ChangeMode(std::int32_t mode, bool keepCursor) {
    // Back from the key items, the use panel or the detail the use list keeps its row; reopened from itself
    // it starts over.
    const bool keep = mode_ == kKeyItems || mode_ == kUseOnMembers || mode_ == kEquipmentDetail ? true
                      : mode_ == kUseList                                                       ? false
                                                                                                : keepCursor;
    // Both lists go off whatever the new mode is, so modes 4 and 5, which open no list, leave them
    // hidden.
    for (const eng::Ref<ItemListPanel>& list : {itemList, keyItemList})
        if (list)
            UiExtensions::SetComponentActive(list.get(), false);
    // Also runs when mode 4 is entered again from itself: closing puts the panel back to idle, and
    // only an idle panel lets Open choose between one target and all. Close does not call onClose,
    // so this cannot run back into Back.
    if (targetPanel && mode_ == kUseOnMembers)
        targetPanel->Close();
    if (equipDetail)
        UiExtensions::SetObjectActive(equipDetail->gameObject(), mode == kEquipmentDetail);
    if (commandBar) {
        // The bar is locked and its option list shut first; each case then frees what its mode
        // needs. Modes 4 and 5 free nothing, so the tabs cannot be used there.
        commandBar->SetTabsInteractable(false);
        commandBar->SetOptionListInteractable(false);
        commandBar->CloseOptionList();
        commandBar->ResetOptionLabel(false);
        switch (mode) {
            case kUseList:
                commandBar->HighlightTab(kUseList);
                commandBar->SetTabsInteractable(true);
                // Nothing to sort or arrange: the option list stays shut.
                commandBar->SetOptionListInteractable(!GetUsableItems().empty());
                commandBar->ShowGuideForMode1();
                break;
            case kArrange:
                commandBar->SetTabsInteractable(true);
                commandBar->ResetOptionLabel(true);
                commandBar->ShowGuideForMode2();
                commandBar->HighlightTab(0);
                commandBar->SetOptionListInteractable(true);
                break;
            case kKeyItems:
                commandBar->SetTabsInteractable(true);
                commandBar->ShowGuideForMode3();
                break;
            case kUseOnMembers:
                commandBar->HighlightTab(kUseList);
                break;
            default:
                break;
        }
    }
    switch (mode) {
        case kUseList:
            if (itemList) {
                // The use list and the arrange mode share this panel. Each sets the same three
                // layout switches to opposite values before opening, so a switch added to one case
                // needs its counterpart in the other.
                itemList->SetContentParent(false);
                itemList->SetArrangeLayout(false);
                itemList->SetFirstButtonVisible(true);
                itemList->OpenUseList(keep);
            }
            break;
        case kArrange:
            if (itemList) {
                itemList->SetFirstButtonVisible(false);
                itemList->SetContentParent(true);
                itemList->SetArrangeLayout(true);
                itemList->OpenArrange();
            }
            break;
        case kKeyItems:
            if (keyItemList)
                keyItemList->OpenKeyItems();
            // Brings back the first button in case the arrange mode was the one left, since that
            // mode hides it.
            if (itemList)
                itemList->SetFirstButtonVisible(true);
            break;
        // Looks the item up afresh by the current item's id, because it may have been spent since
        // it was decided.
        case kUseOnMembers: {
            std::shared_ptr<OwnedItem> owned;
            for (const auto& item : UserDataManager::Instance().GetItemsA())
                if (IsCurrentItem(item.get()))
                    owned = item;
            if (owned == nullptr) {
                // The item was used up elsewhere: back to the list.
                mode_ = kUseList;
                // The stored mode is set to 1 beforehand, so the nested call treats this as the
                // use list reopened from itself and starts it over. The nested call cannot come
                // back to this case.
                ChangeMode(kUseList);
                if (itemList)
                    itemList->ResetCursor();
                // Going on instead would store mode 4 over the mode 1 just entered.
                return;
            }
            // The kept record may be out of date: decided with 3 and used once, it would still say
            // 3 when the page is shown again. The lookup above matched, so the current item is
            // known to be set.
            current_->ownedCount = owned->GetCount();
            if (targetPanel)
                targetPanel->Open(*current_, UserDataManager::Instance().GetPartyCharacters());
            break;
        }
        default:
            break;
    }
    mode_ = mode;
}

// An open option list takes the request first and the mode stays. Modes 1 and 3 return false,
// which leaves the request to the caller.
bool ItemMenuController::Back() {
    if (commandBar && commandBar->IsOptionListOpen()) {
        commandBar->CloseOptionList();
        return true;
    }
    switch (mode_) {
        case kEquipmentDetail:
            // The list shows its own description in the form the detail showed last.
            if (equipDetail && itemList)
                itemList->SetShowExtraText(equipDetail->showSecondText());
            ChangeMode(kUseList);
            return true;
        case kArrange:
            // The second pick goes back to the first; the first leaves the mode.
            if (!itemList || itemList->Cancel())
                return true;
            ChangeMode(kUseList);
            return true;
        case kUseOnMembers:
            ChangeMode(kUseList);
            return true;
        default:
            return false;
    }
}

// Kinds 2 and 3 open the equipment detail, kind 1 is used, and other kinds are passed over without
// a sound.
void ItemMenuController::OnItemDecided(const ItemRowRecord& item) {
    if (item.kind == 2 || item.kind == 3) {
        // The variant rule that lets a decided piece of equipment open its detail (else sound 4).
        if (!ServiceHub::Instance().GetSideHook<EquipmentVariantRule>().Rules().AllowsEquipmentDetail()) {
            PlaySe(kRefusedSe);
            return;
        }
        current_ = item;
        ChangeMode(kEquipmentDetail);
        if (equipDetail)
            equipDetail->SetEntry(item, itemList && itemList->showExtraText());
        PlaySe(kDecideSe);
        return;
    }
    if (item.kind != 1)
        return;
    std::shared_ptr<OwnedItem> owned;
    // Searches all items because both lists report their decisions here.
    for (const auto& candidate : UserDataManager::Instance().GetAllItems())
        if (candidate != nullptr && candidate->GetId() == item.masterId) {
            owned = candidate;
            break;
        }
    // An item without its effect set is refused like one the rules refuse.
    const EffectSetRecord* set = ItemTargetPanel::EffectSetOf(owned.get());
    if (owned == nullptr || set == nullptr || !PartyRules::IsUsableInField(owned.get())) {
        PlaySe(kRefusedSe);
        return;
    }
    // The use answers through a callback that may come after this page is gone. The reference is
    // tested there before the page is touched, and the effect's parameter travels along by value.
    eng::Ref<ItemMenuController> self(this);
    const std::int32_t kind = set->GetEffectKindId(0);
    if (kind == kNotifyingUseKind) {
        PlaySe(kDecideSe);
        const std::int32_t value = set->GetEffectParameter(0, 0);
        PartyRules::UseLearnItem(owned->GetId(), [self, value](bool done) {
            if (self)
                self->OnNotifyingUseDone(done, value);
        });
        return;
    }
    // No decide sound yet, unlike the branch above: which sound fits is known only when the result
    // arrives in OnTeachingUseDone.
    if (kind == kTeachingUseKind) {
        const std::int32_t textRecord = set->GetEffectParameter(0, 2);
        PartyRules::UseLearnItem(owned->GetId(), [self, textRecord](bool done) {
            if (self)
                self->OnTeachingUseDone(done, textRecord);
        });
        return;
    }
    PlaySe(kDecideSe);
    // Must be set before ChangeMode, which looks for this item and returns to the use list when it
    // finds none.
    current_ = item;
    ChangeMode(kUseOnMembers);
}

void ItemMenuController::OnNotifyingUseDone(bool done, std::int32_t value) {
    // A refused use leaves the decide actions in place, so another item can be chosen at once.
    if (!done) {
        PlaySe(kRefusedSe);
        return;
    }
    NotifyOverlay(value, 0);
    // The overlay takes over: the lists decide nothing until the page is shown again.
    for (const eng::Ref<ItemListPanel>& list : {itemList, keyItemList})
        if (list)
            list->onDecided = nullptr;
}

void ItemMenuController::InstallDecideActions() {
    // Assigning replaces the former action, so repeated calls do not make one decision count
    // twice.
    for (const eng::Ref<ItemListPanel>& list : {itemList, keyItemList})
        if (list)
            list->onDecided = [this](const ItemRowRecord& item) { OnItemDecided(item); };
}

void ItemMenuController::OnTeachingUseDone(bool done, std::int32_t textRecordId) {
    if (!done) {
        PlaySe(kRefusedSe);
        return;
    }
    PlaySe(ConfigManager::GetVariantId() == kTeachingVariant ? kTeachingVariantSe : kDecideSe);
    // A missing record or message table gives an empty description rather than stopping the rest.
    const ContentRecord* record = RecordLookup::Find<ContentRecord>(textRecordId);
    // The game's text formatting of a message: normalised, the message markup's tags removed.
    const std::string text =
        record != nullptr && MessageTable::HasInstance()
            ? MarkupText::ToPlainText(MessageTable::Instance()->Get(record->GetString1(), true))
            : std::string();
    if (itemList)
        itemList->SetDescription(text);
    ChangeMode(kUseList, true);
    // An older timer would cut the new text short: with uses at 0 and 2 seconds, the first timer
    // would refresh the description at 3 seconds, after only one second of the second text.
    if (descriptionRoutine_ && !descriptionRoutine_.IsFinished())
        StopCoroutine(descriptionRoutine_);
    // The page is passed as a parameter and not captured. Parameters are copied into the
    // coroutine's frame, whereas captures live in the lambda object, which is gone after this
    // statement while the routine still waits.
    descriptionRoutine_ = StartCoroutine([](ItemMenuController* page) -> eng::Routine {
        co_yield eng::WaitForSeconds{kDescriptionHoldSeconds};
        if (page->itemList)
            page->itemList->RefreshDescription();
    }(this));
}

void ItemMenuController::NotifyOverlay(std::int32_t value, std::int32_t extra) {
    if (MenuOverlayController::HasInstance() && MenuOverlayController::Instance())
        MenuOverlayController::Instance()->Notify(value, extra);
}

void ItemMenuController::PlaySe(std::int32_t id) {
    SoundManager::IfExists([id](SoundManager& sounds) { sounds.PlaySe(id); });
}

std::vector<std::shared_ptr<OwnedItem>> ItemMenuController::GetUsableItems() {
    // Filtered anew on each call, so ChangeMode's test for an empty list sees the present stock.
    return ItemListPanel::Filter(UserDataManager::Instance().GetItemsA());
}

std::vector<std::shared_ptr<OwnedItem>> ItemMenuController::GetKeyItems() {
    return ItemListPanel::Filter(UserDataManager::Instance().GetItemsB());
}

// Compares ids, not objects, and is false as long as no item has been decided.
bool ItemMenuController::IsCurrentItem(const OwnedItem* item) const {
    return item != nullptr && current_ && item->GetId() == current_->masterId;
}

bool ItemMenuController::showExtraText() const {
    return itemList && itemList->showExtraText();
}

}  // namespace game::items
