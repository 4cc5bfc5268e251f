/*
 * Builds the list of entries a character can be offered in one category and keeps the rows,
 * cursor, description and value line in step with it. SetData fills two stores that belong
 * together, entries in display order and selectable by entry id, then calls Refresh, which paints
 * row i from entries[i] and dims it without a true flag. MoveCursor takes selected from the list,
 * and DecideSelected looks its id up in selectable, so a row's colour and its decision rest on the
 * same flag. Pointer-select mode is the exception: it goes by the entry's count.
 */
#include "game/menu/party/SlotEntryListPanel.h"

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
#include "game/data/hooks/EntryListRule.h"
#include "game/data/hooks/RecordValueRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordValueSelector.h"
#include "game/menu/party/EntryPanelRows.h"
#include "game/menu/party/SlotEntryListView.h"
#include "game/state/party/CharacterCommandUser.h"
#include "game/state/party/CharacterLearning.h"
#include "game/state/party/DataQuery.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/VariantImplSelector.h"
#include "game/system/messages/FixedText.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/panels/SlotEntryRow.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace game {

namespace {
using Rows = EntryPanelRows<SlotEntryRow>;

void SlotEntryListPanelPlaySe(std::int32_t id) {
    SoundManager::Instance()->PlaySe(id);
}

// A null entry counts as 0, so it falls outside the in-progress range without a separate check.
std::int32_t CountOf(const std::shared_ptr<IdPairRecord>& entry) {
    return entry != nullptr ? entry->GetValue() : 0;
}

}  // namespace

void SlotEntryListPanel::PrepareRow(SlotEntryRow* row) {
    row->ShowValueParts(false);
}

void SlotEntryListPanel::SetData(std::shared_ptr<OwnedCharacter> character, const MasterRecord* record) {
    // Dropped first because it belongs to the previous list; MoveCursor sets it again from the new
    // one.
    selected = nullptr;
    owner = std::move(character);
    category = record;
    selectable.clear();
    if (owner == nullptr || category == nullptr) {
        Refresh();
        return;
    }
    const UserDataManager& store = UserDataManager::Instance();
    const bool inFormation = store.IsInFormation(owner->GetId());
    const EntryListRule& rule = ServiceHub::Instance().GetSideHook<EntryListRule>();
    if (rule.HasOwnList(owner->GetCharacterId())) {
        entries.clear();
        // Outside the formation this category's own list stays empty, and Refresh then shows the
        // empty text. The sort is stable, so entries with equal ids keep the order the rule gave
        // them.
        if (category->GetId() == kProgressCategory) {
            if (inFormation) {
                entries = rule.GetOwnList(category);
                std::stable_sort(entries.begin(), entries.end(), [](const EntryPtr& a, const EntryPtr& b) {
                    return Rows::IdOf(a) < Rows::IdOf(b);
                });
            }
        } else {
            // Other categories keep the rule's order and do not ask for the formation.
            entries = rule.GetOwnList(category);
        }
        // The first entry with an id settles the flag for later ones with the same id. Formation
        // plays no part in the flag here, unlike in the ordinary list below.
        for (const EntryPtr& entry : entries)
            if (entry != nullptr && !selectable.contains(Rows::IdOf(entry)))
                selectable.emplace(Rows::IdOf(entry), CharacterCommandUser::CanUseOwnedEntry(
                                                          owner.get(), category, entry.get()));
        Refresh();
        return;
    }
    const std::int32_t threshold = RecordValueRule::GetMinimumValue();
    entries = CharacterLearning::CompleteEntries(*owner, category);
    // Outside the formation complete entries are still listed, but every flag is false, so their
    // rows are dimmed and cannot be decided.
    for (const EntryPtr& entry : entries)
        if (entry != nullptr && !selectable.contains(Rows::IdOf(entry)))
            selectable.emplace(Rows::IdOf(entry), inFormation && CharacterCommandUser::CanUseOwnedEntry(
                                                                     owner.get(), category, entry.get()));
    // Entries in progress follow the complete ones, highest count first. With a threshold of 100,
    // counts 30, 100, 0 and 80 leave 30 and 80, which are appended as 80, 30.
    if (category->GetId() == kProgressCategory) {
        EntryList inProgress;
        for (const EntryPtr& entry : owner->Pairs())
            if (CountOf(entry) > 0 && CountOf(entry) < threshold)
                inProgress.push_back(entry);
        std::stable_sort(inProgress.begin(), inProgress.end(),
                         [](const EntryPtr& a, const EntryPtr& b) { return CountOf(a) > CountOf(b); });
        for (const EntryPtr& entry : inProgress) {
            entries.push_back(entry);
            // Emplace leaves an existing flag alone, so an id already listed as complete keeps its
            // own.
            selectable.emplace(Rows::IdOf(entry), false);
        }
    }
    Refresh();
}

