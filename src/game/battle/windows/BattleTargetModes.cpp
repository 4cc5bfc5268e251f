// The target window's modes: what each shows on entering, refreshes every frame and undoes on leaving, the
// input callbacks each installs, and the submissions with their checks.

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/battle/windows/BattleTargetWindow.h"
#include "game/battle/windows/UnitMarker.h"
#include "game/battle/windows/WindowText.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/CharacterCursorMemory.h"
#include "game/data/rules/KindRules.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/text/MarkupText.h"

namespace game {

namespace {

// These six tests sort the target kinds by what may be aimed at. Kinds 6 and 20 pass all four
// "allowed" tests, kind 7 allows a single unit on either side, and kind 8 allows only whole groups
// on either side. Those four kinds are in neither of the two "only" sets, so the input callbacks
// let the player cross between the sides with them.
bool OnePartyAllowed(std::int32_t kind) {
    return KindRules::IsKind_1_5_6_7_12_20(kind);
}
bool AllPartyAllowed(std::int32_t kind) {
    return KindRules::IsKind_2_6_8_20(kind);
}
bool OneEnemyAllowed(std::int32_t kind) {
    return KindRules::IsKind_3_6_7_14_20_21(kind);
}
bool AllEnemiesAllowed(std::int32_t kind) {
    return KindRules::IsKind_4_6_8_13_14_16_20_21(kind);
}
bool PartyOnly(std::int32_t kind) {
    return KindRules::IsKind_1_2_5_12(kind);
}
bool EnemyOnly(std::int32_t kind) {
    return KindRules::IsKind_3_4_13_14_16_21(kind);
}

// Gives null for a negative index or one past the end, so callers can pass a cursor index that a
// shrunken list no longer covers.
BattleUnit* At(const BattleTargetWindow::UnitList& list, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)]
                                                                       : nullptr;
}

std::int32_t Count(const BattleTargetWindow::UnitList& list) {
    return static_cast<std::int32_t>(list.size());
}

// 0 stands for no unit or a unit without a character.
std::int32_t MemberId(const BattleUnit* unit) {
    const OwnedCharacter* member = unit != nullptr ? unit->GetCharacter() : nullptr;
    return member != nullptr ? member->GetId() : 0;
}

// The units standing in the row (front 0 or back 1) of the one at the index (the first when the index holds
// none); empty when that unit stands in neither row.
BattleTargetWindow::UnitList BattleTargetModesRowAt(const BattleTargetWindow::UnitList& candidates,
                                                    std::int32_t index) {
    const BattleUnit* reference = At(candidates, index);
    if (reference == nullptr)
        reference = At(candidates, 0);
    BattleTargetWindow::UnitList row;
    // Any other row value leaves the result empty. With row values 0, 1, 0 and index 2, the first
    // and third units are returned in their list order.
    if (reference != nullptr && (reference->rowValue == 0 || reference->rowValue == 1))
        for (BattleUnit* unit : candidates)
            if (unit != nullptr && unit->rowValue == reference->rowValue)
                row.push_back(unit);
    return row;
}

}  // namespace

// --- shared steps --------------------------------------------------------------------------------------

void BattleTargetWindow::StoreMode(TargetMode mode) const {
    // The mode is kept under the current entry key as its integer value; without a cursor memory
    // nothing is stored.
    if (CharacterCursorMemory* memory = Memory())
        memory->SetRememberedState(EntryKey(), static_cast<std::int32_t>(mode));
}

void BattleTargetWindow::SetGroupText(std::int32_t place) {
    groupEntry_.text = MarkupText::StripTags(WindowText::Place(place));
    groupEntry_.plainPartShown = true;
}

// Drops all six callbacks, so a mode that installs only some of them does not inherit the rest
// from the mode before it.
void BattleTargetWindow::ClearInputCallbacks() {
    onPartyIndexClicked_ = nullptr;
    onEnemyIndexClicked_ = nullptr;
    onGroupEntryClicked_ = nullptr;
    onConfirmInput_ = nullptr;
    onEnemyToggleButton_ = nullptr;
    onPartyToggleButton_ = nullptr;
}

// Layout kind 4 narrows a group to one enemy row and layout kind 5 to one party row, so the two
// row tests can never both hold.
bool BattleTargetWindow::EnemyRowTargeting() const {
    return layoutKind_ == 4 && KindRules::IsKind_6_14_16_20_21(targetKind_);
}

