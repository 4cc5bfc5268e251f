// The target window's widgets at work: the name list, the buttons and markers over the units with their
// colours, and the cursors over one unit, a side or a row.

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/windows/BattleTargetWindow.h"
#include "game/battle/windows/UnitButton.h"
#include "game/battle/windows/UnitDisplay.h"
#include "game/battle/windows/UnitMarker.h"
#include "game/battle/windows/WindowText.h"
#include "game/battle/windows/WorldToUiPlacement.h"
#include "game/core/log/Log.h"
#include "game/data/master/CharacterCursorMemory.h"
#include "game/data/rules/KindRules.h"
#include "game/field/actors/CameraManager.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace game {

namespace {

// Kinds that pass here work on party members alone. The list then has no entry for the whole side,
// name slots match unit indices one to one, and the enemy markers are hidden instead of only
// dimmed.
bool WidgetsPartyOnly(std::int32_t kind) {
    return KindRules::IsKind_1_2_5_12(kind);
}
// The mirror test for foes. By the numbers in the two calls no kind is in both groups, and a kind
// in neither, such as 6, keeps the markers of both sides in play.
bool WidgetsEnemyOnly(std::int32_t kind) {
    return KindRules::IsKind_3_4_13_14_16_21(kind);
}

// Gives null for an index outside the list, so callers can pass a cursor index unchecked and treat
// null as nobody there. The sign is tested before the cast, because -1 cast to size_t would become
// a huge number.
BattleUnit* WidgetsAt(const BattleTargetWindow::UnitList& list, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)]
                                                                       : nullptr;
}

std::int32_t WidgetsCount(const BattleTargetWindow::UnitList& list) {
    return static_cast<std::int32_t>(list.size());
}

const OwnedCharacter* CharacterOf(const BattleUnit* unit) {
    return unit != nullptr ? unit->GetCharacter() : nullptr;
}

// A missing unit and a unit without a character both give an empty name, so the caller needs no
// check of its own.
std::string MemberName(const BattleUnit* unit) {
    const OwnedCharacter* member = CharacterOf(unit);
    return member != nullptr ? member->GetName() : std::string{};
}

std::string FoeName(const BattleUnit* unit) {
    return WindowText::Message(UnitDisplay::GetDisplayName(unit));
}

// The anchor over a unit's sprite top as a local point of the host's canvas, kept inside the canvas for an
// element of the size and raised by the host's offset; none without a sprite, a host or the cameras.
bool AnchorOver(const BattleUnit* unit, eng::Vector2 elementSize, eng::Vector2& at,
                eng::Vector2& spriteSize) {
    // The out parameters are written only at the very end, so when false is returned the caller's
    // values are unchanged.
    const BattleUnitView* view = WorldToUiPlacement::FindSpriteView(unit);
    if (view == nullptr || !MenuWindowHost::HasInstance() || !CameraManager::HasInstance())
        return false;
    // Instance() is reached only after HasInstance() has passed above; keep that order when adding
    // checks.
    const MenuWindowHost* host = MenuWindowHost::Instance().get();
    if (!host->screenRect)
        return false;
    const eng::Vector3 p = view->body->transform()->position();
    const eng::Vector3 s = view->body->GetSpriteBounds().size;
    // Half the sprite's height is added to its position to reach the top edge, so a sprite at y 2
    // with height 3 is anchored at y 3.5 before the conversion to the host's space.
    const eng::Vector2 local = WorldToUiPlacement::LayerToHostPoint({p.x, p.y + s.y * 0.5f, 1.0f});
    const eng::Vector2 offset = host->ClampToArea(local, elementSize, host->screenRect->sizeDelta());
    // Only the x part of the clamp result is applied; y takes the window offset instead. With
    // local (300, 80), a clamp offset of (-20, -5) and a window offset of 12 in y, the anchor is
    // (280, 92).
    at = {local.x + offset.x, local.y + host->GetWindowOffset().y};
    spriteSize = {s.x, s.y};
    return true;
}

// An element whose transform is not a RectTransform counts as having zero size. The element itself
// is dereferenced, so callers must check it for null first.
eng::Vector2 RectSize(const eng::Component* element) {
    const auto* rect = dynamic_cast<const eng::RectTransform*>(element->transform());
    return rect != nullptr ? rect->sizeDelta() : eng::Vector2{};
}

}  // namespace

// --- the name list -------------------------------------------------------------------------------------

