/*
 * Runs a scrolling list with a cursor over a pool of reusable rows. Setup switches every row off
 * and refills them from the first slot, so the shown rows form an unbroken run at the front and a
 * cursor index is also an index into rows. Tick, Step and row clicks move the cursor and end in
 * OnCursorChanged, which updates the detail panel, calls the screen's callback, scrolls and
 * recolours. Initialize creates the cursor the moves depend on. RegisterRowClicks hooks only rows
 * that already exist, so it belongs after Setup.
 */
#include "game/menu/grids/MapPlaceList.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/UiExtensions.h"
#include "game/menu/grids/MapPlaceDetail.h"
#include "game/menu/grids/MapPlaceRow.h"
#include "game/menu/grids/MapScreenEntry.h"
#include "game/menu/grids/MapScreenPlace.h"
#include "game/menu/grids/RowLabel.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/UiComponentRef.h"
#include "game/ui/widgets/VerticalListScroller.h"
#include "game/ui/widgets/WheelScroller.h"

namespace game {

namespace {

// Step gives each slot its move: 5 and 6 go one row back and forward and may wrap, 7 and 8 do the
// same without wrapping, 13 and 14 move by a page.
constexpr int kPlaceListMoveSlots[] = {5, 6, 7, 8, 13, 14};

bool PlaceListPressed(int slot) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(InputAction::FromSlot(slot));
}

bool PlaceListHeld(int slot) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(InputAction::FromSlot(slot));
}

// Both the object's active state in its hierarchy and the component's own switch count. While a
// parent of the rows is inactive, no row counts as shown and the cursor selects nothing.
bool IsShownRow(const MapPlaceRow* row) {
    return eng::Alive(row) && row->gameObject()->activeInHierarchy() && row->enabled();
}

eng::GameObject* RowAnchor(const MapPlaceRow* row) {
    const RowLabel* label = row->label.get();
    return eng::Alive(label) && eng::Alive(label->anchor.get()) ? label->anchor.get() : row->gameObject();
}

}  // namespace

void MapPlaceList::Initialize() {
    frame.Refresh();
    if (MapPlaceDetail* panel = detail.get(); eng::Alive(panel))
        panel->Initialize();
    // A cursor that already exists is kept, so a repeated call does not create another one.
    if (!cursor && eng::Alive(frame.cursorParent.get()))
        cursor = MenuCursor::Create(frame.cursorParent.get(), false);
    UiExtensions::SetComponentActive(cursor.get(), false);
    if (UiComponentRef* clip = viewportClip.get(); eng::Alive(clip) && eng::Alive(cursor.get())) {
        clip->Bind(cursor->gameObject());
        // The clip can call back at any later time, so the callback holds a Ref and tests it
        // before use instead of capturing a bare pointer.
        const eng::Ref<MapPlaceList> self(this);
        clip->visibilityAction = [self](bool shown) {
            if (self)
                self->SetCursorPartVisible(shown);
        };
    }
}

eng::RectTransform* MapPlaceList::Content() const {
    const VerticalListScroller* view = frame.scrollView.get();
    const eng::ScrollRect* rect = eng::Alive(view) ? view->scrollRect.get() : nullptr;
    return eng::Alive(rect) ? rect->content.get() : nullptr;
}

// Returns the pooled row of a slot or adds one new row at the end. Setup asks for slots in rising
// order from 0, so a slot not yet present equals rows.size() and the new row lands at its own
// index. Null means that the content, the template or the made row is missing, and Setup then
// stops filling that group.
MapPlaceRow* MapPlaceList::RowAt(std::size_t slot) {
    if (slot < rows.size())
        return rows[slot].get();
    eng::RectTransform* content = Content();
    const MapPlaceRow* original = rowTemplate.get();
    if (!eng::Alive(content) || !eng::Alive(original))
        return nullptr;
    eng::GameObject* made = eng::Instantiate(original->gameObject(), content);
    MapPlaceRow* row = made != nullptr ? made->GetComponent<MapPlaceRow>() : nullptr;
    if (row == nullptr)
        return nullptr;
    // At the default pitch of 32, slot 3 hangs at y = -96. The position is set only when the row
    // is made, because a pooled row keeps its slot.
    if (auto* rect = dynamic_cast<eng::RectTransform*>(row->transform()))
        rect->set_anchoredPosition({0.0f, -rowPitch * static_cast<float>(slot)});
    rows.emplace_back(row);
    return row;
}