bool BattleTargetWindow::PartyRowTargeting() const {
    return layoutKind_ == 5 && KindRules::IsKind_6_20(targetKind_);
}

// Used for showing a group. The submissions call BattleTargetModesRowAt directly and so do not get
// this fallback to the whole list.
BattleTargetWindow::UnitList BattleTargetWindow::RowOf(const UnitList& units,
                                                       std::int32_t cursorIndex) const {
    // A row always holds the unit it was found by, so an empty one means no unit stands in a row.
    UnitList row = BattleTargetModesRowAt(units, cursorIndex);
    return row.empty() ? units : row;
}

// --- submissions ---------------------------------------------------------------------------------------

void BattleTargetWindow::Submit(const UnitList& units, std::int32_t scope) const {
    // Calls a local copy, so a callback that replaces or clears onSubmit does not destroy the
    // function while it is still running.
    if (SubmitCallback callback = onSubmit)
        callback(units, scope);
}

// A refused pick only plays the cursor sound: nothing is submitted and the mode stays as it is. An
// index outside the offered party is refused the same way as a unit that cannot be targeted.
void BattleTargetWindow::SubmitOnePartyMember(std::int32_t index) {
    BattleUnit* unit = At(OfferedParty(), index);
    if (unit == nullptr || IsUntargetable(unit)) {
        Play(CommonSe::Cursor);
        return;
    }
    Submit({unit}, TargetScope::OnePartyMember);
    Play(CommonSe::Confirm);
}

void BattleTargetWindow::SubmitOneEnemy(std::int32_t index) {
    BattleUnit* unit = At(enemyCandidates_, index);
    if (unit == nullptr || IsUntargetable(unit)) {
        Play(CommonSe::Cursor);
        return;
    }
    Submit({unit}, TargetScope::OneEnemy);
    Play(CommonSe::Confirm);
}

void BattleTargetWindow::SubmitGroup(const UnitList& units, std::int32_t scope) {
    // Refused only when no unit of the group can be targeted (always so for an empty group).
    if (std::all_of(units.begin(), units.end(),
                    [](const BattleUnit* unit) { return unit == nullptr || IsUntargetable(unit); })) {
        Play(CommonSe::Cursor);
        return;
    }
    // The group is passed on unfiltered: if one of three units can be targeted, the callback still
    // receives all three.
    Submit(units, scope);
    Play(CommonSe::Confirm);
}

void BattleTargetWindow::SubmitPartyMembers() {
    if (!PartyRowTargeting()) {
        SubmitGroup(partyCandidates_, TargetScope::PartyMembers);
        return;
    }
    // The hidden single cursor still names the row. A party row goes out with the same scope as
    // the whole party, so the receiver can tell them apart only by the units, while an enemy row
    // has a scope of its own.
    const UnitList row = BattleTargetModesRowAt(partyCandidates_, singleCursor_.index);
    SubmitGroup(row, TargetScope::PartyMembers);
}

void BattleTargetWindow::SubmitAllEnemies() {
    if (!EnemyRowTargeting()) {
        SubmitGroup(enemyCandidates_, TargetScope::AllEnemies);
        return;
    }
    const UnitList row = BattleTargetModesRowAt(enemyCandidates_, singleCursor_.index);
    SubmitGroup(row, TargetScope::EnemyRow);
}

// Enemies come first, then the party. Unlike the group submissions, this one does not test whether
// units can be targeted; only a completely empty field is refused.
void BattleTargetWindow::SubmitAllUnits() {
    UnitList all = enemyCandidates_;
    all.insert(all.end(), partyCandidates_.begin(), partyCandidates_.end());
    if (all.empty()) {
        Play(CommonSe::Cursor);
        return;
    }
    Submit(all, TargetScope::AllUnits);
    Play(CommonSe::Confirm);
}

