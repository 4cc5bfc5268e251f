/*
 * Turns a character and a category into a list of entries, a flag for each ability id and a column
 * of rows, then answers cursor moves, clicks and decide input. SetData fills entries and
 * selectable first and calls Refresh last, because Refresh draws from both. SetData also clears
 * selected, and MoveCursor is what sets it again, so a move or SelectFirst has to follow before
 * anything can be decided. DecideSelected, OnRowClicked and UpdateHeaderState work from selected,
 * not from the cursor.
 */
#include "game/menu/party/EntryListPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/EntryIconRule.h"
#include "game/data/hooks/EntryListRule.h"
#include "game/data/hooks/RecordValueRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordValueSelector.h"
#include "game/menu/party/EntryListView.h"
#include "game/menu/party/EntryPanelRows.h"
#include "game/state/party/CharacterCommandUser.h"
#include "game/state/party/CharacterLearning.h"
#include "game/state/party/DataQuery.h"
#include "game/system/messages/FixedText.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/panels/EntryRow.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace game {

namespace {
using EntryRows = EntryPanelRows<EntryRow>;

void PlaySe(std::int32_t id) {
    SoundManager::Instance()->PlaySe(id);
}

std::string RecordText(const MasterRecord* record) {
    return record != nullptr ? std::to_string(record->GetId()) : std::string("none");
}
}  // namespace

void EntryListPanel::SetData(std::shared_ptr<OwnedCharacter> character, const MasterRecord* record) {
    selected = nullptr;
    owner = std::move(character);
    category = record;
    selectable.clear();
    if (owner == nullptr || category == nullptr) {
        Refresh();
        return;
    }
    const ServiceHub& hub = ServiceHub::Instance();
    if (const EntryListRule& rule = hub.GetSideHook<EntryListRule>();
        rule.HasOwnList(owner->GetCharacterId())) {
        // The rule's own list replaces the other two sources completely: the character's cache is
        // neither read nor written on this path.
        entries = rule.GetOwnList(category);
    } else if (const auto cached = owner->PairGroups().find(category); cached != owner->PairGroups().end()) {
        const EntryList fresh = DataQuery::Query(category, owner->Pairs(), true);
        // A null place counts as value 0 here, so a minimum of 1 drops it from the cached list and
        // a minimum of 0 keeps it.
        const std::int32_t minimum = RecordValueRule::GetMinimumValue();
        entries.clear();
        for (const EntryPtr& entry : cached->second)
            if ((entry != nullptr ? entry->GetValue() : 0) >= minimum)
                entries.push_back(entry);
        // The cached order wins and missing entries go to the end. With cached GetIntB values 5, 7
        // and fresh ones 7, 5, 9, two is less than three, so 9 is appended and the list becomes 5,
        // 7, 9. The merged list stays in entries; the cache itself is not changed.
        if (entries.size() < fresh.size()) {
            for (const EntryPtr& item : fresh) {
                if (item == nullptr)
                    continue;
                // The search runs over the growing list, so a GetIntB value that occurs twice in
                // the fresh entries is appended once.
                const bool listed =
                    std::any_of(entries.begin(), entries.end(), [&item](const EntryPtr& entry) {
                        return entry != nullptr && entry->GetIntB() == item->GetIntB();
                    });
                if (!listed)
                    entries.push_back(item);
            }
        }
    } else {
        entries = DataQuery::Query(category, owner->Pairs(), true);
        // Stored so that the next SetData for this category takes the cached path and
        // GetCachedEntries finds a list.
        owner->PairGroups()[category] = entries;
    }
    // Entries that share an id share one flag, worked out from the first of them. This has to
    // finish before Refresh, which throws for an entry without a flag; null places get none and
    // are skipped there.
    for (const EntryPtr& entry : entries)
        if (entry != nullptr && !selectable.contains(EntryRows::IdOf(entry)))
            selectable.emplace(EntryRows::IdOf(entry),
                               CharacterCommandUser::CanUseOwnedEntry(owner.get(), category, entry.get()));
    Refresh();
}

