/*
 * Runs the choice of a battle command's target, from the first cursor position to the report of
 * the chosen units through onDecided. Initialize builds the cursors, markers and states; then
 * SetUnits gives the units, Begin or BeginWithItem picks the opening state, and Tick runs it each
 * frame. Steps ask for another state through requestedState_, which Tick applies after the update.
 * The cursor's index counts positions in the filtered candidate lists, not in partyUnits or
 * enemyUnits. allyIndex_ and enemyIndex_ carry a position on each side over a change of state.
 */
#include "game/menu/lists/BattleTargetSelector.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/effects/ScreenAnchor.h"
#include "game/core/MessageKeys.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/CharacterCursorMemory.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/rules/KindRules.h"
#include "game/menu/lists/BattleMenuSupport.h"
#include "game/menu/lists/PartyStatusPanel.h"
#include "game/menu/lists/PartyStatusRows.h"
#include "game/menu/lists/TargetGroupPanel.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/sound/CommonSe.h"
#include "game/ui/managers/MenuWindowHost.h"
#include "game/ui/widgets/KeyGuideEntry.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game::lists {

namespace {

// The ability's target kind and scope columns, the command's linked ability, and the condition column
// whose value 3 makes a unit unselectable.
constexpr int kKindColumn = 18;
constexpr int kScopeColumn = 7;
constexpr int kBattleTargetSelectorAbilityColumn = 8;
constexpr int kUnselectableColumn = 6;
constexpr std::int32_t kUnselectableValue = 3;
// The kinds of the actor alone, every unit and the random pick.
constexpr std::int32_t kActorKind = 5;
constexpr std::int32_t kEveryUnitKind = 9;
constexpr std::int32_t kRandomKind = 15;
// Kind 8 is the one kind that may jump straight between the whole party and all enemies with a
// single button.
constexpr std::int32_t kSwitchKind = 8;

// This and the next three tests tell which of modes 1 to 4 a target kind permits. ChooseMode and
// the update steps ask the same four, so a change here moves the opening mode, the switches and
// the guide entries together.
bool OneAlly(std::int32_t kind) {
    return KindRules::IsKind_1_5_6_7_12_20(kind);
}
bool AllAllies(std::int32_t kind) {
    return KindRules::IsKind_2_6_8_20(kind);
}
bool OneEnemy(std::int32_t kind) {
    return KindRules::IsKind_3_6_7_14_20_21(kind);
}
bool AllEnemies(std::int32_t kind) {
    return KindRules::IsKind_4_6_8_13_14_16_20_21(kind);
}
// Blocks the crossings from the party to the enemies, and makes EnterOneAlly clear the enemy
// markers' clicks.
bool PartyOnly(std::int32_t kind) {
    return KindRules::IsKind_1_2_5_12(kind);
}
// The counterpart for the enemy side: such a kind does not cross to the party, and its left and
// right moves look for another enemy instead.
bool EnemyOnly(std::int32_t kind) {
    return KindRules::IsKind_3_4_13_14_16_21(kind);
}
// Kinds 20 and 21 open on a whole side even if the one-unit tests also accept them, so ChooseMode
// asks this beside those tests.
bool WholeSide(std::int32_t kind) {
    return kind == 20 || kind == 21;
}

// Any index outside the list gives null, including -1 from a failed search and a cursor index left
// over from a longer list. The cursor code depends on this instead of checking ranges itself.
BattleUnit* At(const BattleTargetSelector::UnitList& list, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)]
                                                                       : nullptr;
}

std::int32_t Count(const BattleTargetSelector::UnitList& list) {
    return static_cast<std::int32_t>(list.size());
}

// Units without a character share the id 0, so comparing ids tells party members apart but not
// such units.
std::int32_t CharacterId(const BattleUnit* unit) {
    const OwnedCharacter* character = unit != nullptr ? unit->GetCharacter() : nullptr;
    return character != nullptr ? character->GetId() : 0;
}

// One condition with value 3 in its column 6 is enough. A null unit is not unselectable here, so
// ConfirmSingle tests for null on its own.
bool Unselectable(const BattleUnit* unit) {
    if (unit == nullptr)
        return false;
    const auto& conditions = UnitConditions(*unit);
    return std::any_of(conditions.begin(), conditions.end(), [](const auto* condition) {
        return MasterRecord::IntOrZero(condition, kUnselectableColumn) == kUnselectableValue;
    });
}

// The side flag of a unit in the two-sided layouts (0 or 1; anything else names no side): the side of the
// field the battle's layout stood it on, not the team it fights for (every member is of the party's team).
std::int32_t SideOf(const BattleUnit* unit) {
    // A missing unit gives -1, which OnSide treats as no side and answers with the whole list.
    return unit != nullptr ? unit->placedSide : -1;
}

// The position of the first candidate standing on the side, or -1.
std::int32_t FirstOnSide(const BattleTargetSelector::UnitList& list, std::int32_t side) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (SideOf(list[i]) == side)
            return static_cast<std::int32_t>(i);
    return -1;
}

// The candidates of the side; a flag naming no side keeps the whole list.
BattleTargetSelector::UnitList OnSide(const BattleTargetSelector::UnitList& list, std::int32_t side) {
    if (side != 0 && side != 1)
        return list;
    BattleTargetSelector::UnitList kept;
    std::copy_if(list.begin(), list.end(), std::back_inserter(kept),
                 [side](const BattleUnit* unit) { return SideOf(unit) == side; });
    return kept;
}

// The party kinds whose whole-side pick covers one side only, and the enemy kinds of the same rule.
bool PartySideLimited(std::int32_t kind) {
    return kind == 6 || kind == 20;
}
bool EnemySideLimited(std::int32_t kind) {
    return kind == 6 || kind == 14 || kind == 16 || kind == 20 || kind == 21;
}

void SetShown(MenuCursor* cursor, bool shown) {
    if (cursor != nullptr)
        cursor->gameObject()->SetActive(shown);
}

}  // namespace

void BattleTargetSelector::PlaySe(std::int32_t id) {
    PlayMenuSe(id);
}

// --- loading ------------------------------------------------------------------------------------------

eng::GameObject* BattleTargetSelector::CursorParent() {
    // The window host's cursor layer, while a host runs the menu.
    if (cursorParent)
        return cursorParent.get();
    return MenuWindowHost::HasInstance() ? MenuWindowHost::Instance()->GetCursorLayer() : gameObject();
}

TargetMarker* BattleTargetSelector::CreateMarker() {
    // The parent is the one set on the selector, else the window host's unit layer, else the
    // selector's own object.
    eng::GameObject* parent = markerParent                    ? markerParent.get()
                              : MenuWindowHost::HasInstance() ? MenuWindowHost::Instance()->GetUnitLayer()
                                                              : gameObject();
    // A maker set by the caller takes the place of the named prefab. Either way the result may be
    // null, which Initialize turns into an exception.
    if (markerMaker)
        return markerMaker(parent);
    eng::GameObject* made = CopyNamedPrefab(kMarkerGroup, kMarkerKey, parent);
    return made != nullptr ? made->GetComponent<TargetMarker>() : nullptr;
}

// Runs as a coroutine and yields after each cursor and marker pair, so the objects are made over
// several frames instead of in one. The selector is ready for Tick when the routine has ended.
eng::Routine BattleTargetSelector::Initialize(std::int32_t partyRows, std::int32_t enemyRows) {
    stateTimer_ = 0.0f;
    BuildStateMachine();
    cursor_ = MenuCursor::Create(CursorParent(), false);
    SetShown(cursor_.get(), false);
    // Makes the cursor and the marker of one slot together, so the two lists stay equally long and
    // position i means the same slot in both. The marker's index starts as its slot and is
    // renumbered later by ReindexMarkers.
    const auto makePair = [this](std::vector<eng::Ref<MenuCursor>>& cursors,
                                 std::vector<eng::Ref<TargetMarker>>& markers, std::int32_t i) {
        MenuCursor* made = MenuCursor::Create(CursorParent(), false);
        cursors.emplace_back(made);
        SetShown(made, false);
        TargetMarker* marker = CreateMarker();
        if (marker == nullptr)
            throw eng::NullReferenceException("BattleTargetSelector: the marker prefab gave no marker");
        marker->index = i;
        markers.emplace_back(marker);
    };
    for (std::int32_t i = 0; i < kEnemySlots; ++i) {
        makePair(enemyCursors_, enemyMarkers_, i);
        co_yield nullptr;
    }
    for (std::int32_t i = 0; i < kPartySlots; ++i) {
        makePair(partyCursors_, partyMarkers_, i);
        co_yield nullptr;
    }
    if (partyPanel) {
        partyPanel->Clear();
        co_yield partyPanel->BuildRows(partyRows);
        partyPanel->ShowPlainLayout();
    }
    if (groupPanel) {
        groupPanel->RefreshLayout();
        co_yield groupPanel->BuildRows(enemyRows);
    }
    for (KeyGuideEntry* entry : {guideEntryA.get(), guideEntryB.get()})
        if (entry != nullptr)
            entry->Hide(true);
    // State 0 is entered last, when the cursors, markers and panel rows that the other states use
    // have been made.
    states_.ChangeState(0);
    requestedState_ = 0;
}

void BattleTargetSelector::BuildStateMachine() {
    // State 0 has no steps and is the idle state: Cancel and Reset lead here, and Tick has nothing
    // to run until a Begin asks for another state.
    states_.AddState(0);
    const auto one = [this] { UpdateOneAlly(); };
    const auto all = [this] { UpdateAllAllies(); };
    const auto oneEnemy = [this] { UpdateOneEnemy(); };
    const auto allEnemies = [this] { UpdateAllEnemies(); };
    // The exit steps hide the per-unit cursors that the whole-side states showed. The one-unit
    // states need no exit, as they use the single cursor and the next enter step decides whether
    // it is shown.
    const auto exitAllies = [this] { HideSideCursors(true, false); };
    const auto exitEnemies = [this] { HideSideCursors(false, true); };
    states_.AddState(
        1, [this] { EnterOneAlly(); }, one);
    states_.AddState(
        3, [this] { EnterOneEnemy(); }, oneEnemy);
    states_.AddState(
        2, [this] { EnterAllAllies(); }, all, exitAllies);
    states_.AddState(
        4, [this] { EnterAllEnemies(); }, allEnemies, exitEnemies);
    states_.AddState(
        5, [this] { EnterEveryUnit(); }, [this] { UpdateEveryUnit(); },
        [this] { HideSideCursors(true, true); });
    // The exit of state 6 does nothing on purpose of state 7, which goes on with the same cursor
    // at the same index.
    states_.AddState(
        6, [this] { EnterSpinning(); }, [this] { UpdateSpinning(); }, [] {});
    states_.AddState(
        7, [this] { EnterStopping(); }, [this] { UpdateStopping(); },
        [this] { HideSideCursors(false, true); });
    // The two-sided layouts: party on both sides (8 to 11) and enemies on both sides (12 to 15).
    states_.AddState(
        8, [this] { EnterTwoSidedOneAlly(); }, [this] { UpdatePartySidesOneAlly(); });
    // States 9 and 13 share their enter step with state 2, and 11 and 15 share theirs with state
    // 4. The differences come from CoveredParty and CoveredEnemies, which look at the current
    // state key.
    states_.AddState(
        9, [this] { EnterAllAllies(); }, [this] { UpdatePartySidesAllAllies(); }, exitAllies);
    states_.AddState(
        10, [this] { EnterTwoSidedOneEnemy(); }, [this] { UpdatePartySidesOneEnemy(); });
    states_.AddState(
        11, [this] { EnterAllEnemies(); }, [this] { UpdatePartySidesAllEnemies(); }, exitEnemies);
    states_.AddState(
        12, [this] { EnterTwoSidedOneAlly(); }, [this] { UpdateEnemySidesOneAlly(); });
    states_.AddState(
        13, [this] { EnterAllAllies(); }, [this] { UpdateEnemySidesAllAllies(); }, exitAllies);
    states_.AddState(
        14, [this] { EnterTwoSidedOneEnemy(); }, [this] { UpdateEnemySidesOneEnemy(); });
    states_.AddState(
        15, [this] { EnterAllEnemies(); }, [this] { UpdateEnemySidesAllEnemies(); }, exitEnemies);
}

