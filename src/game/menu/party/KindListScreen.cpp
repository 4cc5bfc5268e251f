/*
 * Runs a grid from which one option is picked for a member. Open builds the entries and binds them
 * to a recycling view, which has SetupCell fill its cells. Tick turns input into moves, decisions
 * and scrolling; key moves and cell clicks both end in Select, which updates the cursor,
 * description, cost and arrows together. The shared index_ is a position in entries, not an option
 * id. Setup comes before Open, as it prepares the view and the cursor.
 */
#include "game/menu/party/KindListScreen.h"

#include <algorithm>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/CharacterRecordRule.h"
#include "game/data/hooks/ExtraEntryRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordValueSelector.h"
#include "game/menu/party/KindCell.h"
#include "game/menu/party/KindListView.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/config/VariantImplSelector.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/ListViewBinder.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/UiComponentRef.h"
#include "game/ui/widgets/UiViewUtil.h"
#include "game/ui/widgets/WheelScroller.h"

namespace game {

namespace {
bool KindListScreenPressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}
bool KindListScreenHeld(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}
}  // namespace

void KindListScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

// The view's parts are set up first, then the cursor is made under their parent, and last the
// watcher is bound, since it needs the finished cursor. The watcher then passes visibility changes
// on to SetCursorActive.
void KindListScreen::Setup() {
    if (KindListView* parts = view.get()) {
        parts->Setup();
        CreateCursor(parts->cursorParent.get());
        if (UiComponentRef* watcher = parts->cursorWatcher.get(); watcher != nullptr && cursor) {
            watcher->Bind(cursor->gameObject());
            watcher->visibilityAction = [this](bool shown) { SetCursorActive(shown); };
        }
    }
}

// The view's own label is preferred to the one set on the screen. The result can still be null, so
// callers check it.
eng::Text* KindListScreen::DescriptionLabel() const {
    if (view && view->description)
        return view->description.get();
    return description.get();
}

// The character, entries, member list and index are all set before BindCells, because SetupCell
// reads them. Nothing is selected here: the description stays empty and the cost hidden until
// Select runs.
void KindListScreen::Open(std::shared_ptr<OwnedCharacter> character,
                          std::vector<std::shared_ptr<OwnedCharacter>> all,
                          const std::vector<std::int32_t>& present, const std::vector<std::int32_t>& allIds) {
    gameObject()->SetActive(true);
    character_ = std::move(character);
    entries = BuildNamedEntries(present, allIds);
    characters = std::move(all);
    index_ = 0;
    BindCells();
    if (eng::Text* label = DescriptionLabel())
        label->set_text("");
    if (view) {
        view->SetCostVisible(false);
        // With cursor memory on, the list keeps its scroll position.
        if (!ConfigManager::Instance().IsCursorMemoryOn() && view->scroll)
            view->scroll->SmoothScrollToTop();
    }
}

void KindListScreen::BindCells() {
    if (!view || !view->scroll)
        return;
    ListViewBinder::Bind<NamedEntry>(
        view->scroll.get(), entries,
        [this](const NamedEntry& entry, eng::GameObject* cell) { SetupCell(entry, cell); });
}

// Sets each part both ways, since a reused cell may still show another entry. An entry that isn't
// present gets an empty name and no usable mark, but keeps its held mark and its click.
void KindListScreen::SetupCell(const NamedEntry& entry, eng::GameObject* cellObject) {
    KindCell* cell = cellObject != nullptr ? cellObject->GetComponent<KindCell>() : nullptr;
    if (cell == nullptr)
        return;
    cell->Clear();
    bool usable = false;
    if (entry.present) {
        cell->SetName(entry.nameText);
        usable =
            ServiceHub::Instance().GetSideHook<CharacterRecordRule>().IsUsable(character_.get(), entry.id);
    } else {
        cell->SetName("");
    }
    cell->SetUsableMark(usable);
    cell->SetHeldMark(CountHolders(entry.id) > 0);
    cell->SetClick(entry.id, [this](std::int32_t id) { OnCellClicked(id); });
    // The highlight comes from the entry's flag, which is why Select marks the current entry
    // before it binds the cells again.
    cell->SetHighlighted(entry.current);
    // The cursor shows only while the selected entry has a cell, and this is checked again as
    // cells are filled.
    SetCursorActive(CellAt(index_) != nullptr);
}

// Turns the id into a position: with ids 7, 9 and 4, a click on 9 gives 1. An id not in the list
// gives 0. Clicking the selected cell decides, clicking another one only moves the selection.
void KindListScreen::OnCellClicked(std::int32_t id) {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [id](const NamedEntry& e) { return e.id == id; });
    const auto position = found == entries.end() ? 0 : static_cast<std::int32_t>(found - entries.begin());
    if (position == index_) {
        if (decideAction)
            decideAction();
        return;
    }
    PlaySe(kMoveSe);
    Select(position, 0);
}