// The pointer leads into the character's own group map, not to a copy, so a change made through it
// changes the character's cached list.
SlotEntryListPanel::EntryList* SlotEntryListPanel::GetCachedEntries() const {
    if (owner == nullptr)
        return nullptr;
    const auto cached = owner->PairGroups().find(category);
    return cached != owner->PairGroups().end() ? &cached->second : nullptr;
}

// Rows are reused by place, so they are hidden first and only those with an entry are turned on
// again. With 50 rows and 12 entries, rows 12 to 49 stay hidden.
void SlotEntryListPanel::Refresh() {
    SlotEntryListView* parts = view.get();
    if (category != nullptr)
        Rows::HideRows(rows);
    if (category == nullptr || entries.empty()) {
        if (MenuCursor* main = cursor.get())
            main->SetGraphicActive(false);
        if (parts != nullptr) {
            parts->ShowList(false);
            parts->SetHeaderEnabled(false);
            parts->ShowValueLine(false);
            parts->ShowEmptyText(true);
            parts->SetDescription("");
        }
        UiExtensions::SetObjectActive(extra.get(), false);
        return;
    }
    if (MenuCursor* main = cursor.get())
        main->SetGraphicActive(true);
    if (parts != nullptr) {
        parts->ShowList(true);
        parts->SetHeaderEnabled(true);
        parts->ShowValueLine(true);
        parts->ShowEmptyText(false);
    }
    UiExtensions::SetObjectActive(extra.get(), true);
    // Runs after the value line was shown above, and hides it again when the category or the entry
    // under the cursor has no value to show.
    UpdateValueText(cursor ? cursor->Index() : 0);
    // The row list only grows. A place past its end gets a new row, and a place whose row is gone
    // is filled again.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i >= rows.size())
            rows.emplace_back(CreateRow(parts != nullptr ? parts->root.get() : nullptr));
        else if (!rows[i])
            rows[i] = CreateRow(parts != nullptr ? parts->root.get() : nullptr);
        SlotEntryRow* row = rows[i].get();
        const EntryPtr& entry = entries[i];
        // A null entry leaves its row hidden but keeps its place, so cursor indices still match
        // entries.
        if (row == nullptr || entry == nullptr)
            continue;
        row->SetEntry(entry, nullptr, true);
        row->gameObject()->SetActive(true);
        const auto flag = selectable.find(Rows::IdOf(entry));
        const bool mayDecide = flag != selectable.end() && flag->second;
        row->SetTextColor(UiColorTable::Get(mayDecide ? UiColorTable::kNormalText : UiColorTable::kDimmed));
    }
}

// Description, value and selected follow the index the cursor reports after SetIndex, while
// highlight and scrolling use the requested one. The callback comes last, so a listener already
// finds selected and the texts up to date.
void SlotEntryListPanel::MoveCursor(MenuCursor* target, std::int32_t index, std::int32_t side) {
    if (target == nullptr)
        return;
    target->SetIndex(index);
    PlaceCursor(target, true, side);
    HighlightRow(index, true);
    UpdateDescription(target->Index());
    UpdateValueText(target->Index());
    selected = EntryAt(target->Index());
    ScrollToRow(index, side);
    if (onIndexChanged)
        onIndexChanged(target->Index());
}