// --- opening ------------------------------------------------------------------------------------------

void BattleTargetSelector::SetUnits(BattleUnit* actor, UnitList party, UnitList enemies,
                                    std::int32_t openMode) {
    // Must come before Begin: ChooseMode reads the open mode, the actor and the enemy candidates
    // that are stored here.
    openMode_ = openMode;
    isMode2_ = openMode == 2;
    // Handles a change in the number of enemies while one enemy is being picked. If the unit under
    // the cursor has condition 5, its position is saved and the cursor follows the last unit of
    // the new list. This has to run before enemyUnits is replaced, since it looks the held unit up
    // in the old list.
    if (states_.CurrentKey() == 3 && enemyUnits.size() != enemies.size()) {
        BattleUnit* held = At(enemyUnits, cursor_ ? cursor_->Index() : 0);
        const BattleUnitStatus* status = held != nullptr ? held->GetParameters() : nullptr;
        if (status != nullptr && BattleUtility::HasCondition(status->Conditions(), 5) && cursor_) {
            enemyIndex_ = cursor_->Index();
            FollowWithCursor(cursor_.get(), enemies.empty() ? nullptr : enemies.back());
        }
    }
    // Kind 5 may target the actor alone, so the other members are dropped here. targetKind_ still
    // belongs to the latest Begin at this point; EnterOneAlly repeats the filter for a kind chosen
    // afterwards.
    if (targetKind_ == kActorKind) {
        const std::int32_t own = CharacterId(actor);
        std::erase_if(party, [own](const BattleUnit* unit) { return CharacterId(unit) != own; });
    }
    partyUnits = std::move(party);
    enemyUnits = std::move(enemies);
    actor_ = actor;
    // Taken after the lists have been moved in, so that ChooseMode can find a remembered enemy
    // among the present candidates before the first update runs.
    prevEnemyCandidates_ = EnemyCandidates();
}

void BattleTargetSelector::Begin(const MasterRecord* commandRecord, const MasterRecord* linked) {
    BattleMenuRules& rules = BattleMenuRules::Current();
    // The grid step belongs to the current battle, so it is read again at each opening; NextColumn
    // and PreviousColumn depend on it.
    const auto [stride, second] = rules.gridValues();
    gridStride = stride;
    gridValue2 = second;
    command = commandRecord;
    // The caller's ability wins. Only without one is the command's own link followed, and a link
    // of 0 counts as none and is not logged.
    if (linked == nullptr &&
        MasterRecord::IntOrZero(commandRecord, kBattleTargetSelectorAbilityColumn) != 0) {
        const std::int32_t id = MasterRecord::IntOrZero(commandRecord, kBattleTargetSelectorAbilityColumn);
        linked = rules.ability(id);
        if (linked == nullptr)
            eng::Debug::LogError(
                fmt::format("BattleTargetSelector: command {} names ability {}, which has no record",
                            commandRecord->GetId(), id));
    }
    linkedAbility = linked;
    // Without an ability there is no kind or scope to choose by, so the requested state, the kind
    // and the scope keep their earlier values.
    if (linked == nullptr)
        return;
    targetKind_ = MasterRecord::IntOrZero(linked, kKindColumn);
    targetScope_ = MasterRecord::IntOrZero(linked, kScopeColumn);
    // The random pick goes straight to state 6, passing by the cursor memory and the shift for the
    // two-sided layouts that ChooseMode applies.
    if (targetKind_ == kRandomKind)
        requestedState_ = 6;
    else
        ChooseMode(targetKind_, targetScope_);
}

void BattleTargetSelector::BeginWithItem(const MasterRecord* commandRecord, const OwnedItem* item) {
    BattleMenuRules& rules = BattleMenuRules::Current();
    const auto [stride, second] = rules.gridValues();
    gridStride = stride;
    gridValue2 = second;
    command = commandRecord;
    const std::int32_t abilityId = MasterRecord::IntOrZero(commandRecord, kBattleTargetSelectorAbilityColumn);
    const MasterRecord* linked = abilityId != 0 ? rules.ability(abilityId) : nullptr;
    const std::int32_t abilityKind = MasterRecord::IntOrZero(linked, 4);
    // The item's own kind and scope count in two cases: the command has no ability record, or the
    // ability's int 4 is 609 or 623 and the item is of kind 1. In other cases the ability decides,
    // as in Begin.
    const bool itemOwn = linked == nullptr || ((abilityKind == 609 || abilityKind == 623) &&
                                               item != nullptr && item->GetKind() == 1);
    if (itemOwn) {
        // A missing item gives kind 0 and scope 0 instead of keeping the values of an earlier
        // opening.
        targetKind_ = item != nullptr ? item->GetStatA() : 0;
        targetScope_ = item != nullptr ? item->GetStatC() : 0;
    } else {
        targetKind_ = MasterRecord::IntOrZero(linked, kKindColumn);
        targetScope_ = MasterRecord::IntOrZero(linked, kScopeColumn);
    }
    linkedAbility = linked;
    ChooseMode(targetKind_, targetScope_);
}

// Chooses in three steps: a default mode from 1 to 5 by kind and scope, then the mode remembered
// for this command if the kind still permits it, then the shift to the state numbers of the open
// layout.
void BattleTargetSelector::ChooseMode(std::int32_t kind, std::int32_t scope) {
    // Scopes 1, 2 and 4 open on the party and other scopes on the enemies. Kind 20 with scope 1
    // gives mode 2, because WholeSide rules out the single pick; kind 21 with scope 0 gives mode
    // 4.
    std::int32_t mode = 0;
    if (kind == kEveryUnitKind)
        mode = 5;
    else if (scope == 1 || scope == 2 || scope == 4)
        mode = OneAlly(kind) && !WholeSide(kind) ? 1 : 2;
    else
        mode = OneEnemy(kind) && !WholeSide(kind) ? 3 : 4;

    const bool memoryOn = BattleMenuRules::Current().cursorMemoryOn();
    OwnedCharacter* member = actor_ != nullptr ? actor_->GetCharacter() : nullptr;
    const std::int32_t commandId = command != nullptr ? command->GetId() : 0;
    CharacterCursorMemory* memory = member != nullptr ? &member->GetCursorMemory() : nullptr;
    const auto remembered = memory != nullptr ? memory->TargetStates().find(commandId)
                                              : CharacterCursorMemory::Memory::iterator{};
    // The order of these tests matters: without a member, remembered is a default-made iterator,
    // which must not be compared with the end of a map. The null test before it prevents that.
    if (!memoryOn || memory == nullptr || remembered == memory->TargetStates().end()) {
        allyIndex_ = enemyIndex_ = 0;
    } else {
        // The remembered mode replaces the default only if the kind permits it. If the default is
        // 3 and 4 was remembered, a kind that may take all enemies opens with 4.
        const std::int32_t m = remembered->second;
        if ((m == 1 && OneAlly(kind)) || (m == 2 && AllAllies(kind)) || (m == 3 && OneEnemy(kind)) ||
            (m == 4 && AllEnemies(kind)) || (m == 5 && kind == kEveryUnitKind))
            mode = m;
        // Equality means the remembered mode is the one being opened, so its remembered unit can
        // be looked up too. Modes 2, 4 and 5 have no single unit and keep position 0.
        if (m == mode) {
            allyIndex_ = enemyIndex_ = 0;
            if (mode == 1) {
                // Allies are remembered by character id, not by position, so a changed party order
                // still finds the same member. If the member is not found, the position stays 0.
                const auto ally = memory->TargetAllies().find(commandId);
                const std::int32_t id = ally != memory->TargetAllies().end() ? ally->second : 0;
                for (std::size_t i = 0; i < prevPartyCandidates_.size(); ++i)
                    if (CharacterId(prevPartyCandidates_[i]) == id) {
                        allyIndex_ = static_cast<std::int32_t>(i);
                        break;
                    }
            } else if (mode == 3) {
                // Enemies are remembered by grid slot. A slot that no candidate holds gives -1,
                // which the max turns into position 0.
                const auto enemy = memory->TargetEnemies().find(commandId);
                const std::int32_t grid = enemy != memory->TargetEnemies().end() ? enemy->second : 0;
                enemyIndex_ = std::max(PositionOfGrid(prevEnemyCandidates_, grid), 0);
            }
        } else {
            // The remembered mode does not fit this kind, so the units remembered for the command
            // are cleared along with the positions.
            allyIndex_ = enemyIndex_ = 0;
            memory->SetRememberedAlly(commandId, 0);
            memory->SetRememberedEnemy(commandId, 0);
        }
    }
    // Modes 1 to 4 become states 8 to 11 with open mode 5 and states 12 to 15 with open mode 4.
    // Mode 3 thus becomes 10 or 14. Mode 5 covers both sides anyway and is not shifted.
    std::int32_t state = mode;
    if (mode <= 4 && openMode_ == 5)
        state = mode + 7;
    else if (mode <= 4 && openMode_ == 4)
        state = mode + 11;
    requestedState_ = state;
}

// --- the frame ----------------------------------------------------------------------------------------

void BattleTargetSelector::Tick() {
    // The command is tested again on each frame, so a change in the actor's condition while the
    // menu is open is noticed. The callback comes again on each frame for as long as the command
    // stays unusable.
    if (actor_ != nullptr && command != nullptr) {
        OwnedCharacter* member = actor_->GetCharacter();
        // The character's parameters are preferred, and a unit without a character is tested by
        // its own.
        CharacterParameter* parameters = member != nullptr
                                             ? static_cast<CharacterParameter*>(member->GetParameters())
                                             : static_cast<CharacterParameter*>(actor_->GetParameters());
        if (parameters != nullptr && !BattleUtility::CanExecuteCommand(*parameters, command, linkedAbility))
            if (const auto callback = onCommandUnavailable)
                callback();
    }
    states_.Update();
    // The change comes after the update, so an update step runs to its end in the state it began
    // in. A request for the current state does nothing here, which is why RestartState calls
    // ChangeState itself.
    if (requestedState_ != states_.CurrentKey())
        states_.ChangeState(requestedState_);
}