// Null means the view has no cell for that entry at the moment, which is normal for rows out of
// sight.
KindCell* KindListScreen::CellAt(std::int32_t index) const {
    if (!view || !view->scroll)
        return nullptr;
    eng::GameObject* row = view->scroll->GetRowById(index);
    return row != nullptr ? row->GetComponent<KindCell>() : nullptr;
}

// Without a cell the anchors are passed as null, but the list is still asked to scroll to the
// index.
void KindListScreen::PlaceCursorOn(std::int32_t index, std::int32_t side) {
    KindCell* cell = CellAt(index);
    PlaceCursorOnAnchors(cell != nullptr ? cell->anchor.get() : nullptr,
                         cell != nullptr ? cell->alternateAnchor.get() : nullptr, cursor.get());
    ScrollToIndex(view ? view->scroll.get() : nullptr, index, cell != nullptr ? cell->gameObject() : nullptr,
                  side);
}

eng::Routine KindListScreen::DeferSelect(std::int32_t index, std::function<void()> placement) {
    return ScrollThenPlace(view ? view->scroll.get() : nullptr, index, std::move(placement));
}

// Shows an arrow for each direction that has more content, and none when the content fits the
// viewport. The normalized position is 1 at the top and 0 at the bottom: 0.95 shows only the down
// arrow, 0.5 both, and 0.005 only the up arrow.
void KindListScreen::UpdateScrollArrows() {
    RecyclingListView* scroll = view ? view->scroll.get() : nullptr;
    if (scroll == nullptr || !scroll->IsContentLargerThanViewport() || !scroll->scrollRect) {
        SetArrowsVisible(false);
        return;
    }
    const float position = scroll->scrollRect->verticalNormalizedPosition();
    eng::Animator* up = view->upArrow.get();
    eng::Animator* down = view->downArrow.get();
    const auto show = [](eng::Animator* arrow, std::int32_t key) {
        if (arrow != nullptr) {
            UiViewUtil::ShowObject(arrow->gameObject());
            UiViewUtil::PlayKeyedAnimation(arrow, key);
        }
    };
    const auto hide = [](eng::Animator* arrow) {
        if (arrow != nullptr)
            UiViewUtil::HideObject(arrow->gameObject());
    };
    if (position <= 0.01f) {
        show(up, 0);
        hide(down);
    } else if (position >= 0.9f) {
        hide(up);
        show(down, 1);
    } else {
        show(up, 0);
        show(down, 1);
    }
}

// Uses the same animation keys as UpdateScrollArrows: 0 for the up arrow, 1 for the down arrow.
void KindListScreen::SetArrowsVisible(bool on) {
    if (!view)
        return;
    for (auto [arrow, key] : {std::pair{view->upArrow.get(), 0}, std::pair{view->downArrow.get(), 1}}) {
        if (arrow == nullptr)
            continue;
        if (on) {
            UiViewUtil::ShowObject(arrow->gameObject());
            UiViewUtil::PlayKeyedAnimation(arrow, key);
        } else {
            UiViewUtil::HideObject(arrow->gameObject());
        }
    }
}

// The cost is hidden when the option has no extra entry (id 0), when the entry isn't present, or
// when no record is found. Otherwise it is worked out for the current member.
void KindListScreen::ShowCost(const NamedEntry& entry) {
    if (!view)
        return;
    const std::int32_t id = ServiceHub::Instance().GetSideHook<ExtraEntryRule>().GetExtraEntryId(entry.id);
    const AbilityRecord* record = id != 0 && entry.present && MasterData::HasInstance()
                                      ? MasterData::Instance()->Get<AbilityRecord>(id)
                                      : nullptr;
    if (record == nullptr) {
        view->SetCostVisible(false);
        return;
    }
    const std::int32_t cost =
        VariantImplSelector::GetDisplayValue(character_.get(), RecordValueSelector::GetValue(record));
    view->SetCostText(std::to_string(cost));
    view->SetCostVisible(true);
}

// Null when the list is empty, because index_ is then 0 with nothing behind it. The pointer leads
// into entries, so it must not be kept across an Open, which replaces them.
const NamedEntry* KindListScreen::Selected() const {
    if (index_ < 0 || static_cast<std::size_t>(index_) >= entries.size())
        return nullptr;
    return &entries[static_cast<std::size_t>(index_)];
}

// An id of 0 has no holders, so members whose saved value is 0 aren't counted. With saved values
// 5, 0 and 5, id 5 gives 2 and id 0 gives 0.
std::int32_t KindListScreen::CountHolders(std::int32_t id) const {
    return static_cast<std::int32_t>(std::count_if(
        characters.begin(), characters.end(),
        [id](const auto& each) { return each != nullptr && id != 0 && each->GetSavedIntB() == id; }));
}