// The pointer leads into the character's own table, not to a copy, so it must not be kept across
// ReplaceCache, which overwrites that table. The list can differ from entries, which SetData
// filters and extends.
const EntryListPanel::EntryList* EntryListPanel::GetCachedEntries() const {
    if (owner == nullptr)
        return nullptr;
    const auto cached = owner->PairGroups().find(category);
    if (cached == owner->PairGroups().end())
        throw eng::KeyNotFoundException(fmt::format(
            "EntryListPanel: the character's cache holds no list of category {}", RecordText(category)));
    return &cached->second;
}

// Rows are created under the view's root, so hiding the list hides them as well. Refresh relies on
// this when there is no category, as it then returns before HideRows.
void EntryListPanel::ShowEmptyState() {
    if (MenuCursor* main = cursor.get())
        main->SetGraphicActive(false);
    if (EntryListView* parts = view.get()) {
        parts->ShowList(false);
        parts->ShowEmptyText(true);
        parts->SetDescription("");
    }
    UiExtensions::SetObjectActive(extra.get(), false);
}

void EntryListPanel::Refresh() {
    if (category == nullptr) {
        ShowEmptyState();
        return;
    }
    // The pool never shrinks, so old rows have to go first: with ten rows and three entries, the
    // loop below switches on rows 0 to 2 and the other seven stay hidden.
    EntryRows::HideRows(rows);
    if (entries.empty()) {
        ShowEmptyState();
        return;
    }
    if (MenuCursor* main = cursor.get())
        main->SetGraphicActive(true);
    EntryListView* parts = view.get();
    if (parts != nullptr) {
        parts->ShowList(true);
        parts->ShowEmptyText(false);
    }
    UiExtensions::SetObjectActive(extra.get(), true);
    // Just the value line follows the cursor here; selected and the description wait for the next
    // MoveCursor.
    UpdateValueText(cursor ? cursor->Index() : 0);
    const EntryIconRule& icons = ServiceHub::Instance().GetSideHook<EntryIconRule>();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // With twelve entries and ten rows, places 10 and 11 append two more. CreateRow can return
        // null; the empty slot is still stored, which keeps row i beside entry i, and is tried
        // again on the next refresh.
        if (i >= rows.size())
            rows.emplace_back(CreateRow(parts != nullptr ? parts->root.get() : nullptr));
        else if (!rows[i])
            rows[i] = CreateRow(parts != nullptr ? parts->root.get() : nullptr);
        EntryRow* row = rows[i].get();
        const EntryPtr& entry = entries[i];
        if (row == nullptr || entry == nullptr)
            continue;
        row->SetEntry(entry);
        row->gameObject()->SetActive(true);
        const std::int32_t id = EntryRows::IdOf(entry);
        row->SetIcons(icons.GetIcons(id));
        // Looked up with find because operator[] would quietly add a false flag and hide the
        // mismatch.
        const auto flag = selectable.find(id);
        if (flag == selectable.end())
            throw eng::KeyNotFoundException(
                fmt::format("EntryListPanel: the entry of ability {} has no selectable flag", id));
        row->SetTextColor(
            UiColorTable::Get(flag->second ? UiColorTable::kNormalText : UiColorTable::kDimmed));
    }
}

// The index is set before PlaceCursor, which receives the cursor and no index. Value line,
// selected and the report use the index read back from the cursor. The callback comes last so that
// the host already sees the new selected entry.
void EntryListPanel::MoveCursor(MenuCursor* target, std::int32_t index, std::int32_t side) {
    if (target == nullptr)
        return;
    target->SetIndex(index);
    PlaceCursor(target, true, side);
    HighlightRow(index, true);
    if (owner != nullptr)
        UpdateDescription(index);
    UpdateValueText(target->Index());
    selected = EntryAt(target->Index());
    if (onIndexChanged)
        onIndexChanged(target->Index());
}