// Keeps the order of partyUnits but drops null units and units out of the fight, so positions
// close up. With A, B and C where B is out, position 1 is C. An index must therefore be used with
// a list filtered in the same frame.
BattleTargetSelector::UnitList BattleTargetSelector::PartyCandidates() const {
    BattleMenuRules& rules = BattleMenuRules::Current();
    UnitList list;
    for (BattleUnit* unit : partyUnits)
        if (unit != nullptr && !rules.unitOut(unit))
            list.push_back(unit);
    return list;
}

BattleTargetSelector::UnitList BattleTargetSelector::EnemyCandidates() const {
    BattleMenuRules& rules = BattleMenuRules::Current();
    UnitList list;
    for (BattleUnit* unit : enemyUnits)
        if (unit != nullptr && !rules.unitOut(unit))
            list.push_back(unit);
    return list;
}

// Answers by the current state key. The enter steps mark the panels through this method, so they
// need the state machine to have set the new key before it runs them.
BattleTargetSelector::UnitList BattleTargetSelector::GetPartyTargets() const {
    const std::int32_t state = states_.CurrentKey();
    // The list has exactly one entry, which is null when no candidate stands at the cursor, so a
    // user of the result must expect a null unit.
    if (state == 1 || state == 8 || state == 12)
        return {At(PartyCandidates(), cursor_ ? cursor_->Index() : 0)};
    if (state == 9 || state == 13)
        return CoveredParty();
    if (state == 2 || state == 5)
        return PartyCandidates();
    // Idle, enemy and random states have no party target, and an empty list makes the panel show
    // no mark.
    return {};
}

BattleTargetSelector::UnitList BattleTargetSelector::GetEnemyTargets() const {
    const std::int32_t state = states_.CurrentKey();
    if (state == 3 || state == 10 || state == 14)
        return {At(EnemyCandidates(), cursor_ ? cursor_->Index() : 0)};
    // State 15 may cover one side of the field, while 4, 11 and 5 take each candidate wherever it
    // stands.
    if (state == 15)
        return CoveredEnemies();
    if (state == 4 || state == 11 || state == 5)
        return EnemyCandidates();
    return {};
}

// --- placing ------------------------------------------------------------------------------------------

void BattleTargetSelector::PlaceCursorOver(MenuCursor* target, BattleUnit* unit, bool show) {
    if (target == nullptr)
        return;
    // A unit without a view object leaves the cursor where it was, and a false show leaves its
    // visibility alone. Callers that follow a unit on each frame pass false, so a cursor hidden by
    // a confirm is not shown again.
    if (eng::GameObject* object = UnitViewObject(unit))
        target->Follow(object);
    if (show)
        SetShown(target, true);
}

void BattleTargetSelector::FollowWithCursor(MenuCursor* target, BattleUnit* unit) {
    if (target == nullptr)
        return;
    // Unlike PlaceCursorOver, this hides the cursor when there is no unit. It never shows one, so
    // a caller that wants it visible calls SetShown itself.
    if (unit == nullptr) {
        SetShown(target, false);
        return;
    }
    if (eng::GameObject* object = UnitViewObject(unit))
        target->Follow(object);
}

void BattleTargetSelector::PlaceOnPartyMember(const UnitList& candidates, std::int32_t index) {
    BattleUnit* unit = At(candidates, index);
    PlaceCursorOver(cursor_.get(), unit, false);
    // The marked row comes from GetPartyTargets, which reads the cursor's index and not the index
    // given here, so the cursor should already stand on the new position.
    if (partyPanel)
        partyPanel->SetMarkers(GetPartyTargets(), true);
    // The choice is remembered as the cursor moves, not when it is confirmed, so a cancelled pick
    // is also restored the next time this command opens. Without a unit the stored id is 0.
    OwnedCharacter* member = actor_ != nullptr ? actor_->GetCharacter() : nullptr;
    if (member != nullptr && command != nullptr)
        member->GetCursorMemory().SetRememberedAlly(command->GetId(), CharacterId(unit));
}

void BattleTargetSelector::PlaceOnEnemy(const UnitList& candidates, std::int32_t index) {
    BattleUnit* unit = At(candidates, index);
    // The slot is kept beside the cursor's position because positions shift when an enemy drops
    // out and slots do not. UpdateOneEnemy uses it to find the same enemy again.
    placedEnemyGridIndex_ = unit != nullptr ? unit->GetSlotIndex() : 0;
    FollowWithCursor(cursor_.get(), unit);
    if (groupPanel)
        groupPanel->MarkUnits(GetEnemyTargets(), true);
    OwnedCharacter* member = actor_ != nullptr ? actor_->GetCharacter() : nullptr;
    if (member != nullptr && command != nullptr)
        member->GetCursorMemory().SetRememberedEnemy(command->GetId(), placedEnemyGridIndex_);
}

void BattleTargetSelector::Cancel() {
    // The callback is copied before the call, so a handler may replace or clear onCancel while it
    // runs without destroying the function being executed.
    if (const auto callback = onCancel)
        callback();
    // Set after the callback, so a state requested from inside the handler is overwritten by the
    // idle state.
    requestedState_ = 0;
}

void BattleTargetSelector::Reset() {
    if (partyPanel)
        partyPanel->ClearConditions();
    SetShown(cursor_.get(), false);
    // Unlike Cancel, this changes the state at once and does not wait for the next Tick. The
    // request is set to 0 as well, or that Tick would go back to the state asked for before.
    states_.ChangeState(0);
    requestedState_ = 0;
    allyIndex_ = enemyIndex_ = 0;
    stateTimer_ = 0.0f;
}

// Enters the current state again without the linked ability. The kind and scope stay, so the same
// targets are offered, while the command test in Tick runs without an ability from now on.
void BattleTargetSelector::RestartState() {
    linkedAbility = nullptr;
    states_.ChangeState(states_.CurrentKey());
}

void BattleTargetSelector::SetVisible(bool visible) {
    gameObject()->SetActive(visible);
}

void BattleTargetSelector::ShowPanelPartA(bool visible) {
    if (partyPanel)
        partyPanel->SetFirstContainerActive(visible);
}

void BattleTargetSelector::ShowPanelPartB(bool visible) {
    if (partyPanel)
        partyPanel->SetSecondContainerActive(visible);
}

void BattleTargetSelector::ShowActiveUnit(BattleUnit* unit, bool flag) {
    if (partyPanel)
        partyPanel->SetCompactHighlight(unit, flag);
}

// --- markers ------------------------------------------------------------------------------------------

void BattleTargetSelector::RefreshUnits(const UnitList& party, const UnitList& enemies,
                                        const UnitList& allUnits) {
    if (partyPanel)
        partyPanel->SetUnits(party, true);
    if (groupPanel)
        groupPanel->SetUnits(enemies, allUnits);
    // The next three calls depend on their order: ShowMarkers decides which markers are active,
    // ReindexMarkers numbers the active ones, and LayoutMarkers pairs those with the candidates.
    ShowMarkers(Count(party), Count(enemies));
    ReindexMarkers();
    LayoutMarkers(party, enemies);
}

void BattleTargetSelector::ShowMarkers(std::int32_t partyCount, std::int32_t enemyCount) {
    const UnitList candidates = PartyCandidates();
    for (std::size_t i = 0; i < partyMarkers_.size(); ++i) {
        if (!partyMarkers_[i])
            continue;
        // The counts come from the arguments, but the units are read from partyUnits, so SetUnits
        // has to be called before this. A party marker is shown only if its unit is among the
        // candidates, compared by character id.
        const BattleUnit* unit = At(partyUnits, static_cast<std::int32_t>(i));
        const bool candidate =
            unit != nullptr && std::any_of(candidates.begin(), candidates.end(), [&](const BattleUnit* c) {
                return CharacterId(c) == CharacterId(unit);
            });
        partyMarkers_[i]->gameObject()->SetActive(static_cast<std::int32_t>(i) < partyCount && candidate);
    }
    for (std::size_t i = 0; i < enemyMarkers_.size(); ++i)
        if (enemyMarkers_[i])
            enemyMarkers_[i]->gameObject()->SetActive(static_cast<std::int32_t>(i) < enemyCount);
}

void BattleTargetSelector::ReindexMarkers() {
    for (auto* markers : {&partyMarkers_, &enemyMarkers_}) {
        // Each side counts from 0 over its active markers. If party markers 0, 2 and 3 are active
        // they get 0, 1 and 2, which are the positions of their units among the candidates, and
        // that is what a click compares with the cursor.
        std::int32_t counter = 0;
        for (const auto& marker : *markers)
            if (marker && marker->isActiveAndEnabled())
                marker->index = counter++;
    }
}

void BattleTargetSelector::LayoutMarkers(const UnitList& party, const UnitList& enemies) {
    // Placement over a unit follows the unit's object; a marker list shorter than the units stops there, so
    // units past the ninth foe or the fifth member get no marker.
    const UnitList candidates = PartyCandidates();
    // Collected in the same order as ReindexMarkers counts, so entry i belongs to candidate i.
    std::vector<TargetMarker*> shownParty;
    for (const auto& marker : partyMarkers_)
        if (marker && marker->isActiveAndEnabled())
            shownParty.push_back(marker.get());
    for (std::size_t i = 0; i < candidates.size() && i < shownParty.size(); ++i) {
        // The unit is taken from the given party by character id, so a candidate missing from that
        // list leaves its marker where it was.
        const auto unit = std::find_if(party.begin(), party.end(), [&](const BattleUnit* u) {
            return CharacterId(u) == CharacterId(candidates[i]);
        });
        if (unit != party.end())
            PlaceMarker(shownParty[i], *unit, true);
    }
    for (std::size_t i = 0; i < enemies.size() && i < enemyMarkers_.size(); ++i)
        if (enemyMarkers_[i])
            PlaceMarker(enemyMarkers_[i].get(), enemies[i], false);
}

void BattleTargetSelector::PlaceMarker(TargetMarker* marker, const BattleUnit* unit, bool partySide) {
    eng::GameObject* object = UnitViewObject(unit);
    if (marker == nullptr || object == nullptr)
        return;
    const std::optional<eng::Vector3> point = ScreenAnchor::UiPointOver(object, ScreenAnchor::kCentreCode);
    // Without a screen point the marker simply takes the object's own position, with no sizing or
    // clamping.
    if (!point) {
        marker->transform()->set_position(object->transform()->position());
        return;
    }
    auto* rect = dynamic_cast<eng::RectTransform*>(marker->transform());
    if (rect == nullptr)
        return;
    const eng::Vector2 sprite = ScreenAnchor::SpriteSize(object);
    // The old size goes into the clamp below, so it has to be read before the marker takes the
    // sprite's size.
    const eng::Vector2 before = rect->sizeDelta();
    rect->set_sizeDelta(sprite);
    const MenuWindowHost* host = MenuWindowHost::HasInstance() ? MenuWindowHost::Instance().get() : nullptr;
    // Moves the point left by half the sprite's width: a point at x 300 over a sprite 80 wide
    // gives 260. The height is shifted by the window host's offset when there is a host.
    eng::Vector2 at{point->x - sprite.x * 0.5f, point->y};
    if (host != nullptr)
        at.y += host->GetWindowOffset().y;
    // Party markers are narrowed to 0.6 of their width and are not clamped. Enemy markers get the
    // x of ClampToArea added to their own, if a host with a screen rect exists; y is not changed
    // by the clamp.
    if (partySide) {
        rect->set_localScale(eng::Vector3{0.6f, 1.0f, 1.0f});
    } else if (host != nullptr && host->screenRect) {
        at.x += host->ClampToArea(eng::Vector2{point->x - sprite.x * 0.5f, point->y}, before,
                                  host->screenRect->sizeDelta())
                    .x;
    }
    // The marker keeps its depth; only x and y are replaced.
    rect->set_position(eng::Vector3{at.x, at.y, rect->position().z});
}