void SlotEntryListPanel::UpdateCursorVisibility() {
    MenuCursor* main = cursor.get();
    if (main == nullptr)
        return;
    // False for an empty list and for one holding nothing but nulls; Refresh alone would show the
    // cursor for the latter.
    const bool any =
        std::any_of(entries.begin(), entries.end(), [](const EntryPtr& entry) { return entry != nullptr; });
    main->SetGraphicActive(any);
}

bool SlotEntryListPanel::ListsDescriptions() const {
    if (owner == nullptr || category == nullptr)
        return false;
    return ServiceHub::Instance().GetSideHook<EntryListRule>().HasOwnList(owner->GetCharacterId()) ||
           owner->PairGroups().contains(category);
}

// When the character has no list of its own and no cached group for the category, the old
// description stays. A place without an entry clears it.
void SlotEntryListPanel::UpdateDescription(std::int32_t index) {
    SlotEntryListView* parts = view.get();
    if (parts == nullptr || !ListsDescriptions())
        return;
    const EntryPtr entry = EntryAt(index);
    parts->SetDescription(entry != nullptr ? FixedText::OfKey(entry->GetSecondDescriptionKey())
                                           : std::string());
}

void SlotEntryListPanel::UpdateValueText(std::int32_t index) {
    SlotEntryListView* parts = view.get();
    if (parts == nullptr)
        return;
    const EntryPtr entry = EntryAt(index);
    const std::int32_t id = category != nullptr ? category->GetId() : 0;
    // A missing category counts as id 0, which matches neither value category, so the line is
    // hidden.
    if (entry == nullptr || (id != kValueCategoryA && id != kValueCategoryB)) {
        parts->ShowValueLine(false);
        return;
    }
    parts->ShowValueLine(true);
    const std::int32_t value = RecordValueSelector::GetValue(entry->GetFirst());
    parts->SetValueText(std::to_string(VariantImplSelector::GetDisplayValue(owner.get(), value)));
}

// Needs onDecide to be set, which OnRowClicked checks before calling. An id with no flag is
// refused just like a false one, with a sound and no change to decided.
void SlotEntryListPanel::DecideSelected() {
    const auto flag = selectable.find(Rows::IdOf(selected));
    if (flag != selectable.end() && flag->second) {
        decided = selected;
        onDecide(decided);
    } else {
        SlotEntryListPanelPlaySe(CommonSe::Cursor);
    }
}

// Both entries are turned into places by id, so two objects with the same id count as the same
// row.
void SlotEntryListPanel::OnRowClicked(const EntryPtr& entry) {
    const std::int32_t clicked = IndexOf(Rows::IdOf(entry));
    const std::int32_t current = IndexOf(Rows::IdOf(selected));
    if (onPointerSelect) {
        // Only the count matters here, so a complete entry is reported even when its row is
        // dimmed.
        if (CountOf(entry) < RecordValueRule::GetMinimumValue()) {
            SlotEntryListPanelPlaySe(CommonSe::Cursor);
            return;
        }
        // Must come before the callback, because MoveCursor is what puts the clicked entry into
        // selected.
        MoveCursor(cursor.get(), clicked, 0);
        onPointerSelect(selected);
        return;
    }
    // The first click on a row only moves the cursor there; a second click on the same row
    // decides.
    if (clicked != current) {
        SlotEntryListPanelPlaySe(CommonSe::Confirm);
        MoveCursor(cursor.get(), clicked, 0);
        return;
    }
    if (onDecide)
        DecideSelected();
}

// Evaluates the list as it would be after the swap. The caller's list is passed as const and no
// panel state is read, so a swap can be weighed before it is made.
SlotEntryListPanel::Cache SlotEntryListPanel::EvaluateSwap(std::int32_t ownerId, const MasterRecord* record,
                                                           const EntryList& list, const EntryPtr& entryA,
                                                           const EntryPtr& entryB, std::int32_t mode) {
    return CharacterLearning::Evaluate(ownerId, record, SwapEntries(list, entryA, entryB), mode);
}

}  // namespace game
