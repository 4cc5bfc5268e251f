/*
 * Drives target selection in battle: from a command's target kind and side code it picks a mode
 * (one unit, one side, everyone, or a roulette) and shows cursors, markers, buttons and name slots
 * for it. SetupRoutine builds the widgets over several frames and has to finish first. UpdateUnits
 * then supplies the acting unit and both unit lists, Open or OpenForEntry picks the starting mode,
 * and Tick runs the mode machine and copies the stored display state to the widgets. Clicks leave
 * through callbacks, and mode switches requested between ticks wait in requestedMode_ until Tick
 * applies them. GetPartyTargets and GetEnemyTargets answer from the current mode, the candidate
 * lists and the single cursor's index.
 */
#include "game/battle/windows/BattleTargetWindow.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/battle/windows/TargetNameSlotView.h"
#include "game/battle/windows/UnitButton.h"
#include "game/battle/windows/UnitMarker.h"
#include "game/battle/windows/WindowText.h"
#include "game/battle/windows/WorldToUiPlacement.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CharacterCursorMemory.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/rules/KindRules.h"
#include "game/field/actors/CameraManager.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/text/MarkupText.h"
#include "game/ui/managers/MenuWindowHost.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/OffscreenToggleView.h"

namespace game {

namespace {

// A target record's columns: its kind of command, side code and target kind; an entry's linked record.
constexpr int kBattleTargetWindowCommandKindColumn = 4;
constexpr int kSideColumn = 7;
constexpr int kBattleTargetWindowTargetKindColumn = 18;
constexpr int kLinkedColumn = 8;
// The condition column whose value 3 makes a unit untargetable.
constexpr int kUntargetableColumn = 6;
constexpr std::int32_t kUntargetableValue = 3;
// The condition that lets the enemy cursor jump to the last foe when the foes change.
constexpr std::int32_t kFallenCondition = 5;
// With this kind the party candidates are cut down to units that share the acting unit's character
// id.
constexpr std::int32_t kActorKind = 5;
// This kind opens in AllUnits whatever the side code says.
constexpr std::int32_t kEveryUnitKind = 9;
// Open sends this kind straight to the roulette, without consulting the cursor memory.
constexpr std::int32_t kBattleTargetWindowRouletteKind = 15;

// The four Allowed checks overlap, going by the kind numbers they name: kind 6 is in all four, so
// it may aim at one or all on either side, while kind 3 is only in the one-enemy set. Default
// mode, scope toggles and remembered modes all rest on these sets, so they have to change
// together.
bool BattleTargetWindowOnePartyAllowed(std::int32_t kind) {
    return KindRules::IsKind_1_5_6_7_12_20(kind);
}
bool BattleTargetWindowAllPartyAllowed(std::int32_t kind) {
    return KindRules::IsKind_2_6_8_20(kind);
}
bool BattleTargetWindowOneEnemyAllowed(std::int32_t kind) {
    return KindRules::IsKind_3_6_7_14_20_21(kind);
}
bool BattleTargetWindowAllEnemiesAllowed(std::int32_t kind) {
    return KindRules::IsKind_4_6_8_13_14_16_20_21(kind);
}
// Together with the enemy-only check below, this decides which markers UpdateUnits hides. Kinds
// such as 6, 7, 8 and 20 are in neither set.
bool BattleTargetWindowPartyOnly(std::int32_t kind) {
    return KindRules::IsKind_1_2_5_12(kind);
}
bool BattleTargetWindowEnemyOnly(std::int32_t kind) {
    return KindRules::IsKind_3_4_13_14_16_21(kind);
}

// Any other code, 0 and 3 included, counts as the enemy side.
bool IsPartySide(std::int32_t sideCode) {
    return sideCode == 1 || sideCode == 2 || sideCode == 4;
}

// A bounds-checked read: a negative index, one past the end, or index 0 in an empty list gives
// null, so a stale cursor index can't read outside the list.
BattleUnit* BattleTargetWindowAt(const BattleTargetWindow::UnitList& list, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)]
                                                                       : nullptr;
}

// A null unit and a unit without a character both give 0, so two such units compare as equal.
std::int32_t BattleTargetWindowMemberId(const BattleUnit* unit) {
    const OwnedCharacter* member = unit != nullptr ? unit->GetCharacter() : nullptr;
    return member != nullptr ? member->GetId() : 0;
}

// Id 0 stands for no record. Null also comes back while the master data has no instance.
const MasterRecord* AbilityById(std::int32_t id) {
    if (id == 0 || !MasterData::HasInstance())
        return nullptr;
    return MasterData::Instance()->Get<AbilityRecord>(id);
}

// The unit filter of the offered lists: units still in the fight.
BattleTargetWindow::UnitList InFight(const BattleTargetWindow::UnitList& units) {
    // Order is kept, but dropped units shift the later positions: with the first of three units
    // removed, index 0 here is index 1 in the source list.
    BattleTargetWindow::UnitList kept;
    for (BattleUnit* unit : units)
        if (unit != nullptr && !unit->IsRemoved())
            kept.push_back(unit);
    return kept;
}

}  // namespace

// The handlers start as functions that do nothing, whereas Reset leaves them null; the forwarding
// methods test before calling, so both states just swallow the input.
BattleTargetWindow::BattleTargetWindow() {
    ClearInputCallbacks();
    const Callback none = [] {};
    const IndexCallback noIndex = [](std::int32_t) {};
    onPartyIndexClicked_ = noIndex;
    onEnemyIndexClicked_ = noIndex;
    onGroupEntryClicked_ = none;
    onConfirmInput_ = none;
    onEnemyToggleButton_ = none;
    onPartyToggleButton_ = none;
}