void BattleTargetSelector::HideMarkers() {
    for (auto* markers : {&partyMarkers_, &enemyMarkers_})
        for (const auto& marker : *markers)
            if (marker) {
                // The click handler is dropped together with the visibility, so a state that wants
                // clicks must bind them again in its enter step.
                marker->gameObject()->SetActive(false);
                marker->onClick = nullptr;
            }
}

void BattleTargetSelector::SetCursorsVisible(bool visible) {
    SetShown(cursor_.get(), visible);
    HideSideCursors(true, true);
}

void BattleTargetSelector::BindEnemyMarkerClicks() {
    for (const auto& marker : enemyMarkers_)
        if (marker) {
            // The handler holds the marker and not its number, because ReindexMarkers may change
            // the index after the binding.
            TargetMarker* target = marker.get();
            marker->onClick = [this, target] { OnEnemyMarkerClicked(*target); };
        }
}

void BattleTargetSelector::BindPartyMarkerClicks() {
    for (const auto& marker : partyMarkers_)
        if (marker) {
            TargetMarker* target = marker.get();
            marker->onClick = [this, target] { OnPartyMarkerClicked(*target); };
        }
}

void BattleTargetSelector::OnPartyMarkerClicked(const TargetMarker& marker) {
    const std::int32_t state = states_.CurrentKey();
    // With the cursor on the enemy side its index counts enemies, so comparing it with a party
    // marker's index would mean nothing. This case is therefore taken first and asks for a party
    // state.
    if (state == 3 || state == 4) {
        requestedState_ = OneAlly(targetKind_) ? 1 : 2;
    } else if (cursor_ && marker.index == cursor_->Index()) {
        // A click on the marker the cursor already stands on confirms the pick, while a click on
        // another marker only moves the cursor there.
        if (confirmAction_)
            confirmAction_();
        return;
    }
    PlaySe(CommonSe::Confirm);
    if (cursor_)
        cursor_->SetIndex(marker.index);
    PlaceOnPartyMember(prevPartyCandidates_, marker.index);
}

void BattleTargetSelector::OnEnemyMarkerClicked(const TargetMarker& marker) {
    const std::int32_t state = states_.CurrentKey();
    // The same order as for the party: a click coming from a party state switches sides, and only
    // otherwise is the index compared with the cursor.
    if (state == 1 || state == 2) {
        requestedState_ = OneEnemy(targetKind_) ? 3 : 4;
    } else if (cursor_ && marker.index == cursor_->Index()) {
        if (confirmAction_)
            confirmAction_();
        return;
    }
    PlaySe(CommonSe::Confirm);
    if (cursor_)
        cursor_->SetIndex(marker.index);
    PlaceOnEnemy(prevEnemyCandidates_, marker.index);
}

void BattleTargetSelector::PulseCursors(const std::vector<eng::Ref<MenuCursor>>& cursors) {
    // Each cursor's second trigger, one a frame, run by the window host (so it goes on while the selector
    // is hidden), or by the selector without a host.
    auto pulse = [](std::vector<eng::Ref<MenuCursor>> pulsed) -> eng::Routine {
        // The list is a by-value parameter, kept in the coroutine's own frame, and the lambda
        // captures nothing, so the routine can go on after this method has returned.
        for (const auto& cursor : pulsed) {
            if (cursor)
                cursor->PlayTriggerB();
            co_yield nullptr;
        }
    };
    if (MenuWindowHost::HasInstance() && MenuWindowHost::Instance()->isActiveAndEnabled())
        MenuWindowHost::Instance()->StartCoroutine(pulse(cursors));
    else
        StartCoroutine(pulse(cursors));
}

// The main cursor is hidden whichever side is asked for, so a state entered after such an exit has
// to show it again if it uses it.
void BattleTargetSelector::HideSideCursors(bool party, bool enemies) {
    SetShown(cursor_.get(), false);
    if (party)
        for (const auto& cursor : partyCursors_)
            SetShown(cursor.get(), false);
    if (enemies)
        for (const auto& cursor : enemyCursors_)
            SetShown(cursor.get(), false);
}

// --- shared pieces ------------------------------------------------------------------------------------

void BattleTargetSelector::Prologue() {
    // The state is remembered on entry, so the next opening of this command starts in the mode the
    // player last reached, even if nothing was confirmed.
    RememberState();
    // Starts the hold delay again, so a button still held from the previous state does not count
    // as a long hold in the new one.
    stateTimer_ = 0.0f;
}

void BattleTargetSelector::RememberState() {
    OwnedCharacter* member = actor_ != nullptr ? actor_->GetCharacter() : nullptr;
    if (member != nullptr && command != nullptr)
        member->GetCursorMemory().SetRememberedState(command->GetId(), states_.CurrentKey());
}

// The timer stops growing just past the hold delay; the users only ask whether the delay has been
// reached.
void BattleTargetSelector::TickTimer() {
    if (stateTimer_ <= kHoldDelay)
        stateTimer_ += FrameDelta();
}

// True on a fresh press, or while the button is held once the state has lasted for the hold delay.
bool BattleTargetSelector::Decide() const {
    return IsPressed(0) || (IsHeld(0) && stateTimer_ >= kHoldDelay);
}

// Adds a query of the decide action with mode 2 to the usual decide. The whole-side and spinning
// states use this, the one-unit states the narrower Decide.
bool BattleTargetSelector::DecidePlus() const {
    return Decide() ||
           (InputManager::HasInstance() && InputManager::Instance()->IsInput(InputAction::Decide, 2, true));
}

// A fresh press resets the repeat timer and passes a start delay of zero; while a direction stays
// held the start is the hold delay. The handler is not told the direction and reads the held
// buttons itself.
void BattleTargetSelector::RunRepeat(const std::function<void()>& handler) {
    float start = kHoldDelay;
    if (AnyDirectionPressed()) {
        repeatTimer_.Reset();
        start = 0.0f;
    }
    repeatTimer_.Tick(handler, start, 0.0f, 0.0f);
}

// True means the frame has been used up, and the update steps stop or skip their other buttons on
// it. As in Cancel, the request for state 0 comes after the callback and so has the last word.
bool BattleTargetSelector::SharedCancel() {
    if (!IsPressed(1))
        return false;
    if (const auto callback = onCancel)
        callback();
    requestedState_ = 0;
    PlaySe(CommonSe::Cancel);
    return true;
}

void BattleTargetSelector::ShowGuide(KeyGuideEntry* entry, bool shown, std::int32_t place,
                                     std::int32_t action, std::int32_t secondAction) {
    if (entry == nullptr)
        return;
    // The text and buttons are set only for a shown entry, so calls that hide one pass zeros for
    // the place and action. A second action is added when it is not negative.
    if (shown) {
        std::vector<const InputAction*> actions{&InputAction::FromId(action)};
        if (secondAction >= 0)
            actions.push_back(&InputAction::FromId(secondAction));
        entry->Show(MessageRequest(MessageKeys::At(place), 0, actions), false);
    }
    entry->gameObject()->SetActive(shown);
}

void BattleTargetSelector::Report(const UnitList& units, std::int32_t code) {
    // Copied before the call for the same reason as in Cancel: the handler may change onDecided
    // while it runs.
    if (const auto callback = onDecided)
        callback(units, code);
}

// Reports the one unit under the cursor. The state is not changed here, so leaving the selector
// after a pick is up to the receiver of the report.
void BattleTargetSelector::ConfirmSingle(const UnitList& candidates, std::int32_t code) {
    BattleUnit* unit = At(candidates, cursor_ ? cursor_->Index() : 0);
    // No unit under the cursor (the side has emptied): nothing to report.
    if (unit == nullptr || Unselectable(unit)) {
        PlaySe(CommonSe::Cursor);
        return;
    }
    // The cursor is hidden after the report and on this path only, so a refused pick leaves it
    // visible for another try.
    Report({unit}, code);
    SetShown(cursor_.get(), false);
    PlaySe(CommonSe::Confirm);
}

void BattleTargetSelector::ConfirmWholeSide(const UnitList& candidates, std::int32_t code) {
    // Nothing to report when every candidate (also none at all) is unselectable.
    if (std::all_of(candidates.begin(), candidates.end(), Unselectable)) {
        PlaySe(CommonSe::Cursor);
        return;
    }
    // One selectable candidate is enough, and the list is then reported whole, including the
    // members that are unselectable.
    Report(candidates, code);
    PlaySe(CommonSe::Confirm);
}

// Turns a grid slot into a position in the given list, or -1. The cursor works with positions,
// while the column moves and the enemy memory work with slots.
std::int32_t BattleTargetSelector::PositionOfGrid(const UnitList& candidates, std::int32_t grid) const {
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (candidates[i] != nullptr && candidates[i]->GetSlotIndex() == grid)
            return static_cast<std::int32_t>(i);
    return -1;
}

// Returns a grid slot, not a position, or -1 when the move should leave the single pick. Without a
// unit under the cursor the search starts from slot 0.
std::int32_t BattleTargetSelector::NextColumn(const UnitList& candidates) {
    const BattleUnit* at = At(candidates, cursor_ ? cursor_->Index() : 0);
    const std::int32_t c = at != nullptr ? at->GetSlotIndex() : 0;
    eng::Debug::Log(fmt::format("BattleTargetSelector: next column from grid position {}", c));
    // The nearer column is tried first, then the one behind it, in the same row. With a step of 3,
    // slot 1 looks for slot 4 and then for slot 7.
    for (std::int32_t k = 1; k <= 2; ++k)
        for (const BattleUnit* unit : enemyUnits)
            if (unit != nullptr && unit->GetSlotIndex() == c + k * gridStride)
                return unit->GetSlotIndex();
    // For a kind that can take all enemies, running out of columns is the sign for MoveOneEnemy to
    // switch to state 4, so no other slot is tried.
    if (AllEnemies(targetKind_))
        return -1;
    // Other kinds go to the first listed unit with a higher slot, else back to the front of the
    // list. With slots 0, 1 and 2 and a step of 3, slot 1 leads to 2 and slot 2 leads to 0.
    for (const BattleUnit* unit : enemyUnits)
        if (unit != nullptr && unit->GetSlotIndex() > c)
            return unit->GetSlotIndex();
    if (enemyUnits.empty() || enemyUnits.front() == nullptr)
        return -1;
    return enemyUnits.front()->GetSlotIndex();
}

