/*
 * Runs a pick screen with two lists, one of records and one of items, reached through a row of
 * tabs that also holds an action tab and a back tab. Open fetches the entries and requests a first
 * state; the states 1, 3, 5 and 7 lay out the screen and pass on to the waiting states 2, 4, 6 and
 * 8. Each waiting state installs the callbacks that row clicks and cancel run, so the same input
 * means different things by state. Results go to the opener through Report, and a pick ends in
 * state 9.
 */
#include "game/menu/popups/TabbedPickScreen.h"

#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/UiExtensions.h"
#include "game/menu/items/ItemListRow.h"
#include "game/menu/items/ValueCommandButton.h"
#include "game/menu/popups/ButtonRowGroup.h"
#include "game/menu/title/RecordEntryRow.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/UiComponentRef.h"

namespace game::popups {

namespace {

// Accepts 0 to size - 1: with 3 entries, 2 passes while 3 and -1 fail. The sign is tested before
// the cast to an unsigned type.
bool TabbedInside(std::int32_t index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

// The tab number is also the button's position in the group. Null covers a missing group, a number
// out of range and a missing button, so callers need just one test.
ValueCommandButton* TabbedTab(const TabbedPickScreenView& parts, std::int32_t tab) {
    if (!eng::Alive(parts.tabs.get()) || !TabbedInside(tab, parts.tabs->buttons.size()))
        return nullptr;
    ValueCommandButton* button = parts.tabs->buttons[static_cast<std::size_t>(tab)].get();
    return eng::Alive(button) ? button : nullptr;
}

void TabbedScrollToTop(RecyclingListView* list) {
    // In a scroll rect's normalised position 1 is the top and 0 the bottom.
    if (eng::Alive(list) && eng::Alive(list->scrollRect.get()))
        list->scrollRect->set_verticalNormalizedPosition(1.0f);
}

}  // namespace

void TabbedPickScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

// ---- set-up, opening and closing ----

void TabbedPickScreen::Initialize() {
    PickListScreenBase::Initialize();
    // The reset goes before SetupTabs, so the values, captions and click actions written there
    // come last.
    if (eng::Alive(view->tabs.get()))
        view->tabs->ResetAll();
    SetupTabs();
    BindCursors();
}

void TabbedPickScreen::SetupTabs() {
    // The click actions hold this Ref and test it before use, instead of relying on a bare this
    // pointer.
    const eng::Ref<TabbedPickScreen> self(this);
    for (std::int32_t tab = kFirstTab; tab <= kBackTab; ++tab) {
        ValueCommandButton* button = TabbedTab(*view, tab);
        if (button == nullptr)
            continue;
        UiExtensions::SetObjectActive(button->gameObject(), true);
        button->SetValue(tab);
        const auto label = commandLabels().find(tab);
        if (label != commandLabels().end())
            button->SetCaptionKey(label->second);
        else
            UiExtensions::SetTextSafe(button->caption.get(), "");
        button->clickAction = [self](std::int32_t chosen) {
            if (self)
                self->SetTabIndex(chosen);
        };
    }
}

void TabbedPickScreen::BindCursors() {
    // Either cursor stays empty when its anchor or the first tab is missing, which is why later
    // uses test it first.
    if (eng::Alive(view->listCursorAnchor.get()))
        listCursor_ = MenuCursor::Create(view->listCursorAnchor.get(), false);
    if (ValueCommandButton* first = TabbedTab(*view, kFirstTab))
        tabCursor_ = MenuCursor::Create(first->gameObject(), false);
    if (UiComponentRef* reference = view->cursorReference.get(); eng::Alive(reference) && listCursor_)
        reference->Bind(listCursor_->gameObject());
}

void TabbedPickScreen::Open(ResultAction onResult, std::int32_t openMode, std::int32_t id) {
    open_ = true;
    picked_ = false;
    if (eng::Behaviour* input = view->input.get(); eng::Alive(input))
        input->set_enabled(true);
    onResult_ = std::move(onResult);
    // Fetched before any state is requested, because entering a list reads these entries for its
    // rows and for which tabs are enabled.
    recordEntries() = GetRecordEntries();
    itemEntries() = GetItemEntries();
    UiExtensions::SetObjectActive(view->root.get(), true);
    if (openMode != kPresetMode) {
        // mode_ survives from the previous use: if the first tab was still the confirmed one, the
        // screen goes straight back to that list. Otherwise it starts at the tabs.
        if (mode_ == kFirstTab) {
            RequestState(3);
        } else {
            // State 2 selects tabIndex_, so after the action tab the selection starts on the first
            // tab again.
            if (mode_ == kActionTab)
                tabIndex_ = kFirstTab;
            RequestState(1);
        }
        return;
    }
    // Preset mode turns the record id into a row index. With ids 10, 20, 30 and id 30 the index is
    // 2; an unknown id leaves 0, and the first match wins.
    std::int32_t index = 0;
    for (std::size_t i = 0; i < recordEntries().size(); ++i)
        if (recordEntries()[i].id == id) {
            index = static_cast<std::int32_t>(i);
            break;
        }
    // Set before state 7 is requested, since EnterList reads the preset index back from the
    // cursor.
    if (listCursor_)
        listCursor_->SetIndex(index);
    RequestState(7);
}

// Hides the screen and disables its input component without reporting anything to the opener.
// State 0 has no work of its own in OnEnterState.
void TabbedPickScreen::Close() {
    open_ = false;
    RequestState(0);
    UiExtensions::SetObjectActive(view->root.get(), false);
    if (eng::Behaviour* input = view->input.get(); eng::Alive(input))
        input->set_enabled(false);
}

// ---- tabs ----

void TabbedPickScreen::SelectTab(std::int32_t tab) {
    if (ValueCommandButton* chosen = TabbedTab(*view, tab); chosen != nullptr && tabCursor_)
        tabCursor_->Follow(chosen->gameObject());
    // Exactly the matching tab is marked; a number outside the range clears every mark.
    for (std::int32_t kind = kFirstTab; kind <= kBackTab; ++kind)
        if (ValueCommandButton* button = TabbedTab(*view, kind))
            button->SetMarked(kind == tab);
}

void TabbedPickScreen::SetTabEnabled(std::int32_t tab, bool enabled) {
    if (ValueCommandButton* button = TabbedTab(*view, tab))
        button->SetEnabled(enabled);
}

// A list tab is enabled only while its list has entries; the action and back tabs stay enabled.
void TabbedPickScreen::SetListTabsEnabled() {
    SetTabEnabled(kFirstTab, !recordEntries().empty());
    SetTabEnabled(kActionTab, true);
    SetTabEnabled(kSecondTab, !itemEntries().empty());
    SetTabEnabled(kBackTab, true);
}

void TabbedPickScreen::SetTabIndex(std::int32_t tab) {
    // Stored before confirming, so that a later state 2 selects the tab last chosen.
    tabIndex_ = tab;
    if (tabCursor_)
        tabCursor_->SetIndex(tab);
    OnTabConfirmed(tab);
}

void TabbedPickScreen::OnTabConfirmed(std::int32_t tab) {
    mode_ = tab;
    switch (tab) {
        case kFirstTab:
        case kSecondTab: {
            const bool any = tab == kFirstTab ? !recordEntries().empty() : !itemEntries().empty();
            // An empty list only gives the refusal sound; no state is requested, so the current
            // one goes on.
            if (!any) {
                PlaySe(kRefuseSound);
                return;
            }
            PlaySe(kConfirmSound);
            SetRequestedState(tab == kFirstTab ? 3 : 5);
            return;
        }
        case kActionTab:
            PlaySe(kConfirmSound);
            // Requests no state: what follows is left to the opener that receives the report.
            Report(kAction, 0);
            return;
        case kBackTab:
            if (backAction_)
                backAction_();
            return;
        default:
            return;
    }
}

// Runs whatever the current state installed. State 9 clears the action, after which this does
// nothing.
void TabbedPickScreen::Back() {
    if (backAction_)
        backAction_();
}

// ---- states ----

void TabbedPickScreen::OnEnterState(std::int32_t state) {
    switch (state) {
        case 1:
            EnterTabSelect();
            break;
        case 2:
            // Cancelling at the tabs only reports it; closing the screen is up to the opener.
            backAction_ = [this] {
                Report(kCancelled, 0);
                PlaySe(kBackSound);
            };
            indexAction_ = [](std::int32_t) {};
            movedAction_ = nullptr;
            SelectTab(tabIndex_);
            break;
        case 3:
        case 5:
            // State 3 opens the first list and 5 the second, both from the top row.
            EnterList(state == 3, false);
            break;
        case 7:
            // State 7 is the preset opening: the first list again, but keeping the index Open put
            // on the cursor.
            EnterList(true, true);
            break;
        case 4:
        case 6: {
            // Copied into the callbacks below, so they keep acting on the list this state was
            // entered for.
            const bool first = state == 4;
            movedAction_ = [this, first](std::int32_t index) { OnCursorMoved(first, index); };
            indexAction_ = [this, first](std::int32_t index) { OnListPicked(first, index); };
            backAction_ = [this] { OnListBack(); };
            // Run once by hand so that the starting row is highlighted and in view before any
            // movement.
            OnCursorMoved(first, listCursor_ ? listCursor_->Index() : 0);
            break;
        }
        case 8:
            // In state 8 the preset row is only displayed: clicking rows does nothing, and going
            // back reports the close and leads to the tabs.
            indexAction_ = [](std::int32_t) {};
            backAction_ = [this] {
                Report(kClosed, 0);
                PlaySe(kBackSound);
                SetRequestedState(1);
            };
            break;
        case 9:
            // Done: reported once for the pick that led here.
            if (picked_) {
                // Cleared before reporting, so entering state 9 again without a new pick reports
                // nothing. One pick therefore gives two reports: the picked kind with its id, then
                // kClosed with 0.
                picked_ = false;
                Report(kClosed, 0);
            }
            indexAction_ = nullptr;
            backAction_ = nullptr;
            break;
        default:
            break;
    }
}

void TabbedPickScreen::OnUpdateState(std::int32_t state) {
    // Cancel is read only in the waiting states, whose entry code has installed a matching back
    // action.
    if (state != 2 && state != 4 && state != 6 && state != 8)
        return;
    if (InputManager::HasInstance() && InputManager::Instance()->IsInput(InputAction::Cancel))
        Back();
}

void TabbedPickScreen::EnterTabSelect() {
    // Everything is enabled first; SetListTabsEnabled below then disables the tabs of empty lists.
    for (std::int32_t tab = kFirstTab; tab <= kBackTab; ++tab)
        SetTabEnabled(tab, true);
    UiExtensions::SetObjectActive(view->listArea.get(), false);
    if (eng::Alive(view->firstList.get()))
        UiExtensions::SetObjectActive(view->firstList->gameObject(), false);
    if (eng::Alive(view->secondList.get()))
        UiExtensions::SetObjectActive(view->secondList->gameObject(), false);
    if (listCursor_) {
        listCursor_->SetIndex(0);
        listCursor_->SetGraphicActive(false);
    }
    SetListTabsEnabled();
    SetRequestedState(2);
}

// Shared by states 3, 5 and 7. keepIndex is passed only for the preset opening, which always uses
// the first list.
void TabbedPickScreen::EnterList(bool first, bool keepIndex) {
    for (std::int32_t tab = kFirstTab; tab <= kBackTab; ++tab)
        SetTabEnabled(tab, true);
    tabIndex_ = first ? kFirstTab : kSecondTab;
    if (tabCursor_) {
        tabCursor_->SetIndex(tabIndex_);
        tabCursor_->SetGraphicActive(true);
    }
    SelectTab(tabIndex_);
    RecyclingListView* shown = first ? view->firstList.get() : view->secondList.get();
    RecyclingListView* hidden = first ? view->secondList.get() : view->firstList.get();
    UiExtensions::SetObjectActive(view->listArea.get(), true);
    if (eng::Alive(shown))
        UiExtensions::SetObjectActive(shown->gameObject(), true);
    if (eng::Alive(hidden))
        UiExtensions::SetObjectActive(hidden->gameObject(), false);
    const bool empty = first ? recordEntries().empty() : itemEntries().empty();
    if (listCursor_) {
        listCursor_->SetDimmed(false);
        if (!keepIndex)
            listCursor_->SetIndex(0);
        // With entries present the cursor graphic starts hidden; SetListCursorShown turns it on
        // once the list has a row at the cursor's index.
        listCursor_->SetGraphicActive(empty);
    }
    if (keepIndex)
        ScrollIntoView(shown, listCursor_ ? listCursor_->Index() : 0, 0);
    else
        TabbedScrollToTop(shown);
    if (first)
        FillRecordRows(shown);
    else
        FillItemRows(shown);
    SetListTabsEnabled();
    if (keepIndex) {
        // States 4 and 6 install their own move callback on entry, but state 8 does not, so it is
        // set here, and the preset row is highlighted at once.
        movedAction_ = [this](std::int32_t index) { OnCursorMoved(true, index); };
        OnCursorMoved(true, listCursor_ ? listCursor_->Index() : 0);
        SetRequestedState(8);
    } else {
        SetRequestedState(first ? 4 : 6);
    }
}

// ---- lists ----

void TabbedPickScreen::OnListPicked(bool first, std::int32_t index) {
    // Records report their id and items their masterId. An index outside the list reports 0.
    const std::int32_t id = first ? (TabbedInside(index, recordEntries().size())
                                         ? recordEntries()[static_cast<std::size_t>(index)].id
                                         : 0)
                                  : (TabbedInside(index, itemEntries().size())
                                         ? itemEntries()[static_cast<std::size_t>(index)].masterId
                                         : 0);
    if (listCursor_)
        listCursor_->SetIndex(index);
    PlaySe(kConfirmSound);
    // Lets state 9 know that a pick led to it and that the close is still to be reported.
    picked_ = true;
    Report(first ? kFirstPicked : kSecondPicked, id);
    if (first)
        mode_ = kNoTab;
    SetRequestedState(9);
}

void TabbedPickScreen::OnListBack() {
    PlaySe(kBackSound);
    SetRequestedState(1);
    // Forgotten for the same reason as after a pick: reopening should not jump back into the list
    // just left.
    mode_ = kNoTab;
}

void TabbedPickScreen::OnCursorMoved(bool first, std::int32_t index) {
    RecyclingListView* list = first ? view->firstList.get() : view->secondList.get();
    // Null when the list has no row for this index at the moment; the cursor then stays where it
    // was, while the flags and scrolling below still follow the index.
    eng::GameObject* row = eng::Alive(list) ? list->GetRowById(index) : nullptr;
    if (listCursor_ && row != nullptr) {
        title::RecordEntryRow* recordRow = first ? row->GetComponent<title::RecordEntryRow>() : nullptr;
        eng::GameObject* anchor =
            recordRow != nullptr && recordRow->cursorAnchor ? recordRow->cursorAnchor.get() : row;
        listCursor_->Follow(anchor);
    }
    // The highlight lives in the entries, not the rows, so the rows are filled again to show it.
    // Index 2 of 4 entries gives false, false, true, false; an index outside the list clears all
    // flags.
    if (first) {
        for (std::size_t i = 0; i < recordEntries().size(); ++i)
            recordEntries()[i].selected = static_cast<std::int32_t>(i) == index;
        FillRecordRows(list);
    } else {
        for (std::size_t i = 0; i < itemEntries().size(); ++i)
            itemEntries()[i].selected = static_cast<std::int32_t>(i) == index;
        FillItemRows(list);
    }
    ScrollIntoView(list, index, 0);
}

// Turns a clicked row's id into its index and hands it to the state's action: a pick in state 4,
// nothing in states 2 and 8. An unknown id falls back to index 0.
void TabbedPickScreen::SelectById(std::int32_t id) {
    std::int32_t index = 0;
    for (std::size_t i = 0; i < recordEntries().size(); ++i)
        if (recordEntries()[i].id == id) {
            index = static_cast<std::int32_t>(i);
            break;
        }
    if (indexAction_)
        indexAction_(index);
}

void TabbedPickScreen::SelectByElement(const ItemRowRecord& item) {
    std::int32_t index = 0;
    // Items sharing a masterId resolve to the first of them, and OnListPicked reports that same
    // masterId.
    for (std::size_t i = 0; i < itemEntries().size(); ++i)
        if (itemEntries()[i].masterId == item.masterId) {
            index = static_cast<std::int32_t>(i);
            break;
        }
    if (indexAction_)
        indexAction_(index);
}

// The graphic shows only while the list has a row at the cursor's index, so it does not linger
// once that row is gone.
void TabbedPickScreen::SetListCursorShown(RecyclingListView* list) {
    if (listCursor_)
        listCursor_->SetGraphicActive(eng::Alive(list) && list->GetRowById(listCursor_->Index()) != nullptr);
}

void TabbedPickScreen::BindRecordRow(std::int32_t index, eng::GameObject* rowObject) {
    title::RecordEntryRow* row =
        eng::Alive(rowObject) ? rowObject->GetComponent<title::RecordEntryRow>() : nullptr;
    if (row != nullptr && TabbedInside(index, recordEntries().size())) {
        const PickRecordEntry& entry = recordEntries()[static_cast<std::size_t>(index)];
        // Reset comes first so that nothing from the row's previous record remains when it is
        // reused.
        row->Reset();
        row->SetRecord(entry);
        row->SetSelected(entry.selected);
        const eng::Ref<TabbedPickScreen> self(this);
        row->click.onClick = [self](std::int32_t id) {
            if (self)
                self->SelectById(id);
        };
    }
    // Checked after each bind, even one that filled nothing, since the cursor's row may have just
    // appeared or gone.
    SetListCursorShown(view->firstList.get());
}

void TabbedPickScreen::BindItemRow(std::int32_t index, eng::GameObject* rowObject) {
    items::ItemListRow* row = eng::Alive(rowObject) ? rowObject->GetComponent<items::ItemListRow>() : nullptr;
    if (row != nullptr && TabbedInside(index, itemEntries().size())) {
        const ItemRowRecord entry = itemEntries()[static_cast<std::size_t>(index)];
        const eng::Ref<TabbedPickScreen> self(this);
        row->Setup([self](const ItemRowRecord& item) {
            if (self)
                self->SelectByElement(item);
        });
        // Counted without the copies its lists hold.
        row->SetData(&entry, true);
        row->SetSelected(entry.selected);
    }
    SetListCursorShown(view->secondList.get());
}

// Without a result action the report is dropped, so callers need no test.
void TabbedPickScreen::Report(std::int32_t kind, std::int32_t id) {
    if (onResult_)
        onResult_(kind, id);
}

}  // namespace game::popups
