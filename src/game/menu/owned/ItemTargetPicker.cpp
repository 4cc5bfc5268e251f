/*
 * Lets the player choose which party members an owned item is used on, then applies it, plays the
 * effects and asks the host to close once the last copy is gone. Handlers usually set
 * wantedState_, and Tick makes the change after the current state's update. UseOn splits three
 * ways: items that need no target, items that teach something and go through a confirmation popup,
 * and the rest, which are used at once. Members are carried as ids and looked up again after a
 * use, because a use replaces the stored characters. The picker reports through closeAction; Close
 * does the actual reset.
 */
#include "game/menu/owned/ItemTargetPicker.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/menu/lists/NoTargetItemUse.h"
#include "game/menu/owned/MemberPanel.h"
#include "game/menu/owned/MemberStatusBlock.h"
#include "game/menu/owned/MenuGuideHost.h"
#include "game/menu/owned/RecordRowView.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/messages/FixedText.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game::owned {

namespace {
bool ItemTargetPickerPressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}
bool ItemTargetPickerHeld(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}
// An entry with a count of 0 is treated as not owned. The callers rely on this: null after a use
// means that the last copy is gone.
std::shared_ptr<OwnedItem> ItemTargetPickerOwned(std::int32_t itemId) {
    for (const auto& item : UserDataManager::Instance().GetItemsA())
        if (item != nullptr && item->GetId() == itemId && item->GetCount() > 0)
            return item;
    return nullptr;
}

// Points into the user data, so the result is for immediate use; code that spans an item use keeps
// the id instead.
OwnedCharacter* CharacterWithId(std::int32_t id) {
    for (const auto& character : UserDataManager::Instance().Characters())
        if (character != nullptr && character->GetId() == id)
            return character.get();
    return nullptr;
}

// Without a record or a message table the name is built from the id, so item 12 reads "item 12".
std::string NameOf(const OwnedItem& item) {
    const ContentRecord* content = item.GetItemRecord();
    return content != nullptr && MessageTable::HasInstance()
               ? MessageTable::Instance()->Get(content->GetNameKey(), true)
               : "item " + std::to_string(item.GetId());
}

// The targets' current HP, in target order (0 for one without a status).
std::vector<std::int32_t> HpOf(const std::vector<std::int32_t>& targets) {
    // One entry is pushed for each target even when the character is unknown, so that index i
    // means the same target here, in the condition lists and in the target list.
    std::vector<std::int32_t> hp;
    for (std::int32_t id : targets) {
        const OwnedCharacter* character = CharacterWithId(id);
        const PartyMemberStatus* status = character != nullptr ? character->GetParameters() : nullptr;
        hp.push_back(status != nullptr ? status->GetCurrentHp() : 0);
    }
    return hp;
}

// The condition records each target holds, in target order (none for one without a status).
std::vector<std::vector<const ConditionRecord*>> ConditionsOf(const std::vector<std::int32_t>& targets) {
    std::vector<std::vector<const ConditionRecord*>> held;
    for (std::int32_t id : targets) {
        const OwnedCharacter* character = CharacterWithId(id);
        const PartyMemberStatus* status = character != nullptr ? character->GetParameters() : nullptr;
        held.push_back(status != nullptr ? status->Conditions() : std::vector<const ConditionRecord*>{});
    }
    return held;
}

std::string TargetName(std::int32_t id) {
    const OwnedCharacter* character = CharacterWithId(id);
    return character != nullptr ? character->GetName() : std::to_string(id);
}