std::int32_t BattleTargetSelector::PreviousColumn(const UnitList& candidates) {
    const BattleUnit* at = At(candidates, cursor_ ? cursor_->Index() : 0);
    const std::int32_t c = at != nullptr ? at->GetSlotIndex() : 0;
    // The mirror of NextColumn: with a step of 3, slot 7 looks for slot 4 and then for slot 1.
    for (std::int32_t k = 1; k <= 2; ++k)
        for (const BattleUnit* unit : enemyUnits)
            if (unit != nullptr && unit->GetSlotIndex() == c - k * gridStride)
                return unit->GetSlotIndex();
    // If the kind may also target the party, -1 lets MoveOneEnemy cross over. An enemy-only kind
    // takes the nearest listed unit before it with a lower slot, and does not wrap round: from the
    // lowest slot the result is -1 and nothing moves.
    if (!EnemyOnly(targetKind_))
        return -1;
    for (auto it = enemyUnits.rbegin(); it != enemyUnits.rend(); ++it)
        if (*it != nullptr && (*it)->GetSlotIndex() < c)
            return (*it)->GetSlotIndex();
    return -1;
}

// --- state 1: one ally --------------------------------------------------------------------------------

void BattleTargetSelector::EnterOneAlly() {
    Prologue();
    if (cursor_)
        cursor_->SetIndex(allyIndex_);
    SetShown(cursor_.get(), true);
    // A kind for the actor alone pins the cursor to position 0 and drops the other members from
    // partyUnits itself, so the later candidate lists hold no one else.
    if (targetKind_ == kActorKind) {
        if (cursor_)
            cursor_->SetIndex(0);
        const std::int32_t own = CharacterId(actor_);
        std::erase_if(partyUnits, [own](const BattleUnit* unit) { return CharacterId(unit) != own; });
    }
    const UnitList candidates = PartyCandidates();
    // The candidates are read after the filter above, since the cursor's index is only meaningful
    // in the shortened list.
    PlaceCursorOver(cursor_.get(), At(candidates, cursor_ ? cursor_->Index() : 0), false);
    if (partyPanel)
        partyPanel->SetMarkers(GetPartyTargets(), true);
    if (groupPanel)
        groupPanel->MarkUnits({}, true);
    const bool allAllies = AllAllies(targetKind_);
    // One entry is hidden and the other offers the whole party if the kind permits it. A mirrored
    // menu swaps the two entries.
    ShowGuide(Mirrored() ? guideEntryB.get() : guideEntryA.get(), false, 0, 0);
    ShowGuide(Mirrored() ? guideEntryA.get() : guideEntryB.get(), allAllies, MessageKeys::TargetAllAllies,
              FarButton());
    for (const auto& cursor : partyCursors_)
        if (cursor)
            cursor->PlayTriggerA();
    // The candidates are read when the action runs, not now, so a member who drops out after the
    // state was entered cannot be reported.
    confirmAction_ = [this] { ConfirmSingle(PartyCandidates(), 1); };
    BindPartyMarkerClicks();
    // A party-only kind must not leave its side, so old handlers are cleared from the enemy
    // markers instead of being left from an earlier state.
    if (PartyOnly(targetKind_)) {
        for (const auto& marker : enemyMarkers_)
            if (marker)
                marker->onClick = nullptr;
    } else {
        BindEnemyMarkerClicks();
    }
}

void BattleTargetSelector::UpdateOneAlly() {
    TickTimer();
    // Only a change in the number of candidates redraws and renumbers the markers, which keeps the
    // work off the ordinary frames.
    const std::size_t before = prevPartyCandidates_.size();
    prevPartyCandidates_ = PartyCandidates();
    if (prevPartyCandidates_.size() != before) {
        ShowMarkers(Count(partyUnits), Count(enemyUnits));
        ReindexMarkers();
    }
    // An index past the end of a shortened list goes back to the first member before the cursor is
    // placed and before a decide can read it.
    if (cursor_ && At(prevPartyCandidates_, cursor_->Index()) == nullptr)
        cursor_->SetIndex(0);
    PlaceCursorOver(cursor_.get(), At(prevPartyCandidates_, cursor_ ? cursor_->Index() : 0), false);
    RunRepeat([this] { MoveOneAlly(); });
    // Decide is looked at before cancel and the direction switches, and ends the frame, so buttons
    // pressed together have one effect.
    if (Decide()) {
        if (confirmAction_)
            confirmAction_();
        return;
    }
    if (SharedCancel())
        return;
    const bool heldLong = stateTimer_ >= kHoldDelay;
    // The button leads to the single enemy pick unless the kind is party-only. The ally position
    // is saved first, so coming back finds the same member. The frame ends here even when the kind
    // refuses the switch.
    if (IsPressed(TowardEnemy()) || (IsHeld(TowardEnemy()) && heldLong)) {
        if (!PartyOnly(targetKind_)) {
            allyIndex_ = cursor_ ? cursor_->Index() : 0;
            requestedState_ = 3;
            PlaySe(CommonSe::Confirm);
        }
        return;
    }
    // The far button or a move away from the enemies widens the pick to the whole party, for kinds
    // that permit it.
    if (IsPressed(FarButton()) || IsPressed(TowardParty()) || (IsHeld(TowardParty()) && heldLong)) {
        if (AllAllies(targetKind_)) {
            allyIndex_ = cursor_ ? cursor_->Index() : 0;
            requestedState_ = 2;
            PlaySe(CommonSe::Confirm);
        }
    }
}

void BattleTargetSelector::MoveOneAlly() {
    const UnitList candidates = PartyCandidates();
    const std::int32_t count = Count(candidates);
    // Nothing to move over: no move and no sound.
    if (count == 0 || !cursor_)
        return;
    const auto place = [this, &candidates](std::int32_t index) { PlaceOnPartyMember(candidates, index); };
    if (IsHeld(4)) {
        cursor_->Prev(place, count, true);
    } else if (IsHeld(5)) {
        cursor_->Next(place, count, true);
    } else if (IsHeld(TowardParty())) {
        // For a kind with a whole-party pick this direction is left to UpdateOneAlly, which
        // switches to state 2 with it. For other kinds it steps to the next member.
        if (AllAllies(targetKind_))
            return;
        cursor_->Next(place, count, true);
    } else {
        return;
    }
    PlaySe(CommonSe::Confirm);
}

// --- state 2: all allies ------------------------------------------------------------------------------

void BattleTargetSelector::EnterAllAllies() {
    Prologue();
    SetShown(cursor_.get(), false);
    // CoveredParty gives the whole party in state 2 and may give one side of the field in states 9
    // and 13, which share this step. A cursor is shown for each covered member, as far as the
    // cursors reach.
    const UnitList candidates = CoveredParty();
    for (std::size_t i = 0; i < candidates.size() && i < partyCursors_.size(); ++i)
        PlaceCursorOver(partyCursors_[i].get(), candidates[i], true);
    if (partyPanel)
        partyPanel->SetMarkers(GetPartyTargets(), true);
    if (groupPanel)
        groupPanel->MarkUnits({}, true);
    // x offers the switch to all enemies, and only when no single ally can be picked; y offers the
    // way back to one ally. In a mirrored menu the two change places along with their texts.
    const bool x = AllEnemies(targetKind_) && !OneAlly(targetKind_);
    const bool y = OneAlly(targetKind_);
    ShowGuide(guideEntryB.get(), Mirrored() ? x : y,
              Mirrored() ? MessageKeys::TargetAllEnemies : MessageKeys::TargetOneAlly, 11);
    ShowGuide(guideEntryA.get(), Mirrored() ? y : x,
              Mirrored() ? MessageKeys::TargetOneAlly : MessageKeys::TargetAllEnemies, 10);
    PulseCursors(partyCursors_);
    HideMarkers();
}

void BattleTargetSelector::UpdateAllAllies() {
    TickTimer();
    const UnitList candidates = PartyCandidates();
    // Brings the cursors into line with the candidates before the decide, so the units marked are
    // the ones reported.
    RefreshPartyCursors(candidates);
    if (DecideOrCancelWholeSide(candidates, 2))
        return;
    if (IsPressed(TowardEnemy()) && !PartyOnly(targetKind_)) {
        // Going toward the enemies passes through the narrowest pick the kind has: one ally first,
        // then one enemy, and all enemies only if neither is possible.
        requestedState_ = OneAlly(targetKind_) ? 1 : OneEnemy(targetKind_) ? 3 : 4;
        PlaySe(CommonSe::Confirm);
        return;
    }
    if (IsPressed(FarButton()) && OneAlly(targetKind_)) {
        requestedState_ = 1;
        PlaySe(CommonSe::Confirm);
    } else if (IsPressed(NearButton()) && targetKind_ == kSwitchKind) {
        requestedState_ = 4;
        PlaySe(CommonSe::Confirm);
    }
}

// --- state 3: one enemy -------------------------------------------------------------------------------

void BattleTargetSelector::EnterOneEnemy() {
    // Cleared before the cursor is placed; PlaceOnEnemy then stores the slot of the enemy actually
    // under it.
    placedEnemyGridIndex_ = 0;
    Prologue();
    if (cursor_)
        cursor_->SetIndex(enemyIndex_);
    SetShown(cursor_.get(), true);
    // Uses the index set just above, which comes from the remembered enemy, a switch of side or an
    // earlier visit to this state.
    PlaceOnEnemy(EnemyCandidates(), cursor_ ? cursor_->Index() : 0);
    if (partyPanel)
        partyPanel->SetMarkers({}, false);
    const bool allEnemies = AllEnemies(targetKind_);
    ShowGuide(Mirrored() ? guideEntryA.get() : guideEntryB.get(), false, 0, 0);
    ShowGuide(Mirrored() ? guideEntryB.get() : guideEntryA.get(), allEnemies, MessageKeys::TargetAllEnemies,
              NearButton());
    for (const auto& cursor : enemyCursors_)
        if (cursor)
            cursor->PlayTriggerA();
    BindEnemyMarkerClicks();
    // The reverse of EnterOneAlly: an enemy-only kind clears the party markers' handlers so that a
    // click cannot change sides.
    if (EnemyOnly(targetKind_)) {
        for (const auto& marker : partyMarkers_)
            if (marker)
                marker->onClick = nullptr;
    } else {
        BindPartyMarkerClicks();
    }
    confirmAction_ = [this] {
        const UnitList candidates = EnemyCandidates();
        const BattleUnit* at = At(candidates, cursor_ ? cursor_->Index() : 0);
        // If the list has shifted since the last placing, the unit now at the cursor's position is
        // not the one shown to the player. The cursor is moved back to the placed slot first, so
        // the confirm takes the enemy that was marked.
        if (at != nullptr && at->GetSlotIndex() != placedEnemyGridIndex_ && cursor_)
            cursor_->SetIndex(std::max(PositionOfGrid(candidates, placedEnemyGridIndex_), 0));
        // What the confirm works on, for reading a wrong pick back from the log.
        eng::Debug::Log(fmt::format("BattleTargetSelector: enemy candidates {}", candidates.size()));
        eng::Debug::Log(
            fmt::format("BattleTargetSelector: enemy cursor at {}", cursor_ ? cursor_->Index() : 0));
        ConfirmSingle(candidates, 3);
    };
}

