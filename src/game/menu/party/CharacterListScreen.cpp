/*
 * Lets the player pair a slot of the shown member, chosen by tab, with a candidate from a list,
 * and asks for the next step by writing requestedState. Open builds and numbers both entry lists,
 * installs the callbacks and binds the rows. A row's click then compares its index with the
 * cursor's: another row moves the selection, the list's current row runs Decide. The two cursors
 * hold the selected indexes, while highlighted_ runs parallel to candidateEntries and must keep
 * its size. Init has to create the cursors first, because without them both indexes read 0.
 */
#include "game/menu/party/CharacterListScreen.h"

#include <functional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/menu/party/CharacterPanelView.h"
#include "game/menu/party/CharacterStatusPanel.h"
#include "game/menu/party/TabRow.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/ConditionDisplay.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/UiComponentRef.h"

namespace game {

namespace {
// A position is an entry's index in its own vector, and BindListRow uses it to look up the
// highlight, so it must be renewed whenever the entries change.
void Number(std::vector<EquipEntry>& entries) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].position = static_cast<std::int32_t>(i);
}

RecyclingListView* ScrollOf(const CharacterPanelView* parts) {
    return parts != nullptr ? parts->scroll.get() : nullptr;
}

// Each tab row of the view with its position; a destroyed row is skipped.
void ForEachTabRow(const CharacterPanelView* parts, const std::function<void(std::size_t, TabRow&)>& action) {
    if (parts == nullptr)
        return;
    for (std::size_t i = 0; i < parts->tabRows.size(); ++i)
        if (TabRow* row = parts->tabRows[i].get())
            action(i, *row);
}
}  // namespace

// Only a plain entry can be restricted: id 12 without an item record is, while id 0 is not, record
// or no record.
bool CharacterListScreen::IsRestricted(const EquipEntry& datum) {
    return datum.kind == EquipEntry::Kind::Plain && datum.itemRecord == nullptr && datum.id != 0;
}

bool CharacterListScreen::HasDetail(const EquipEntry& datum) {
    return datum.kind4Detail != nullptr || datum.kind7Detail != nullptr;
}

