/*
 * Shows a sorted set of content records in a fixed pool of rows, with one cursor, one highlight
 * and a description of the chosen record. Initialize builds the pool, SetIds fills it, and Select
 * or RefreshCursor then places the cursor and description, which SetIds does not touch. Rows find
 * their records by id, and Select remembers the row's index for a later RefreshCursor. A row that
 * could not be made stays as a null entry, so indexes keep matching positions.
 */
#include "game/menu/items/RecordPickList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/MasterData.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::items {

namespace {

// Null without master data; ShowRecordText turns that into an empty text.
const ContentRecord* RecordOf(std::int32_t id) {
    return MasterData::HasInstance() ? MasterData::Instance()->Get<ContentRecord>(id) : nullptr;
}

void ResetText(eng::Text* text) {
    UiViewUtil::ResetLabel(text, UiColorTable::Get(UiColorTable::kNormalText));
}

// The message of the key into the text; empty for a record that is missing.
void ShowRecordText(eng::Text* text, const ContentRecord* record,
                    const std::string& (ContentRecord::*key)() const) {
    if (record != nullptr)
        UiViewUtil::SetTextByKeyFormatted(text, (record->*key)());
    else
        UiExtensions::SetTextSafe(text, "");
}

}  // namespace

void RecordPickRow::Init() {
    ResetText(label.get());
    gameObject()->SetActive(false);
    UiExtensions::SetComponentActive(label.get(), true);
    gameObject()->SetActive(true);
    if (!button)
        return;
    // Init runs more than once on a row, in CreateRow and again in InitRows, so old listeners are
    // removed to have a click reported once.
    button->onClick.RemoveAllListeners();
    eng::Ref<RecordPickRow> self(this);
    button->onClick.AddListener([self] {
        if (self)
            self->Click();
    });
}

void RecordPickRow::SetHighlighted(bool on) {
    highlighted_ = on;
    UiExtensions::SetObjectActive(highlight.get(), on);
}

void RecordPickRow::Click() {
    // The callback may replace itself (a close clears every row's callback), so it runs from a copy.
    const Clicked clicked = clicked_;
    if (clicked)
        clicked(entryId_);
}

void RecordPickList::Initialize() {
    HideHeader();
    ResetHeader();
    eng::GameObject* parent = rowParent ? rowParent.get() : gameObject();
    while (rows_.size() < kRowCount) {
        RecordPickRow* row = CreateRow(parent);
        // The row is not in the pool yet, so the pool's size is its index: with a pitch of 40, the
        // third row sits at -80. A pitch of 0 leaves the prefab's placing alone.
        if (row != nullptr && rowPitch != 0.0f)
            row->transform()->set_localPosition({0.0f, -rowPitch * static_cast<float>(rows_.size()), 0.0f});
        // Null rows are added too, which also guarantees that the loop ends.
        rows_.emplace_back(row);
    }
    if (!rows_.front())
        return;
    InitRows();
    if (cursor) {
        AttachCursor(*rows_.front());
        // Attached but hidden: the cursor has a place on the first row without being seen yet.
        UiExtensions::SetObjectActive(cursor->gameObject(), false);
    }
}

RecordPickRow* RecordPickList::CreateRow(eng::GameObject* parent) {
    RecordPickRow* row = MenuPartMaker::Instance().MakePart<RecordPickRow>(kRowKey, parent);
    if (row != nullptr)
        row->Init();
    return row;
}

void RecordPickList::InitRows() {
    for (const auto& row : rows_)
        if (row)
            row->Init();
}

void RecordPickList::HideHeader() {
    UiExtensions::SetObjectActive(rowParent.get(), false);
    ResetText(description.get());
}

void RecordPickList::ResetHeader() {
    ResetText(description.get());
    UiExtensions::SetObjectActive(rowParent.get(), true);
    UiExtensions::SetComponentActive(description.get(), true);
}

void RecordPickList::SetIds(const std::vector<std::int32_t>& ids) {
    // Sorts a copy, leaving the caller's list as it was. Ids 7, 3, 5 fill the first three rows as
    // 3, 5, 7; further rows are hidden with id 0, and ids beyond the pool are dropped.
    std::vector<std::int32_t> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    shownCount_ = std::min(sorted.size(), rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        RecordPickRow* row = rows_[i].get();
        if (row == nullptr)
            continue;
        const bool shown = i < shownCount_;
        row->gameObject()->SetActive(shown);
        row->SetEntryId(shown ? sorted[i] : 0);
        row->SetHighlighted(false);
        ShowRecordText(row->label.get(), shown ? RecordOf(sorted[i]) : nullptr, &ContentRecord::GetNameKey);
    }
}

// Lights the first row with the id and clears the others, so a repeated id never lights two rows.
// An id no row holds clears them all.
void RecordPickList::Highlight(std::int32_t id) {
    bool found = false;
    for (const auto& row : rows_) {
        if (!row)
            continue;
        const bool on = !found && row->entryId() == id;
        row->SetHighlighted(on);
        found = found || on;
    }
}

void RecordPickList::ShowDescription(std::int32_t id) {
    ShowRecordText(description.get(), RecordOf(id), &ContentRecord::GetDetailKey);
}

void RecordPickList::Select(std::int32_t id) {
    const auto found = std::find_if(rows_.begin(), rows_.end(),
                                    [id](const auto& row) { return row && row->entryId() == id; });
    // Callers pass ids they listed; one no row holds leaves the selection where it is.
    if (found == rows_.end())
        return;
    // The search above also takes the first match, so the cursor and the highlight land on the
    // same row.
    AttachCursor(**found);
    Highlight(id);
    ShowDescription(id);
    rememberedIndex_ = static_cast<std::int32_t>(found - rows_.begin());
}

void RecordPickList::RefreshCursor() {
    // Falls back to the first row when cursor memory is off or the remembered index lies outside
    // the pool.
    std::size_t index = 0;
    if (ConfigManager::Instance().IsCursorMemoryOn() && rememberedIndex_ >= 0 &&
        static_cast<std::size_t>(rememberedIndex_) < rows_.size())
        index = static_cast<std::size_t>(rememberedIndex_);
    if (index >= rows_.size() || !rows_[index])
        return;
    const RecordPickRow& row = *rows_[index];
    AttachCursor(row);
    // Uses the id the row holds now, so after SetIds the remembered position may describe a
    // different record.
    ShowDescription(row.entryId());
    Highlight(row.entryId());
}

void RecordPickList::AttachCursor(const RecordPickRow& row) {
    if (cursor && row.cursorAnchor)
        cursor->AttachTo(row.cursorAnchor.get(), true);
}

}  // namespace game::items
