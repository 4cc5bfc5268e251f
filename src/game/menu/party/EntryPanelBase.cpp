/*
 * Builds and runs the frame that both entry panels share: a header button, a pool of clickable
 * rows and two cursors. Setup comes first; after it a row click goes to OnRowClicked and a header
 * press through Decide to DecideSelected, both supplied by the derived panel. Row looks, cursor
 * placement and scrolling are passed on to EntryPanelRows with the shared rows. Position ties
 * rows, entries and cursor index together, so a null row or entry must keep its place.
 */
#include "game/menu/party/EntryPanelBase.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/IdPairRecord.h"
#include "game/menu/party/EntryListView.h"
#include "game/menu/party/EntryPanelRows.h"
#include "game/menu/party/SlotEntryListView.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/panels/EntryRow.h"
#include "game/ui/panels/EntryRowCopies.h"
#include "game/ui/panels/SlotEntryRow.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace game {

// Rows are made before the cursors because the move near the end places the main cursor among
// them. MoveCursor and TypeName are virtual, so this cannot run from the base constructor. Hiding
// comes last, so both cursors start out invisible whatever the move did.
template <class Row, class View>
void EntryPanelBase<Row, View>::Setup() {
    BindHeaderButton();
    if (View* parts = view.get())
        parts->ShowEmpty();
    CreateRows();
    eng::GameObject* parent = view ? view->cursorParent.get() : nullptr;
    cursor = MenuCursor::Create(parent, false);
    secondCursor = MenuCursor::Create(parent, false);
    if (MenuCursor* main = cursor.get())
        MoveCursor(main, main->Index(), 0);
    HideCursors();
}

template <class Row, class View>
void EntryPanelBase<Row, View>::BindHeaderButton() {
    View* parts = view.get();
    if (parts == nullptr)
        return;
    if (eng::Button* button = parts->headerButton.get()) {
        // Old listeners go first; otherwise binding twice would make one press decide twice.
        button->onClick.RemoveAllListeners();
        // The lambda holds a Ref and tests it, so a press that arrives after the panel is
        // destroyed does nothing.
        button->onClick.AddListener([self = eng::Ref<EntryPanelBase>(this)] {
            if (self)
                self->Decide();
        });
    }
    UiExtensions::SetTextSafe(parts->headerCaption.get(), FixedText::Get(MessageKeys::GuideDecide));
}

// Appends without clearing, so a second call would add another full set. A null from CreateRow
// still takes a slot.
template <class Row, class View>
void EntryPanelBase<Row, View>::CreateRows() {
    eng::GameObject* parent = view ? view->root.get() : nullptr;
    for (std::int32_t i = 0; i < initialRows_; ++i)
        rows.emplace_back(CreateRow(parent));
}

// Finds the prefab in two steps: group and key give the asset name, then group and name give the
// loaded prefab. A null parent is allowed and passes on a null transform.
template <class Row, class View>
Row* EntryPanelBase<Row, View>::CreateRow(eng::GameObject* parent) {
    const std::string name = NameMapTable::Instance().GetName<eng::GameObject>(rowGroup_, rowKey_);
    const eng::GameObject* prefab = AssetLoader::Instance()->GetByName<eng::GameObject>(rowGroup_, name);
    if (prefab == nullptr)
        throw eng::NullReferenceException(
            fmt::format("{}: the row prefab '{}' / '{}' is not loaded", TypeName(), rowGroup_, name));
    eng::GameObject* instance = CopyEntryRowPrefab(prefab, parent != nullptr ? parent->transform() : nullptr);
    auto* row = instance->GetComponent<Row>();
    if (row == nullptr) {
        eng::Debug::LogError(
            fmt::format("{}: the row prefab '{}' / '{}' has no {}", TypeName(), rowGroup_, name, rowKey_));
        // The copy is destroyed because a refresh calls this again for the empty slot, and each
        // attempt would otherwise leave a stray object behind.
        eng::Object::Destroy(instance);
        return nullptr;
    }
    // A row may outlive its panel: a click then does nothing.
    row->SetClickHandler(
        [self = eng::Ref<EntryPanelBase>(this)](const EntryPtr& entry) {
            if (self)
                self->OnRowClicked(entry);
        },
        0);
    PrepareRow(row);
    return row;
}

// Replaces the lists of all categories, not just the current one. EntryListPanel's Refresh draws
// from entries and does not read the cache, so there the new lists appear after the next SetData.
template <class Row, class View>
void EntryPanelBase<Row, View>::ReplaceCache(const Cache& cache) {
    if (owner != nullptr)
        owner->PairGroups() = cache;
    Refresh();
}

