/*
 * Builds and runs a clickable picture list in which the cursor's position decides which entry is
 * marked and confirmed. Setup reads the entries from master data and binds them to the list;
 * RestoreSelection then places the cursor on each showing and reopens picks. A click on another
 * row stores it in current_ and goes through Select, which moves the cursor, marks the entry under
 * it and refills the rows. Confirm and OnBack clear takingPicks_ before raising their callbacks,
 * so further clicks are ignored until picks are reopened.
 */
#include "game/menu/items/PictureListPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/menu/items/PictureRow.h"
#include "game/system/assets/RecentAssetCache.h"
#include "game/system/messages/FixedText.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/ListViewBinder.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace game {

void PictureListPanel::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void PictureListPanel::Setup() {
    for (eng::GameObject* part : {listView ? listView->gameObject() : nullptr, cursorParent.get(),
                                  backButton ? backButton->gameObject() : nullptr,
                                  confirmButton ? confirmButton->gameObject() : nullptr}) {
        // Off, then on: a part ends active whatever state it started in.
        UiExtensions::SetObjectActive(part, false);
        UiExtensions::SetObjectActive(part, true);
    }
    BindButtons();
    // The cursor is made once; a repeated Setup keeps it and only puts it back on row 0.
    if (!cursor_ && cursorParent) {
        cursor_ = MenuCursor::Create(cursorParent.get(), false);
        // The cursor lies over its row: clicks go through it to the row.
        if (cursor_ && cursor_->graphic)
            cursor_->graphic->set_raycastTarget(false);
    }
    if (cursor_)
        cursor_->SetIndex(0);
    // The entries must be read before BindList, which hands their vector to the binder.
    entries_ = BuildEntries();
    BindList();
}

void PictureListPanel::BindButtons() {
    if (backButton)
        backButton->Bind(FixedText::Get(MessageKeys::Back), [this] { OnBack(); });
    if (confirmButton)
        confirmButton->Bind(FixedText::Get(MessageKeys::GuideDecide), [this] { OnConfirmButton(); });
}

std::vector<PictureEntry> PictureListPanel::BuildEntries() {
    std::vector<PictureEntry> entries;
    // Without master data or its table the list stays empty, and RestoreSelection and Confirm both
    // return early on that.
    if (!MasterData::HasInstance() || MasterData::Instance()->GetTable<Table82Record>() == nullptr)
        return entries;
    for (const Table82Record& record : *MasterData::Instance()->GetAll<Table82Record>()) {
        PictureEntry entry;
        entry.id = record.GetId();
        // With no message table the title falls back to the raw key, so the row still has a text.
        entry.title = MessageTable::HasInstance() ? MessageTable::Instance()->Get(record.GetString2(), true)
                                                  : record.GetString2();
        entries.push_back(std::move(entry));
    }
    return entries;
}

void PictureListPanel::BindList() {
    if (!listView)
        return;
    // The binder gets the address of the member vector, so a change of the selected flags reaches
    // the rows through another BindList and needs no new copy of the entries.
    ListViewBinder::Bind<PictureEntry>(
        listView.get(), &entries_,
        [this](const PictureEntry& entry, eng::GameObject* row) { BindRow(entry, row); });
}

void PictureListPanel::BindRow(const PictureEntry& entry, eng::GameObject* row) {
    if (auto* shown = row->GetComponent<PictureRow>()) {
        shown->Setup([this](const PictureEntry& clicked) { OnRowClicked(clicked); });
        shown->SetEntry(entry);
        shown->SetSelected(entry.selected);
    }
    // The view places its rows after the fill: the cursor is shown or hidden once they are there.
    if (isActiveAndEnabled())
        StartCoroutine(RefreshCursorAtFrameEnd());
}

eng::Routine PictureListPanel::RefreshCursorAtFrameEnd() {
    // The panel can be destroyed during the one-frame wait, so it is tested through the Ref before
    // any member is touched.
    const eng::Ref<PictureListPanel> self(this);
    co_yield nullptr;
    if (self)
        self->RefreshCursor();
}

void PictureListPanel::RestoreSelection() {
    takingPicks_ = true;
    // This return also protects the clamp below: with no entries, last would be -1, below the
    // lower bound 0.
    if (entries_.empty())
        return;
    const std::int32_t last = static_cast<std::int32_t>(entries_.size()) - 1;
    // A stored index beyond the list lands on its last row: 12 with 10 entries becomes 9.
    const std::int32_t index = std::clamp(RecentAssetCache::Instance().currentIndex, 0, last);
    if (cursor_)
        cursor_->SetIndex(index);
    // Scrolling comes before Select, because FollowCursor hides the cursor when the row at its
    // index is not built.
    if (listView && listView->GetRowById(index) == nullptr)
        listView->ScrollToIndex(index, 0);
    current_ = entries_[static_cast<std::size_t>(index)];
    Select();
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Gallery: the list's cursor is on picture {}", current_->id));
}