// An injected playSe replaces the sound manager entirely. With neither present the call is silent.
void BattleTargetWindow::Play(std::int32_t id) const {
    if (playSe) {
        playSe(id);
        return;
    }
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

// --- set-up --------------------------------------------------------------------------------------------

eng::GameObject* BattleTargetWindow::ButtonLayer() {
    // An explicitly assigned parent wins, then the menu host's layer, and last the window's own
    // object, so the window can also be built without a host.
    if (buttonParent)
        return buttonParent.get();
    if (MenuWindowHost::HasInstance())
        return MenuWindowHost::Instance()->GetButtonLayer();
    return gameObject();
}

// Unlike the button and marker layers, this one has no parent that can be assigned.
eng::GameObject* BattleTargetWindow::CursorLayer() {
    if (MenuWindowHost::HasInstance())
        return MenuWindowHost::Instance()->GetCursorLayer();
    return gameObject();
}

eng::GameObject* BattleTargetWindow::MarkerLayer() {
    if (markerParent)
        return markerParent.get();
    if (MenuWindowHost::HasInstance())
        return MenuWindowHost::Instance()->GetUnitLayer();
    return gameObject();
}

// An injected factory takes the place of the prefab copy. Failure is logged once here and passed
// on as null, so callers only need to stop, not log again.
template <class T>
T* BattleTargetWindow::CreateWidget(const std::function<T*(eng::GameObject*)>& factory, const char* key,
                                    eng::GameObject* parent) {
    T* made = factory ? factory(parent) : CopyNamedPrefabPart<T>(kWidgetGroup, key, parent);
    if (made == nullptr)
        eng::Debug::LogError(
            fmt::format("BattleTargetWindow: the widget prefab '{}' / '{}' is missing or holds "
                        "no {}; the window is not set up",
                        kWidgetGroup, key, key));
    return made;
}

UnitButton* BattleTargetWindow::CreateUnitButton(eng::GameObject* parent) {
    return CreateWidget<UnitButton>(unitButtonFactory, kUnitButtonKey, parent);
}

UnitMarker* BattleTargetWindow::CreateUnitMarker(eng::GameObject* parent) {
    return CreateWidget<UnitMarker>(unitMarkerFactory, kUnitMarkerKey, parent);
}

TargetNameSlotView* BattleTargetWindow::CreateNameSlot(eng::GameObject* parent) {
    return CreateWidget<TargetNameSlotView>(nameSlotFactory, kNameSlotKey, parent);
}

// Returns null after logging when no cursor can be made. A new cursor starts inactive and stays so
// until ApplyCursorViews finds its pointer marked as shown.
MenuCursor* BattleTargetWindow::CreateCursor(eng::GameObject* parent) {
    MenuCursor* cursor = nullptr;
    if (cursorFactory) {
        cursor = cursorFactory(parent);
    } else {
        // A null reference raised while creating the cursor becomes a logged failure, so the
        // set-up ends quietly instead of throwing out of the coroutine.
        try {
            cursor = MenuCursor::Create(parent, false);
        } catch (const eng::NullReferenceException& error) {
            eng::Debug::LogError(
                fmt::format("BattleTargetWindow: {}; the window is not set up", error.what()));
            return nullptr;
        }
    }
    if (cursor == nullptr) {
        const auto [group, name] = MenuCursor::PrefabOf(false);
        eng::Debug::LogError(fmt::format(
            "BattleTargetWindow: no cursor from '{}' / '{}'; the window is not set up", group, name));
        return nullptr;
    }
    cursor->gameObject()->SetActive(false);
    return cursor;
}

// Builds the widgets as a coroutine that yields after each button and marker pair and after each
// name slot, which spreads the cost over frames. If a widget can't be made it ends early and
// setUp_ stays false.
eng::Routine BattleTargetWindow::SetupRoutine() {
    if (setupStarted_)
        throw eng::NotSupportedException(
            "BattleTargetWindow: the set-up routine runs once; a second start is "
            "not supported");
    // Set before anything can fail, so a set-up that ended early can't be started again either.
    setupStarted_ = true;
    partyCursorIndex_ = enemyCursorIndex_ = 0;
    // The modes have to be registered before the change to Idle at the end of the routine.
    BuildModes();
    singleCursor_ = TargetPointer{};
    singleCursor_.widget = CreateCursor(CursorLayer());
    if (!singleCursor_.widget)
        co_return;
    partyGroupCursors_.clear();
    enemyGroupCursors_.clear();
    // One set a frame: the foes', the party's, then the name slots.
    for (const bool party : {false, true}) {
        const std::int32_t count = party ? kPartySlots : kEnemySlots;
        for (std::int32_t k = 0; k < count; ++k) {
            TargetPointer groupCursor;
            groupCursor.widget = CreateCursor(MarkerLayer());
            if (!groupCursor.widget)
                co_return;
            (party ? partyGroupCursors_ : enemyGroupCursors_).push_back(groupCursor);
            UnitButton* button = CreateUnitButton(ButtonLayer());
            // The marker is only tried once the button exists, so the single null test below
            // covers both.
            UnitMarker* marker = button != nullptr ? CreateUnitMarker(MarkerLayer()) : nullptr;
            if (marker == nullptr)
                co_return;
            // The click handler holds a Ref and tests it on each click, because the button may
            // hang under the host's layer and so isn't bound to the window's lifetime.
            eng::Ref<BattleTargetWindow> self(this);
            button->Bind(k, [self, party](std::int32_t index) {
                if (!self)
                    return;
                if (party)
                    self->ForwardPartyIndexClick(index);
                else
                    self->ForwardEnemyIndexClick(index);
            });
            // Button and marker stay hidden until units are placed on them.
            button->gameObject()->SetActive(false);
            marker->HideBoth();
            (party ? partyButtons_ : enemyButtons_).emplace_back(button);
            (party ? partyMarkers_ : enemyMarkers_).emplace_back(marker);
            co_yield nullptr;
        }
    }
    eng::GameObject* slotParent = nameSlotParent ? nameSlotParent.get() : gameObject();
    for (std::int32_t k = 0; k < kNameSlots; ++k) {
        TargetNameSlotView* slotView = CreateNameSlot(slotParent);
        TargetPointer slotCursor;
        // A missing slot view also leaves the cursor null, so the test below catches either
        // failure.
        slotCursor.widget = slotView != nullptr ? CreateCursor(slotParent) : nullptr;
        if (!slotCursor.widget)
            co_return;
        // Name slot cursors follow their slot's object from here on, so they need no unit to be
        // positioned.
        slotCursor.widget->Follow(slotView->gameObject());
        TargetNameSlot slot;
        slot.SetView(slotView);
        slot.Clear();
        slot.shown = false;
        eng::Ref<BattleTargetWindow> self(this);
        // The slots stay where the set-up puts them, so a click finds its slot by place.
        slot.BindSlotClick([self, k] {
            if (self && static_cast<std::size_t>(k) < self->nameSlots_.size())
                self->OnNameSlotClicked(self->nameSlots_[static_cast<std::size_t>(k)]);
        });
        slot.BindSwitchClick([self] {
            if (self)
                self->SwitchSide();
        });
        slot.ApplyToView();
        groupEntry_.shortNameShown = false;
        // The entry for the whole group has no unit behind it; it shows a fixed text with the
        // markup tags stripped.
        groupEntry_.SetUnit(nullptr, MarkupText::StripTags(WindowText::Place(kAllUnitsPlace)));
        groupEntry_.BindSlotClick([self] {
            if (self)
                self->ClickGroupEntry();
        });
        nameSlotCursors_.push_back(slotCursor);
        nameSlots_.push_back(std::move(slot));
        co_yield nullptr;
    }
    groupCursor_ = TargetPointer{};
    groupCursor_.widget = CreateCursor(slotParent);
    if (!groupCursor_.widget)
        co_return;
    // The view is optional here. Without it the cursor still exists but follows nothing.
    if (groupEntry_.view)
        groupCursor_.widget->Follow(groupEntry_.view->gameObject());
    // Idle is entered only once every widget exists, and setUp_ is raised last because Reset
    // changes the mode only when it is set.
    states_.ChangeState(TargetMode::Idle);
    requestedMode_ = TargetMode::Idle;
    setUp_ = true;
}

// Registers the enter, update and exit handlers of each mode. Idle has none, and the two
// single-target modes have no exit handler, unlike the group modes, which undo their display on
// leaving.
void BattleTargetWindow::BuildModes() {
    using M = TargetMode;
    states_.AddState(M::Idle);
    states_.AddState(
        M::OnePartyMember, [this] { EnterOnePartyMember(); }, [this] { UpdateOnePartyMember(); });
    states_.AddState(
        M::OneEnemy, [this] { EnterOneEnemy(); }, [this] { UpdateOneEnemy(); });
    states_.AddState(
        M::AllPartyMembers, [this] { EnterAllPartyMembers(); }, [this] { UpdateAllPartyMembers(); },
        [this] { ExitAllPartyMembers(); });
    states_.AddState(
        M::AllEnemies, [this] { EnterAllEnemies(); }, [this] { UpdateAllEnemies(); },
        [this] { ExitAllEnemies(); });
    states_.AddState(
        M::AllUnits, [this] { EnterAllUnits(); }, [this] { UpdateAllUnits(); }, [this] { ExitAllUnits(); });
    // Both roulette modes enable the unit buttons on exit, so the buttons work again whichever way
    // the roulette is left.
    states_.AddState(
        M::RouletteRunning, [this] { EnterRouletteRunning(); }, [this] { UpdateRouletteRunning(); },
        [this] { SetUnitButtonsEnabled(true); });
    states_.AddState(
        M::RouletteStopping, [this] { EnterRouletteStopping(); }, [this] { UpdateRouletteStopping(); },
        [this] { SetUnitButtonsEnabled(true); });
}

// --- opening -------------------------------------------------------------------------------------------

void BattleTargetWindow::Open(const MasterRecord* entry, const MasterRecord* command) {
    // A command passed in wins over the record linked from the entry. When neither exists, or its
    // kind is unknown, the method returns before kind, side, candidates or mode change, so the
    // earlier selection goes on; only entryRecord_ has already been replaced.
    entryRecord_ = entry;
    if (command == nullptr && MasterRecord::IntOrZero(entry, kLinkedColumn) != 0)
        command = LinkedRecord(MasterRecord::IntOrZero(entry, kLinkedColumn));
    if (command == nullptr) {
        eng::Debug::LogError(fmt::format("BattleTargetWindow: entry {} names no target record {}",
                                         entry != nullptr ? entry->GetId() : 0,
                                         MasterRecord::IntOrZero(entry, kLinkedColumn)));
        return;
    }
    if (!IsKnownKind(command->GetInt(kBattleTargetWindowTargetKindColumn))) {
        RefuseKind(command->GetId(), command->GetInt(kBattleTargetWindowTargetKindColumn));
        return;
    }
    commandRecord_ = command;
    targetKind_ = command->GetInt(kBattleTargetWindowTargetKindColumn);
    sideCode_ = command->GetInt(kSideColumn);
    extraUnitsLogged_ = false;
    ApplyMarkerColours(sideCode_);
    // The candidates come from the full party list of the last UpdateUnits. That list is emptied a
    // few lines down, so UpdateUnits has to run between two openings for the second to find any
    // party members.
    partyCandidates_ = previousPartyUnits_;
    if (targetKind_ == kActorKind) {
        const std::int32_t own = BattleTargetWindowMemberId(actor_);
        // With an acting character of id 7 and party ids 3, 7 and 9, only the unit with id 7
        // stays.
        std::erase_if(partyCandidates_,
                      [own](const BattleUnit* unit) { return BattleTargetWindowMemberId(unit) != own; });
    }
    // Emptying the remembered lists makes their sizes differ from the next non-empty ones, which
    // forces UpdateUnits to place buttons and markers anew.
    previousPartyUnits_.clear();
    previousEnemyUnits_.clear();
    // The roulette is only requested and starts on the next Tick, while ChooseStartMode changes
    // the mode at once.
    if (targetKind_ == kBattleTargetWindowRouletteKind)
        requestedMode_ = TargetMode::RouletteRunning;
    else
        ChooseStartMode(targetKind_, sideCode_);
}

// Works like Open, but kind and side code may come from the list entry itself. Without a list
// entry nothing beyond entryRecord_ changes.
void BattleTargetWindow::OpenForEntry(const MasterRecord* entry, const OwnedItem* listEntry) {
    entryRecord_ = entry;
    const MasterRecord* command = LinkedRecord(MasterRecord::IntOrZero(entry, kLinkedColumn));
    if (listEntry == nullptr)
        return;
    const std::int32_t commandKind = MasterRecord::IntOrZero(command, kBattleTargetWindowCommandKindColumn);
    // The list entry supplies the values when there is no linked command, or when the command is
    // of kind 609 or 623 and the list entry of kind 1. A 609 command with a list entry of kind 2
    // uses the command's columns.
    if (command == nullptr || ((commandKind == 609 || commandKind == 623) && listEntry->GetKind() == 1)) {
        // The entry's own target kind and side code.
        targetKind_ = listEntry->GetStatA();
        sideCode_ = listEntry->GetStatC();
    } else {
        targetKind_ = command->GetInt(kBattleTargetWindowTargetKindColumn);
        sideCode_ = command->GetInt(kSideColumn);
    }
    if (!IsKnownKind(targetKind_)) {
        RefuseKind(command != nullptr ? command->GetId() : listEntry->GetId(), targetKind_);
        return;
    }
    extraUnitsLogged_ = false;
    ApplyMarkerColours(sideCode_);
    partyCandidates_ = previousPartyUnits_;
    if (targetKind_ == kActorKind) {
        const std::int32_t own = BattleTargetWindowMemberId(actor_);
        std::erase_if(partyCandidates_,
                      [own](const BattleUnit* unit) { return BattleTargetWindowMemberId(unit) != own; });
    }
    // This can be null when the list entry supplied the values. Tick then skips its check whether
    // the command can still be executed.
    commandRecord_ = command;
    previousPartyUnits_.clear();
    previousEnemyUnits_.clear();
    ChooseStartMode(targetKind_, sideCode_);
}

// An injected recordLookup replaces the ability table. Id 0 never reaches either of them.
const MasterRecord* BattleTargetWindow::LinkedRecord(std::int32_t id) const {
    if (id == 0)
        return nullptr;
    return recordLookup ? recordLookup(id) : AbilityById(id);
}

// Both ends count: 0 and kHighestKind are accepted.
bool BattleTargetWindow::IsKnownKind(std::int32_t targetKind) {
    return targetKind >= 0 && targetKind <= KindRules::kHighestKind;
}

// Only logs and plays a sound; stopping the opening is left to the caller.
void BattleTargetWindow::RefuseKind(std::int32_t recordId, std::int32_t targetKind) {
    eng::Debug::LogError(
        fmt::format("BattleTargetWindow: record {} has target kind {}, which the window does not know",
                    recordId, targetKind));
    Play(CommonSe::Cursor);
}

// The side code picks the side and the kind picks the scope, with one target preferred where
// allowed. Kind 6 with side code 1 opens on one party member, kind 4 with side code 3 on all
// enemies. Kinds 20 and 21 always open on a whole side, even though a single target is allowed for
// them.
TargetMode BattleTargetWindow::GetDefaultMode(std::int32_t targetKind, std::int32_t sideCode) {
    if (targetKind == kEveryUnitKind)
        return TargetMode::AllUnits;
    const bool forcedAll = KindRules::IsKind_20_21(targetKind);
    if (IsPartySide(sideCode))
        return BattleTargetWindowOnePartyAllowed(targetKind) && !forcedAll ? TargetMode::OnePartyMember
                                                                           : TargetMode::AllPartyMembers;
    return BattleTargetWindowOneEnemyAllowed(targetKind) && !forcedAll ? TargetMode::OneEnemy
                                                                       : TargetMode::AllEnemies;
}

// The memory belongs to the acting unit's character, so each character remembers its own targets.
// It is null before UpdateUnits has supplied an acting unit, and for units without a character.
CharacterCursorMemory* BattleTargetWindow::Memory() const {
    OwnedCharacter* member = actor_ != nullptr ? actor_->GetCharacter() : nullptr;
    return member != nullptr ? &member->GetCursorMemory() : nullptr;
}

// Choices are remembered per entry, not per command, so two entries that share a command keep
// separate memories. No entry gives key 0.
std::int32_t BattleTargetWindow::EntryKey() const {
    return entryRecord_ != nullptr ? entryRecord_->GetId() : 0;
}

// Picks the opening mode and cursor position, from the cursor memory when it is switched on and
// holds this entry, otherwise from GetDefaultMode with both cursors on 0. The candidate lists have
// to be filled beforehand, because remembered targets are searched in them.
void BattleTargetWindow::ChooseStartMode(std::int32_t kind, std::int32_t side) {
    const TargetMode fallback = GetDefaultMode(kind, side);
    TargetMode mode = fallback;
    CharacterCursorMemory* memory = Memory();
    const std::int32_t key = EntryKey();
    const bool memoryOn = ConfigManager::Instance().GetSwitch2();
    // Without a memory the iterator is only a placeholder. The condition below tests memory for
    // null before comparing it, so it is never used.
    const auto remembered =
        memory != nullptr ? memory->TargetStates().find(key) : CharacterCursorMemory::Memory::iterator{};
    if (!memoryOn || memory == nullptr || remembered == memory->TargetStates().end()) {
        partyCursorIndex_ = enemyCursorIndex_ = 0;
    } else {
        const std::int32_t t = remembered->second;
        // The stored number is the TargetMode value itself: 1 one party member, 2 all party, 3 one
        // enemy, 4 all enemies, 5 all units. Renumbering the enum would break this check and the
        // cast below.
        const bool allowed = (t == 1 && BattleTargetWindowOnePartyAllowed(kind)) ||
                             (t == 2 && BattleTargetWindowAllPartyAllowed(kind)) ||
                             (t == 3 && BattleTargetWindowOneEnemyAllowed(kind)) ||
                             (t == 4 && BattleTargetWindowAllEnemiesAllowed(kind)) ||
                             (t == 5 && kind == kEveryUnitKind);
        mode = allowed ? static_cast<TargetMode>(t) : fallback;
        // The test looks at the resulting mode. A remembered 3 with kind 1 and side code 1 falls
        // back to mode 1, so the cursors return to 0 and the remembered ally and enemy are
        // cleared. A fallback that happens to equal the remembered mode leaves them alone.
        if (static_cast<std::int32_t>(mode) != t) {
            partyCursorIndex_ = enemyCursorIndex_ = 0;
            memory->SetRememberedAlly(key, 0);
            memory->SetRememberedEnemy(key, 0);
        } else if (t == 1) {
            // Party members are remembered by character id, not position, so a changed order
            // doesn't matter: id 9 among candidates 4, 9, 2 gives index 1. When nobody matches,
            // the cursor stays on 0.
            const auto found = memory->TargetAllies().find(key);
            const std::int32_t id = found != memory->TargetAllies().end() ? found->second : 0;
            partyCursorIndex_ = 0;
            for (std::size_t i = 0; i < partyCandidates_.size(); ++i)
                if (BattleTargetWindowMemberId(partyCandidates_[i]) == id) {
                    partyCursorIndex_ = static_cast<std::int32_t>(i);
                    break;
                }
        } else if (t == 3) {
            // Enemies are remembered by slot index instead and searched in the list from the last
            // UpdateUnits. A missing memory counts as slot 0, and no match leaves the cursor on
            // the first enemy.
            const auto found = memory->TargetEnemies().find(key);
            const std::int32_t slot = found != memory->TargetEnemies().end() ? found->second : 0;
            enemyCursorIndex_ = 0;
            for (std::size_t i = 0; i < enemyCandidates_.size(); ++i)
                if (enemyCandidates_[i] != nullptr && enemyCandidates_[i]->GetSlotIndex() == slot) {
                    enemyCursorIndex_ = static_cast<std::int32_t>(i);
                    break;
                }
        } else {
            partyCursorIndex_ = enemyCursorIndex_ = 0;
        }
    }
    // The mode changes at once. Setting the request to the same mode afterwards keeps the next
    // Tick from switching away and overrides any request left from before.
    states_.ChangeState(mode);
    requestedMode_ = mode;
}

// --- the frame -----------------------------------------------------------------------------------------

void BattleTargetWindow::UpdateUnits(BattleUnit* actingUnit, const UnitList& partyUnits,
                                     const UnitList& enemyUnits, std::int32_t layout) {
    // Takes over this update's units. The order matters: the new lists are compared with the old
    // ones and the display adjusted first, since the cursor index still counts in the old enemy
    // list; only then are the stored lists replaced. The comparisons look at list sizes, not at
    // the units in them.
    layoutKind_ = layout;
    const bool aspectChanged =
        MenuWindowHost::HasInstance() && MenuWindowHost::Instance()->GetAspectChanged();
    if (previousPartyUnits_.size() != partyUnits.size() || previousEnemyUnits_.size() != enemyUnits.size() ||
        aspectChanged) {
        // Removed party members get no button or marker. The enemy list is passed on as it came.
        const UnitList shown = InFight(partyUnits);
        PlaceUnitButtons(shown, enemyUnits);
        PlaceUnitMarkers(shown, enemyUnits);
    }
    const TargetMode mode = CurrentMode();
    if (enemyCandidates_.size() != enemyUnits.size()) {
        if (mode == TargetMode::OneEnemy) {
            // Read from the old list, to which the cursor index still belongs.
            const BattleUnit* held = BattleTargetWindowAt(enemyCandidates_, enemyCursorIndex_);
            const auto* conditions = TargetNameSlot::ConditionsOf(held);
            // The cursor moves only if the enemy it was on has this condition; otherwise its index
            // is kept. With three enemies becoming two, it lands on index 1.
            if (conditions != nullptr && BattleUtility::HasCondition(*conditions, kFallenCondition)) {
                // An emptied list leaves no last foe: the cursor stays on 0 and points at no unit.
                enemyCursorIndex_ = std::max(0, static_cast<std::int32_t>(enemyUnits.size()) - 1);
                // Replaced ahead of the common assignment below, so the index given to SelectEnemy
                // already counts in the new list.
                enemyCandidates_ = enemyUnits;
                SelectEnemy(enemyCursorIndex_);
            }
        } else if (mode == TargetMode::AllEnemies) {
            // The incoming list is filtered here because enemyCandidates_ still holds the old one.
            const UnitList offered = InFight(enemyUnits);
            FillEnemyNames(offered);
            ShowGroupCursors(enemyGroupCursors_, offered);
        } else if (mode == TargetMode::AllUnits) {
            // From the lists held before this update, as the group display showed them.
            const UnitList enemies = OfferedEnemies();
            const UnitList party = OfferedParty();
            // Enemies come before the party in the combined name list.
            UnitList all = enemies;
            all.insert(all.end(), party.begin(), party.end());
            FillAllNames(all);
            ShowGroupCursors(enemyGroupCursors_, enemies);
            ShowGroupCursors(partyGroupCursors_, party);
        }
    }
    partyCandidates_ = partyUnits;
    if (targetKind_ == kActorKind) {
        // The parameter is used because actor_ still holds the unit of the previous update at this
        // point.
        const std::int32_t own = BattleTargetWindowMemberId(actingUnit);
        std::erase_if(partyCandidates_,
                      [own](const BattleUnit* unit) { return BattleTargetWindowMemberId(unit) != own; });
    }
    enemyCandidates_ = enemyUnits;
    actor_ = actingUnit;
    // The party is remembered in full, not narrowed to the acting unit. Four members with one
    // candidate still count as four, so the size check above doesn't fire on every update.
    previousPartyUnits_ = partyUnits;
    previousEnemyUnits_ = enemyUnits;
    // Runs on every update and after the markers were placed, so a fresh placement can't bring
    // back those of a side this kind can't reach. Kinds in neither set keep both sides.
    if (BattleTargetWindowPartyOnly(targetKind_))
        HideMarkers(false, true);
    else if (BattleTargetWindowEnemyOnly(targetKind_))
        HideMarkers(true, false);
}

// One frame of the window: check the command, update the mode, apply a requested mode change, then
// refresh the widgets. A change requested during the update is entered and drawn in the same
// frame, but the new mode's own update first runs on the next Tick.
void BattleTargetWindow::Tick() {
    if (actor_ != nullptr && commandRecord_ != nullptr) {
        OwnedCharacter* member = actor_->GetCharacter();
        // The character's parameters take precedence over those of the unit, which serve units
        // without a character or whose character has none. The casts give both branches one common
        // type.
        CharacterParameter* parameters = member != nullptr && member->GetParameters() != nullptr
                                             ? static_cast<CharacterParameter*>(member->GetParameters())
                                             : static_cast<CharacterParameter*>(actor_->GetParameters());
        // The callback fires on every Tick for as long as the command can't be executed, not just
        // once.
        if (parameters != nullptr &&
            !BattleUtility::CanExecuteCommand(*parameters, commandRecord_, entryRecord_))
            if (Callback unavailable = onCommandUnavailable)
                unavailable();
    }
    states_.Update();
    if (CurrentMode() != requestedMode_)
        states_.ChangeState(requestedMode_);
    // The views come last so that they show what the callback and the mode handlers have just
    // changed.
    ApplyNameSlotViews();
    ApplyCursorViews();
}

void BattleTargetWindow::ApplyCursorViews() {
    // Placing needs the host's screen rectangle and the cameras; without them the cursors only show or hide.
    const bool canPlace = MenuWindowHost::HasInstance() && MenuWindowHost::Instance()->screenRect &&
                          CameraManager::HasInstance();
    const auto apply = [this, canPlace](TargetPointer& pointer) {
        MenuCursor* cursor = pointer.widget.get();
        if (cursor == nullptr)
            return;
        // Visibility is applied even when placing isn't possible.
        cursor->gameObject()->SetActive(pointer.shown);
        // Pointers whose unit has no sprite view are left where they are, which is how the name
        // slot cursors keep following their slots.
        if (!canPlace || !pointer.shown || WorldToUiPlacement::FindSpriteView(pointer.unit) == nullptr)
            return;
        // Party units are placed according to the layout from the last UpdateUnits; for enemies
        // the layout plays no part.
        if (pointer.unit->IsPartyUnit())
            WorldToUiPlacement::PlaceOverTarget(cursor, pointer.unit, layoutKind_);
        else
            WorldToUiPlacement::Follow(cursor, pointer.unit);
    };
    // Only the single cursor also passes its index on to the widget.
    apply(singleCursor_);
    if (singleCursor_.widget)
        singleCursor_.widget->SetIndex(singleCursor_.index);
    apply(groupCursor_);
    for (auto* cursors : {&nameSlotCursors_, &partyGroupCursors_, &enemyGroupCursors_})
        for (TargetPointer& pointer : *cursors)
            apply(pointer);
}

// Changes to a slot's unit, text or mark stay in the slot until this copies them to the view, so
// they become visible on the next Tick.
void BattleTargetWindow::ApplyNameSlotViews() {
    for (TargetNameSlot& slot : nameSlots_)
        slot.ApplyToView();
    groupEntry_.ApplyToView();
}

// Returns the window to Idle with everything hidden and cursors on 0. Unit lists, acting unit,
// records and onCommandUnavailable are kept.
void BattleTargetWindow::Reset() {
    for (TargetNameSlot& slot : nameSlots_) {
        TargetNameSlotView* slotView = slot.view.get();
        // Each slot is overwritten in place, so the positions used by the click handlers stay
        // valid. The view is saved first because a fresh slot has none.
        slot = TargetNameSlot{};
        slot.SetView(slotView);
    }
    singleCursor_.shown = false;
    partyCursorIndex_ = enemyCursorIndex_ = 0;
    SetSlotCursorsShown(false);
    for (auto* cursors : {&partyGroupCursors_, &enemyGroupCursors_})
        for (TargetPointer& pointer : *cursors)
            pointer.Reset();
    HideAll(partyMarkers_);
    HideAll(enemyMarkers_);
    HideAll(partyButtons_);
    HideAll(enemyButtons_);
    // Before the set-up has finished only the request is set back.
    if (setUp_)
        states_.ChangeState(TargetMode::Idle);
    requestedMode_ = TargetMode::Idle;
    // From here on input is dropped silently until the owner assigns new handlers.
    onPartyIndexClicked_ = nullptr;
    onEnemyIndexClicked_ = nullptr;
    onGroupEntryClicked_ = nullptr;
    onConfirmInput_ = nullptr;
    onEnemyToggleButton_ = nullptr;
    onPartyToggleButton_ = nullptr;
}

// --- questions -----------------------------------------------------------------------------------------

BattleTargetWindow::UnitList BattleTargetWindow::GetPartyTargets() const {
    // The single mode gives a list of exactly one element, which is null when the cursor index
    // lies outside the candidates, so callers have to test it. The group modes return the
    // candidates unfiltered, and all other modes an empty list.
    switch (CurrentMode()) {
        case TargetMode::OnePartyMember:
            return {BattleTargetWindowAt(partyCandidates_, singleCursor_.index)};
        case TargetMode::AllPartyMembers:
        case TargetMode::AllUnits:
            return partyCandidates_;
        default:
            return {};
    }
}

BattleTargetWindow::UnitList BattleTargetWindow::GetEnemyTargets() const {
    // Mirrors GetPartyTargets. In AllUnits both methods return units, so a caller needs both
    // answers for the full set.
    switch (CurrentMode()) {
        case TargetMode::OneEnemy:
            return {BattleTargetWindowAt(enemyCandidates_, singleCursor_.index)};
        case TargetMode::AllEnemies:
        case TargetMode::AllUnits:
            return enemyCandidates_;
        default:
            return {};
    }
}

// True when the other scope on the same side is allowed too. In OneEnemy that holds for kind 14
// but not for kind 3.
bool BattleTargetWindow::CanToggleEnemyScope() const {
    if (CurrentMode() == TargetMode::OneEnemy)
        return BattleTargetWindowAllEnemiesAllowed(targetKind_);
    if (CurrentMode() == TargetMode::AllEnemies)
        return BattleTargetWindowOneEnemyAllowed(targetKind_);
    return false;
}

// Kind 20 opens on the whole party yet may be narrowed to one member here, while kind 5 can't be
// widened.
bool BattleTargetWindow::CanTogglePartyScope() const {
    if (CurrentMode() == TargetMode::OnePartyMember)
        return BattleTargetWindowAllPartyAllowed(targetKind_);
    if (CurrentMode() == TargetMode::AllPartyMembers)
        return BattleTargetWindowOnePartyAllowed(targetKind_);
    return false;
}

std::string BattleTargetWindow::GetScopeIcon() const {
    const TargetMode mode = CurrentMode();
    // Every mode other than the two single ones gets the group icon, Idle and the roulette
    // included.
    return mode == TargetMode::OnePartyMember || mode == TargetMode::OneEnemy ? kSingleScopeIcon
                                                                              : kGroupScopeIcon;
}

BattleTargetWindow::UnitList BattleTargetWindow::OfferedParty() const {
    return InFight(partyCandidates_);
}
BattleTargetWindow::UnitList BattleTargetWindow::RouletteParty() const {
    return InFight(partyCandidates_);
}
BattleTargetWindow::UnitList BattleTargetWindow::OfferedEnemies() const {
    return InFight(enemyCandidates_);
}

// One matching condition is enough. A unit without a condition list counts as targetable.
bool BattleTargetWindow::IsUntargetable(const BattleUnit* unit) {
    const auto* conditions = TargetNameSlot::ConditionsOf(unit);
    if (conditions == nullptr)
        return false;
    return std::any_of(conditions->begin(), conditions->end(), [](const ConditionRecord* condition) {
        return MasterRecord::IntOrZero(condition, kUntargetableColumn) == kUntargetableValue;
    });
}

// --- inputs --------------------------------------------------------------------------------------------

void BattleTargetWindow::PressEnemyToggle() {
    // The sound plays even when no handler is set.
    Play(CommonSe::Confirm);
    // The handler is copied before the call because it may reset the window, which would clear the
    // member while it is still running. The other forwarding methods do the same.
    if (Callback callback = onEnemyToggleButton_)
        callback();
}

void BattleTargetWindow::PressPartyToggle() {
    Play(CommonSe::Confirm);
    if (Callback callback = onPartyToggleButton_)
        callback();
}

// Plays no sound, unlike the toggle buttons; the name slots also send their clicks through here.
void BattleTargetWindow::ForwardPartyIndexClick(std::int32_t index) {
    if (IndexCallback callback = onPartyIndexClicked_)
        callback(index);
}

void BattleTargetWindow::ForwardEnemyIndexClick(std::int32_t index) {
    if (IndexCallback callback = onEnemyIndexClicked_)
        callback(index);
}

void BattleTargetWindow::ForwardConfirm() {
    if (Callback callback = onConfirmInput_)
        callback();
}

void BattleTargetWindow::ClickGroupEntry() {
    if (Callback callback = onGroupEntryClicked_)
        callback();
}

void BattleTargetWindow::OnNameSlotClicked(const TargetNameSlot& slot) {
    // The unit is read out first and the slot isn't touched again, since the handler called below
    // may reset the slots.
    BattleUnit* unit = slot.unit;
    if (unit == nullptr)
        return;
    if (unit->IsPartyUnit()) {
        // The clicked member's position among the offered party: the first unit with that member's
        // character (0 when none has it).
        const std::int32_t clicked = BattleTargetWindowMemberId(unit);
        const UnitList offered = OfferedParty();
        std::int32_t index = 0;
        for (std::size_t i = 0; i < offered.size(); ++i)
            if (offered[i] != nullptr && offered[i]->GetCharacter() != nullptr &&
                offered[i]->GetCharacter()->GetId() == clicked) {
                index = static_cast<std::int32_t>(i);
                break;
            }
        ForwardPartyIndexClick(index);
        return;
    }
    // Enemies are matched by the unit itself, not by a character id, and in the unfiltered
    // candidate list. An enemy no longer in it counts as index 0.
    const auto found = std::find(enemyCandidates_.begin(), enemyCandidates_.end(), unit);
    ForwardEnemyIndexClick(
        found != enemyCandidates_.end() ? static_cast<std::int32_t>(found - enemyCandidates_.begin()) : 0);
}

// Only requests the new mode; Tick carries it out. It expects a kind that can reach both sides:
// kind 6 goes from one party member to one enemy, while kind 8, which has no single target, goes
// to all enemies.
void BattleTargetWindow::SwitchSide() {
    Play(CommonSe::Confirm);
    switch (CurrentMode()) {
        case TargetMode::OnePartyMember:
        case TargetMode::AllPartyMembers:
            requestedMode_ = BattleTargetWindowOneEnemyAllowed(targetKind_) ? TargetMode::OneEnemy
                                                                            : TargetMode::AllEnemies;
            break;
        case TargetMode::OneEnemy:
        case TargetMode::AllEnemies:
            requestedMode_ = BattleTargetWindowOnePartyAllowed(targetKind_) ? TargetMode::OnePartyMember
                                                                            : TargetMode::AllPartyMembers;
            break;
        // In Idle, AllUnits and the roulette modes there is no side to switch, so only the sound
        // plays.
        default:
            break;
    }
}

// --- display state -------------------------------------------------------------------------------------

void BattleTargetWindow::SetShown(bool shown) {
    // The toggle component is added on the first call and reused afterwards.
    if (!view) {
        // The window's own object is its panel.
        view = gameObject()->AddComponent<OffscreenToggleView>();
        view->target = eng::Ref<eng::GameObject>(gameObject());
    }
    view->SetVisible(shown);
}

// Clears the marks on all name slots whether showing or hiding, so a slot has to be marked after
// this call, not before.
void BattleTargetWindow::SetSingleCursorShown(bool shown) {
    singleCursor_.shown = shown;
    SetNameSlotsMarked(false);
}

// The group entry's cursor always goes along with the slot cursors. The widgets follow on the next
// Tick.
void BattleTargetWindow::SetSlotCursorsShown(bool shown) {
    for (TargetPointer& cursor : nameSlotCursors_)
        cursor.shown = shown;
    groupCursor_.shown = shown;
}

void BattleTargetWindow::SetNameSlotsMarked(bool marked) {
    for (TargetNameSlot& slot : nameSlots_)
        slot.marked = marked;
}

// Keeps at most one slot marked. An index out of range, such as -1, just clears every mark.
void BattleTargetWindow::MarkNameSlot(std::int32_t index, bool marked) {
    SetNameSlotsMarked(false);
    if (index >= 0 && index < static_cast<std::int32_t>(nameSlots_.size()))
        nameSlots_[static_cast<std::size_t>(index)].marked = marked;
}

// Rounds the count down to a multiple of 3, but never below 3: counts 0, 2 and 5 give 3, and 7
// gives 6.
std::int32_t BattleTargetWindow::NameSlotsBeforeAllEntry(std::int32_t count) {
    return std::max(1, count / 3) * 3;
}

}  // namespace game