void BattleTargetSelector::UpdateOneEnemy() {
    TickTimer();
    const UnitList candidates = EnemyCandidates();
    // When the list has become shorter than the cursor's position, the last enemy takes over.
    // PlaceOnEnemy stores its slot, so the check below finds nothing to correct.
    if (cursor_ && cursor_->Index() >= Count(candidates)) {
        cursor_->SetIndex(std::max(Count(candidates) - 1, 0));
        PlaceOnEnemy(candidates, cursor_->Index());
    }
    const BattleUnit* at = At(candidates, cursor_ ? cursor_->Index() : 0);
    // Follows the enemy by slot when positions shift. With slots 1, 4 and 5 and the cursor at
    // position 1 on slot 4, the loss of slot 1 puts slot 5 at position 1; the search for slot 4
    // then gives position 0.
    if (cursor_ && (at == nullptr || at->GetSlotIndex() != placedEnemyGridIndex_)) {
        cursor_->SetIndex(std::max(PositionOfGrid(candidates, placedEnemyGridIndex_), 0));
        PlaceOnEnemy(candidates, cursor_->Index());
    }
    prevEnemyCandidates_ = candidates;
    // The move runs before the buttons are read, so a direction and a decide in the same frame
    // confirm the new enemy.
    RunRepeat([this] { MoveOneEnemy(); });
    const std::int32_t index = cursor_ ? cursor_->Index() : 0;
    // A long hold confirms and ends the frame before cancel and the other buttons are looked at.
    if (IsHeld(0) && stateTimer_ >= kHoldDelay) {
        if (confirmAction_)
            confirmAction_();
        PlaceOnEnemy(EnemyCandidates(), cursor_ ? cursor_->Index() : 0);
        return;
    }
    // Press, cancel and widening are one chain, so a single one takes effect per frame; the cancel
    // branch is empty because SharedCancel has already done its work.
    if (IsPressed(0)) {
        if (confirmAction_)
            confirmAction_();
    } else if (SharedCancel()) {
    } else if (IsPressed(NearButton()) && AllEnemies(targetKind_)) {
        enemyIndex_ = index;
        requestedState_ = 4;
        PlaySe(CommonSe::Confirm);
    }
    // The cursor, the panel mark and the memory are brought up to date at the end of the frame,
    // after a move or a confirm may have changed the index.
    PlaceOnEnemy(EnemyCandidates(), cursor_ ? cursor_->Index() : 0);
}

void BattleTargetSelector::MoveOneEnemy() {
    const UnitList candidates = EnemyCandidates();
    const std::int32_t count = Count(candidates);
    if (count == 0 || !cursor_)
        return;
    const auto place = [this, &candidates](std::int32_t index) { PlaceOnEnemy(candidates, index); };
    // Up and down walk through the candidates by position, whatever their slots, and use the
    // wrap-free grid search below for neither direction.
    if (IsHeld(4)) {
        cursor_->Prev(place, count, true);
        PlaySe(CommonSe::Confirm);
        return;
    }
    if (IsHeld(5)) {
        cursor_->Next(place, count, true);
        PlaySe(CommonSe::Confirm);
        return;
    }
    // The column searches return slots, so the slot is turned back into a position here. A slot
    // that no candidate holds becomes position 0.
    const auto goTo = [&](std::int32_t grid) {
        cursor_->SetIndex(std::max(PositionOfGrid(candidates, grid), 0));
        PlaceOnEnemy(candidates, cursor_->Index());
        PlaySe(CommonSe::Confirm);
    };
    if (IsHeld(TowardEnemy())) {
        // A slot of 0 is valid, so the test is for not negative. With no slot to go to, a kind
        // that can take all enemies widens to state 4, and other kinds stay put.
        const std::int32_t grid = NextColumn(candidates);
        if (grid >= 0) {
            goTo(grid);
        } else if (AllEnemies(targetKind_)) {
            enemyIndex_ = cursor_->Index();
            requestedState_ = 4;
            PlaySe(CommonSe::Confirm);
        }
    } else if (IsHeld(TowardParty())) {
        // With no column left on the party's side the pick crosses to one ally, unless the kind is
        // enemy-only. The enemy position is saved for the way back.
        const std::int32_t grid = PreviousColumn(candidates);
        if (grid >= 0) {
            goTo(grid);
        } else if (!EnemyOnly(targetKind_)) {
            enemyIndex_ = cursor_->Index();
            requestedState_ = 1;
            PlaySe(CommonSe::Confirm);
        }
    }
}

// --- state 4: all enemies -----------------------------------------------------------------------------

void BattleTargetSelector::EnterAllEnemies() {
    Prologue();
    SetShown(cursor_.get(), false);
    // Shared by states 4, 11 and 15; CoveredEnemies narrows the list to one side only in state 15.
    const UnitList candidates = CoveredEnemies();
    for (std::size_t i = 0; i < candidates.size() && i < enemyCursors_.size(); ++i) {
        FollowWithCursor(enemyCursors_[i].get(), candidates[i]);
        SetShown(enemyCursors_[i].get(), true);
    }
    if (partyPanel)
        partyPanel->SetMarkers({}, false);
    if (groupPanel)
        groupPanel->MarkUnits(GetEnemyTargets(), true);
    // x offers the whole party when no single enemy can be picked, y the way back to one enemy,
    // and the mirrored menu swaps them as in EnterAllAllies.
    const bool x = AllAllies(targetKind_) && !OneEnemy(targetKind_);
    const bool y = OneEnemy(targetKind_);
    ShowGuide(guideEntryB.get(), Mirrored() ? y : x,
              Mirrored() ? MessageKeys::TargetOneEnemy : MessageKeys::TargetAllAllies, 11);
    ShowGuide(guideEntryA.get(), Mirrored() ? x : y,
              Mirrored() ? MessageKeys::TargetAllAllies : MessageKeys::TargetOneEnemy, 10);
    PulseCursors(enemyCursors_);
    HideMarkers();
}

void BattleTargetSelector::UpdateAllEnemies() {
    TickTimer();
    const UnitList candidates = EnemyCandidates();
    // Uses code 4 for the report. The whole chain is exclusive, so a refused confirm still keeps
    // cancel and the switches from acting in this frame.
    if (DecidePlus()) {
        ConfirmWholeSide(candidates, 4);
    } else if (SharedCancel()) {
    } else if (IsPressed(TowardParty())) {
        // Toward the party, the single enemy pick comes first if the kind has one. Otherwise a
        // kind that is not enemy-only goes to one ally, or to the whole party if it cannot pick
        // one.
        if (OneEnemy(targetKind_))
            requestedState_ = 3;
        else if (!EnemyOnly(targetKind_))
            requestedState_ = OneAlly(targetKind_) ? 1 : 2;
        PlaySe(CommonSe::Confirm);
    } else if (IsPressed(NearButton()) && OneEnemy(targetKind_)) {
        requestedState_ = 3;
        PlaySe(CommonSe::Confirm);
    } else if (IsPressed(FarButton()) && targetKind_ == kSwitchKind) {
        requestedState_ = 2;
        PlaySe(CommonSe::Confirm);
    }
    // Runs after the buttons and on each frame, so the cursors keep up with enemies that move.
    for (std::size_t i = 0; i < candidates.size() && i < enemyCursors_.size(); ++i)
        FollowWithCursor(enemyCursors_[i].get(), candidates[i]);
}

// --- state 5: every unit ------------------------------------------------------------------------------

void BattleTargetSelector::EnterEveryUnit() {
    Prologue();
    const UnitList enemies = EnemyCandidates();
    // Both sides get their own cursors here, so the exit step of this state hides both sets.
    // Markers and the single cursor take no part in the pick.
    for (std::size_t i = 0; i < enemies.size() && i < enemyCursors_.size(); ++i) {
        FollowWithCursor(enemyCursors_[i].get(), enemies[i]);
        SetShown(enemyCursors_[i].get(), true);
    }
    const UnitList party = PartyCandidates();
    for (std::size_t i = 0; i < party.size() && i < partyCursors_.size(); ++i)
        PlaceCursorOver(partyCursors_[i].get(), party[i], true);
    if (partyPanel)
        partyPanel->SetMarkers(GetPartyTargets(), true);
    if (groupPanel)
        groupPanel->MarkUnits(GetEnemyTargets(), true);
    // There is no other mode to switch to from here, so neither guide entry is shown.
    ShowGuide(guideEntryA.get(), false, 0, 0);
    ShowGuide(guideEntryB.get(), false, 0, 0);
    PulseCursors(partyCursors_);
    PulseCursors(enemyCursors_);
}

void BattleTargetSelector::UpdateEveryUnit() {
    for (std::size_t i = 0; i < partyUnits.size() && i < partyCursors_.size(); ++i)
        PlaceCursorOver(partyCursors_[i].get(), partyUnits[i], false);
    const UnitList enemies = EnemyCandidates();
    for (std::size_t i = 0; i < enemies.size() && i < enemyCursors_.size(); ++i)
        FollowWithCursor(enemyCursors_[i].get(), enemies[i]);
    // Both decide and cancel are ignored until the state has lasted longer than the hold delay, so
    // the press that opened it cannot confirm it.
    if (stateTimer_ <= kHoldDelay) {
        stateTimer_ += FrameDelta();
        return;
    }
    if (IsPressed(0)) {
        // The report takes the enemies first and then the party, with code 5.
        UnitList all = enemyUnits;
        all.insert(all.end(), partyUnits.begin(), partyUnits.end());
        Report(all, 5);
        PlaySe(CommonSe::Confirm);
        return;
    }
    SharedCancel();
}

// --- states 6 and 7: the random pick ------------------------------------------------------------------

BattleTargetSelector::UnitList BattleTargetSelector::RandomSequence() const {
    // Party first, then enemies. PlaceRandom and the stop index both count in this order, so the
    // two methods have to be changed together.
    UnitList sequence = PartyCandidates();
    const UnitList enemies = EnemyCandidates();
    sequence.insert(sequence.end(), enemies.begin(), enemies.end());
    return sequence;
}

void BattleTargetSelector::PlaceRandom(std::int32_t index) {
    const UnitList party = PartyCandidates();
    // With three party members and two enemies, index 2 is the last member and index 4 is enemy 1.
    // Indexes below the party's count belong to the party.
    if (index < Count(party))
        PlaceOnPartyMember(party, index);
    else
        PlaceOnEnemy(EnemyCandidates(), index - Count(party));
}

void BattleTargetSelector::EnterSpinning() {
    Prologue();
    stepTimer_ = 0.0f;
    reported_ = false;
    SetShown(cursor_.get(), true);
    HideMarkers();
    const UnitList party = PartyCandidates();
    // The spin starts on the actor's own place in the party, found by the character's id, or on
    // the first entry if the actor has no character or is not a candidate.
    const OwnedCharacter* own = actor_ != nullptr ? actor_->GetCharacter() : nullptr;
    std::int32_t start = 0;
    for (std::size_t i = 0; own != nullptr && i < party.size(); ++i)
        if (party[i] != nullptr && party[i]->GetCharacter() != nullptr &&
            party[i]->GetCharacter()->GetCharacterId() == own->GetCharacterId()) {
            start = static_cast<std::int32_t>(i);
            break;
        }
    if (cursor_)
        cursor_->SetIndex(start);
    // In this state neither target list has entries, so these calls clear the marks left by an
    // earlier state.
    if (partyPanel)
        partyPanel->SetMarkers(GetPartyTargets(), true);
    if (groupPanel)
        groupPanel->MarkUnits(GetEnemyTargets(), true);
    PlaceRandom(start);
}