void BattleTargetWindow::NoteExtraUnits(const char* what, std::size_t count, std::size_t widgets) {
    // One flag serves every list that is checked, so the first overflow logs and later ones stay
    // silent, even for another side or another kind of widget. A count equal to the number of
    // widgets still fits.
    if (count <= widgets || extraUnitsLogged_)
        return;
    extraUnitsLogged_ = true;
    eng::Debug::LogWarning(
        fmt::format("BattleTargetWindow: {} {} for {} {}; the units past them are not shown", count, what,
                    widgets, "widgets"));
}

void BattleTargetWindow::FillEnemyNames(const UnitList& enemies) {
    FillSideNames(enemies, false);
}

void BattleTargetWindow::FillPartyNames(const UnitList& partyMembers) {
    FillSideNames(partyMembers, true);
}

// Fills the slots for one side, leaving room for the entry that stands for the whole side when the
// target kind offers one. NameSlotOf repeats the same layout to turn a unit index into a slot, so
// the two must change together.
void BattleTargetWindow::FillSideNames(const UnitList& units, bool partySide) {
    NoteExtraUnits(partySide ? "party members" : "foes", units.size(), nameSlots_.size());
    // The position depends on the number of units in the list, and NameSlotOf has to be given the
    // same count to find the same slots.
    const std::int32_t allPos = NameSlotsBeforeAllEntry(WidgetsCount(units));
    const bool allEntry = partySide ? !WidgetsPartyOnly(targetKind_) : !WidgetsEnemyOnly(targetKind_);
    // Counts units separately from slots, as the entry for the whole side uses up a slot but no
    // unit. If that entry sits at slot 3, units 0 to 2 fill slots 0 to 2 and unit 3 goes to slot
    // 4.
    std::int32_t j = 0;
    for (std::size_t i = 0; i < nameSlots_.size(); ++i) {
        TargetNameSlot& slot = nameSlots_[i];
        const auto position = static_cast<std::int32_t>(i);
        if (position == allPos && allEntry) {
            slot.shown = true;
            slot.allEntryShown = true;
            slot.SetUnitPartShown(false);
            if (partySide)
                slot.PointAllEntryToParty();
            else
                slot.PointAllEntryToEnemies();
            continue;
        }
        // The index moves on even when the list holds a null, so a gap leaves a blank slot and the
        // later names keep their places.
        BattleUnit* unit = WidgetsAt(units, j++);
        slot.allEntryShown = false;
        if (unit != nullptr) {
            slot.shown = true;
            slot.SetUnitPartShown(true);
            slot.SetUnit(unit, partySide ? MemberName(unit) : FoeName(unit));
        } else {
            // Slots ahead of the entry's position stay shown as blank rows when units run out;
            // those at or after it disappear. With the position at 3 and two units, slot 2 is
            // blank but visible and slot 4 is hidden.
            slot.shown = position < allPos;
            slot.SetUnitPartShown(false);
            slot.text.clear();
        }
    }
    // This test is separate from the one for the entry above. Going by the numbers in the calls,
    // kind 2 has no such entry on the party side yet still sets the mark, while kind 1 has
    // neither.
    allTargetsMark_ = partySide ? KindRules::IsKind_2_6_8_20(targetKind_)
                                : KindRules::IsKind_4_6_8_13_14_16_20_21(targetKind_);
    // Comes last, once every slot and the mark hold their new values.
    ApplyNameSlotViews();
}

// Lists units of both sides together with no entry for a whole side, so slot and unit indices are
// equal and each unit picks its own source for the name.
void BattleTargetWindow::FillAllNames(const UnitList& units) {
    NoteExtraUnits("units", units.size(), nameSlots_.size());
    const std::int32_t allPos = NameSlotsBeforeAllEntry(WidgetsCount(units));
    for (std::size_t i = 0; i < nameSlots_.size(); ++i) {
        TargetNameSlot& slot = nameSlots_[i];
        BattleUnit* unit = WidgetsAt(units, static_cast<std::int32_t>(i));
        slot.allEntryShown = false;
        if (unit != nullptr) {
            slot.shown = true;
            slot.SetUnitPartShown(true);
            slot.SetUnit(unit, unit->IsPartyUnit() ? MemberName(unit) : FoeName(unit));
        } else {
            // The comparison includes the position itself, unlike in FillSideNames: no entry
            // occupies that slot here, so it is kept as a blank row too. With the position at 3,
            // slots 0 to 3 stay visible even without units.
            slot.shown = static_cast<std::int32_t>(i) <= allPos;
            slot.SetUnitPartShown(false);
            slot.text.clear();
        }
    }
    allTargetsMark_ = true;
    ApplyNameSlotViews();
}