void CharacterListScreen::PlaySe(std::int32_t id) const {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

std::int32_t CharacterListScreen::TabIndex() const {
    return tabCursor_ ? tabCursor_->Index() : 0;
}

std::int32_t CharacterListScreen::ListIndex() const {
    return listCursor_ ? listCursor_->Index() : 0;
}

// Negative positions are ruled out before the cast, since -1 would turn into a huge unsigned
// index.
bool CharacterListScreen::IsHighlighted(std::int32_t position) const {
    return position >= 0 && static_cast<std::size_t>(position) < highlighted_.size() &&
           highlighted_[static_cast<std::size_t>(position)];
}

void CharacterListScreen::SetRowSelected(std::size_t position, bool selected) {
    if (position < highlighted_.size())
        highlighted_[position] = selected;
}

void CharacterListScreen::Init(const std::any& argument) {
    Initialize();
    ApplyMemberArgs(argument);
    CharacterPanelView* parts = view.get();
    if (parts != nullptr) {
        parts->ShowAll();
        if (LabeledButton* part = parts->button.get(); part != nullptr && part->button) {
            // Init can run again on the same view; without the removal each run would add another
            // Decide to one press.
            part->button->onClick.RemoveAllListeners();
            part->button->onClick.AddListener([self = eng::Ref<CharacterListScreen>(this)] {
                if (self)
                    self->Decide();
            });
        }
        if (!tabCursor_ && parts->tabCursorParent)
            tabCursor_ = MenuCursor::Create(parts->tabCursorParent.get(), false);
        if (!listCursor_ && parts->listCursorParent)
            listCursor_ = MenuCursor::Create(parts->listCursorParent.get(), false);
        if (UiComponentRef* link = parts->cursorLink.get()) {
            link->Bind(listCursor_ ? listCursor_->gameObject() : nullptr);
            link->visibilityAction = [this](bool shown) { SetListCursorActive(shown); };
        }
    }
    if (CharacterStatusPanel* panel = statusPanel.get())
        panel->Init();
}

// Reselecting a list row decides, but reselecting a tab does nothing. With the list cursor on row
// 0, a click on row 3 goes through onListRowSelected and moves there, and a second click on row 3
// goes through onListRowReselected and runs Decide.
void CharacterListScreen::InstallCallbacks() {
    onListCursorMoved = [this](std::int32_t index) { PlaceListCursor(index); };
    onNotifyB = [this](std::int32_t /*value*/) { RefreshList(); };
    onListRowSelected = [this](std::int32_t index) { OnListMoved(index); };
    onListRowReselected = [this](std::int32_t /*index*/) { Decide(); };
    onTabSelectedOther = [this](std::int32_t index) { OnTabMoved(index); };
    onTabReselected = nullptr;
    actionCallback = [this] { Decide(); };
}

void CharacterListScreen::Open() {
    characters = UserDataManager::Instance().GetCharacters(false);
    const std::shared_ptr<OwnedCharacter> shown = GetSelectedCharacter();
    candidateEntries = shown != nullptr ? BuildCandidateEntries(*shown) : std::vector<EquipEntry>{};
    slotEntries = shown != nullptr ? BuildSlotEntries(*shown) : std::vector<EquipEntry>{};
    Number(candidateEntries);
    Number(slotEntries);
    // Flags from the previous member must not carry over, as the new candidates use the same
    // positions.
    highlighted_.assign(candidateEntries.size(), false);
    InstallCallbacks();
    SetListCursorActive(true);
    if (MenuCursor* cursor = tabCursor_.get())
        UiExtensions::SetObjectActive(cursor->gameObject(), false);
    if (shown != nullptr)
        ShowCharacter(shown);
    SetTabData(slotEntries);
    BindList(ScrollOf(view.get()), candidateEntries);
    // SelectTab reads the entry with at(), which throws for any index when there are no slots.
    if (!slotEntries.empty())
        SelectTab(TabIndex());
    // Runs a frame after the binding and reads the index then, so a move made in between is
    // honoured.
    StartCoroutine(RunNextFrame([self = eng::Ref<CharacterListScreen>(this)] {
        if (self)
            self->PlaceListCursor(self->ListIndex());
    }));
}

void CharacterListScreen::SetViewShown(bool shown) {
    if (CharacterPanelView* parts = view.get())
        UiExtensions::SetObjectActive(parts->gameObject(), shown);
}

void CharacterListScreen::OpenAt(std::int32_t memberKey) {
    key_ = memberKey;
    memberIndex = memberKey;
    SetViewShown(true);
    ResetToTop();
    RequestState(1);
}

void CharacterListScreen::ResetToTop() {
    // When the setting keeps the position, the tab cursor stays put along with the list and its
    // cursor.
    if (ConfigManager::Instance().KeepsListPosition())
        return;
    if (RecyclingListView* list = ScrollOf(view.get()))
        list->SmoothScrollToTop();
    if (MenuCursor* cursor = tabCursor_.get())
        cursor->SetIndex(0);
    if (MenuCursor* cursor = listCursor_.get())
        cursor->SetIndex(0);
}

void CharacterListScreen::ApplySelection() {
    // Must precede the reset below: with the list cursor on 4, applying afterwards would use
    // candidate 0. The tab cursor is left where it is.
    ApplyChoice(ListIndex(), TabIndex());
    if (RecyclingListView* list = ScrollOf(view.get()))
        list->SmoothScrollToTop();
    if (MenuCursor* cursor = listCursor_.get())
        cursor->SetIndex(0);
    requestedState = 1;
}

void CharacterListScreen::Hide() {
    SetViewShown(false);
    requestedState = 0;
}

// Only hides; unlike Hide it leaves requestedState alone, so a request already made is not
// overwritten.
void CharacterListScreen::OnEnterState0() {
    SetViewShown(false);
}

void CharacterListScreen::SelectTab(std::int32_t index) {
    MenuCursor* cursor = tabCursor_.get();
    if (cursor != nullptr)
        cursor->SetIndex(index);
    CharacterPanelView* parts = view.get();
    if (parts == nullptr)
        return;
    ForEachTabRow(parts, [cursor, index](std::size_t i, TabRow& row) {
        const bool at = static_cast<std::int32_t>(i) == index;
        if (at)
            AnchorCursor(row.GetCursorAnchor(), row.GetSecondCursorAnchor(), cursor);
        row.SetHighlight(at);
    });
    // An index past the tabs is the index error of the caption's entry.
    UiExtensions::SetTextSafe(parts->captionText.get(),
                              GetEntryText(slotEntries.at(static_cast<std::size_t>(index))));
}

void CharacterListScreen::SelectListRow(std::int32_t index) {
    if (MenuCursor* cursor = listCursor_.get())
        cursor->SetIndex(index);
    // SetRowSelected drops positions past the end of the flags, so they are brought to the
    // candidates' size before a row is marked.
    highlighted_.resize(candidateEntries.size(), false);
    MarkSelectedRow(index);
    PlaceListCursor(index);
    // Unlike SelectTab, an index outside the entries is accepted here and leaves the caption as it
    // was.
    if (CharacterPanelView* parts = view.get();
        parts != nullptr && index >= 0 && static_cast<std::size_t>(index) < candidateEntries.size())
        UiExtensions::SetTextSafe(parts->captionText.get(),
                                  GetEntryText(candidateEntries[static_cast<std::size_t>(index)]));
}

void CharacterListScreen::PlaceListCursor(std::int32_t index) {
    RecyclingListView* list = ScrollOf(view.get());
    MenuCursor* cursor = listCursor_.get();
    eng::GameObject* rowObject = list != nullptr ? list->GetRowById(index) : nullptr;
    if (const TabRow* row = rowObject != nullptr ? rowObject->GetComponent<TabRow>() : nullptr) {
        AnchorCursor(row->GetCursorAnchor(), row->GetSecondCursorAnchor(), cursor);
        KeepRowVisible(list, index, rowObject, 0);
        return;
    }
    if (list == nullptr)
        return;
    // The row is not made yet: scrolled into being, the cursor goes onto it once it exists.
    StartCoroutine(ScrollThenRun(list, index, [self = eng::Ref<CharacterListScreen>(this), index] {
        if (!self)
            return;
        // View, list, row and cursor are looked up afresh, since any of them may have changed
        // while the list scrolled; only the index is kept.
        RecyclingListView* shownList = ScrollOf(self->view.get());
        eng::GameObject* shownObject = shownList != nullptr ? shownList->GetRowById(index) : nullptr;
        if (const TabRow* shown = shownObject != nullptr ? shownObject->GetComponent<TabRow>() : nullptr)
            AnchorCursor(shown->GetCursorAnchor(), shown->GetSecondCursorAnchor(), self->listCursor_.get());
        MenuCursor* placed = self->listCursor_.get();
        ShowIfRowShown(shownList, placed != nullptr ? placed->gameObject() : nullptr, index);
    }));
}

void CharacterListScreen::ShowCharacter(const std::shared_ptr<OwnedCharacter>& character) {
    if (character == nullptr)
        return;
    if (CharacterPanelView* parts = view.get(); parts != nullptr && parts->conditionTarget)
        parts->conditionTarget->Show(*character, false);
    if (CharacterStatusPanel* panel = statusPanel.get())
        panel->Show(character, true);
}

void CharacterListScreen::SetTabData(const std::vector<EquipEntry>& data) {
    // Open passes slotEntries itself, already numbered, so the address test skips a needless copy;
    // other data is copied in and numbered here.
    if (&data != &slotEntries) {
        slotEntries = data;
        Number(slotEntries);
    }
    ForEachTabRow(view.get(), [this](std::size_t i, TabRow& row) {
        // With 5 rows and 3 entries, rows 3 and 4 are hidden and keep their old data; entries
        // beyond the last row are not shown.
        const bool shown = i < slotEntries.size();
        UiExtensions::SetObjectActive(row.gameObject(), shown);
        if (!shown)
            return;
        row.SetData(slotEntries[i]);
        row.onClick = [this](std::int32_t index) { OnTabClicked(index); };
    });
}

void CharacterListScreen::BindListRow(eng::GameObject* row, const EquipEntry& datum) {
    TabRow* tab = row != nullptr ? row->GetComponent<TabRow>() : nullptr;
    if (tab == nullptr)
        return;
    tab->Reset();
    tab->SetData(datum);
    // Set for off as well as on, so a reused row does not keep the highlight of the entry it
    // showed before.
    tab->SetHighlight(IsHighlighted(datum.position));
    tab->onClick = [this](std::int32_t index) { OnListClicked(index); };
    MenuCursor* cursor = listCursor_.get();
    // The row just bound may be the selected one, so the cursor's visibility is settled again
    // after each bind.
    ShowIfRowShown(ScrollOf(view.get()), cursor != nullptr ? cursor->gameObject() : nullptr, ListIndex());
}

// Both halves of the choice must hold: the tab's slot must not be marked notSlot, and the list
// index must name a candidate that is unrestricted or has a detail. A tab index outside the slots
// does not block. A refusal plays the cursor sound and leaves requestedState unchanged.
void CharacterListScreen::Decide() {
    const std::int32_t tab = TabIndex();
    const bool tabBlocked = tab >= 0 && static_cast<std::size_t>(tab) < slotEntries.size() &&
                            slotEntries[static_cast<std::size_t>(tab)].notSlot;
    const std::int32_t index = ListIndex();
    if (!tabBlocked && index >= 0 && static_cast<std::size_t>(index) < candidateEntries.size()) {
        const EquipEntry& datum = candidateEntries[static_cast<std::size_t>(index)];
        if (!IsRestricted(datum) || HasDetail(datum)) {
            PlaySe(CommonSe::Confirm);
            requestedState = 3;
            return;
        }
    }
    PlaySe(CommonSe::Cursor);
}

void CharacterListScreen::SetListCursorActive(bool on) {
    if (MenuCursor* cursor = listCursor_.get())
        UiExtensions::SetObjectActive(cursor->gameObject(), on);
}

void CharacterListScreen::OnTabMoved(std::int32_t index) {
    PlaySe(CommonSe::Confirm);
    SelectTab(index);
}

void CharacterListScreen::OnListMoved(std::int32_t index) {
    PlaySe(CommonSe::Confirm);
    SelectListRow(index);
    // Bound after the selection, because BindListRow takes the highlight from the flags as they
    // stand then.
    BindList(ScrollOf(view.get()), candidateEntries);
}

void CharacterListScreen::RefreshList() {
    SelectListRow(ListIndex());
    BindList(ScrollOf(view.get()), candidateEntries);
}

void CharacterListScreen::Cancel() {
    PlaySe(CommonSe::Cancel);
    // Set before the callback, so a state the callback requests is the one that remains.
    requestedState = 0;
    if (onCancel)
        onCancel();
}

void CharacterListScreen::OnTabClicked(std::int32_t index) {
    // Without a tab cursor the current index counts as 0, so tab 0 is then the reselected one.
    // InstallCallbacks leaves onTabReselected empty, hence the test before the call.
    const auto& callback = index == TabIndex() ? onTabReselected : onTabSelectedOther;
    if (callback)
        callback(index);
}

void CharacterListScreen::OnListClicked(std::int32_t index) {
    const auto& callback = index == ListIndex() ? onListRowReselected : onListRowSelected;
    if (callback)
        callback(index);
}

void CharacterListScreen::NotifyListCursor() {
    if (onListCursorMoved)
        onListCursorMoved(ListIndex());
}

// Goes through the same callback as NotifyListCursor, but with the caller's index in place of the
// cursor's.
void CharacterListScreen::NotifyA(std::int32_t value) {
    if (onListCursorMoved)
        onListCursorMoved(value);
}

void CharacterListScreen::NotifyB(std::int32_t value) {
    if (onNotifyB)
        onNotifyB(value);
}

}  // namespace game