void BattleTargetSelector::UpdateSpinning() {
    TickTimer();
    const std::int32_t count = Count(RandomSequence());
    // The cursor moves one entry when the step time has been reached and the time starts again
    // from zero. After the last entry it returns to the first: with five entries, 4 is followed by
    // 0.
    if (stepTimer_ >= rouletteStep) {
        if (cursor_ && count > 0) {
            cursor_->SetIndex(cursor_->Index() + 1 >= count ? 0 : cursor_->Index() + 1);
            PlaceRandom(cursor_->Index());
        }
        stepTimer_ = 0.0f;
    } else {
        stepTimer_ += FrameDelta();
    }
    if (DecidePlus()) {
        // Nothing to draw from: the decide is refused.
        if (count == 0) {
            PlaySe(CommonSe::Cursor);
            return;
        }
        PlaySe(CommonSe::Confirm);
        // The decide does not fix the result; state 7 draws the stop and lets the cursor run on to
        // it.
        requestedState_ = 7;
        return;
    }
    SharedCancel();
}

void BattleTargetSelector::EnterStopping() {
    stepTimer_ = 0.0f;
    // Opens the way for one report in this visit to the state. Prologue is not called here, so the
    // remembered state stays 6 and the state timer runs on.
    reported_ = false;
    SetShown(cursor_.get(), true);
    // The stop is drawn from the party and enemies as they are now. UpdateSpinning refuses an
    // empty sequence, so on that way in the count is above zero.
    stopIndex_ = RandomUtil::Range(Count(RandomSequence()));
    if (cursor_)
        PlaceRandom(cursor_->Index());
}

void BattleTargetSelector::UpdateStopping() {
    const UnitList sequence = RandomSequence();
    const std::int32_t count = Count(sequence);
    // The list may have shrunk since the stop was drawn: the stop stays inside it, so the spin ends.
    if (count > 0 && stopIndex_ >= count)
        stopIndex_ = count - 1;
    // A cursor left past the end of a shortened list starts again from the first entry, so it can
    // still reach the stop.
    if (cursor_ && count > 0 && cursor_->Index() >= count)
        cursor_->SetIndex(0);
    // After the report the state waits for its owner to leave it; without this the same unit would
    // be reported on each frame.
    if (reported_)
        return;
    // Everyone has dropped out since the draw. The flag is set so that the refusal sound is played
    // once and not on each frame.
    if (count == 0) {
        reported_ = true;
        PlaySe(CommonSe::Cursor);
        return;
    }
    // Tested before the step time, so the report follows on the next frame after the cursor
    // arrives, or at once if the stop is where the cursor already stands. The code is 0, and
    // cancel is not read in this state.
    if (cursor_ && cursor_->Index() == stopIndex_) {
        reported_ = true;
        Report({At(sequence, stopIndex_)}, 0);
        return;
    }
    if (stepTimer_ < rouletteSlowStep) {
        stepTimer_ += FrameDelta();
        return;
    }
    if (cursor_) {
        // The same walk as in UpdateSpinning but with the slow step between moves, until the stop
        // is reached.
        cursor_->SetIndex(cursor_->Index() + 1 >= count ? 0 : cursor_->Index() + 1);
        PlaceRandom(cursor_->Index());
    }
    stepTimer_ = 0.0f;
}

// --- states 8 to 15: the two-sided layouts -------------------------------------------------------------
//
// Every unit carries a side flag; the flag of the unit under the cursor (the reference) decides which of
// left and right leads where. There is no mirrored variant and no grid move here.

BattleUnit* BattleTargetSelector::Reference(const UnitList& candidates) const {
    // Falls back to the first candidate when the cursor's index is past the list. With no
    // candidates the result is null, which SideOf turns into -1.
    BattleUnit* at = At(candidates, cursor_ ? cursor_->Index() : 0);
    return at != nullptr ? at : At(candidates, 0);
}

BattleTargetSelector::UnitList BattleTargetSelector::CoveredParty() const {
    const UnitList candidates = PartyCandidates();
    const std::int32_t state = states_.CurrentKey();
    // State 13 covers one side whatever the kind, state 9 only for kinds 6 and 20. With kind 6 in
    // state 9 and the cursor's unit on side 1, just the candidates on side 1 are covered.
    if (state == 13 || (state == 9 && PartySideLimited(targetKind_)))
        return OnSide(candidates, SideOf(Reference(candidates)));
    return candidates;
}

BattleTargetSelector::UnitList BattleTargetSelector::CoveredEnemies() const {
    const UnitList candidates = EnemyCandidates();
    // Only state 15 narrows the enemies, and only for kinds 6, 14, 16, 20 and 21; states 4 and 11
    // cover the whole list.
    if (states_.CurrentKey() == 15 && EnemySideLimited(targetKind_))
        return OnSide(candidates, SideOf(Reference(candidates)));
    return candidates;
}

void BattleTargetSelector::EnterTwoSidedOneAlly() {
    // The shared step runs first and sets guide entries for the plain layout; the lines below
    // replace them with ones that name both buttons, 10 and 11.
    EnterOneAlly();
    ShowGuide(guideEntryA.get(), false, 0, 0);
    ShowGuide(guideEntryB.get(), AllAllies(targetKind_), MessageKeys::TargetAllAllies, 10, 11);
}

void BattleTargetSelector::EnterTwoSidedOneEnemy() {
    // The placed grid position is kept across the change: no grid re-synchronisation on confirm either.
    const std::int32_t placed = placedEnemyGridIndex_;
    EnterOneEnemy();
    if (At(EnemyCandidates(), cursor_ ? cursor_->Index() : 0) == nullptr)
        placedEnemyGridIndex_ = placed;
    ShowGuide(guideEntryB.get(), false, 0, 0);
    ShowGuide(guideEntryA.get(), AllEnemies(targetKind_), MessageKeys::TargetAllEnemies, 10, 11);
    // Replaces the action that EnterOneEnemy has just set, so this has to come after that call.
    confirmAction_ = [this] { ConfirmSingle(EnemyCandidates(), 3); };
}

void BattleTargetSelector::MoveTwoSided(bool party) {
    const UnitList candidates = party ? PartyCandidates() : EnemyCandidates();
    const std::int32_t count = Count(candidates);
    if (count == 0 || !cursor_)
        return;
    const auto place = [this, party, &candidates](std::int32_t index) {
        if (party)
            PlaceOnPartyMember(candidates, index);
        else
            PlaceOnEnemy(candidates, index);
    };
    // Only up and down move within a side's list. Left and right change sides in these layouts and
    // are read by the update steps, so here they end without a move or a sound.
    if (IsHeld(4))
        cursor_->Prev(place, count, true);
    else if (IsHeld(5))
        cursor_->Next(place, count, true);
    else
        return;
    PlaySe(CommonSe::Confirm);
}

// The part of a frame that states 8 and 12 share: timer, markers, cursor, moves, decide and
// cancel. True tells the caller that the frame is over and its own buttons must not be read.
bool BattleTargetSelector::TwoSidedAllyFrame(bool stopWithoutCandidates) {
    TickTimer();
    const std::size_t before = prevPartyCandidates_.size();
    prevPartyCandidates_ = PartyCandidates();
    if (prevPartyCandidates_.size() != before) {
        ShowMarkers(Count(partyUnits), Count(enemyUnits));
        ReindexMarkers();
    }
    // With no member to point at only cancel counts, so the menu can still be left.
    if (stopWithoutCandidates && prevPartyCandidates_.empty()) {
        SharedCancel();
        return true;
    }
    if (cursor_ && At(prevPartyCandidates_, cursor_->Index()) == nullptr)
        cursor_->SetIndex(0);
    PlaceCursorOver(cursor_.get(), At(prevPartyCandidates_, cursor_ ? cursor_->Index() : 0), false);
    RunRepeat([this] { MoveTwoSided(true); });
    if (Decide()) {
        if (confirmAction_)
            confirmAction_();
        return true;
    }
    return SharedCancel();
}

bool BattleTargetSelector::SwitchToSide(const UnitList& candidates, std::int32_t side, std::int32_t state,
                                        bool party) {
    // No unit on that side means no switch: nothing is changed, no sound is played, and the result
    // is false.
    const std::int32_t first = FirstOnSide(candidates, side);
    if (first < 0)
        return false;
    const std::int32_t here = cursor_ ? cursor_->Index() : 0;
    // The first unit on the chosen side becomes the position the new state opens with, and the
    // current position is kept for the side being left. Both must be set before the new state's
    // enter step reads them.
    if (party) {
        allyIndex_ = first;
        enemyIndex_ = here;
    } else {
        enemyIndex_ = first;
        allyIndex_ = here;
    }
    requestedState_ = state;
    PlaySe(CommonSe::Confirm);
    return true;
}

void BattleTargetSelector::UpdatePartySidesOneAlly() {
    if (TwoSidedAllyFrame(true))
        return;
    // Taken after the shared frame, so it is the side of the unit the cursor stands on after any
    // move.
    const std::int32_t side = SideOf(Reference(prevPartyCandidates_));
    // For a member on side 0, left leads to the enemies and right widens to the party; for a
    // member on side 1 it is the other way round. A unit with no side is handled like side 1.
    const std::int32_t toward = side == 0 ? 6 : 7;
    const std::int32_t away = side == 0 ? 7 : 6;
    const bool heldLong = stateTimer_ >= kHoldDelay;
    const std::int32_t here = cursor_ ? cursor_->Index() : 0;
    if (IsPressed(toward) || (IsHeld(toward) && heldLong)) {
        if (!PartyOnly(targetKind_)) {
            allyIndex_ = here;
            requestedState_ = 10;
            PlaySe(CommonSe::Confirm);
        }
        return;
    }
    // Both further buttons and the direction away from the enemies have the same effect here, and
    // only for kinds that can take the whole party.
    if (IsPressed(10) || IsPressed(11) || IsPressed(away) || (IsHeld(away) && heldLong)) {
        if (AllAllies(targetKind_)) {
            allyIndex_ = here;
            requestedState_ = 9;
            PlaySe(CommonSe::Confirm);
        }
    }
}

void BattleTargetSelector::UpdateEnemySidesOneAlly() {
    if (TwoSidedAllyFrame(false))
        return;
    const UnitList enemies = EnemyCandidates();
    const bool toEnemies = !PartyOnly(targetKind_);
    // The enemies stand on both sides here, so left goes to the first enemy on side 1 and right to
    // the first on side 0, whatever side the member stands on. A press ends the frame even if that
    // side is empty.
    if (IsPressed(6)) {
        if (toEnemies)
            SwitchToSide(enemies, 1, 14, false);
        return;
    }
    if (IsPressed(7)) {
        if (toEnemies)
            SwitchToSide(enemies, 0, 14, false);
        return;
    }
    if ((IsPressed(10) || IsPressed(11)) && AllAllies(targetKind_)) {
        allyIndex_ = cursor_ ? cursor_->Index() : 0;
        requestedState_ = 13;
        PlaySe(CommonSe::Confirm);
    }
}