// Turns a unit index into its name slot by stepping over the entry for the whole side. With that
// entry at slot 3, index 2 stays 2 and index 3 becomes 4; for a one-sided kind the index is
// returned as it is.
std::int32_t BattleTargetWindow::NameSlotOf(std::int32_t index, std::int32_t count, bool partySide) const {
    const bool oneSided = partySide ? WidgetsPartyOnly(targetKind_) : WidgetsEnemyOnly(targetKind_);
    if (oneSided || index < NameSlotsBeforeAllEntry(count))
        return index;
    return index + 1;
}

void BattleTargetWindow::ApplyMarkerColours(std::int32_t side) {
    // Sides 1, 2 and 4 take the party colour and any other value takes the enemy colour. The
    // choice is applied to the markers of both lists, not just to those of the chosen side.
    const bool partySide = side == 1 || side == 2 || side == 4;
    const std::uint32_t colour = partySide ? kPartySideMarkerColor : kEnemySideMarkerColor;
    for (const MarkerList* markers : {&partyMarkers_, &enemyMarkers_})
        for (const eng::Ref<UnitMarker>& marker : *markers)
            if (marker)
                marker->SetColor(colour);
}

// --- buttons and markers over the units ----------------------------------------------------------------

void BattleTargetWindow::PlaceUnitButtons(const UnitList& party, const UnitList& enemies) {
    // Both sides are cleared first, because the loop below only turns buttons on; one left from a
    // longer list would otherwise stay visible.
    HideAll(partyButtons_);
    HideAll(enemyButtons_);
    std::size_t shown = 0;
    std::size_t placed = 0;
    const auto place = [this, &shown, &placed](const std::vector<eng::Ref<UnitButton>>& buttons,
                                               const UnitList& units, const char* what) {
        NoteExtraUnits(what, units.size(), buttons.size());
        for (std::size_t i = 0; i < units.size() && i < buttons.size(); ++i)
            if (buttons[i] && units[i] != nullptr) {
                // A button is activated even when no anchor was found for its unit, so it can
                // still be used but keeps its earlier placement. That is why the log line has two
                // counts, which differ by the units that had no anchor.
                if (PlaceUnitButton(buttons[i].get(), units[i]))
                    ++placed;
                buttons[i]->gameObject()->SetActive(true);
                ++shown;
            }
    };
    place(partyButtons_, party, "party members");
    place(enemyButtons_, enemies, "foes");
    if (shown > 0)
        Log::Instance().Write(
            LogLevel::General,
            fmt::format("Target window: {} unit buttons shown, {} placed over the units", shown, placed));
}

// Binds each marker to the unit with the same index and puts it over that unit. Markers beyond the
// list get a null target and stay hidden by the clearing at the top, so no marker keeps pointing
// at a unit from an earlier list.
void BattleTargetWindow::PlaceUnitMarkers(const UnitList& party, const UnitList& enemies) {
    HideAll(partyMarkers_);
    HideAll(enemyMarkers_);
    const auto place = [this](const MarkerList& markers, const UnitList& units, const char* what) {
        NoteExtraUnits(what, units.size(), markers.size());
        for (std::size_t i = 0; i < markers.size(); ++i)
            if (markers[i]) {
                markers[i]->target = i < units.size() ? units[i] : nullptr;
                markers[i]->index = static_cast<std::int32_t>(i);
                if (markers[i]->target != nullptr)
                    PlaceUnitMarker(markers[i].get(), markers[i]->target);
            }
    };
    place(partyMarkers_, party, "party members");
    place(enemyMarkers_, enemies, "foes");
}

bool BattleTargetWindow::PlaceUnitButton(UnitButton* button, const BattleUnit* unit) {
    if (button == nullptr)
        return false;
    eng::Vector2 at{};
    eng::Vector2 sprite{};
    if (!AnchorOver(unit, RectSize(button), at, sprite))
        return false;
    // The button's own rect is used only to keep the anchor inside the canvas; the size handed
    // over here comes from the sprite, so larger units give larger values.
    button->SetPlacement(at, {sprite.x * 5.0f, sprite.y * 5.0f});
    return true;
}