// One line per use: the item, each target with its HP before and after and the conditions the use lifted,
// and the copies left.
void LogUse(std::int32_t itemId, const std::string& itemName, const std::vector<std::int32_t>& targets,
            const std::vector<std::int32_t>& hpBefore,
            const std::vector<std::vector<const ConditionRecord*>>& conditionsBefore) {
    // Has to run after the use, with the same target list that gave the earlier values: all the
    // lists are read by the same index.
    const std::vector<std::int32_t> hpAfter = HpOf(targets);
    const std::vector<std::vector<const ConditionRecord*>> conditionsAfter = ConditionsOf(targets);
    std::string line = "Item: " + itemName + " used on";
    // For one target whose HP goes from 20 to 50, with two copies remaining, the line reads "Item:
    // Potion used on A (HP 20 -> 50); 2 left".
    for (std::size_t i = 0; i < targets.size(); ++i) {
        line += (i == 0 ? " " : ", ") + TargetName(targets[i]) + " (HP " + std::to_string(hpBefore[i]) +
                " -> " + std::to_string(hpAfter[i]);
        for (const ConditionRecord* record : conditionsBefore[i]) {
            // A condition counts as lifted when it was held before and its record is no longer
            // found afterwards. Records are compared by address, not by content.
            if (record == nullptr || std::find(conditionsAfter[i].begin(), conditionsAfter[i].end(),
                                               record) != conditionsAfter[i].end())
                continue;
            const std::string& key = record->GetString0();
            line += ", " + (MessageTable::HasInstance() ? MessageTable::Instance()->Get(key, true) : key) +
                    " lifted";
        }
        line += ")";
    }
    const std::shared_ptr<OwnedItem> owned = ItemTargetPickerOwned(itemId);
    const std::int32_t left = owned != nullptr ? owned->GetCount() : 0;
    Log::Instance().Write(LogLevel::General, line + "; " + std::to_string(left) + " left");
}
// The condition column whose value 5 marks a condition an item lifts with the second effect.
constexpr int kLiftKindColumn = 1;
constexpr std::int32_t kLiftKind = 5;
bool HasKind5(const OwnedCharacter& character) {
    const PartyMemberStatus* status = character.GetParameters();
    if (status == nullptr)
        return false;
    for (const ConditionRecord* record : status->Conditions())
        if (record != nullptr && record->GetInt(kLiftKindColumn) == kLiftKind)
            return true;
    return false;
}
// The active member with the id as the running game holds it now; the fallback when none is.
std::shared_ptr<OwnedCharacter> ActiveCharacter(std::int32_t id, std::shared_ptr<OwnedCharacter> fallback) {
    // Searched again at each call, because the object a panel holds may be the one from before the
    // use.
    for (auto& character : UserDataManager::Instance().GetCharacters(false))
        if (character != nullptr && character->GetId() == id)
            return character;
    return fallback;
}
// Where a cursor sits on a member panel: the root of its status block, else the panel itself.
eng::GameObject* CursorPlace(const MemberPanel* panel) {
    const MemberStatusBlock* block = panel != nullptr ? panel->statusBlock.get() : nullptr;
    if (block != nullptr && block->root)
        return block->root.get();
    return panel != nullptr ? panel->gameObject() : nullptr;
}
// Goes from the owned item to its content record and on to the item record by target id. Null when
// a step finds nothing, which callers treat as an item for a single target.
const ItemRecord* DetailOf(const OwnedItem& item) {
    const ContentRecord* content = item.GetItemRecord();
    return content != nullptr ? RecordLookup::Find<ItemRecord>(content->GetTargetId()) : nullptr;
}
}  // namespace

ItemTargetPicker::ItemTargetPicker() {
    // The closed state has no handlers, so Tick does nothing visible until Open asks for a choice
    // state.
    states_.AddState(kClosed);
    // The choice states write the choose guide into the frame's slot; leaving a confirmation does too.
    const auto chooseGuide = [this] {
        ShowChooseGuide();
        SetGuideOverPopup(false);
    };
    states_.AddState(
        kChooseOne,
        [this, chooseGuide] {
            EnterChooseOne();
            chooseGuide();
        },
        [this] { UpdateChooseOne(); },
        [this] {
            // Leaving puts the cursor back on the first member and takes the click handlers off,
            // so panels do not react behind a popup.
            cursor_ = 0;
            PlaceCursor();
            SetPanelClicks(false);
        });
    states_.AddState(
        kChooseAll,
        [this, chooseGuide] {
            EnterChooseAll();
            chooseGuide();
        },
        [this] { UpdateChooseAll(); });
    states_.AddState(
        kConfirm, [this] { EnterConfirm(false); },
        [this] {
            if (popup_)
                popup_->Update(false);
        },
        chooseGuide);
    states_.AddState(
        kConfirmAlt, [this] { EnterConfirm(true); },
        [this] {
            if (popup_)
                popup_->Update(true);
        },
        chooseGuide);
    // Has no leave handler: its button leads to the choose-one state, whose entry writes the
    // choose guide and puts it back in its slot.
    states_.AddState(
        kNotice, [this] { EnterNotice(); },
        [this] {
            if (popup_)
                popup_->Update(true);
        });
}

void ItemTargetPicker::OnDestroy() {
    // The state handlers capture this object's address, so they are dropped when it is destroyed.
    states_.ClearStates();
}

void ItemTargetPicker::NotifyOverlay(std::int32_t value, std::int32_t extra) {
    if (MenuOverlayController::HasInstance() && MenuOverlayController::Instance())
        MenuOverlayController::Instance()->Notify(value, extra);
}

void ItemTargetPicker::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