void MapPlaceList::Setup(const std::shared_ptr<const MapScreenPlace>& currentPlace,
                         const std::vector<std::shared_ptr<const MapScreenPlace>>& places,
                         const std::vector<std::shared_ptr<const MapScreenEntry>>& entries, bool showCursor,
                         SelectionCallback callback) {
    // Without this, a shorter list would leave rows of a longer earlier one showing below it.
    for (const eng::Ref<MapPlaceRow>& row : rows)
        UiExtensions::SetComponentActive(row.get(), false);
    std::size_t slot = 0;
    std::vector<std::shared_ptr<const MapScreenPlace>> all{currentPlace};
    all.insert(all.end(), places.begin(), places.end());
    for (std::size_t k = 0; k < all.size(); ++k) {
        if (all[k] == nullptr || !all[k]->shown)
            continue;
        MapPlaceRow* row = RowAt(slot);
        if (row == nullptr)
            break;
        // The number passed is the place's position in the joined list, with hidden and null
        // places counted, not its row slot. If the place at position 1 is hidden, the one at
        // position 2 is passed 2 but sits in slot 1.
        row->SetPlace(all[k], static_cast<std::int32_t>(k));
        UiExtensions::SetComponentActive(row, true);
        ++slot;
    }
    for (const std::shared_ptr<const MapScreenEntry>& entry : entries) {
        if (entry == nullptr || entry->groupId == 0 || !entry->listed)
            continue;
        MapPlaceRow* row = RowAt(slot);
        if (row == nullptr)
            break;
        row->SetEntry(entry);
        UiExtensions::SetComponentActive(row, true);
        ++slot;
    }
    // Five rows at a pitch of 32 give a height of 160, and the width is kept. The size must be
    // right before the cursor update below, since scrolling and the indicators depend on it.
    if (eng::RectTransform* content = Content(); eng::Alive(content))
        content->set_sizeDelta({content->sizeDelta().x, rowPitch * static_cast<float>(slot)});
    // Stored before OnCursorChanged, so that the first report of this opening reaches the new
    // receiver and not the previous one.
    onSelected = std::move(callback);
    if (showCursor) {
        if (MenuCursor* shown = cursor.get(); eng::Alive(shown)) {
            shown->SetIndex(0);
            UiExtensions::SetComponentActive(shown, true);
        }
        OnCursorChanged(0, false);
    } else {
        UiExtensions::SetComponentActive(cursor.get(), false);
        ColourRows(false);
    }
    Renumber();
}

std::int32_t MapPlaceList::ShownRowCount() const {
    std::int32_t count = 0;
    for (const eng::Ref<MapPlaceRow>& row : rows)
        if (IsShownRow(row.get()))
            ++count;
    return count;
}

MapPlaceRow* MapPlaceList::ShownRowAtCursor() const {
    const MenuCursor* shown = cursor.get();
    if (!eng::Alive(shown))
        return nullptr;
    // Rows are filled from the first, so the shown ones lead the list: an index below their count is a
    // shown row, any other would be past the list or a row left from an earlier opening.
    const std::int32_t index = shown->Index();
    if (index < 0 || index >= ShownRowCount())
        return nullptr;
    return rows[static_cast<std::size_t>(index)].get();
}

void MapPlaceList::OnCursorChanged(std::int32_t scrollHint, bool allowPastEnd) {
    MapPlaceRow* row = ShownRowAtCursor();
    if (MapPlaceDetail* panel = detail.get(); eng::Alive(panel))
        panel->Show(row);
    if (onSelected) {
        if (row != nullptr)
            onSelected(row->id, row->kind);
        else
            onSelected(0, false);
    }
    UpdateCursorVisual(true, scrollHint, allowPastEnd);
    ColourRows(true);
}