// Unlike a button, a marker without an anchor is switched off, since it would otherwise sit at an
// old position.
void BattleTargetWindow::PlaceUnitMarker(UnitMarker* marker, const BattleUnit* unit) {
    if (marker == nullptr)
        return;
    eng::Vector2 at{};
    eng::Vector2 sprite{};
    if (!AnchorOver(unit, RectSize(marker), at, sprite)) {
        marker->gameObject()->SetActive(false);
        return;
    }
    if (!marker->gameObject()->activeSelf())
        marker->gameObject()->SetActive(true);
    marker->transform()->set_localPosition({at.x, at.y, 0.0f});
}

// --- marker operations ---------------------------------------------------------------------------------

void BattleTargetWindow::MarkSelectedMarker(const MarkerList& markers, std::int32_t index,
                                            std::int32_t count) {
    for (std::size_t i = 0; i < markers.size(); ++i) {
        UnitMarker* marker = markers[i].get();
        if (marker == nullptr)
            continue;
        const auto position = static_cast<std::int32_t>(i);
        if (position == index)
            marker->ShowLit();
        else
            marker->ShowDimmed();
        marker->gameObject()->SetActive(position < count);
    }
}

// Changes the look only; whether a marker is active is left alone, so hidden ones stay hidden.
void BattleTargetWindow::DimMarkers(const MarkerList& markers) {
    for (const eng::Ref<UnitMarker>& marker : markers)
        if (marker)
            marker->ShowDimmed();
}

void BattleTargetWindow::LightMarkers(const MarkerList& markers, std::int32_t count) {
    for (std::size_t i = 0; i < markers.size(); ++i)
        if (markers[i]) {
            markers[i]->ShowLit();
            markers[i]->gameObject()->SetActive(static_cast<std::int32_t>(i) < count);
        }
}

void BattleTargetWindow::RefreshMarkers(const MarkerList& markers) {
    for (const eng::Ref<UnitMarker>& marker : markers)
        if (marker)
            marker->RestartAnimations();
}

void BattleTargetWindow::HideAll(std::vector<TargetPointer>& cursors) {
    for (TargetPointer& cursor : cursors)
        cursor.shown = false;
}

void BattleTargetWindow::HideMarkers(bool party, bool enemies) {
    if (party)
        HideAll(partyMarkers_);
    if (enemies)
        HideAll(enemyMarkers_);
}

// Changes only whether the buttons react; their visibility is untouched. Both the widget and its
// inner button may be absent and are checked.
void BattleTargetWindow::SetUnitButtonsEnabled(bool enabled) {
    for (const auto* buttons : {&partyButtons_, &enemyButtons_})
        for (const eng::Ref<UnitButton>& button : *buttons)
            if (button && button->button)
                button->button->set_interactable(enabled);
}

// Compares character ids, so two different unit objects for the same character match. Two units
// without a character, null ones included, also count as the same.
bool BattleTargetWindow::IsSamePartyCharacter(const BattleUnit* captured, const BattleUnit* unit) {
    const OwnedCharacter* mine = CharacterOf(unit);
    const OwnedCharacter* theirs = CharacterOf(captured);
    if (mine == nullptr || theirs == nullptr)
        return mine == nullptr && theirs == nullptr;
    return mine->GetId() == theirs->GetId();
}

// Compares slot indices instead of objects. In contrast to the party test, a null on either side
// never matches, not even another null.
bool BattleTargetWindow::IsSameEnemySlot(const BattleUnit* captured, const BattleUnit* unit) {
    return captured != nullptr && unit != nullptr && captured->GetSlotIndex() == unit->GetSlotIndex();
}

// --- cursors -------------------------------------------------------------------------------------------

void BattleTargetWindow::ShowSlotCursor(std::int32_t slot) {
    MarkNameSlot(slot, true);
    // All slot cursors are cleared before the one is shown; in the reverse order the new cursor
    // would be hidden again. An index outside the list leaves none shown.
    SetSlotCursorsShown(false);
    if (slot >= 0 && static_cast<std::size_t>(slot) < nameSlotCursors_.size())
        nameSlotCursors_[static_cast<std::size_t>(slot)].shown = true;
}