// Tells which target kinds take the whole party: 6 gives true, 1 gives false. Open and the
// confirmation's No answer both use it, so they agree on the choice state.
bool ItemTargetPicker::AffectsAll(std::int32_t targetKind) {
    return targetKind == 2 || targetKind == 6 || targetKind == 8 || targetKind == 20;
}

// Can be called again: panels and cursors that exist are kept and just the missing ones are made.
void ItemTargetPicker::Setup() {
    ItemHeaderRow* row = headerRow.get();
    if (row != nullptr && row->rowView) {
        // Off and on again, so the row sets itself up afresh.
        row->rowView->gameObject()->SetActive(false);
        row->rowView->gameObject()->SetActive(true);
    }
    if (const eng::GameObject* prefab = memberPanelPrefab.get()) {
        eng::GameObject* parent =
            row != nullptr && row->memberFrameParent ? row->memberFrameParent.get() : gameObject();
        // A negative limit is raised to 0 before the cast, since it would otherwise become a huge
        // unsigned count. With a limit of 4 and one panel present, three more are made.
        const auto places = static_cast<std::size_t>(std::max(ConfigManager::GetPartyLimit(), 0));
        while (memberPanels.size() < places) {
            auto* panel = eng::Instantiate(prefab, parent->transform())->GetComponent<MemberPanel>();
            if (panel == nullptr) {
                eng::Debug::LogError("ItemTargetPicker: the member panel prefab carries no MemberPanel");
                // Stops the loop, because the panel count would not grow and the same prefab would
                // be instantiated without end.
                break;
            }
            panel->Clear();
            memberPanels.emplace_back(panel);
        }
    }
    if (!cursor)
        cursor = MenuCursor::Create(gameObject(), false);
    UiExtensions::SetComponentActive(cursor.get(), false);
    // Starts after the cursors that exist, which keeps each member cursor at the same index as its
    // panel.
    for (std::size_t i = memberCursors.size(); i < memberPanels.size(); ++i)
        memberCursors.emplace_back(MenuCursor::Create(CursorPlace(memberPanels[i].get()), false));
    for (const auto& member : memberCursors)
        UiExtensions::SetComponentActive(member.get(), false);
}

void ItemTargetPicker::PlaceCursor() {
    MenuCursor* single = cursor.get();
    // With no members there is no valid position, so the cursor stays attached where it was.
    if (single == nullptr || cursor_ < 0 || cursor_ >= static_cast<std::int32_t>(selectablePanels_.size()))
        return;
    if (eng::GameObject* anchor = CursorPlace(selectablePanels_[static_cast<std::size_t>(cursor_)].get()))
        single->AttachTo(anchor, true);
}

void ItemTargetPicker::EnterChooseOne() {
    // The state may be entered from a confirmation or the notice, so a popup that is still there
    // is taken down first.
    ClosePopup();
    for (const auto& member : memberCursors)
        if (MenuCursor* shown = member.get()) {
            // Returns each member cursor to its first animation before hiding it, undoing what the
            // choose-all state started.
            shown->PlayTriggerA();
            UiExtensions::SetComponentActive(shown, false);
        }
    cursor_ = 0;
    UiExtensions::SetComponentActive(cursor.get(), true);
    PlaceCursor();
    SetPanelClicks(true);
}

void ItemTargetPicker::EnterChooseAll() {
    ClosePopup();
    for (const auto& member : memberCursors)
        UiExtensions::SetComponentActive(member.get(), true);
    UiExtensions::SetComponentActive(cursor.get(), false);
    // The routine is started only while this object is active and enabled, as a routine needs a
    // running host.
    if (!memberCursors.empty() && isActiveAndEnabled())
        StartCoroutine(MemberCursorTriggerRoutine());
    SetPanelClicks(true);
}

eng::Routine ItemTargetPicker::MemberCursorTriggerRoutine() {
    // One member cursor a frame takes its second animation.
    const std::vector<eng::Ref<MenuCursor>> cursors = memberCursors;
    // Walks the local copy, because the loop spans several frames and memberCursors could change
    // in between. A cursor destroyed meanwhile is skipped.
    for (const auto& member : cursors) {
        if (member)
            member->PlayTriggerB();
        co_yield nullptr;
    }
}

void ItemTargetPicker::SetPanelClicks(bool on) {
    std::int32_t index = 0;
    for (const auto& ref : memberPanels) {
        MemberPanel* panel = ref.get();
        if (panel == nullptr)
            continue;
        const bool holds = panel->character() != nullptr;
        // Counts only panels with a character, so the index matches selectable_. With characters
        // in panels 0 and 2, those get indexes 0 and 1, and the empty panel gets no handler.
        panel->click.index = holds ? index++ : 0;
        // Cleared in either case, so turning clicks on again replaces the old handler and an
        // emptied panel loses its own.
        panel->click.onClick = nullptr;
        if (on && holds)
            panel->click.onClick = [self = eng::Ref<ItemTargetPicker>(this), at = panel->click.index] {
                if (self)
                    self->ClickMember(at);
            };
    }
}