// Handles a click on an enemy while a row is the target. A click in the row the cursor stands in
// submits that row, and a click in another row moves the cursor there instead. With the cursor on
// a unit of row 0, clicking a unit of row 1 selects it, and the next click in row 1 submits.
void BattleTargetWindow::EnemyClickInAllEnemies(std::int32_t index) {
    BattleUnit* clicked = At(enemyCandidates_, index);
    const BattleUnit* reference = At(enemyCandidates_, singleCursor_.index);
    // With no unit under the cursor, the clicked one is its own reference, so the rows match and
    // its row is submitted at once.
    if (reference == nullptr)
        reference = clicked;
    if (clicked == nullptr || reference == nullptr) {
        Play(CommonSe::Cursor);
        return;
    }
    if (reference->rowValue == clicked->rowValue) {
        UnitList row;
        for (BattleUnit* unit : enemyCandidates_)
            if (unit != nullptr && unit->rowValue == clicked->rowValue)
                row.push_back(unit);
        SubmitGroup(row, TargetScope::EnemyRow);
        return;
    }
    SelectEnemy(index);
    states_.ChangeState(TargetMode::AllEnemies);
    Play(CommonSe::Confirm);
}

// --- input callbacks -----------------------------------------------------------------------------------

void BattleTargetWindow::InstallCallbacks(TargetMode mode) {
    using M = TargetMode;
    // Only records the wanted mode and plays the confirm sound; no mode is entered here.
    const auto request = [this](M next) {
        requestedMode_ = next;
        Play(CommonSe::Confirm);
    };
    ClearInputCallbacks();
    switch (mode) {
        case M::OnePartyMember:
            onPartyIndexClicked_ = [this](std::int32_t i) {
                if (EnemyOnly(targetKind_) || !OnePartyAllowed(targetKind_))
                    return;
                // Must be read before SelectPartyMember moves the cursor, or every click would
                // count as a repeat. With the cursor on 1, the first click on 2 selects it and the
                // second submits it.
                const bool again = i == singleCursor_.index;
                SelectPartyMember(i);
                if (again)
                    SubmitOnePartyMember(i);
                else
                    Play(CommonSe::Confirm);
            };
            onEnemyIndexClicked_ = [this, request](std::int32_t i) {
                if (PartyOnly(targetKind_) || !OneEnemyAllowed(targetKind_))
                    return;
                // EnterOneEnemy places its cursor from this index, so the clicked enemy has to be
                // stored before the mode is requested.
                enemyCursorIndex_ = i;
                SelectEnemy(i);
                request(M::OneEnemy);
            };
            onGroupEntryClicked_ = [this, request] {
                if (AllPartyAllowed(targetKind_))
                    request(M::AllPartyMembers);
            };
            onConfirmInput_ = [this] { SubmitOnePartyMember(singleCursor_.index); };
            onEnemyToggleButton_ = [] {};
            // The toggle inputs write the requested mode directly, without the confirm sound that
            // request plays.
            onPartyToggleButton_ = [this] {
                if (AllPartyAllowed(targetKind_))
                    requestedMode_ = M::AllPartyMembers;
            };
            break;
        case M::AllPartyMembers:
            onPartyIndexClicked_ = [this, request](std::int32_t i) {
                if (EnemyOnly(targetKind_))
                    return;
                // A kind that allows single members, such as 6, narrows the choice to the clicked
                // one. Kind 2 has no single choice, so a click on any member submits the party.
                if (OnePartyAllowed(targetKind_)) {
                    SelectPartyMember(i);
                    request(M::OnePartyMember);
                } else {
                    SubmitPartyMembers();
                }
            };
            onEnemyIndexClicked_ = [this, request](std::int32_t i) {
                if (PartyOnly(targetKind_))
                    return;
                if (OneEnemyAllowed(targetKind_)) {
                    SelectEnemy(i);
                    request(M::OneEnemy);
                } else {
                    // Reached by kind 8, which may target the enemies only as a group: the click
                    // crosses to the other side but picks no single unit.
                    request(M::AllEnemies);
                }
            };
            onGroupEntryClicked_ = [this] {
                if (AllPartyAllowed(targetKind_))
                    SubmitPartyMembers();
            };
            onConfirmInput_ = [this] { SubmitPartyMembers(); };
            onEnemyToggleButton_ = [] {};
            onPartyToggleButton_ = [this] {
                if (OnePartyAllowed(targetKind_))
                    requestedMode_ = M::OnePartyMember;
            };
            break;
        case M::OneEnemy:
            onPartyIndexClicked_ = [this, request](std::int32_t i) {
                if (EnemyOnly(targetKind_) || !OnePartyAllowed(targetKind_))
                    return;
                SelectPartyMember(i);
                request(M::OnePartyMember);
            };
            onEnemyIndexClicked_ = [this](std::int32_t i) {
                if (PartyOnly(targetKind_) || !OneEnemyAllowed(targetKind_))
                    return;
                // As on the party side, the comparison has to come before the selection moves the
                // cursor.
                const bool again = i == singleCursor_.index;
                SelectEnemy(i);
                if (again)
                    SubmitOneEnemy(i);
                else
                    Play(CommonSe::Confirm);
            };
            onGroupEntryClicked_ = [this, request] {
                if (AllEnemiesAllowed(targetKind_))
                    request(M::AllEnemies);
            };
            onConfirmInput_ = [this] { SubmitOneEnemy(enemyCursorIndex_); };
            onEnemyToggleButton_ = [this] {
                if (AllEnemiesAllowed(targetKind_))
                    requestedMode_ = M::AllEnemies;
            };
            onPartyToggleButton_ = [] {};
            break;
        case M::AllEnemies:
            onPartyIndexClicked_ = [this, request](std::int32_t i) {
                if (EnemyOnly(targetKind_))
                    return;
                if (OnePartyAllowed(targetKind_)) {
                    SelectPartyMember(i);
                    request(M::OnePartyMember);
                } else {
                    request(M::AllPartyMembers);
                }
            };
            onEnemyIndexClicked_ = [this, request](std::int32_t i) {
                if (PartyOnly(targetKind_))
                    return;
                // The order of these cases matters. Kinds 6, 14, 20 and 21 can target rows too,
                // but they allow a single enemy and so leave for that mode first. Of the row kinds
                // only 16 gets to the row click, and only in layout kind 4; kinds such as 4 and 13
                // submit the group.
                if (OneEnemyAllowed(targetKind_)) {
                    SelectEnemy(i);
                    request(M::OneEnemy);
                } else if (EnemyRowTargeting()) {
                    EnemyClickInAllEnemies(i);
                } else if (AllEnemiesAllowed(targetKind_)) {
                    SubmitAllEnemies();
                }
            };
            onGroupEntryClicked_ = [this] {
                if (AllEnemiesAllowed(targetKind_))
                    SubmitAllEnemies();
            };
            onConfirmInput_ = [this] { SubmitAllEnemies(); };
            onEnemyToggleButton_ = [this] {
                if (OneEnemyAllowed(targetKind_))
                    requestedMode_ = M::OneEnemy;
            };
            onPartyToggleButton_ = [] {};
            break;
        // There is nothing to choose between here, so unit clicks and toggles are installed as
        // empty functions, and both the group entry and the confirm input submit everyone.
        case M::AllUnits:
            onPartyIndexClicked_ = [](std::int32_t) {};
            onEnemyIndexClicked_ = [](std::int32_t) {};
            onGroupEntryClicked_ = [this] { SubmitAllUnits(); };
            onConfirmInput_ = [this] { SubmitAllUnits(); };
            onEnemyToggleButton_ = [] {};
            onPartyToggleButton_ = [] {};
            break;
        case M::RouletteRunning: {
            // With nobody to draw from, no roulette starts: the stop is refused.
            const auto stop = [this, request] {
                if (Count(RouletteParty()) + Count(OfferedEnemies()) == 0) {
                    Play(CommonSe::Cursor);
                    return;
                }
                request(M::RouletteStopping);
            };
            // The group entry and the confirm input both stop the roulette. The unit clicks and
            // toggles stay unset after the clearing above.
            onGroupEntryClicked_ = stop;
            onConfirmInput_ = stop;
            break;
        }
        default:
            break;
    }
}