// Moves the single cursor to a party member and brings markers, name slot and remembered choice
// into line with it. An index with no unit behind it leaves the cursor without a unit and stores 0
// as the remembered ally.
void BattleTargetWindow::SelectPartyMember(std::int32_t index) {
    singleCursor_.index = index;
    DimMarkers(enemyMarkers_);
    const UnitList offered = OfferedParty();
    MarkSelectedMarker(partyMarkers_, index, WidgetsCount(offered));
    singleCursor_.unit = WidgetsAt(offered, index);
    // For a party-only kind the slot equals the index. Otherwise the other side's markers stay
    // visible but dimmed, and the slot has to step over the entry for the whole side.
    std::int32_t slot = index;
    if (WidgetsPartyOnly(targetKind_))
        HideAll(enemyMarkers_);
    else
        slot = NameSlotOf(index, WidgetsCount(partyCandidates_), true);
    ShowSlotCursor(slot);
    RefreshMarkers(partyMarkers_);
    partyCursorIndex_ = index;
    if (CharacterCursorMemory* memory = Memory()) {
        // The member is looked up in partyCandidates_, while the cursor's unit comes from
        // OfferedParty(). The index is used for both lists, so they need the same order for the
        // remembered ally to be the one under the cursor.
        const OwnedCharacter* member = CharacterOf(WidgetsAt(partyCandidates_, singleCursor_.index));
        memory->SetRememberedAlly(EntryKey(), member != nullptr ? member->GetId() : 0);
    }
}

void BattleTargetWindow::SelectEnemy(std::int32_t index, const UnitList* units) {
    // A caller's list decides which unit the cursor and the memory get. The marker count and the
    // name slot are still worked out from enemyCandidates_, so the index must mean the same foe in
    // both lists.
    const UnitList list = units != nullptr ? *units : enemyCandidates_;
    singleCursor_.index = index;
    DimMarkers(partyMarkers_);
    MarkSelectedMarker(enemyMarkers_, index, WidgetsCount(enemyCandidates_));
    singleCursor_.unit = WidgetsAt(list, index);
    std::int32_t slot = index;
    if (WidgetsEnemyOnly(targetKind_))
        HideAll(partyMarkers_);
    else
        slot = NameSlotOf(index, WidgetsCount(enemyCandidates_), false);
    ShowSlotCursor(slot);
    RefreshMarkers(enemyMarkers_);
    enemyCursorIndex_ = index;
    if (CharacterCursorMemory* memory = Memory()) {
        const BattleUnit* unit = WidgetsAt(list, index);
        memory->SetRememberedEnemy(EntryKey(), unit != nullptr ? unit->GetSlotIndex() : 0);
    }
}

// Ties each cursor to the unit of the same index. Cursors past the list or at a null unit are
// hidden and lose their earlier target, and units past the last cursor get none.
void BattleTargetWindow::ShowGroupCursors(std::vector<TargetPointer>& cursors, const UnitList& units) {
    for (std::size_t i = 0; i < cursors.size(); ++i) {
        cursors[i].unit = i < units.size() ? units[i] : nullptr;
        cursors[i].shown = cursors[i].unit != nullptr;
    }
}

// Keeps a marker on every candidate and lights those in the row. With candidates A, B, C and a row
// of A and C, the markers read lit, dimmed, lit. The marker index follows the candidates, not the
// row.
void BattleTargetWindow::ShowRowMarkers(const MarkerList& markers, const UnitList& candidates,
                                        const UnitList& rowUnits, bool partySide) {
    for (std::size_t k = 0; k < markers.size(); ++k) {
        UnitMarker* marker = markers[k].get();
        if (marker == nullptr)
            continue;
        const BattleUnit* unit = WidgetsAt(candidates, static_cast<std::int32_t>(k));
        if (unit == nullptr) {
            marker->gameObject()->SetActive(false);
            continue;
        }
        marker->gameObject()->SetActive(true);
        // Membership is tested by character id or slot index, so the row may hold other unit
        // objects than the candidate list does.
        const bool chosen = std::any_of(rowUnits.begin(), rowUnits.end(), [&](const BattleUnit* other) {
            return partySide ? IsSamePartyCharacter(unit, other) : IsSameEnemySlot(unit, other);
        });
        if (chosen)
            marker->ShowLit();
        else
            marker->ShowDimmed();
    }
}

// Shows the whole enemy side as the target. The party markers are dimmed, and for an enemy-only
// kind hidden as well. The slot cursors give way to the group cursor, as no single name is
// selected.
void BattleTargetWindow::ShowAllEnemies(const UnitList& units, bool marked, bool refresh) {
    ShowGroupCursors(enemyGroupCursors_, units);
    DimMarkers(partyMarkers_);
    if (WidgetsEnemyOnly(targetKind_))
        HideAll(partyMarkers_);
    // The count comes from the list passed in, so markers past its end are deactivated even if
    // enemyCandidates_ is longer.
    LightMarkers(enemyMarkers_, WidgetsCount(units));
    SetNameSlotsMarked(marked);
    SetSlotCursorsShown(false);
    groupCursor_.shown = true;
    // The restart comes after the markers are lit and applies to this side only; callers pass
    // false to leave the running animations alone.
    if (refresh)
        RefreshMarkers(enemyMarkers_);
}