void ItemTargetPicker::ClickMember(std::int32_t index) {
    const int current = states_.CurrentKey();
    // When the whole party is the target, it does not matter which panel was clicked.
    if (current == kChooseAll) {
        UseOn(party_);
        return;
    }
    // Clicks are ignored in the popup states. This matters after choose-all, which leaves the
    // panel handlers in place.
    if (current != kChooseOne || index < 0 || index >= selectableCount())
        return;
    // A click on the member under the cursor uses the item; a click on another one only moves the
    // cursor there.
    if (index == cursor_) {
        UseOn({selectable_[static_cast<std::size_t>(cursor_)]});
        return;
    }
    PlaySe(kMoveSound);
    cursor_ = index;
    PlaceCursor();
}

void ItemTargetPicker::RefreshPanels() {
    const UserDataManager& user = UserDataManager::Instance();
    // The lists are rebuilt together in slot order, and empty slots are left out. With ids 7, none
    // and 9 in the slots, selectable_ is 7, 9, and cursor position 1 means id 9.
    selectable_.clear();
    selectablePanels_.clear();
    party_.clear();
    for (std::size_t slot = 0; slot < memberPanels.size(); ++slot) {
        const auto character = user.GetPartyCharacterAt(static_cast<std::int32_t>(slot));
        MemberPanel* panel = memberPanels[slot].get();
        if (panel != nullptr)
            panel->SetCharacter(character);
        UiExtensions::SetComponentActive(panel, character != nullptr);
        if (character != nullptr) {
            selectable_.push_back(character->GetId());
            selectablePanels_.emplace_back(panel);
            party_.push_back(character->GetId());
        }
    }
    const std::shared_ptr<OwnedItem> item = ItemTargetPickerOwned(itemId_);
    const ContentRecord* content = item ? item->GetItemRecord() : nullptr;
    std::string name = content != nullptr && MessageTable::HasInstance()
                           ? MessageTable::Instance()->Get(content->GetNameKey(), true)
                           : std::string();
    // The count follows the name after two spaces, as in "Potion  3". If the item is not owned,
    // the header text is left empty.
    if (item)
        name += "  " + std::to_string(item->GetCount());
    UiExtensions::SetTextSafe(header.get(), name);
    if (ItemHeaderRow* row = headerRow.get(); row != nullptr && item != nullptr)
        row->SetRecord(ItemRowRecord::FromItem(item.get(), item->GetCount()));
}

void ItemTargetPicker::Open(std::int32_t itemId) {
    itemId_ = itemId;
    UiExtensions::SetObjectActive(gameObject(), true);
    RefreshPanels();
    // If the picker is already open, the item and panels change but the present state and cursor
    // are kept.
    if (states_.CurrentKey() != kClosed)
        return;
    const std::shared_ptr<OwnedItem> item = ItemTargetPickerOwned(itemId);
    const ItemRecord* detail = item ? DetailOf(*item) : nullptr;
    // Only records the wish; the next Tick enters the state. An item without a detail record is
    // treated as one for a single member.
    wantedState_ =
        detail != nullptr && AffectsAll(detail->GetInt(kTargetKindColumn)) ? kChooseAll : kChooseOne;
}

// Resets the picker at once, without waiting for Tick, which the host may no longer call after
// closing.
void ItemTargetPicker::Close() {
    ClosePopup();
    itemId_ = 0;
    UiExtensions::SetObjectActive(gameObject(), false);
    states_.ChangeState(kClosed);
    // Must match the state just entered, or the next Tick would go back to the state wanted
    // before.
    wantedState_ = kClosed;
}

void ItemTargetPicker::Tick() {
    // The update runs first, so a state requested by its handlers is entered in the same tick, but
    // not until the handler has returned.
    states_.Update();
    if (states_.CurrentKey() != wantedState_)
        states_.ChangeState(wantedState_);
}

void ItemTargetPicker::UpdateChooseOne() {
    const bool fresh =
        ItemTargetPickerPressed(InputAction::Up) || ItemTargetPickerPressed(InputAction::Down) ||
        ItemTargetPickerPressed(InputAction::Left) || ItemTargetPickerPressed(InputAction::Right);
    repeatTimer_.TickMenu(fresh, [this] { StepCursor(); });
    if (ItemTargetPickerPressed(InputAction::Decide)) {
        // The party may be empty, in which case the cursor's position 0 has no member behind it.
        if (cursor_ < selectableCount())
            UseOn({selectable_[static_cast<std::size_t>(cursor_)]});
    } else if (ItemTargetPickerPressed(InputAction::Cancel)) {
        if (closeAction)
            closeAction();
        PlaySe(kCancelSound);
    }
}