// --- enter, update and exit ----------------------------------------------------------------------------

void BattleTargetWindow::EnterOnePartyMember() {
    StoreMode(TargetMode::OnePartyMember);
    SetGroupText(kPartyGroupPlace);
    HideMarkers(true, true);
    // Buttons, markers and names are all filled from this one list, so the same index means the
    // same member in each of them.
    const UnitList offered = OfferedParty();
    PlaceUnitButtons(offered, enemyCandidates_);
    PlaceUnitMarkers(offered, enemyCandidates_);
    FillPartyNames(offered);
    singleCursor_.shown = true;
    SelectPartyMember(partyCursorIndex_);
    groupEntry_.marked = false;
    for (TargetNameSlot& slot : nameSlots_)
        slot.enabled = true;
    InstallCallbacks(TargetMode::OnePartyMember);
    // Called last, when the display and the input callbacks of the mode are in place, and through
    // a copy so the callback may replace onModeEntered. The all-units and roulette modes do not
    // make this call.
    if (Callback entered = onModeEntered)
        entered();
}

void BattleTargetWindow::UpdateOnePartyMember() {
    const UnitList offered = OfferedParty();
    const auto shownMarkers =
        std::count_if(partyMarkers_.begin(), partyMarkers_.end(),
                      [](const eng::Ref<UnitMarker>& m) { return m && m->gameObject()->activeSelf(); });
    // A different number of visible markers means the offered party has changed, for example four
    // markers for three members. Only then are the buttons and markers rebuilt.
    if (shownMarkers != static_cast<std::ptrdiff_t>(offered.size())) {
        PlaceUnitButtons(offered, enemyCandidates_);
        RefreshMarkers(partyMarkers_);
    }
    // When the list has shrunk past the cursor, the selection returns to the first member. With an
    // empty list the cursor's unit becomes null below.
    if (At(offered, singleCursor_.index) == nullptr) {
        singleCursor_.index = 0;
        SelectPartyMember(0);
    }
    FillPartyNames(offered);
    MarkSelectedMarker(partyMarkers_, singleCursor_.index, Count(offered));
    singleCursor_.unit = At(offered, singleCursor_.index);
    for (std::size_t i = 0; i < partyMarkers_.size() && i < offered.size(); ++i)
        PlaceUnitMarker(partyMarkers_[i].get(), offered[i]);
}