void BattleTargetSelector::UpdatePartySidesOneEnemy() {
    TickTimer();
    prevEnemyCandidates_ = EnemyCandidates();
    // Left and right are not moves here: the handler reacts to up and down, and the chain below
    // reads the sides.
    RunRepeat([this] { MoveTwoSided(false); });
    const std::int32_t here = cursor_ ? cursor_->Index() : 0;
    if (Decide()) {
        if (confirmAction_)
            confirmAction_();
    } else if (SharedCancel()) {
    } else if ((IsPressed(10) || IsPressed(11)) && AllEnemies(targetKind_)) {
        enemyIndex_ = here;
        requestedState_ = 11;
        PlaySe(CommonSe::Confirm);
    } else if (IsPressed(6) || IsPressed(7)) {
        // Left goes to the first party member on side 1, right to the first on side 0, in state 8.
        // With nobody on that side the enemy pick goes on.
        if (!EnemyOnly(targetKind_))
            SwitchToSide(PartyCandidates(), IsPressed(6) ? 1 : 0, 8, true);
    }
    PlaceOnEnemy(EnemyCandidates(), cursor_ ? cursor_->Index() : 0);
}

void BattleTargetSelector::UpdateEnemySidesOneEnemy() {
    TickTimer();
    const UnitList candidates = EnemyCandidates();
    // With no enemy to point at only cancel counts, so the menu can still be left.
    if (candidates.empty()) {
        SharedCancel();
        return;
    }
    // Read before the move, so left and right are judged by the enemy the cursor stood on when the
    // frame began.
    const std::int32_t side = SideOf(Reference(candidates));
    prevEnemyCandidates_ = candidates;
    RunRepeat([this] { MoveTwoSided(false); });
    if (Decide()) {
        if (confirmAction_)
            confirmAction_();
        return;
    }
    if (SharedCancel())
        return;
    const std::int32_t here = cursor_ ? cursor_->Index() : 0;
    if ((IsPressed(10) || IsPressed(11)) && AllEnemies(targetKind_)) {
        enemyIndex_ = here;
        requestedState_ = 15;
        PlaySe(CommonSe::Confirm);
        return;
    }
    // For an enemy on side 0, left crosses to the party and right widens to all enemies; on side 1
    // it is reversed. A long hold counts as a press for both.
    const std::int32_t toward = side == 0 ? 6 : 7;
    const std::int32_t away = side == 0 ? 7 : 6;
    const bool heldLong = stateTimer_ >= kHoldDelay;
    if (IsPressed(toward) || (IsHeld(toward) && heldLong)) {
        if (!EnemyOnly(targetKind_)) {
            enemyIndex_ = here;
            requestedState_ = 12;
            PlaySe(CommonSe::Confirm);
        }
        return;
    }
    if ((IsPressed(away) || (IsHeld(away) && heldLong) || IsPressed(10)) && AllEnemies(targetKind_)) {
        enemyIndex_ = here;
        requestedState_ = 15;
        PlaySe(CommonSe::Confirm);
    }
}

void BattleTargetSelector::RefreshPartyCursors(const UnitList& covered) {
    // The cursors are touched only when the number shown differs from the number covered, so the
    // trigger is not started again on each frame.
    const auto shownCursors = std::count_if(partyCursors_.begin(), partyCursors_.end(),
                                            [](const auto& c) { return c && c->isActiveAndEnabled(); });
    if (static_cast<std::size_t>(shownCursors) == covered.size())
        return;
    for (std::size_t i = 0; i < partyCursors_.size(); ++i) {
        MenuCursor* cursor = partyCursors_[i].get();
        if (cursor == nullptr)
            continue;
        if (i < covered.size()) {
            // Only a cursor that was hidden gets its trigger, the same one PulseCursors plays, so
            // those already shown run on undisturbed.
            if (!cursor->gameObject()->activeSelf()) {
                SetShown(cursor, true);
                cursor->PlayTriggerB();
            }
            PlaceCursorOver(cursor, covered[i], false);
        } else {
            SetShown(cursor, false);
        }
    }
    if (partyPanel)
        partyPanel->SetMarkers(covered, true);
    if (groupPanel)
        groupPanel->MarkUnits({}, true);
}

void BattleTargetSelector::UpdatePartySidesAllAllies() {
    TickTimer();
    const UnitList covered = CoveredParty();
    RefreshPartyCursors(covered);
    if (DecideOrCancelWholeSide(covered, 2))
        return;
    const bool limited = PartySideLimited(targetKind_);
    // The side is read from the whole candidate list through the hidden cursor's index, which
    // still holds the last position.
    const std::int32_t side = SideOf(Reference(PartyCandidates()));
    // For kinds 6 and 20 with the reference on side 0, right only plays a sound and left crosses
    // to the enemies; on side 1 the two are swapped. Other kinds cover both sides, so left only
    // plays a sound and no direction crosses.
    const std::int32_t inert = !limited ? 6 : side == 1 ? 6 : 7;
    const std::int32_t switchButton = !limited ? -1 : side == 1 ? 7 : 6;
    if (IsPressed(inert)) {
        PlaySe(CommonSe::Confirm);
        return;
    }
    // The test for -1 comes first, so that value is never looked up as an action.
    if (switchButton >= 0 && IsPressed(switchButton) && !PartyOnly(targetKind_)) {
        if (OneAlly(targetKind_))
            allyIndex_ = cursor_ ? cursor_->Index() : 0;
        // Prefers one ally, then one enemy, then all enemies, the same order as in
        // UpdateAllAllies.
        requestedState_ = OneAlly(targetKind_) ? 8 : OneEnemy(targetKind_) ? 10 : 11;
        PlaySe(CommonSe::Confirm);
        return;
    }
    if (IsPressed(11) && OneAlly(targetKind_)) {
        requestedState_ = 8;
        PlaySe(CommonSe::Confirm);
    } else if (IsPressed(10) && targetKind_ == kSwitchKind) {
        requestedState_ = 11;
        PlaySe(CommonSe::Confirm);
    }
}

// True also when the confirm was refused, so a decide press is used up either way and no switch
// follows in the same frame.
bool BattleTargetSelector::DecideOrCancelWholeSide(const UnitList& covered, std::int32_t code) {
    if (DecidePlus()) {
        ConfirmWholeSide(covered, code);
        return true;
    }
    return SharedCancel();
}

void BattleTargetSelector::WholeSideFrame(const UnitList& covered, std::int32_t code, bool acrossToParty,
                                          std::int32_t acrossState, std::int32_t oneButton, bool oneKind,
                                          std::int32_t oneState, std::int32_t pairState) {
    // The empty branch keeps the other buttons from being read once a decide or cancel has been
    // handled.
    if (DecideOrCancelWholeSide(covered, code)) {
    } else if (IsPressed(6) || IsPressed(7)) {
        // Left leads to side 1's first unit across the field, right to side 0's.
        if (!EnemyOnly(targetKind_))
            SwitchToSide(acrossToParty ? PartyCandidates() : EnemyCandidates(), IsPressed(6) ? 1 : 0,
                         acrossState, acrossToParty);
    } else if (IsPressed(oneButton) && oneKind) {
        requestedState_ = oneState;
        PlaySe(CommonSe::Confirm);
    } else if (IsPressed(oneButton == 10 ? 11 : 10) && targetKind_ == kSwitchKind) {
        // The other of buttons 10 and 11 belongs to the jump between whole sides: if oneButton is
        // 10 this reads 11, and the reverse. Only kind 8 has it.
        requestedState_ = pairState;
        PlaySe(CommonSe::Confirm);
    }
}

void BattleTargetSelector::UpdatePartySidesAllEnemies() {
    TickTimer();
    // Left or right leads to one ally in state 8, button 10 to one enemy in state 10, and button
    // 11 takes kind 8 to the whole party in state 9.
    WholeSideFrame(EnemyCandidates(), 4, true, 8, 10, OneEnemy(targetKind_), 10, 9);
}

void BattleTargetSelector::UpdateEnemySidesAllAllies() {
    TickTimer();
    if (PartyCandidates().empty())
        return;
    const UnitList covered = CoveredParty();
    RefreshPartyCursors(covered);
    // Here left or right leads to the enemy states through 12's layout, button 11 to one ally in
    // state 12, and button 10 takes kind 8 to all enemies in state 15.
    WholeSideFrame(covered, 2, false, 12, 11, OneAlly(targetKind_), 12, 15);
}

void BattleTargetSelector::UpdateEnemySidesAllEnemies() {
    TickTimer();
    const UnitList candidates = EnemyCandidates();
    const UnitList covered = CoveredEnemies();
    // The report carries code 8 here, where states 4 and 11 give 4, so the receiver can tell this
    // pick apart.
    if (DecideOrCancelWholeSide(covered, 8))
        return;
    const bool limited = EnemySideLimited(targetKind_);
    const std::int32_t side = SideOf(Reference(candidates));
    // The same table as in UpdatePartySidesAllAllies, but for the enemy kinds 6, 14, 16, 20 and
    // 21: on side 0 right only sounds and left switches, on side 1 the reverse.
    const std::int32_t inert = !limited ? 6 : side == 1 ? 6 : 7;
    const std::int32_t switchButton = !limited ? -1 : side == 1 ? 7 : 6;
    if (IsPressed(inert)) {
        PlaySe(CommonSe::Confirm);
        return;
    }
    // Kept in a variable because two branches need it: a kind that may leave the enemies changes
    // state, and an enemy-only kind goes to the last branch.
    const bool switched = switchButton >= 0 && IsPressed(switchButton);
    if (switched && !EnemyOnly(targetKind_)) {
        if (OneEnemy(targetKind_))
            enemyIndex_ = cursor_ ? cursor_->Index() : 0;
        requestedState_ = OneEnemy(targetKind_) ? 14 : OneAlly(targetKind_) ? 12 : 13;
        PlaySe(CommonSe::Confirm);
    } else if (IsPressed(10) && OneEnemy(targetKind_)) {
        requestedState_ = 14;
        PlaySe(CommonSe::Confirm);
    } else if (IsPressed(11) && targetKind_ == kSwitchKind) {
        requestedState_ = 13;
        PlaySe(CommonSe::Confirm);
    } else if (switched) {
        // An enemy-only kind crosses to the other side's first enemy and covers that side instead.
        if (cursor_)
            cursor_->SetIndex(std::max(FirstOnSide(candidates, side == 1 ? 0 : 1), 0));
        // Called directly, since Tick ignores a request for the state already running. The
        // cursor's index is set first, because CoveredEnemies takes the side from the unit it
        // points at.
        states_.ChangeState(15);
        PlaySe(CommonSe::Confirm);
    }
}

}  // namespace game::lists