void ItemTargetPicker::UpdateChooseAll() {
    if (ItemTargetPickerPressed(InputAction::Decide)) {
        UseOn(party_);
    } else if (ItemTargetPickerPressed(InputAction::Cancel)) {
        if (closeAction)
            closeAction();
        PlaySe(kCancelSound);
    }
}

void ItemTargetPicker::StepCursor() {
    const std::int32_t count = selectableCount();
    if (count == 0)
        return;
    // Only the first step of a press wraps; Left and Right restart the timer without a step.
    const bool wrap = repeatTimer_.shrink() == 0.0f;
    // With three members, a fresh Up on position 0 goes to 2, while a repeat from a held key stays
    // at 0.
    if (ItemTargetPickerHeld(InputAction::Up))
        cursor_ = cursor_ > 0 ? cursor_ - 1 : (wrap ? count - 1 : 0);
    else if (ItemTargetPickerHeld(InputAction::Down))
        cursor_ = cursor_ < count - 1 ? cursor_ + 1 : (wrap ? 0 : count - 1);
    else
        return;
    PlaceCursor();
    PlaySe(kMoveSound);
}

void ItemTargetPicker::UseOn(const std::vector<std::int32_t>& targets) {
    if (const std::shared_ptr<OwnedItem> owned = ItemTargetPickerOwned(itemId_);
        NoTargetItemUse::Applies(owned.get())) {
        // Passed over without a sound when the menu may not use it now.
        eng::Ref<ItemTargetPicker> self(this);
        // The first target, or 0 when there is none, is passed along. The answer comes through a
        // callback that may run after the picker is gone, hence the Ref.
        NoTargetItemUse::Use(*owned, targets.empty() ? 0 : targets.front(),
                             [self](bool used, std::int32_t value, std::int32_t characterId) {
                                 if (self)
                                     self->OnUsedWithoutTargets(used, value, characterId);
                             });
        return;
    }
    const std::shared_ptr<OwnedItem> item = ItemTargetPickerOwned(itemId_);
    // Effect sets whose first effect is of the learn type are not used directly: ConfirmUse checks
    // who can learn and opens a popup.
    if (const EffectSetRecord* set = NoTargetItemUse::EffectSetOf(item.get());
        set != nullptr && set->GetEffectKindId(0) == PartyRules::kLearnType) {
        ConfirmUse(targets);
        return;
    }
    // One member who would benefit is enough; UseItem still gets the full target list.
    const bool anyUsable = std::any_of(targets.begin(), targets.end(), [this](std::int32_t id) {
        return PartyRules::IsUsableOn(itemId_, id);
    });
    if (!anyUsable || item == nullptr) {
        if (item != nullptr) {
            std::string names;
            for (std::int32_t id : targets)
                names += (names.empty() ? "" : ", ") + TargetName(id);
            Log::Instance().Write(LogLevel::General, "Item: " + NameOf(*item) + " would change nothing on " +
                                                         names + "; refused");
        }
        PlaySe(kRefuseSound);
        return;
    }
    const ItemRecord* detail = DetailOf(*item);
    // Gathered before the use from the characters on the panels. The effect routine compares it
    // with the state afterwards to see whether such a condition was lifted.
    std::vector<std::int32_t> heldKind5;
    for (std::int32_t id : targets)
        for (std::size_t slot = 0; slot < memberPanels.size(); ++slot)
            if (MemberPanel* panel = memberPanels[slot].get();
                panel != nullptr && panel->character() != nullptr && panel->character()->GetId() == id &&
                HasKind5(*panel->character()))
                heldKind5.push_back(id);
    // Name, HP and conditions are read before UseItem, since the use changes the values and may
    // remove the last copy of the item.
    const std::string itemName = NameOf(*item);
    const std::vector<std::int32_t> hpBefore = HpOf(targets);
    const auto conditionsBefore = ConditionsOf(targets);
    // A refusal by the rules ends here with the refuse sound: nothing is logged, no effect is
    // played and the picker stays open.
    if (!PartyRules::UseItem(itemId_, targets)) {
        PlaySe(kRefuseSound);
        return;
    }
    LogUse(itemId_, itemName, targets, hpBefore, conditionsBefore);
    // An item without a use sound (0) plays none.
    if (const std::int32_t sound = detail != nullptr ? detail->GetInt(kUseSoundColumn) : 0; sound > 0)
        PlaySe(sound);
    // The effects play over the targets' panels; after the final copy the picker closes once they have all
    // finished, while a copy is left the panels and the header show the new values.
    const bool usedUp = ItemTargetPickerOwned(itemId_) == nullptr;
    if (!usedUp)
        RefreshPanels();
    PlayUseEffects(targets, heldKind5, usedUp);
}