void BattleTargetWindow::EnterAllPartyMembers() {
    // The name entries are enabled only for kinds that allow a single member, since only then can
    // the choice be narrowed from the group to one name.
    EnterSideGroup(TargetMode::AllPartyMembers, kPartyGroupPlace, OfferedParty(), PartyRowTargeting(),
                   OnePartyAllowed(targetKind_));
}

void BattleTargetWindow::UpdateAllPartyMembers() {
    ShowSideGroup(TargetMode::AllPartyMembers, OfferedParty(), PartyRowTargeting());
}

void BattleTargetWindow::ExitAllPartyMembers() {
    ExitSideGroup(partyGroupCursors_);
}

// Shared entry of the two group modes; the mode decides the side. Buttons and markers are placed
// for both sides, while the names and group cursors are filled only for the targeted one.
void BattleTargetWindow::EnterSideGroup(TargetMode mode, std::int32_t groupPlace, const UnitList& offered,
                                        bool rowTargeting, bool namesEnabled) {
    StoreMode(mode);
    SetGroupText(groupPlace);
    HideMarkers(true, true);
    const UnitList offeredParty = OfferedParty();
    PlaceUnitButtons(offeredParty, enemyCandidates_);
    PlaceUnitMarkers(offeredParty, enemyCandidates_);
    // Only hides the cursor. Its index is kept, because RowOf and the row submissions use it to
    // find the targeted row.
    singleCursor_.shown = false;
    const bool party = mode == TargetMode::AllPartyMembers;
    if (party)
        FillPartyNames(offered);
    else
        FillEnemyNames(offered);
    if (rowTargeting) {
        const UnitList row = RowOf(offered, singleCursor_.index);
        if (party)
            ShowPartyRow(row, false, true);
        else
            ShowEnemyRow(row, false, true);
    } else if (party) {
        ShowAllPartyMembers(offered, false, true);
    } else {
        ShowAllEnemies(offered, false, true);
    }
    groupEntry_.marked = true;
    for (TargetNameSlot& slot : nameSlots_)
        slot.enabled = namesEnabled;
    InstallCallbacks(mode);
    if (Callback entered = onModeEntered)
        entered();
}

void BattleTargetWindow::ShowSideGroup(TargetMode mode, const UnitList& offered, bool rowTargeting) {
    const bool party = mode == TargetMode::AllPartyMembers;
    // The row is worked out again on each refresh, so it follows the cursor index and any change
    // in where the units stand.
    const UnitList shown = rowTargeting ? RowOf(offered, singleCursor_.index) : offered;
    if (party && rowTargeting)
        ShowPartyRow(shown, false, false);
    else if (party)
        ShowAllPartyMembers(partyCandidates_, false, false);
    else if (rowTargeting)
        ShowEnemyRow(shown, false, false);
    else
        ShowAllEnemies(shown, false, false);
    const MarkerList& markers = party ? partyMarkers_ : enemyMarkers_;
    const UnitList& placed = party ? offered : shown;
    // Stops at the shorter list, so surplus markers are left as they are and surplus units get
    // none.
    for (std::size_t i = 0; i < markers.size() && i < placed.size(); ++i)
        PlaceUnitMarker(markers[i].get(), placed[i]);
}