// The party's counterpart of ShowAllEnemies, with the roles of the two marker lists swapped.
void BattleTargetWindow::ShowAllPartyMembers(const UnitList& units, bool marked, bool refresh) {
    ShowGroupCursors(partyGroupCursors_, units);
    DimMarkers(enemyMarkers_);
    if (WidgetsPartyOnly(targetKind_))
        HideAll(enemyMarkers_);
    LightMarkers(partyMarkers_, WidgetsCount(units));
    SetNameSlotsMarked(marked);
    SetSlotCursorsShown(false);
    groupCursor_.shown = true;
    if (refresh)
        RefreshMarkers(partyMarkers_);
}

// Differs from ShowAllEnemies in the markers: foes outside the row stay visible but dimmed, so the
// row can be seen against the rest of the side. The group cursors cover only the units in the row.
void BattleTargetWindow::ShowEnemyRow(const UnitList& rowUnits, bool marked, bool refresh) {
    ShowGroupCursors(enemyGroupCursors_, rowUnits);
    DimMarkers(partyMarkers_);
    if (WidgetsEnemyOnly(targetKind_))
        HideAll(partyMarkers_);
    ShowRowMarkers(enemyMarkers_, enemyCandidates_, rowUnits, false);
    SetNameSlotsMarked(marked);
    SetSlotCursorsShown(false);
    groupCursor_.shown = true;
    if (refresh)
        RefreshMarkers(enemyMarkers_);
}

// Works like ShowEnemyRow for the party side, where the row is matched by character id instead of
// slot index.
void BattleTargetWindow::ShowPartyRow(const UnitList& rowUnits, bool marked, bool refresh) {
    ShowGroupCursors(partyGroupCursors_, rowUnits);
    DimMarkers(enemyMarkers_);
    if (WidgetsPartyOnly(targetKind_))
        HideAll(enemyMarkers_);
    ShowRowMarkers(partyMarkers_, partyCandidates_, rowUnits, true);
    SetNameSlotsMarked(marked);
    SetSlotCursorsShown(false);
    groupCursor_.shown = true;
    if (refresh)
        RefreshMarkers(partyMarkers_);
}

// Moves the markers and the single cursor as SelectPartyMember does, but leaves partyCursorIndex_,
// the name slots and the remembered ally as they were, so passing over a member does not count as
// a choice.
void BattleTargetWindow::PlaceRouletteOnPartyMember(std::int32_t index) {
    singleCursor_.index = index;
    DimMarkers(enemyMarkers_);
    const UnitList party = RouletteParty();
    MarkSelectedMarker(partyMarkers_, index, WidgetsCount(party));
    singleCursor_.unit = WidgetsAt(party, index);
    if (WidgetsPartyOnly(targetKind_))
        HideAll(enemyMarkers_);
    RefreshMarkers(partyMarkers_);
}

// The enemy counterpart: enemyCursorIndex_ and the remembered enemy are not written. Without a
// list it falls back to enemyCandidates_.
void BattleTargetWindow::PlaceRouletteOnEnemy(std::int32_t index, const UnitList* units) {
    const UnitList list = units != nullptr ? *units : enemyCandidates_;
    singleCursor_.index = index;
    DimMarkers(partyMarkers_);
    MarkSelectedMarker(enemyMarkers_, index, WidgetsCount(enemyCandidates_));
    singleCursor_.unit = WidgetsAt(list, index);
    if (WidgetsEnemyOnly(targetKind_))
        HideAll(partyMarkers_);
    RefreshMarkers(enemyMarkers_);
}

// Treats both sides as one run of positions, party first and then foes. With four party members,
// index 3 is the last member and index 5 is foe 1.
void BattleTargetWindow::PlaceRoulette(std::int32_t index) {
    const UnitList party = RouletteParty();
    if (index < WidgetsCount(party)) {
        PlaceRouletteOnPartyMember(index);
        return;
    }
    const UnitList enemies = OfferedEnemies();
    // The same list that the remaining index counts into is passed along, so the cursor's unit is
    // taken from the offered enemies and not from the fallback list. The pointer is to a local and
    // is valid only during this call.
    PlaceRouletteOnEnemy(index - WidgetsCount(party), &enemies);
}

}  // namespace game