void ItemTargetPicker::OnUsedWithoutTargets(bool used, std::int32_t value, std::int32_t characterId) {
    if (!used) {
        PlaySe(kRefuseSound);
        return;
    }
    PlaySe(kMoveSound);
    NotifyOverlay(value, characterId);
    // Both the wanted and the current state are set to closed; changing just one would let the
    // next Tick undo it or delay the change.
    wantedState_ = kClosed;
    states_.ChangeState(kClosed);
}

// Starts one routine per targeted panel, all sharing one UseCompletion. With two targets started
// is 2: the first to end leaves finished at 1, and the second brings it to 2 and lets FinishUse
// close the picker.
void ItemTargetPicker::PlayUseEffects(const std::vector<std::int32_t>& targets,
                                      const std::vector<std::int32_t>& heldKind5, bool closeWhenDone) {
    auto use = std::make_shared<UseCompletion>();
    use->closeWhenDone = closeWhenDone;
    for (const auto& ref : memberPanels) {
        MemberPanel* panel = ref.get();
        // Panels without a member, and those not active and enabled, are passed over and not
        // counted, so that completion does not wait for them.
        if (panel == nullptr || panel->character() == nullptr || !panel->isActiveAndEnabled())
            continue;
        const std::int32_t id = panel->character()->GetId();
        if (std::find(targets.begin(), targets.end(), id) == targets.end())
            continue;
        const bool held = std::find(heldKind5.begin(), heldKind5.end(), id) != heldKind5.end();
        // A member shows only its latest effect: the one still running from an earlier use stops, and never
        // reports to that use.
        if (const auto running = effectRoutines_.find(id); running != effectRoutines_.end())
            StopCoroutine(running->second);
        // Counted before the routine starts, so a routine that reaches FinishUse is already
        // included in the number it is compared with.
        ++use->started;
        effectRoutines_[id] = StartCoroutine(UseEffectRoutine(ref, held, use));
    }
    // Without a routine nobody would report the end, so completion is checked here, where both
    // counts are 0.
    if (use->started == 0)
        FinishUse(*use);
}

// The arguments are taken by value: the routine lives on over many frames, after the caller's
// variables are gone.
eng::Routine ItemTargetPicker::UseEffectRoutine(eng::Ref<MemberPanel> panel, bool heldKind5,
                                                std::shared_ptr<UseCompletion> use) {
    // A use stores its members afresh, so the panel's own character is the one before the use (after the
    // final copy nothing refreshed the panels): the member is read again, here and when the effect ends.
    const std::int32_t memberId = panel->character() != nullptr ? panel->character()->GetId() : 0;
    const std::shared_ptr<OwnedCharacter> character = ActiveCharacter(memberId, panel->character());
    // True only when such a condition was held before the use and the freshly read character has
    // none now.
    const bool lifted = heldKind5 && character != nullptr && !HasKind5(*character);
    // The panel shows the member after the use while the effect plays over it.
    panel->SetCharacter(character);
    panel->RestartConditionAnimation();
    eng::Coroutine effect = panel->StartCoroutine(panel->PlayEffectRoutine(lifted));
    int frames = 0;
    // Ends when the effect finishes, the panel is destroyed or the frame limit is reached, so an
    // effect that never ends cannot keep the picker open.
    while (panel && !effect.IsFinished() && frames < kEffectWaitFrames) {
        co_yield nullptr;
        ++frames;
    }
    if (panel && !effect.IsFinished())
        eng::Debug::LogWarning(fmt::format(
            "ItemTargetPicker: the use effect over {} did not end within {} frames",
            character != nullptr ? character->GetName() : std::string("a member"), kEffectWaitFrames));
    if (panel)
        panel->SetCharacter(ActiveCharacter(memberId, panel->character()));
    // Counted even when the panel is gone; otherwise finished would stay below started and a
    // used-up item would never close the picker.
    ++use->finished;
    FinishUse(*use);
}

void ItemTargetPicker::FinishUse(UseCompletion& use) {
    // Closing needs all routines reported, the last copy used and no earlier close for this use.
    // Ownership is looked up again because Open may have set another item meanwhile, and then the
    // picker stays.
    if (use.finished != use.started || !use.closeWhenDone || use.closed ||
        ItemTargetPickerOwned(itemId_) != nullptr)
        return;
    use.closed = true;
    if (closeAction)
        closeAction();
}