// Also hides the single cursor, so the next mode has to show it again if it needs it, as the two
// single-unit modes do.
void BattleTargetWindow::ExitSideGroup(std::vector<TargetPointer>& cursors) {
    singleCursor_.shown = false;
    for (TargetPointer& cursor : cursors)
        cursor.shown = false;
    groupEntry_.marked = false;
}

void BattleTargetWindow::EnterOneEnemy() {
    StoreMode(TargetMode::OneEnemy);
    SetGroupText(kEnemyGroupPlace);
    HideMarkers(true, true);
    const UnitList enemies = OfferedEnemies();
    PlaceUnitButtons(OfferedParty(), enemies);
    PlaceUnitMarkers(OfferedParty(), enemies);
    FillEnemyNames(enemies);
    singleCursor_.shown = true;
    // Selects from the enemy index kept across modes, after buttons, markers and names have been
    // filled for the same list.
    SelectEnemy(enemyCursorIndex_);
    groupEntry_.marked = false;
    for (TargetNameSlot& slot : nameSlots_)
        slot.enabled = true;
    InstallCallbacks(TargetMode::OneEnemy);
    if (Callback entered = onModeEntered)
        entered();
}

void BattleTargetWindow::UpdateOneEnemy() {
    const UnitList enemies = OfferedEnemies();
    FillEnemyNames(enemies);
    MarkSelectedMarker(enemyMarkers_, singleCursor_.index, Count(enemies));
    // A negative index is raised to 0 before the unsigned cast, which would turn -1 into a huge
    // number. The unit is still looked up with the raw index, so in that case the first marker is
    // handed null.
    const auto index = static_cast<std::size_t>(std::max(0, singleCursor_.index));
    if (index < enemyMarkers_.size())
        PlaceUnitMarker(enemyMarkers_[index].get(), At(enemies, singleCursor_.index));
    singleCursor_.unit = At(enemyCandidates_, singleCursor_.index);
}

void BattleTargetWindow::EnterAllEnemies() {
    EnterSideGroup(TargetMode::AllEnemies, kEnemyGroupPlace, OfferedEnemies(), EnemyRowTargeting(),
                   OneEnemyAllowed(targetKind_));
}

void BattleTargetWindow::UpdateAllEnemies() {
    ShowSideGroup(TargetMode::AllEnemies, OfferedEnemies(), EnemyRowTargeting());
}

void BattleTargetWindow::ExitAllEnemies() {
    ExitSideGroup(enemyGroupCursors_);
}

void BattleTargetWindow::EnterAllUnits() {
    StoreMode(TargetMode::AllUnits);
    singleCursor_.shown = false;
    SetGroupText(kAllUnitsPlace);
    HideMarkers(true, true);
    PlaceUnitButtons(partyCandidates_, enemyCandidates_);
    PlaceUnitMarkers(partyCandidates_, enemyCandidates_);
    const UnitList enemies = OfferedEnemies();
    const UnitList party = OfferedParty();
    // Names run enemies first, then party, the same order SubmitAllUnits uses. The roulette modes
    // count the other way round, party first.
    UnitList all = enemies;
    all.insert(all.end(), party.begin(), party.end());
    FillAllNames(all);
    ShowAllEnemies(enemies, false, true);
    ShowAllPartyMembers(party, false, true);
    groupEntry_.marked = true;
    for (TargetNameSlot& slot : nameSlots_)
        slot.enabled = false;
    InstallCallbacks(TargetMode::AllUnits);
}

void BattleTargetWindow::UpdateAllUnits() {
    const UnitList enemies = OfferedEnemies();
    const UnitList party = OfferedParty();
    UnitList all = enemies;
    all.insert(all.end(), party.begin(), party.end());
    FillAllNames(all);
    ShowAllEnemies(enemies, false, false);
    ShowAllPartyMembers(party, false, false);
    groupEntry_.marked = true;
    for (std::size_t i = 0; i < partyMarkers_.size() && i < party.size(); ++i)
        PlaceUnitMarker(partyMarkers_[i].get(), party[i]);
}