// A hint of 0 asks the scroll view on which side the row is out of view, while a nonzero hint
// replaces that answer. Only sides 1 and 2 scroll.
void MapPlaceList::UpdateCursorVisual(bool scroll, std::int32_t hint, bool allowPastEnd) {
    MenuCursor* shown = cursor.get();
    if (!eng::Alive(shown))
        return;
    const std::int32_t index = shown->Index();
    // allowPastEnd lifts only this test against the shown rows; the next test still keeps the
    // index inside rows and on a live row.
    if (index >= ShownRowCount() && !allowPastEnd)
        return;
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size() || !eng::Alive(rows[index].get()))
        return;
    MapPlaceRow* row = rows[static_cast<std::size_t>(index)].get();
    shown->Follow(RowAnchor(row));
    VerticalListScroller* view = frame.scrollView.get();
    if (scroll) {
        const std::int32_t side =
            hint != 0 ? hint : (eng::Alive(view) ? view->GetOutOfViewSide(row->gameObject()) : 0);
        if (eng::Alive(view)) {
            if (side == 1)
                view->ScrollToRow(row->gameObject(), false);
            else if (side == 2)
                view->ScrollToRow(row->gameObject(), !allowPastEnd);
        }
    }
    UpdateScrollIndicators();
}

// Every row is cleared before one is lit, so the row selected earlier cannot keep its highlight.
void MapPlaceList::ColourRows(bool highlight) {
    for (const eng::Ref<MapPlaceRow>& row : rows)
        if (eng::Alive(row.get()))
            row->SetHighlighted(false);
    if (highlight)
        if (MapPlaceRow* row = ShownRowAtCursor())
            row->SetHighlighted(true);
}

void MapPlaceList::UpdateScrollIndicators() {
    const VerticalListScroller* view = frame.scrollView.get();
    const eng::ScrollRect* rect = eng::Alive(view) ? view->scrollRect.get() : nullptr;
    // With content that fits the viewport neither arrow is needed. Clearing both flags lets the
    // triggers be sent again once the list is long enough to scroll.
    if (!eng::Alive(view) || !view->IsContentLargerThanViewport() || !eng::Alive(rect)) {
        moreBelowStarted = false;
        moreAboveStarted = false;
        UiExtensions::SetObjectActive(frame.moreAbove.get(), false);
        UiExtensions::SetObjectActive(frame.moreBelow.get(), false);
        return;
    }
    const float position = rect->verticalNormalizedPosition();
    // The normalized position is 1 at the top and 0 at the bottom. At 0 only the upper arrow
    // shows, at 1 only the lower, and at 0.5 both. Hiding an arrow also clears its started flag,
    // so its next appearance sends the trigger again.
    if (position <= 0.0f) {
        UiExtensions::SetObjectActive(frame.moreAbove.get(), true);
        UiExtensions::SetObjectActive(frame.moreBelow.get(), false);
        StartUpIndicator();
        moreBelowStarted = false;
    } else if (position >= 1.0f) {
        UiExtensions::SetObjectActive(frame.moreAbove.get(), false);
        UiExtensions::SetObjectActive(frame.moreBelow.get(), true);
        StartDownIndicator();
        moreAboveStarted = false;
    } else {
        UiExtensions::SetObjectActive(frame.moreAbove.get(), true);
        UiExtensions::SetObjectActive(frame.moreBelow.get(), true);
        StartUpIndicator();
        StartDownIndicator();
    }
}

// Sends the trigger once per appearance of the arrow; further cursor moves while it stays visible
// find the flag set and send nothing.
void MapPlaceList::StartUpIndicator() {
    if (moreAboveStarted)
        return;
    if (eng::Animator* animator = moreAboveAnimator.get(); eng::Alive(animator))
        animator->SetTrigger(kMoreAboveTrigger);
    moreAboveStarted = true;
}

void MapPlaceList::StartDownIndicator() {
    if (moreBelowStarted)
        return;
    if (eng::Animator* animator = moreBelowAnimator.get(); eng::Alive(animator))
        animator->SetTrigger(kMoreBelowTrigger);
    moreBelowStarted = true;
}

void MapPlaceList::Tick() {
    bool pressed = false;
    for (const int slot : kPlaceListMoveSlots)
        pressed = pressed || PlaceListPressed(slot);
    // Step is run by the timer and not directly, so the timer alone sets the pace of the moves.
    repeatTimer.TickMenu(pressed, [this] { Step(); });
    const VerticalListScroller* view = frame.scrollView.get();
    if (eng::Alive(view))
        WheelScroller::ScrollByWheelVertical(view->scrollRect.get(), WheelScroller::kDefaultSpeed);
}