// Null places are passed over. When no entry is found, selected stays as it was and no index is
// reported.
void EntryListPanel::SelectFirst() {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i] != nullptr) {
            MoveCursor(cursor.get(), static_cast<std::int32_t>(i), 0);
            return;
        }
    if (MenuCursor* main = cursor.get())
        main->SetGraphicActive(false);
}

// EntryAt gives null for an empty place and for an index outside the list, and both clear the
// text.
void EntryListPanel::UpdateDescription(std::int32_t index) {
    EntryListView* parts = view.get();
    if (parts == nullptr)
        return;
    const EntryPtr entry = EntryAt(index);
    parts->SetDescription(entry != nullptr ? FixedText::OfKey(entry->GetSecondDescriptionKey())
                                           : std::string());
}

void EntryListPanel::UpdateValueText(std::int32_t index) {
    EntryListView* parts = view.get();
    if (parts == nullptr)
        return;
    const EntryPtr entry = EntryAt(index);
    if (entry == nullptr) {
        parts->ShowValueLine(false);
        return;
    }
    parts->SetValueText(std::to_string(RecordValueSelector::GetValue(entry->GetFirst())));
}

// Calls onDecide without testing it, so callers check it first, as Decide and OnRowClicked do; an
// empty std::function would throw.
void EntryListPanel::DecideSelected() {
    // No entry at the cursor (an empty list) has nothing to decide: refused like an entry that may not be.
    if (selected == nullptr) {
        PlaySe(CommonSe::Cursor);
        return;
    }
    const std::int32_t id = EntryRows::IdOf(selected);
    const auto flag = selectable.find(id);
    if (flag == selectable.end())
        throw eng::KeyNotFoundException(
            fmt::format("EntryListPanel: the selected entry of ability {} has no selectable flag", id));
    if (flag->second) {
        // The callback is given decided rather than selected, so its argument survives a SetData
        // made from inside the callback, which clears selected.
        decided = selected;
        onDecide(decided);
    } else {
        PlaySe(CommonSe::Cursor);
    }
}

// Compares places, not entries. If one id sits at places 1 and 4, IndexOf returns 1 for both, so
// clicking either while that id is selected counts as clicking the selected row.
void EntryListPanel::OnRowClicked(const EntryPtr& entry) {
    const std::int32_t clicked = IndexOf(EntryRows::IdOf(entry));
    const std::int32_t current = IndexOf(EntryRows::IdOf(selected));
    if (clicked != current) {
        PlaySe(CommonSe::Confirm);
        MoveCursor(cursor.get(), clicked, 0);
    } else if (onDecide) {
        DecideSelected();
    }
    if (onPointerSelect)
        onPointerSelect(selected);
}

// A missing flag leaves the header as it is, where Refresh and DecideSelected would throw.
void EntryListPanel::UpdateHeaderState() {
    if (selected == nullptr)
        return;
    if (const auto flag = selectable.find(EntryRows::IdOf(selected)); flag != selectable.end())
        SetHeaderEnabled(flag->second);
}

void EntryListPanel::SetCursorActive(bool on) {
    UiExtensions::SetComponentActive(cursor.get(), on);
}

void EntryListPanel::SetViewActive(bool on) {
    UiExtensions::SetComponentActive(view.get(), on);
}

// Works on a swapped copy and stores nothing, so it can be used to try out a swap. The result has
// the type that ReplaceCache takes.
EntryListPanel::Cache EntryListPanel::EvaluateSwap(std::int32_t mode, std::int32_t ownerId,
                                                   const MasterRecord* record, const EntryList& list,
                                                   const EntryPtr& entryA, const EntryPtr& entryB) {
    return CharacterLearning::Evaluate(ownerId, record, SwapEntries(list, entryA, entryB), mode);
}

}  // namespace game