// An index outside the list changes nothing. index_ is set before the cells are touched, because
// SetupCell uses it to decide whether the cursor shows.
void KindListScreen::Select(std::int32_t index, std::int32_t side) {
    if (entries.empty() || index < 0 || static_cast<std::size_t>(index) >= entries.size())
        return;
    index_ = index;
    if (MenuCursor* made = cursor.get())
        made->SetIndex(index);
    if (CellAt(index) != nullptr) {
        PlaceCursorOn(index, side);
    } else if (view && view->scroll) {
        // The view has not made the cell yet: scroll it into being and place the cursor on it, all in this
        // call.
        StartCoroutine(DeferSelect(index, [this, index, side] {
            PlaceCursorOn(index, side);
            UpdateScrollArrows();
        }));
    }
    // The flags must change before BindCells below, which draws the highlight from them; in the
    // other order the old entry would stay highlighted.
    MarkCurrent(index, entries);
    eng::Text* label = DescriptionLabel();
    SetDescriptionText(index, entries, label);
    // The label is read back after its text was set, so the mark appears for an empty description
    // as well as for a missing label.
    if (view)
        UiExtensions::SetObjectActive(view->noDescriptionMark.get(),
                                      label == nullptr || label->text().empty());
    BindCells();
    UpdateScrollArrows();
    ShowCost(entries[static_cast<std::size_t>(index)]);
    // Called last, so the handler finds the selection, cells and cost already updated.
    if (onIndexChanged)
        onIndexChanged(index);
}

// An empty list skips only the movement; Decide, Cancel and the wheel still work, so decideAction
// has to cope with Selected() being null.
void KindListScreen::Tick() {
    if (!entries.empty()) {
        const bool fresh =
            KindListScreenPressed(InputAction::Up) || KindListScreenPressed(InputAction::Down) ||
            KindListScreenPressed(InputAction::Left) || KindListScreenPressed(InputAction::Right);
        repeat_.TickMenu(fresh, [this] { OnRepeat(); });
    }
    if (KindListScreenPressed(InputAction::Decide)) {
        if (decideAction)
            decideAction();
    } else if (KindListScreenPressed(InputAction::Cancel)) {
        if (cancelAction)
            cancelAction();
    }
    // The wheel scrolls the view and leaves index_ as it is.
    if (view && view->scroll && view->scroll->scrollRect)
        WheelScroller::ScrollByWheel(view->scroll->scrollRect.get(), WheelScroller::kDefaultSpeed);
}

// Needs at least one entry, which Tick checks. Left and Right run through the list in reading
// order, Up and Down stay in their column. Going past an end wraps only while the timer's shrink
// is 0; otherwise the index stays at the edge.
void KindListScreen::OnRepeat() {
    const auto n = static_cast<std::int32_t>(entries.size());
    const bool wrap = repeat_.shrink() == 0.0f;
    const std::int32_t column = index_ % kColumns;
    std::int32_t next = index_;
    if (KindListScreenHeld(InputAction::Left)) {
        // With 8 entries, Left from 0 goes to 7 when wrapping and stays on 0 otherwise.
        next = index_ > 0 ? index_ - 1 : (wrap ? n - 1 : 0);
    } else if (KindListScreenHeld(InputAction::Right)) {
        next = index_ < n - 1 ? index_ + 1 : (wrap ? 0 : n - 1);
    } else if (KindListScreenHeld(InputAction::Up)) {
        if (index_ - kColumns >= 0) {
            next = index_ - kColumns;
        } else if (wrap) {
            // The column's lowest active cell: walk down the column while the view shows its cells.
            next = column + (n - 1 - column) / kColumns * kColumns;
            // The value just computed is the column's last entry: with 3 columns and 8 entries,
            // index 1 gives 1 + 6 / 3 * 3 = 7. The walk lowers it if the view has no active cell
            // that far down: if 4 has one and 7 doesn't, i stops at 7 and next becomes 4. If all
            // have one, i ends at 10, past the list, and 7 stands.
            if (view && view->scroll) {
                std::int32_t i = index_;
                while (i < n && CellAt(i) != nullptr && CellAt(i)->gameObject()->activeInHierarchy())
                    i += kColumns;
                if (i < n)
                    next = i - kColumns;
            }
        }
    } else if (KindListScreenHeld(InputAction::Down)) {
        // With 3 columns and 8 entries, 4 goes to 7. From 5 the sum is 8, past the end, so it
        // wraps to 2 or stays on 5.
        if (index_ + kColumns < n)
            next = index_ + kColumns;
        else if (wrap)  // the column's top cell
            next = column;
    } else {
        return;
    }
    PlaySe(2);
    // At an edge next can equal index_; the same entry is then selected again.
    Select(next);
}

}  // namespace game