ChoicePopup* ItemTargetPicker::CreatePopup() {
    return PrefabFactory::HasInstance() ? PrefabFactory::Instance()->Create<ChoicePopup>() : nullptr;
}

bool ItemTargetPicker::IsPopupOpen() const {
    return popup_ && popup_->shown();
}

void ItemTargetPicker::ConfirmUse(const std::vector<std::int32_t>& targets) {
    // CanLearnFrom is asked here in place of IsUsableOn, and one member who can learn is enough.
    const bool anyUsable = std::any_of(targets.begin(), targets.end(), [this](std::int32_t id) {
        return PartyRules::CanLearnFrom(itemId_, id);
    });
    if (anyUsable) {
        // Kept as a member because the answer comes frames later; ApplyConfirmed then uses the
        // item on this list.
        pendingTargets_ = targets;
        wantedState_ = confirmAltStyle ? kConfirmAlt : kConfirm;
        PlaySe(kMoveSound);
    } else if (nobodyNotice) {
        // With the notice switched on a popup says that nobody can use the item; without it there
        // is just the refuse sound.
        wantedState_ = kNotice;
        PlaySe(kMoveSound);
    } else {
        PlaySe(kRefuseSound);
    }
}

void ItemTargetPicker::OpenPopup(std::int32_t captionPlace, const std::string& message, bool secondOption) {
    if (!popup_)
        popup_ = CreatePopup();
    if (!popup_) {
        eng::Debug::LogWarning("ItemTargetPicker: no choice popup could be made");
        // Leaves the confirmation or notice state on the same or next Tick, as there is no popup
        // to answer. The callers test popup_ and stop.
        wantedState_ = kChooseOne;
        return;
    }
    popup_->SetMessage(message);
    popup_->SetMessageColor(UiColorTable::Get(UiColorTable::kHighlight));
    popup_->SetCaption(FixedText::Get(captionPlace));
    popup_->SetSecondOptionVisible(secondOption);
}

void ItemTargetPicker::ClosePopup() {
    // A popup closes and destroys itself; one that never opened is destroyed here.
    if (popup_ && popup_->shown())
        popup_->HideAndDestroy();
    else if (popup_)
        eng::Object::Destroy(popup_->gameObject());
    // Forgetting the popup makes OpenPopup create a new one next time instead of filling one that
    // is being destroyed.
    popup_ = nullptr;
}

void ItemTargetPicker::EnterConfirm(bool alt) {
    const std::shared_ptr<OwnedItem> item = ItemTargetPickerOwned(itemId_);
    OpenPopup(alt ? MessageKeys::ItemUseConfirmAlt : MessageKeys::ItemUseConfirm,
              item != nullptr ? NameOf(*item) : std::string(), true);
    if (!popup_)
        return;
    // The two styles differ in what No does: the alternative one always returns to choosing a
    // single member, while the plain one works the choice state out again from the item's target
    // kind.
    if (alt) {
        popup_->SetFirstOption(FixedText::Get(MessageKeys::OverwriteYes), [this] { OnConfirmAltYes(); });
        popup_->SetSecondOption(FixedText::Get(MessageKeys::OverwriteNo), [this] {
            wantedState_ = kChooseOne;
            ClosePopup();
        });
        popup_->SetCursor(1);
    } else {
        popup_->SetFirstOption(FixedText::Get(MessageKeys::OverwriteYes), [this] { OnConfirmYes(); });
        popup_->SetSecondOption(FixedText::Get(MessageKeys::OverwriteNo), [this] {
            const std::shared_ptr<OwnedItem> owned = ItemTargetPickerOwned(itemId_);
            const ItemRecord* detail = owned ? DetailOf(*owned) : nullptr;
            wantedState_ =
                detail != nullptr && AffectsAll(detail->GetInt(kTargetKindColumn)) ? kChooseAll : kChooseOne;
            ClosePopup();
        });
    }
    ShowConfirmGuide();
    // Done while the popup is being opened; the state's leave handler puts the guide back in the
    // host's slot.
    SetGuideOverPopup(true);
    popup_->Open();
}

void ItemTargetPicker::EnterNotice() {
    // The notice has no message and no second option; its one button goes back to choosing a
    // member.
    OpenPopup(MessageKeys::ItemUseNobody, "", false);
    if (!popup_)
        return;
    popup_->SetFirstOption(
        FixedText::Get(MessageKeys::ResultOk),
        [this] {
            wantedState_ = kChooseOne;
            ClosePopup();
        },
        true);
    ShowNoticeGuide();
    SetGuideOverPopup(true);
    popup_->Open();
}

