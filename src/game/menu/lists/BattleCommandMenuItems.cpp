// The battle command menu's item, equipment and input-sequence states: the item list (2) and its targets
// (3), the equipment slots (7) and the candidates of one slot (8), the input sequence of a chosen ability
// (9).

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/core/MessageKeys.h"
#include "game/data/hooks/EntryIconRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/CharacterCursorMemory.h"
#include "game/data/master/MasterRecord.h"
#include "game/menu/lists/BattleCommandMenu.h"
#include "game/menu/lists/BattleCommandWindow.h"
#include "game/menu/lists/BattleEntryListWindow.h"
#include "game/menu/lists/BattleItemWindow.h"
#include "game/menu/lists/BattleMenuSupport.h"
#include "game/menu/lists/BattleTargetSelector.h"
#include "game/menu/lists/CommandHelpPanel.h"
#include "game/menu/lists/EquipSlotWindow.h"
#include "game/menu/lists/PartyStatusPanel.h"
#include "game/menu/lists/TargetGroupPanel.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/CharacterEquipment.h"
#include "game/state/party/DataQuery.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/sound/CommonSe.h"

namespace game::lists {

namespace {

// The target type of the fallback order of a wrong sequence: the actor itself.
constexpr std::int32_t kSelfTargetType = 6;
// The ability column of a sequence ability that marks the fallback (0).
constexpr int kFallbackColumn = 3;
// The view memory's modes.
constexpr std::int32_t kItemView = 0;
constexpr std::int32_t kSlotView = 1;
// EnterItemList, EnterEquipSlots and EnterEquipChoice each store their own mode under the current
// command's id.
constexpr std::int32_t kChoiceView = 2;
// The class kind of the character whose hands both take the empty item.
constexpr std::int32_t kEitherHandClass = 3;

// The list in the user data's order of the list screens (the ids it tracks first, then the rest).
BattleCommandMenu::ItemList InPartyOrder(const BattleCommandMenu::ItemList& items) {
    // A null entry is ordered under id 0, so the key function never dereferences an empty pointer.
    return GameRules::OrderByIds(
        items, UserDataManager::Instance().GetTrackedIds(),
        [](const std::shared_ptr<OwnedItem>& item) { return item ? item->GetId() : 0; });
}

// Without a command the panel is still made visible, but its content is left as it was.
void ShowHelp(CommandHelpPanel* panel, const BattleUnit* actor, const MasterRecord* command) {
    if (panel == nullptr)
        return;
    panel->SetVisible(true);
    if (command != nullptr)
        panel->SetCommand(actor, command);
}

void ShowHelpMessage(CommandHelpPanel* panel, const BattleUnit* actor) {
    if (panel == nullptr)
        return;
    panel->SetVisible(true);
    panel->SetMessage(actor, MessageKeys::At(BattleCommandMenu::kEquipMessagePlace));
}

}  // namespace

// The mode is remembered per character and per command id, so two commands of one unit keep
// separate views. Without a character or a current command nothing is written.
void BattleCommandMenu::SetViewMode(std::int32_t mode) {
    OwnedCharacter* character = actor_ != nullptr ? actor_->GetCharacter() : nullptr;
    const MasterRecord* command = CurrentCommand();
    if (character != nullptr && command != nullptr)
        character->GetCursorMemory().SetSubWindow(command->GetId(), mode);
}

// The items are shared with the battle's stock, so their reserved counts have to be zeroed while
// chosenItems_ still names them; clearing the list first would leave the counts raised. An item
// picked twice stands in the list twice, and setting it to 0 again changes nothing.
void BattleCommandMenu::ResetItemPicks() {
    for (const std::shared_ptr<OwnedItem>& item : chosenItems_)
        if (item)
            item->SetPendingCount(0);
    chosenItems_.clear();
}

// --- the item list (2) ----------------------------------------------------------------------------------

void BattleCommandMenu::EnterItemList() {
    const MasterRecord* command = CurrentCommand();
    SetViewMode(kItemView);
    OwnedCharacter* character = actor_ != nullptr ? actor_->GetCharacter() : nullptr;
    ItemList usable;
    // The stock is narrowed to what this character can use with this command before it is ordered.
    // Without a character or command the window opens with an empty list.
    if (character != nullptr && command != nullptr)
        usable = InPartyOrder(DataQuery::SelectForCommand(*character, command, storedItems_).ToList());
    SetFrameVisible(false);
    if (itemWindow) {
        itemWindow->SetEntries(std::move(usable), true);
        // The switch to the equipment view is offered only while the menu has its slot window.
        BattleItemWindow::Callback toSlots;
        // Left empty without a slot window, so state 7 is not offered from here when there is
        // nothing to open in it.
        if (slotWindow_)
            toSlots = [this] { states_.ChangeState(kEquipSlots); };
        itemWindow->Open(
            actor_, command, [this](const std::shared_ptr<OwnedItem>& item) { OnItemChosen(item); },
            [this] { states_.ChangeState(kCommand); }, std::move(toSlots));
    }
    ShowHelp(descriptionPanel.get(), actor_, command);
}

void BattleCommandMenu::UpdateItemList() {
    if (!itemWindow)
        return;
    itemWindow->Tick();
    itemWindow->BuildRows();
}

// The frame comes back whichever state follows, so a state that needs it hidden, such as the item
// targets or the equipment slots, hides it again on entry. The help panel is left alone here.
void BattleCommandMenu::ExitItemWindow() {
    if (itemWindow)
        itemWindow->Close();
    SetFrameVisible(true);
}

void BattleCommandMenu::OnItemChosen(const std::shared_ptr<OwnedItem>& item) {
    if (item == nullptr)
        return;
    const MasterRecord* command = CurrentCommand();
    // The pick is recorded before the ability kind is looked at, so single-pick and multi-pick
    // orders both reach OnItemTargets through chosenItems_.
    chosenItems_.push_back(item);
    std::int32_t next = kItemTargets;
    const MasterRecord* linked = LinkedAbility(command);
    // Only a linked ability of kind 505 reserves stock and counts picks. Any other kind, or a
    // missing linked ability, goes to the targets after one item with actionCount_ untouched.
    if (linked != nullptr && linked->GetInt(kAbilityKindColumn) == kMultiPickItemKind) {
        item->SetPendingCount(item->GetPendingCount() + 1);
        ++actionCount_;
        // A pick count of 0 or below would never complete: one pick completes it.
        const std::int32_t picks = std::max(1, MasterRecord::IntOrZero(command, kPicksColumn));
        // With a pick count of 3, the first and second picks raise actionCount_ to 1 and 2 and ask
        // for the item list again; the third makes it 3 and moves on to the targets.
        next = actionCount_ >= picks ? kItemTargets : kItemList;
    }
    states_.ChangeState(next);
}

// --- the item targets (3) -------------------------------------------------------------------------------

void BattleCommandMenu::EnterItemTargets() {
    const MasterRecord* command = CurrentCommand();
    SetFrameVisible(false);
    if (ShowSelectorOverField()) {
        // This is a plain pointer into the item window's selection, not a share of ownership, and
        // it is null when nothing is selected. It relies on the window keeping its selection after
        // the list was closed.
        const OwnedItem* first =
            itemWindow && !itemWindow->selection.empty() ? itemWindow->selection.front().get() : nullptr;
        targetSelector->BeginWithItem(command, first);
    }
    if (commandWindow)
        commandWindow->HighlightCommand(command, true);
    // The three ways out differ: a decision submits the order, a cancel drops the picks and
    // returns to the item list, and an unavailable command goes back to the command state.
    InstallTargetCallbacks(
        [this](const UnitList& targets, std::int32_t type) { OnItemTargets(targets, type); },
        [this] { CancelItemTargets(); }, [this] { BackToCommands(); });
    ShowHelp(descriptionPanel.get(), actor_, command);
}

void BattleCommandMenu::ExitItemTargets() {
    // The callbacks are removed before the selector is hidden, so nothing it does while being put
    // away can reach this menu's handlers.
    ClearSelectorCallbacks();
    if (targetSelector) {
        targetSelector->SetCursorsVisible(false);
        targetSelector->SetVisible(false);
        targetSelector->HideMarkers();
    }
    if (descriptionPanel)
        descriptionPanel->SetVisible(false);
    if (groupPanel)
        groupPanel->SetAllMarks(false);
    SetFrameVisible(true);
}

void BattleCommandMenu::OnItemTargets(const UnitList& targets, std::int32_t targetType) {
    // The reservation ends here, before the order is handed over, so the submitted items no longer
    // carry a pending count from the picking.
    for (const std::shared_ptr<OwnedItem>& item : chosenItems_)
        if (item)
            item->SetPendingCount(0);
    // A copy is passed on, so the order's item list stays whole even if chosenItems_ changes
    // during the submission.
    const ItemList used = chosenItems_;
    SubmitItemUse(targets, CurrentCommand(), used, targetType);
    states_.ChangeState(kIdle);
}

// Both the picks and their count must be reset together. If actionCount_ stayed at 2 of 3, the
// next single pick would already complete the order.
void BattleCommandMenu::CancelItemTargets() {
    ResetItemPicks();
    actionCount_ = 0;
    states_.ChangeState(kItemList);
}

// --- the equipment slots (7) and one slot's candidates (8) ----------------------------------------------

void BattleCommandMenu::EnterEquipSlots() {
    SetViewMode(kSlotView);
    SetFrameVisible(false);
    if (targetSelector)
        targetSelector->ShowActiveUnit(actor_, true);
    // The chosen entry is ignored in the first callback because EnterEquipChoice reads the
    // selection back from the slot window. The third callback is the counterpart of the switch
    // offered by the item list.
    if (slotWindow_)
        slotWindow_->Open([this](const std::shared_ptr<OwnedItem>&) { states_.ChangeState(kEquipChoice); },
                          [this] { states_.ChangeState(kCommand); },
                          [this] { states_.ChangeState(kItemList); }, actor_);
    ShowHelpMessage(descriptionPanel.get(), actor_);
}

void BattleCommandMenu::ExitEquipSlots() {
    if (slotWindow_)
        slotWindow_->Close();
    SetFrameVisible(true);
}

void BattleCommandMenu::EnterEquipChoice() {
    // The slot's entry and kind come from the slot window's stored selection, and OnEquipChosen
    // reads the kind there again, so that selection has to outlive the window's closing. An empty
    // slot gives a null entry.
    const std::shared_ptr<OwnedItem> current = slotWindow_ ? slotWindow_->selectedEntry() : nullptr;
    const std::int32_t slotKind = slotWindow_ ? slotWindow_->selectedSlotKind() : 0;
    SetViewMode(kChoiceView);
    if (targetSelector)
        targetSelector->ShowActiveUnit(actor_, true);
    OwnedCharacter* character = actor_ != nullptr ? actor_->GetCharacter() : nullptr;
    ItemList candidates;
    std::shared_ptr<OwnedItem> fallback;
    if (character != nullptr) {
        const std::int32_t currentId = current ? current->GetId() : 0;
        for (const std::shared_ptr<OwnedItem>& item :
             DataQuery::FindByKind(storedItems_, slotKind, *character))
            if (item && item->GetId() != currentId && item->CountIdListEntries() != item->GetCount())
                candidates.push_back(item);
        candidates = InPartyOrder(candidates);
        // The slot's empty item leads the list, when there is one.
        const bool eitherHand =
            character->GetCharacterRecord() != nullptr && character->GetClassKindStrict() == kEitherHandClass;
        // The empty item is looked up in the user data's items, not in the battle's stock, so it
        // can be offered even when the stock holds no candidate.
        fallback = DataQuery::Select3(UserDataManager::Instance().GetItemsA(), slotKind,
                                      character->GetClassKind(), eitherHand);
        if (fallback)
            candidates.insert(candidates.begin(), fallback);
    }
    SetFrameVisible(false);
    if (itemWindow) {
        itemWindow->SetEntries(std::move(candidates), false);
        itemWindow->OpenSingleList(
            actor_, CurrentCommand(),
            [this](const std::shared_ptr<OwnedItem>& entry) { OnEquipChosen(entry); },
            [this] { states_.ChangeState(kEquipSlots); }, fallback != nullptr);
    }
    ShowHelpMessage(descriptionPanel.get(), actor_);
}

void BattleCommandMenu::OnEquipChosen(const std::shared_ptr<OwnedItem>& entry) {
    if (entry == nullptr) {
        Refuse(CurrentCommand(), "the candidate list chose no entry");
        return;
    }
    Equip(entry, slotWindow_ ? slotWindow_->selectedSlotKind() : 0);
    // The callback is copied before the call, so replacing afterEquipCallback_ from inside it does
    // not destroy the function that is running.
    if (const std::function<void()> after = afterEquipCallback_)
        after();
    states_.ChangeState(kEquipSlots);
}

// Does nothing without a character or an entry. The refresh follows the change so that the
// character is updated from the new equipment.
void BattleCommandMenu::Equip(const std::shared_ptr<OwnedItem>& entry, std::int32_t slotKind) {
    OwnedCharacter* character = actor_ != nullptr ? actor_->GetCharacter() : nullptr;
    if (character == nullptr || entry == nullptr)
        return;
    CharacterEquipment::EquipOwnedItem(*character, storedItems_, slotKind, entry, false, false);
    character->Refresh();
}

// --- the input sequence (9) -----------------------------------------------------------------------------

void BattleCommandMenu::ShowSequenceMarkers() {
    if (sequenceDisplay.showMarkers)
        sequenceDisplay.showMarkers(sequenceProgress_, kSequenceMarkers);
}

void BattleCommandMenu::EnterSequence() {
    // The ability window is hidden further down, yet UpdateSequence asks it for the same result
    // again on decide, so hiding must not clear the result.
    const RecordList chosen = abilityWindow_ ? abilityWindow_->result() : RecordList{};
    const MasterRecord* ability = chosen.empty() ? nullptr : chosen.front();
    // The codes are the list the installed provider gives the ability; none without one.
    sequence_ = ability == nullptr
                    ? std::vector<std::int32_t>{}
                    : ServiceHub::Instance().GetSideHook<EntryIconRule>().GetIcons(ability->GetId());
    if (sequenceDisplay.showIcons)
        sequenceDisplay.showIcons(sequence_);
    if (sequenceDisplay.setVisible)
        sequenceDisplay.setVisible(true);
    HideAbilityWindow();
    SetFrameVisible(false);
    if (descriptionPanel) {
        descriptionPanel->SetVisible(true);
        descriptionPanel->RestartHint();
    }
    // Progress is reset before the markers are drawn, otherwise they would show the state of an
    // earlier sequence.
    sequenceProgress_ = 0;
    ShowSequenceMarkers();
    // The fallback is searched once and then kept as a plain pointer, so the ability records must
    // outlive the menu. The first match in the list wins; when none is found, the search runs
    // again on the next entry.
    if (sequenceFallback_ == nullptr)
        for (const MasterRecord* record : BattleMenuRules::Current().abilities())
            if (record != nullptr && record->GetInt(kAbilityKindColumn) == kSequenceKind &&
                record->GetInt(kFallbackColumn) == 0) {
                sequenceFallback_ = record;
                break;
            }
}

// Handles at most one thing per frame, in the order press 2, decide, cancel, then the sequence
// codes. A press that is handled earlier returns at once and so cannot also count as a wrong code.
void BattleCommandMenu::UpdateSequence() {
    if (IsPressed(2)) {
        // An unset isLocked reads as clear. When the lock is already set, the press is swallowed
        // without further effect; this method sets the lock but does not release it.
        const bool locked = sequenceDisplay.isLocked && sequenceDisplay.isLocked();
        if (!locked && sequenceDisplay.setLocked)
            sequenceDisplay.setLocked(true);
        return;
    }
    if (IsPressed(0)) {
        const MasterRecord* command = CurrentCommand();
        const bool entered = static_cast<std::int32_t>(sequence_.size()) == sequenceProgress_ + 1;
        ActionPtr action;
        if (entered) {
            action = BuildAction({}, command, abilityWindow_ ? abilityWindow_->result() : RecordList{}, 0);
        } else if (sequenceFallback_ != nullptr) {
            action = BuildAction({actor_}, command, {sequenceFallback_}, kSelfTargetType);
        } else {
            // Nothing is submitted and the state stays 9, so the player can go on entering codes
            // or cancel.
            Refuse(command, "the wrong sequence has no fallback ability (kind 602 with int 3 = 0)");
            return;
        }
        // The list is emptied first so that exactly one action is submitted, whatever an earlier
        // order left in it.
        actions_.clear();
        actions_.push_back(std::move(action));
        Submit(actions_);
        HideAbilityWindow();
        SetFrameVisible(true);
        states_.ChangeState(kIdle);
        PlaySe(kMoveSe);
        return;
    }
    if (IsPressed(1)) {
        states_.ChangeState(kAbilityList);
        PlaySe(CommonSe::Cancel);
        return;
    }
    // Guards the index below. It also covers an ability without codes, where progress 0 already
    // equals size 0 and the menu just waits for a decision or a cancel.
    if (sequenceProgress_ >= static_cast<std::int32_t>(sequence_.size()))
        return;
    if (IsSequenceInput(sequence_[static_cast<std::size_t>(sequenceProgress_)])) {
        ++sequenceProgress_;
        ShowSequenceMarkers();
        PlaySe(kMoveSe);
    } else if (AnyInputPressed()) {
        sequenceProgress_ = 0;
        ShowSequenceMarkers();
        PlaySe(kRefuseSe);
    }
}

// The frame is not restored here: the decide branch does that itself, while cancel leaves it
// hidden for the ability list.
void BattleCommandMenu::ExitSequence() {
    if (sequenceDisplay.setVisible)
        sequenceDisplay.setVisible(false);
    if (descriptionPanel)
        descriptionPanel->SetHintVisible(false);
}

bool BattleCommandMenu::IsSequenceInput(std::int32_t code) {
    // A fresh press of actions 4 to 9 resets the timer and passes a delay of 0, so it is not held
    // back by the start interval. Without one, a held key goes through the timer's repeat.
    float delay = RepeatTimer::kStartInterval;
    for (std::int32_t action : {4, 5, 6, 7, 8, 9})
        if (IsPressed(action)) {
            sequenceTimer_.Reset();
            delay = 0.0f;
            break;
        }
    // The held actions that satisfy each code: the four directions, the four diagonals, then 8 and 9; code 8
    // and codes outside 0 to 10 are never satisfied by held input.
    static constexpr std::int32_t kNone = -1;
    // The row is the code and -1 fills unused places: code 0 looks for action 6, code 9 for action
    // 8. The range check before the lookup keeps the index within the 11 rows.
    static constexpr std::int32_t kActions[11][2] = {{6, kNone},     {6, 4},     {4, kNone}, {7, 4},
                                                     {7, kNone},     {7, 5},     {5, kNone}, {6, 5},
                                                     {kNone, kNone}, {8, kNone}, {9, kNone}};
    bool satisfied = false;
    // The lambda captures locals by reference and the result is returned right after, so it counts
    // only when the timer runs it during this call. In frames where the timer does not, the answer
    // is false even with the right key held.
    sequenceTimer_.Tick(
        [&] {
            if (code < 0 || code > 10)
                return;
            for (std::int32_t action : kActions[code])
                if (action != kNone && IsHeld(action))
                    satisfied = true;
        },
        delay, 0.0f, 0.0f);
    return satisfied;
}

}  // namespace game::lists
