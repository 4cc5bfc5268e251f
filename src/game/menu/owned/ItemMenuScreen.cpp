/*
 * Runs the item menu as a state machine over the command bar, the use, key-item and arrange lists,
 * the target picker and the item detail. Tick updates the current state and then moves to
 * wantedState_ if it differs; callbacks such as a list's onClosed only set that field, so the
 * change waits until the child's own update has returned. ChangeState switches at once and sets
 * the field as well. SetupRoutine wires the parts, and SetShown(true) picks the starting state.
 * chosenRow_ and chosenItem_ carry a list's choice into the detail and the picker.
 */
#include "game/menu/owned/ItemMenuScreen.h"

#include "engine/core/Debug.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/ItemTextRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/menu/lists/NoTargetItemUse.h"
#include "game/menu/owned/CommandListPanel.h"
#include "game/menu/owned/ItemDetailPager.h"
#include "game/menu/owned/ItemTargetPicker.h"
#include "game/menu/owned/MenuGuideHost.h"
#include "game/menu/owned/MenuHelpWindow.h"
#include "game/menu/owned/OwnedItemListPanel.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/MenuOverlayController.h"

namespace game::owned {

namespace {
// A stack with a count of zero counts as not owned, so a row still on screen after its last copy
// was used is refused in OnItemChosen.
std::shared_ptr<OwnedItem> Owned(std::int32_t itemId) {
    for (const auto& item : UserDataManager::Instance().GetItemsA())
        if (item != nullptr && item->GetId() == itemId && item->GetCount() > 0)
            return item;
    return nullptr;
}
MessageRequest ItemMenuScreenGuide(std::int32_t place, std::vector<const InputAction*> actions,
                                   std::int32_t flag = 0) {
    return MessageRequest(MessageKeys::At(place), flag, std::move(actions));
}
const InputAction* Action(std::int32_t id) {
    return &InputAction::FromId(id);
}
// The inputs of the guides by id: the two page keys, the extra-text toggle and the close key.
constexpr std::int32_t kPageUpAction = 10;
constexpr std::int32_t kPageDownAction = 11;
constexpr std::int32_t kToggleAction = 3;
constexpr std::int32_t kCloseAction = 2;
// The guide item whose pad form shows the plain D-pad glyph.
constexpr std::int32_t kDpadFlag = 1;
}  // namespace

// The handlers are registered before the parts are wired, so each tests its part when it runs.
// They capture this, which ties them to the screen's lifetime. Idle has no handlers at all.
ItemMenuScreen::ItemMenuScreen() {
    states_.AddState(kIdle);
    states_.AddState(
        kCommandBar, [this] { EnterCommandBar(); }, [this] { UpdateCommandBar(); });
    states_.AddState(
        kUseList, [this] { EnterUseList(); }, [this] { UpdateList(); });
    states_.AddState(
        kKeyItems, [this] { EnterKeyItems(); }, [this] { UpdateList(); });
    states_.AddState(
        kArrangeList, [this] { EnterArrangeList(); }, [this] { UpdateList(); });
    states_.AddState(
        kPicker, [this] { EnterPicker(); },
        [this] {
            if (picker)
                picker->Tick();
        });
    states_.AddState(
        kDetail, [this] { EnterDetail(); },
        [this] {
            if (detailPanel)
                detailPanel->Tick();
        });
}

eng::Routine ItemMenuScreen::SetupRoutine(MenuGuideHost* host) {
    // One part a frame, so that making the screen does not stall a single frame; the screen is idle on the
    // sixth. A part the prefab lacks still takes its frame.
    guideHost_ = host;
    if (helpWindow)
        helpWindow->Initialize();
    co_yield nullptr;
    PrepareCommandList();
    co_yield nullptr;
    if (itemList)
        itemList->Setup();
    co_yield nullptr;
    if (picker) {
        picker->SetGuideHost(host);
        picker->Setup();
    }
    co_yield nullptr;
    if (detailPanel) {
        // The pager writes into the same help window as this screen, so the two share one text
        // area.
        detailPanel->Setup(helpWindow.get());
        detailPanel->closeCallback = [this] { OnDetailClosed(); };
        // The list keeps the detail mode: the pager reports each switch here, and EnterDetail
        // passes it back through detailMode(), so the choice carries over to the next item opened.
        detailPanel->detailCallback = [this](bool detail) {
            if (itemList)
                itemList->SetDetailMode(detail);
        };
        UiExtensions::SetObjectActive(detailPanel->gameObject(), false);
    }
    co_yield nullptr;
    ChangeState(kIdle);
    UiExtensions::SetObjectActive(gameObject(), false);
}

void ItemMenuScreen::OnDestroy() {
    // The stored handlers point at this screen, so they are dropped along with it.
    states_.ClearStates();
}

void ItemMenuScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

// Gates the use list and the arrange list alike; the key-item list has its own test below, over
// the second item list.
bool ItemMenuScreen::AnyItemQualifies() {
    for (const auto& item : UserDataManager::Instance().GetItemsA())
        if (item != nullptr && OwnedItemListPanel::IsListed(*item))
            return true;
    return false;
}

bool ItemMenuScreen::AnyKeyItemQualifies() {
    for (const auto& item : UserDataManager::Instance().GetItemsB())
        if (item != nullptr && OwnedItemListPanel::IsListedKeyItem(*item))
            return true;
    return false;
}

// Hiding leaves the current state as it is, and cursor memory picks that state up at the next
// showing.
void ItemMenuScreen::SetShown(bool shown) {
    UiExtensions::SetObjectActive(gameObject(), shown);
    // The screen covers the frame's parts while it shows.
    if (guideHost_ != nullptr) {
        guideHost_->SetFlag(!shown);
        guideHost_->SetPartsVisible(!shown);
    }
    if (!shown)
        return;
    markHistory_.clear();
    PrepareCommandList();
    // With cursor memory the screen comes back where it was: the bar or the arrange list again, the use list
    // in place of the picker.
    const int current = states_.CurrentKey();
    // Idle is left out: the screen is in it after setup and after an item has handed over to
    // another menu, and it shows nothing to come back to.
    if (ConfigManager::Instance().IsCursorMemoryOn() && states_.HasCurrentState() && current != kIdle) {
        // Both states depend on a choice made in a list, so the player returns to the list and
        // chooses again.
        if (current == kPicker || current == kDetail) {
            ChangeState(kUseList);
            return;
        }
        // EnterArrangeList does not close the list before starting, so it is done here.
        if (itemList && current == kArrangeList)
            itemList->Close();
        ChangeState(current);
        return;
    }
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
    // Set before the state is entered, because an enter handler may ask for yet another state:
    // without a picker, EnterPicker asks for the use list. Set afterwards, this line would
    // overwrite that wish.
    wantedState_ = state;
    ShowHelpFor(state);
    states_.ChangeState(state);
}

void ItemMenuScreen::ShowHelpFor(int state) {
    MenuHelpWindow* window = helpWindow.get();
    if (window == nullptr)
        return;
    // The header is only switched on here, never off. The test relies on the numeric order of the
    // state constants, so a state inserted between the two ends gets the header as well.
    if (state >= kCommandBar && state <= kPicker)
        window->ShowFirstHeader(true);
    // The picker and idle go without the root; the picker still has the header switched on above.
    window->ShowRoot(state != kPicker && state != kIdle);
}

void ItemMenuScreen::SetHelp(const std::string& text, bool force) {
    if (helpWindow)
        helpWindow->SetText(text, false, force);
}

void ItemMenuScreen::Tick() {
    states_.Update();
    // One requested change is made per Tick. If the state just entered asks for another, as
    // EnterDetail does without a row, that one waits for the next Tick.
    if (states_.CurrentKey() != wantedState_) {
        ShowHelpFor(wantedState_);
        states_.ChangeState(wantedState_);
    }
}

std::int32_t ItemMenuScreen::commandCursor() const {
    return commandList.get() != nullptr ? commandList->mainIndex() : 0;
}

void ItemMenuScreen::PrepareCommandList() {
    CommandListPanel* commands = commandList.get();
    // Both SetupRoutine and SetShown call this; the flag keeps the panel from being initialized
    // and wired twice.
    if (commands == nullptr || commandListReady_)
        return;
    commands->Initialize();
    commands->onDecide = [this](std::int32_t command, std::int32_t value) {
        OnCommandDecided(command, value);
    };
    commands->onGuide = [this](const std::vector<MessageRequest>& requests) { SetGuide(requests); };
    // Cancel on the bar changes no state and hides nothing: it clears the mark and leaves the rest
    // to closed_.
    commands->onCancel = [this] {
        SelectCommand(0, false);
        if (closed_)
            closed_();
    };
    commandListReady_ = true;
}

// A marked command is recorded and added to the history. An unmarked call with command 3 sets
// markedCommand_ to 0 and adds nothing, while the panel still receives 3 as its selection.
void ItemMenuScreen::SelectCommand(std::int32_t command, bool marked) {
    markedCommand_ = marked ? command : 0;
    if (marked)
        markHistory_.push_back(command);
    if (CommandListPanel* commands = commandList.get())
        commands->Select(command, marked);
}

// Restores the bar's view whichever state came before: picker closed, list shown, detail hidden.
void ItemMenuScreen::EnterCommandBar() {
    if (picker)
        picker->Close();
    if (itemList)
        itemList->ShowList();
    // A restore still pending from PinHelp would later write a row's description over the help
    // text cleared below.
    if (waitRoutine_ && !waitRoutine_.IsFinished())
        StopCoroutine(waitRoutine_);
    SetHelp("", true);
    if (detailPanel)
        UiExtensions::SetObjectActive(detailPanel->gameObject(), false);
}

void ItemMenuScreen::UpdateCommandBar() {
    // The command list reads the keys, plays its sounds and reports its decision or cancel.
    if (CommandListPanel* commands = commandList.get())
        commands->Tick();
}

// Command 1 leads to the use list and 3 to the key items; 2 means arranging by hand or a sort
// option, told apart by the value. Any other command keeps the bar.
void ItemMenuScreen::OnCommandDecided(std::int32_t command, std::int32_t value) {
    if (command == 2 && value == kArrangeByHand) {
        SelectCommand(2, true);
        // Only the wish is noted, since this runs inside the command list's own Tick; the screen's
        // Tick makes the change once that has returned.
        wantedState_ = kArrangeList;
        return;
    }
    if (command == 2) {
        // A sort option sorts at once; the bar stays, the list back on its first rows in the new order.
        if (itemList)
            itemList->SortBy(value);
        if (CommandListPanel* commands = commandList.get()) {
            commands->ResetCursors();
            commands->EnterMainList();
            commands->RefreshCaptions();
            commands->RefreshCommand2();
        }
        ChangeState(kCommandBar);
        SelectCommand(1, false);
        if (itemList) {
            // Entering the bar has already shown the list, so it is closed and shown again to
            // start over after the sort.
            itemList->Close();
            itemList->ShowList();
        }
        return;
    }
    const int next = command == 1 ? kUseList : command == 3 ? kKeyItems : kCommandBar;
    // Going from the use list to the bar and back leaves the list open, as the state before the
    // bar is the one asked for. Going to the key items instead closes it first.
    if (next != states_.PreviousKey() && itemList)
        itemList->Close();
    wantedState_ = next;
}

// Enter handlers with nothing to show end here, while their own change is still under way.
// ChangeState also sets wantedState_, so Tick holds to the bar afterwards.
void ItemMenuScreen::BackToBar(std::int32_t command) {
    SelectCommand(command, false);
    ChangeState(kCommandBar);
}

void ItemMenuScreen::EnterUseList() {
    if (picker)
        picker->Close();
    // Marked before the test, so that BackToBar takes the mark off again and leaves the selection
    // on command 1.
    SelectCommand(1, true);
    if (!AnyItemQualifies() || !itemList) {
        BackToBar(1);
        return;
    }
    // The use, key-item and arrange states share one list panel, so each entry installs its own
    // handlers; one left from another state would send the decision the wrong way. They are set
    // before StartSelect, so a selection reported while starting already reaches them.
    itemList->onItemDecided = [this](const OwnedItemRow* row) {
        if (row != nullptr)
            OnUseListRowDecided(*row);
    };
    itemList->onClosed = [this] { wantedState_ = kCommandBar; };
    itemList->onSelectionChanged = [this](const OwnedItemRow* row) {
        SetHelp(row != nullptr ? row->description : "", false);
        if (row == nullptr)
            return;
        // The row is copied because the pointer belongs to the list, while EnterDetail reads the
        // choice later.
        chosenRow_ = std::make_shared<OwnedItemRow>(*row);
        ShowListGuide(!row->extraText.empty());
    };
    itemList->StartSelect(true);
    itemList->SetDragScroll(true);
}

void ItemMenuScreen::EnterKeyItems() {
    SelectCommand(3, true);
    if (!AnyKeyItemQualifies() || !itemList) {
        // Forced, so the help text of an earlier state does not remain when there is no key item
        // to describe.
        SetHelp("", true);
        BackToBar(3);
        return;
    }
    itemList->onItemDecided = [this](const OwnedItemRow* row) {
        if (row != nullptr)
            OnKeyListRowDecided(*row);
    };
    itemList->onClosed = [this] {
        SelectCommand(3, false);
        wantedState_ = kCommandBar;
    };
    itemList->onSelectionChanged = [this](const OwnedItemRow* row) {
        SetHelp(row != nullptr ? row->description : "", false);
        if (row == nullptr)
            return;
        chosenRow_ = std::make_shared<OwnedItemRow>(*row);
        ShowKeyItemGuide();
    };
    itemList->SetDragScroll(false);
    itemList->ShowKeyItems();
}

void ItemMenuScreen::EnterArrangeList() {
    if (!AnyItemQualifies() || !itemList) {
        BackToBar(2);
        return;
    }
    // Rows are moved here, not used, so the decision handler of another list state must not stay
    // in place.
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

// A decided item goes one of three ways: refused with a sound, used at once without a target, or
// sent on to the picker.
void ItemMenuScreen::OnItemChosen(const OwnedItemRow& row) {
    const std::shared_ptr<OwnedItem> item = Owned(row.id);
    const EffectSetRecord* set = NoTargetItemUse::EffectSetOf(item.get());
    if (item == nullptr || set == nullptr || !PartyRules::IsUsableInField(item.get())) {
        PlaySe(kRefuseSound);
        return;
    }
    // Only the set's first effect picks the way; further effects are not looked at here.
    const std::int32_t type = set->GetEffectKindId(0);
    if (type == PartyRules::kLearnType || type == PartyRules::kAlwaysUsableType) {
        // Read out as plain values for the callback, which then does not depend on the item or its
        // effect set when the result arrives.
        const std::int32_t value = set->GetEffectParameter(0, 0);
        const std::int32_t messageId = set->GetEffectParameter(0, 2);
        PartyRules::UseLearnItem(row.id, [this, type, value, messageId](bool used) {
            // A failed use only sounds the refusal; the state and the help text stay as they are.
            if (!used) {
                PlaySe(kRefuseSound);
                return;
            }
            if (type == PartyRules::kLearnType) {
                // The learning chime of variant 5, the decide sound elsewhere.
                PlaySe(ConfigManager::GetVariantId() == kLearnChimeVariant ? kLearnChimeSound : kMoveSound);
                // Changed at once, because through wantedState_ the list's entry, with its own
                // help text, would come after the message. If nothing is left to list, this entry
                // passes on to the bar and the message is pinned there.
                ChangeState(kUseList);
                // Written after the state's own help text, so the message replaces it.
                PinHelp(LearnMessage(messageId));
            } else {
                // The field's menu owner takes the item's value: what the use opens next is its business.
                PlaySe(kMoveSound);
                if (MenuOverlayController::HasInstance() && MenuOverlayController::Instance())
                    MenuOverlayController::Instance()->Notify(value, 0);
                // Idle has no update handler, so the bar and the lists are no longer ticked while
                // the other menu acts.
                ChangeState(kIdle);
            }
        });
        return;
    }
    PlaySe(kMoveSound);
    chosenItem_ = row.id;
    wantedState_ = kPicker;
}

// Kinds 2 and 3 open the detail instead of being used, here only when keyItemsOpenDetail is set;
// the key-item list opens it without asking that setting.
void ItemMenuScreen::OnUseListRowDecided(const OwnedItemRow& row) {
    if (row.kind != 2 && row.kind != 3) {
        OnItemChosen(row);
        return;
    }
    if (!keyItemsOpenDetail || !detailPanel) {
        PlaySe(kRefuseSound);
        return;
    }
    PlaySe(kMoveSound);
    chosenRow_ = std::make_shared<OwnedItemRow>(row);
    wantedState_ = kDetail;
}

void ItemMenuScreen::OnKeyListRowDecided(const OwnedItemRow& row) {
    if (row.kind != 2 && row.kind != 3) {
        OnItemChosen(row);
        return;
    }
    if (!detailPanel) {
        PlaySe(kRefuseSound);
        return;
    }
    PlaySe(kMoveSound);
    chosenRow_ = std::make_shared<OwnedItemRow>(row);
    wantedState_ = kDetail;
}

// Shows the row that the deciding handler copied into chosenRow_. Without a row or a panel it asks
// for the use list, and the next Tick goes there.
void ItemMenuScreen::EnterDetail() {
    if (!detailPanel || chosenRow_ == nullptr) {
        wantedState_ = kUseList;
        return;
    }
    // The list is hidden, not closed: its detail mode is read below, and OnDetailClosed only has
    // to make it visible again.
    if (itemList)
        UiExtensions::SetObjectActive(itemList->gameObject(), false);
    if (picker)
        picker->Close();
    UiExtensions::SetObjectActive(detailPanel->gameObject(), true);
    DetailItem item;
    item.id = chosenRow_->id;
    item.kind = chosenRow_->kind;
    item.name = chosenRow_->name;
    item.description = chosenRow_->description;
    item.detailText = chosenRow_->extraText;
    item.count = chosenRow_->count;
    // Show reports the mode through detailCallback, which writes the same value back to the list,
    // so both agree from the start.
    detailPanel->Show(item, itemList && itemList->detailMode());
    detailPanel->PlayOpen();
    detailPanel->ShowKeyGuides();
    ShowDetailGuide(!chosenRow_->extraText.empty());
}

void ItemMenuScreen::OnDetailClosed() {
    // Hiding the pager resets its count of running turns, so a page turn cut short by closing does
    // not block the next visit.
    if (detailPanel)
        UiExtensions::SetObjectActive(detailPanel->gameObject(), false);
    if (itemList)
        UiExtensions::SetObjectActive(itemList->gameObject(), true);
    if (picker)
        picker->Close();
    wantedState_ = kUseList;
}

void ItemMenuScreen::ShowDetailGuide(bool extra) {
    std::vector<MessageRequest> requests{ItemMenuScreenGuide(MessageKeys::GuideClose, {Action(kCloseAction)}),
                                         ItemMenuScreenGuide(MessageKeys::Back, {&InputAction::Cancel})};
    if (extra)
        requests.push_back(ItemMenuScreenGuide(MessageKeys::GuideCaptionToggle, {Action(kToggleAction)}));
    SetGuide(std::move(requests));
}

// The id finds the item text record, the record's second key finds the message, and FormatText
// makes the final text. A missing record gives a warning and an empty text, which the caller pins
// all the same.
std::string ItemMenuScreen::LearnMessage(std::int32_t messageId) {
    const ItemTextRecord* record = RecordLookup::Find<ItemTextRecord>(messageId);
    if (record == nullptr) {
        eng::Debug::LogWarningFormat("ItemMenuScreen: the learning message {} is not in the item texts",
                                     messageId);
        return {};
    }
    const std::string text = MessageTable::HasInstance()
                                 ? MessageTable::Instance()->Get(record->GetSecondKey(), true)
                                 : std::string();
    return GameRules::FormatText(text);
}

void ItemMenuScreen::PinHelp(const std::string& text) {
    if (helpWindow)
        helpWindow->SetPinnedText(text, false);
    // A second learning item used within the wait gets its full time; otherwise the first timer
    // would cut its message short.
    if (waitRoutine_ && !waitRoutine_.IsFinished())
        StopCoroutine(waitRoutine_);
    // The screen is passed as a parameter because a coroutine copies its parameters into its
    // frame. A capture would live in the lambda object, a temporary that is gone when this
    // statement ends, long before the wait is over.
    waitRoutine_ = StartCoroutine([](ItemMenuScreen* screen) -> eng::Routine {
        co_yield eng::WaitForSeconds{kPinSeconds};
        screen->RestoreDescription();
    }(this));
}

void ItemMenuScreen::RestoreDescription() {
    // The pinned text gives way to the text of the row under the list's cursor, written forced.
    const OwnedItemListPanel* list = itemList.get();
    // Without a list there is no description to return to, and the pinned text stays.
    if (list == nullptr)
        return;
    const auto& rows = list->rows();
    const std::int32_t index = list->cursorIndex();
    // A cursor outside the rows, such as any index on an empty list, clears the window instead of
    // reading past the end.
    SetHelp(index >= 0 && index < static_cast<std::int32_t>(rows.size())
                ? rows[static_cast<std::size_t>(index)].description
                : std::string(),
            true);
}

void ItemMenuScreen::EnterPicker() {
    if (!picker) {
        wantedState_ = kUseList;
        return;
    }
    // A picker left open by an earlier choice is closed before it opens for the new item.
    picker->Close();
    picker->Open(chosenItem_);
    picker->closeAction = [this] { OnPickerClosed(); };
    picker->SetGuideHost(guideHost_);
    picker->ShowChooseGuide();
}

// The guides this screen builds and those of the command list pass through here; without a host
// they are dropped.
void ItemMenuScreen::SetGuide(std::vector<MessageRequest> requests) {
    if (guideHost_ != nullptr)
        guideHost_->SetKeyGuide(std::move(requests));
}

// Rebuilt at each selection, because the toggle is offered only for a row with an extra text.
void ItemMenuScreen::ShowListGuide(bool extra) {
    std::vector<MessageRequest> requests;
    requests.push_back(
        ItemMenuScreenGuide(MessageKeys::GuideSwitchPage, {Action(kPageUpAction), Action(kPageDownAction)}));
    requests.push_back(ItemMenuScreenGuide(
        MessageKeys::GuideSelect,
        {&InputAction::Up, &InputAction::Down, &InputAction::Left, &InputAction::Right}, kDpadFlag));
    if (extra)
        requests.push_back(ItemMenuScreenGuide(MessageKeys::GuideCaptionToggle, {Action(kToggleAction)}));
    requests.push_back(ItemMenuScreenGuide(MessageKeys::GuideDecide, {&InputAction::Decide}));
    requests.push_back(ItemMenuScreenGuide(MessageKeys::Back, {&InputAction::Cancel}));
    requests.push_back(ItemMenuScreenGuide(MessageKeys::GuideClose, {Action(kCloseAction)}));
    SetGuide(std::move(requests));
}

// The use list's guide without the toggle, whatever extra text the row has.
void ItemMenuScreen::ShowKeyItemGuide() {
    SetGuide(
        {ItemMenuScreenGuide(MessageKeys::GuideSwitchPage, {Action(kPageUpAction), Action(kPageDownAction)}),
         ItemMenuScreenGuide(MessageKeys::GuideSelect,
                             {&InputAction::Up, &InputAction::Down, &InputAction::Left, &InputAction::Right},
                             kDpadFlag),
         ItemMenuScreenGuide(MessageKeys::GuideDecide, {&InputAction::Decide}),
         ItemMenuScreenGuide(MessageKeys::Back, {&InputAction::Cancel}),
         ItemMenuScreenGuide(MessageKeys::GuideClose, {Action(kCloseAction)})});
}

void ItemMenuScreen::OnPickerClosed() {
    if (picker)
        picker->Close();
    // Using items may have emptied the list, so it is asked again; entering the use list with
    // nothing to show would only lead back to the bar.
    wantedState_ = AnyItemQualifies() ? kUseList : kCommandBar;
}

}  // namespace game::owned