namespace {
// The entry is given pointers to the actions, so they must outlive the guide; the callers pass the
// shared InputAction objects.
MessageRequest GuideEntry(std::int32_t place, std::vector<const InputAction*> actions) {
    return MessageRequest(MessageKeys::At(place), 0, std::move(actions));
}
// The close key of the choose guide, by id.
constexpr std::int32_t kItemTargetPickerCloseAction = 2;
}  // namespace

void ItemTargetPicker::ShowChooseGuide() {
    if (guideHost_ != nullptr)
        guideHost_->SetKeyGuide(
            {GuideEntry(MessageKeys::GuideSelect, {&InputAction::Up, &InputAction::Down}),
             GuideEntry(MessageKeys::GuideDecide, {&InputAction::Decide}),
             GuideEntry(MessageKeys::Back, {&InputAction::Cancel}),
             GuideEntry(MessageKeys::GuideClose, {&InputAction::FromId(kItemTargetPickerCloseAction)})});
}

void ItemTargetPicker::ShowConfirmGuide() {
    if (guideHost_ != nullptr)
        guideHost_->SetKeyGuide(
            {GuideEntry(MessageKeys::GuideSelect, {&InputAction::Left, &InputAction::Right}),
             GuideEntry(MessageKeys::GuideDecide, {&InputAction::Decide}),
             GuideEntry(MessageKeys::Back, {&InputAction::Cancel})});
}

void ItemTargetPicker::ShowNoticeGuide() {
    if (guideHost_ != nullptr)
        guideHost_->SetKeyGuide({GuideEntry(MessageKeys::GuideDecide, {&InputAction::Decide}),
                                 GuideEntry(MessageKeys::Back, {&InputAction::Cancel})});
}

// Moves the host's key guide to the overlay layer while a popup is up, or back to its own place.
// Each move up needs a later call with false, or the guide stays in the overlay layer.
void ItemTargetPicker::SetGuideOverPopup(bool over) {
    if (guideHost_ == nullptr)
        return;
    if (!over) {
        guideHost_->AttachGuide();
        return;
    }
    eng::GameObject* guide = guideHost_->GetKeyGuideObject();
    PrefabFactory* layers = PrefabFactory::HasInstance() ? PrefabFactory::Instance().get() : nullptr;
    // If the guide, the factory or the layer is missing, the guide stays where it is and the popup
    // still works.
    if (guide != nullptr && layers != nullptr && layers->OverlayLayer)
        layers->AttachChild(guide);
}

// Carries out a use the player has confirmed, on the targets stored by ConfirmUse. The popup is
// closed whether or not the use succeeds.
bool ItemTargetPicker::ApplyConfirmed() {
    const std::shared_ptr<OwnedItem> item = ItemTargetPickerOwned(itemId_);
    const std::string itemName = item ? NameOf(*item) : std::string();
    // Read before the use, like in UseOn, because LogUse compares these values with those
    // afterwards.
    const std::vector<std::int32_t> hpBefore = HpOf(pendingTargets_);
    const auto conditionsBefore = ConditionsOf(pendingTargets_);
    // The item is checked again at this point, since it was chosen before the popup opened;
    // without a copy UseItem is not called.
    const bool used = item != nullptr && PartyRules::UseItem(itemId_, pendingTargets_);
    if (used) {
        LogUse(itemId_, itemName, pendingTargets_, hpBefore, conditionsBefore);
        // A confirmed use sounds the game's item-use sound, whatever the item's own.
        if (const std::int32_t sound = GameConstants::GetInt(kConfirmedUseSoundKey); sound > 0)
            PlaySe(sound);
        else
            eng::Debug::LogWarningFormat(
                "ItemTargetPicker: no game constant '{}'; the confirmed use is silent",
                kConfirmedUseSoundKey);
    } else {
        PlaySe(kRefuseSound);
    }
    ClosePopup();
    return used;
}

void ItemTargetPicker::OnConfirmYes() {
    ApplyConfirmed();
    // This style asks to close after either outcome, even when copies are left or the use was
    // refused.
    if (closeAction)
        closeAction();
}

void ItemTargetPicker::OnConfirmAltYes() {
    ApplyConfirmed();
    // Set before closeAction, which may lead to Close: setting it afterwards would overwrite the
    // closed state and bring the picker back on the next Tick.
    wantedState_ = kChooseOne;
    if (ItemTargetPickerOwned(itemId_) == nullptr) {
        if (closeAction)
            closeAction();
        return;
    }
    // With copies left the picker stays open, so the count in the header and the members on the
    // panels are brought up to date.
    RefreshPanels();
}

}  // namespace game::owned