void PictureListPanel::Select() {
    std::int32_t index = 0;
    if (current_) {
        // The match is by id and yields a position in the list; with duplicate ids the first entry
        // wins.
        const auto found = std::find_if(entries_.begin(), entries_.end(), [this](const PictureEntry& entry) {
            return entry.id == current_->id;
        });
        if (found != entries_.end())
            index = static_cast<std::int32_t>(found - entries_.begin());
    }
    if (cursor_)
        cursor_->SetIndex(index);
    // The order matters: FollowCursor and MarkSelected both read the index just set on the cursor,
    // and BindList comes last because BindRow copies the selected flags into the rows.
    FollowCursor(true, 0);
    MarkSelected();
    BindList();
}

void PictureListPanel::FollowCursor(bool scroll, std::int32_t mode) {
    if (!cursor_)
        return;
    const std::int32_t index = cursor_->Index();
    eng::GameObject* row = listView ? listView->GetRowById(index) : nullptr;
    if (row != nullptr) {
        SetCursorVisible(true);
        const auto* shown = row->GetComponent<PictureRow>();
        // The cursor attaches to the row's own anchor when it has one, otherwise to the row object
        // itself.
        cursor_->Follow(shown && shown->cursorAnchor ? shown->cursorAnchor.get() : row);
    } else {
        SetCursorVisible(false);
    }
    if (!scroll || !listView)
        return;
    // Mode 0 needs a built row to measure. Without one it stays 0 and nothing scrolls, while an
    // explicit 1 or 2 scrolls even to a row that is not built.
    if (mode == 0)
        mode = row != nullptr ? listView->GetOutOfViewSide(row) : 0;
    if (mode == 1)
        listView->ScrollToIndex(index, 0);
    else if (mode == 2)
        listView->ScrollToIndex(index, 2);
}

const PictureEntry* PictureListPanel::MarkSelected() {
    // Clearing all flags first keeps at most one entry selected, even when the index is out of
    // range and null is returned.
    for (PictureEntry& entry : entries_)
        entry.selected = false;
    const std::int32_t index = cursorIndex();
    if (index < 0 || index >= static_cast<std::int32_t>(entries_.size()))
        return nullptr;
    PictureEntry& chosen = entries_[static_cast<std::size_t>(index)];
    chosen.selected = true;
    return &chosen;
}

void PictureListPanel::OnRowClicked(const PictureEntry& entry) {
    if (!takingPicks_)
        return;
    // A first click on a row only makes it current; a second click on the same row confirms it.
    if (IsCurrent(entry)) {
        Confirm();
        return;
    }
    current_ = entry;
    PlaySe(CommonSe::Confirm);
    Select();
}

void PictureListPanel::Confirm() {
    const std::int32_t index = cursorIndex();
    if (!takingPicks_ || index < 0 || index >= static_cast<std::int32_t>(entries_.size()))
        return;
    // One pick until the list is shown again: a second click during the fade asks for nothing more.
    takingPicks_ = false;
    // Ids count from 1 and the cache's index from 0, so id 5 is stored as 4. RestoreSelection
    // reads that number as a row position, so the cursor returns to the picked row only while ids
    // run 1, 2, 3 in table order.
    RecentAssetCache::Instance().currentIndex = entries_[static_cast<std::size_t>(index)].id - 1;
    PlaySe(CommonSe::Confirm);
    if (confirmed)
        confirmed();
}

void PictureListPanel::OnBack() {
    if (!takingPicks_)
        return;
    // Cleared before the callback, so a callback that reopens picks is not overruled afterwards.
    takingPicks_ = false;
    PlaySe(CommonSe::Cancel);
    if (back)
        back();
}

void PictureListPanel::SetCursorVisible(bool visible) {
    if (cursor_)
        cursor_->SetGraphicActive(visible);
}

void PictureListPanel::RefreshCursor() {
    // The list recycles its rows, so the cursor's row may not exist at the moment; the graphic is
    // then hidden and the index kept.
    SetCursorVisible(listView && cursor_ && listView->GetRowById(cursor_->Index()) != nullptr);
}

std::int32_t PictureListPanel::cursorIndex() const {
    return cursor_ ? cursor_->Index() : 0;
}

}  // namespace game