void MapPlaceList::Step() {
    MenuCursor* shown = cursor.get();
    if (!eng::Alive(shown))
        return;
    const std::int32_t count = ShownRowCount();
    // Slots 5 and 6 may wrap around the ends only while the timer's shrink is exactly 0; slots 7
    // and 8 pass false regardless.
    const bool wrap = repeatTimer.shrink() == 0.0f;
    const eng::Ref<MapPlaceList> self(this);
    const MenuCursor::OnMoved moved = [self](std::int32_t) {
        if (self)
            self->OnCursorChanged(0, false);
    };
    // Held state is read here instead of presses, because a repeat step comes in a frame without a
    // new press. The first held slot in this order wins: with 5 and 6 both down, the cursor goes
    // back.
    if (PlaceListHeld(5)) {
        shown->Prev(moved, count, wrap);
    } else if (PlaceListHeld(6)) {
        shown->Next(moved, count, wrap);
    } else if (PlaceListHeld(7)) {
        shown->Prev(moved, count, false);
    } else if (PlaceListHeld(8)) {
        shown->Next(moved, count, false);
    } else if (PlaceListHeld(13)) {
        shown->PageUp(moved, count, kPageRows, true, false);
    } else if (PlaceListHeld(14)) {
        // Paging down needs its own callback because it is the one move that reports with
        // allowPastEnd set.
        shown->PageDown(
            [self](std::int32_t) {
                if (self)
                    self->OnCursorChanged(0, true);
            },
            count, kPageRows, true, false);
    } else {
        // With no slot held the step ends here, before the move sound.
        return;
    }
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(kMoveSound);
}

// The index returns to 0 whether the cursor is shown or hidden. Hiding passes false for scrolling,
// so the list stays where it is, and it clears the highlight. Neither the detail panel nor the
// callback is updated here, unlike in OnCursorChanged.
void MapPlaceList::SetCursorVisible(bool show) {
    MenuCursor* shown = cursor.get();
    if (!eng::Alive(shown))
        return;
    shown->SetIndex(0);
    UpdateCursorVisual(show, 0, false);
    ColourRows(show);
    UiExtensions::SetComponentActive(shown, show);
}

// The index counts shown rows only, which equals the index into rows because the shown ones lead.
// With three shown rows and the record on the third, the cursor goes to 2. A null record matches
// nothing, yet the cursor is still switched on and the current selection reported.
void MapPlaceList::SelectRecord(const void* record) {
    MenuCursor* shown = cursor.get();
    std::int32_t index = 0;
    for (const eng::Ref<MapPlaceRow>& row : rows) {
        if (!IsShownRow(row.get()))
            continue;
        if (record != nullptr && row->Record() == record) {
            if (eng::Alive(shown))
                shown->SetIndex(index);
            break;
        }
        ++index;
    }
    UiExtensions::SetComponentActive(shown, true);
    OnCursorChanged(0, false);
}

void MapPlaceList::ResetColours() {
    for (const eng::Ref<MapPlaceRow>& row : rows)
        if (IsShownRow(row.get()))
            row->ResetColour();
}

// Gives each row its index in the pool, which OnRowClicked uses as the cursor index.
void MapPlaceList::Renumber() {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (eng::Alive(rows[i].get()))
            rows[i]->position = static_cast<std::int32_t>(i);
}

void MapPlaceList::RegisterRowClicks() {
    const eng::Ref<MapPlaceList> self(this);
    for (const eng::Ref<MapPlaceRow>& row : rows) {
        MapPlaceRow* target = row.get();
        // clickHooked keeps a pooled row from getting a second listener, which would handle one
        // click twice. A repeated call therefore hooks only rows not hooked before, such as those
        // added by a later Setup.
        if (!eng::Alive(target) || target->clickHooked || !eng::Alive(target->button.get()))
            continue;
        target->clickHooked = true;
        const eng::Ref<MapPlaceRow> bound(target);
        target->button->onClick.AddListener([self, bound] {
            if (self && bound)
                self->OnRowClicked(bound.get());
        });
    }
}

// The cursor is moved before OnCursorChanged runs, since that method finds the selected row
// through the cursor and not through the row clicked.
void MapPlaceList::OnRowClicked(const MapPlaceRow* row) {
    if (MenuCursor* shown = cursor.get(); eng::Alive(shown))
        shown->SetIndex(row->position);
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(kMoveSound);
    OnCursorChanged(0, false);
}

// Touches only the cursor's graphic, so scrolling the viewport switch on and off leaves the
// selection as it is.
void MapPlaceList::SetCursorPartVisible(bool show) {
    if (MenuCursor* shown = cursor.get(); eng::Alive(shown))
        shown->SetGraphicActive(show);
}

}  // namespace game