template <class Row, class View>
void EntryPanelBase<Row, View>::PlaceCursor(MenuCursor* target, bool scroll, std::int32_t side) {
    EntryPanelRows<Row>::PlaceCursor(rows, view ? view->scroll.get() : nullptr, target, scroll, side);
}

template <class Row, class View>
void EntryPanelBase<Row, View>::HighlightRow(std::int32_t index, bool on) {
    EntryPanelRows<Row>::HighlightRow(rows, index, on);
}

// The looks of all rows are cleared first, so a row highlighted earlier does not stay lit beside
// the current one. Without a cursor, -1 asks for no row.
template <class Row, class View>
void EntryPanelBase<Row, View>::ShowCurrentHighlight(bool on) {
    EntryPanelRows<Row>::ClearLooks(rows);
    if (Row* row = EntryPanelRows<Row>::RowAt(rows, cursor ? cursor->Index() : -1))
        row->SetHighlight(on);
}

template <class Row, class View>
void EntryPanelBase<Row, View>::MarkRow(std::int32_t index, bool on) {
    EntryPanelRows<Row>::MarkRow(rows, index, on);
}

// Places the cursor when hiding as well as when showing, and without scrolling, so the list does
// not jump.
template <class Row, class View>
void EntryPanelBase<Row, View>::ShowCursor(bool on) {
    ShowCurrentHighlight(on);
    if (MenuCursor* main = cursor.get()) {
        main->SetGraphicActive(on);
        PlaceCursor(main, false, 0);
    }
}

template <class Row, class View>
void EntryPanelBase<Row, View>::ShowSecondCursor(bool on) {
    EntryPanelRows<Row>::ShowSecondCursor(rows, cursor.get(), secondCursor.get(), on);
}

// Only the graphics go; the indexes are kept, so ShowCursor brings the main cursor back at the
// same row.
template <class Row, class View>
void EntryPanelBase<Row, View>::HideCursors() {
    if (MenuCursor* main = cursor.get())
        main->SetGraphicActive(false);
    if (MenuCursor* second = secondCursor.get())
        second->SetGraphicActive(false);
}

template <class Row, class View>
void EntryPanelBase<Row, View>::ScrollToRow(std::int32_t index, std::int32_t side) {
    EntryPanelRows<Row>::ScrollRowIntoView(view ? view->scroll.get() : nullptr,
                                           EntryPanelRows<Row>::RowAt(rows, index), side);
}

template <class Row, class View>
void EntryPanelBase<Row, View>::SetHeaderEnabled(bool on) {
    if (View* parts = view.get())
        parts->SetHeaderEnabled(on);
}

// With ids 4, 9, 9, looking for 9 gives 1, the lower place. A result of 0 can mean the first place
// or no match.
template <class Row, class View>
std::int32_t EntryPanelBase<Row, View>::IndexOf(std::int32_t id) const {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i] != nullptr && EntryPanelRows<Row>::IdOf(entries[i]) == id)
            return static_cast<std::int32_t>(i);
    return 0;
}

// An index beyond either end gives null, so a cursor index can be passed even when the list is
// empty. The returned pointer shares ownership and keeps the entry alive after entries is rebuilt.
template <class Row, class View>
typename EntryPanelBase<Row, View>::EntryPtr EntryPanelBase<Row, View>::EntryAt(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= entries.size())
        return nullptr;
    return entries[static_cast<std::size_t>(index)];
}

// Each place is read from the old list and written to a new one, so nothing is swapped back: ids
// 1, 2, 3, 1 with A = 1 and B = 3 become 3, 2, 1, 3. Null places are copied as they are.
template <class Row, class View>
typename EntryPanelBase<Row, View>::EntryList EntryPanelBase<Row, View>::SwapEntries(const EntryList& list,
                                                                                     const EntryPtr& entryA,
                                                                                     const EntryPtr& entryB) {
    EntryList swapped;
    const std::int32_t idA = EntryPanelRows<Row>::IdOf(entryA);
    const std::int32_t idB = EntryPanelRows<Row>::IdOf(entryB);
    if (idA == idB)
        return swapped;
    for (const EntryPtr& entry : list) {
        if (entry != nullptr && EntryPanelRows<Row>::IdOf(entry) == idA)
            swapped.push_back(entryB);
        else if (entry != nullptr && EntryPanelRows<Row>::IdOf(entry) == idB)
            swapped.push_back(entryA);
        else
            swapped.push_back(entry);
    }
    return swapped;
}

// The header declares these two instantiations extern, so other sources link to the ones made
// here. A further pair of row and view types needs its own line, as the template bodies are
// visible only in this source.
template class EntryPanelBase<EntryRow, EntryListView>;
template class EntryPanelBase<SlotEntryRow, SlotEntryListView>;

}  // namespace game