void BattleTargetWindow::ExitAllUnits() {
    singleCursor_.shown = false;
    // Both sides' group cursors were shown in this mode, so both have to be hidden on leaving.
    for (auto* cursors : {&enemyGroupCursors_, &partyGroupCursors_})
        for (TargetPointer& cursor : *cursors)
            cursor.shown = false;
    groupEntry_.marked = false;
}

void BattleTargetWindow::EnterRouletteRunning() {
    StoreMode(TargetMode::RouletteRunning);
    rouletteTimer_ = 0.0f;
    rouletteIndex_ = 0;
    const UnitList party = RouletteParty();
    // The roulette starts on the acting member, matched by member id, or at 0 when the actor is
    // not in the list. The position can serve as the roulette index unchanged because party
    // members come before enemies in that numbering.
    for (std::size_t i = 0; i < party.size(); ++i)
        if (actor_ != nullptr && MemberId(party[i]) == MemberId(actor_)) {
            rouletteIndex_ = static_cast<std::int32_t>(i);
            break;
        }
    SetUnitButtonsEnabled(false);
    PlaceRoulette(rouletteIndex_);
    singleCursor_.shown = true;
    SetGroupText(kRoulettePlace);
    groupEntry_.marked = true;
    groupCursor_.shown = true;
    FillEnemyNames({});
    allTargetsMark_ = true;
    for (TargetNameSlot& slot : nameSlots_)
        slot.plainPartShown = false;
    InstallCallbacks(TargetMode::RouletteRunning);
}

// Moves the roulette one place once the step time has been reached. The time is tested before the
// frame is added: with a step of 0.1 and frames of 0.04, the timer reads 0.04, 0.08, 0.12 and the
// fourth call moves on. The excess is dropped, not carried over.
void BattleTargetWindow::StepRoulette(float stepSeconds) {
    const std::int32_t count = Count(RouletteParty()) + Count(OfferedEnemies());
    if (count == 0)
        return;
    if (rouletteTimer_ < stepSeconds) {
        rouletteTimer_ += eng::Time::deltaTime();
        return;
    }
    rouletteIndex_ += 1;
    rouletteTimer_ = 0.0f;
    // Four party members and three enemies use indices 0 to 6, and 7 wraps to 0. Testing for "at
    // least" also catches an index left beyond a list that has become shorter.
    if (rouletteIndex_ >= count)
        rouletteIndex_ = 0;
    PlaceRoulette(rouletteIndex_);
}

void BattleTargetWindow::UpdateRouletteRunning() {
    StepRoulette(rouletteStepSeconds);
}

void BattleTargetWindow::EnterRouletteStopping() {
    rouletteTimer_ = 0.0f;
    rouletteSubmitted_ = false;
    const std::int32_t count = Count(RouletteParty()) + Count(OfferedEnemies());
    // The result is drawn here, on entering; the remaining steps only lead the display to it. An
    // empty field skips the draw and uses 0.
    rouletteStopIndex_ = count > 0 ? RandomUtil::Range(count) : 0;
    // Continues from the place where the running mode left the index, so the display does not
    // jump.
    PlaceRoulette(rouletteIndex_);
    SetUnitButtonsEnabled(false);
    // With the callbacks gone, a second confirm cannot ask for another stop and draw a new result.
    ClearInputCallbacks();
}

void BattleTargetWindow::UpdateRouletteStopping() {
    // Steps forward until the drawn index is reached. With seven units, index 5 and a stop at 2,
    // it passes 6, 0, 1 and ends on 2. If the draw equals the current index, the pick is submitted
    // on the first update.
    if (rouletteIndex_ != rouletteStopIndex_) {
        StepRoulette(rouletteStopStepSeconds);
        return;
    }
    // The pick is submitted once; the window waits in this mode until its owner resets it.
    if (rouletteSubmitted_)
        return;
    // Party first, then enemies, matching the count and the start index; another order would
    // submit a different unit from the one drawn.
    UnitList all = RouletteParty();
    const UnitList enemies = OfferedEnemies();
    all.insert(all.end(), enemies.begin(), enemies.end());
    BattleUnit* picked = At(all, rouletteIndex_);
    // The flag is still unset here, so the pick is tried again on the next frame.
    if (picked == nullptr)
        return;
    // Set before the callback runs, so that if the callback resets the flag or enters the mode
    // anew, its change is not overwritten afterwards.
    rouletteSubmitted_ = true;
    Submit({picked}, TargetScope::Roulette);
}

}  // namespace game
