#include "game/menu/items/RecordPickList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/MasterData.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game::items {

namespace {

const ContentRecord* RecordOf(std::int32_t id) {
    return MasterData::HasInstance() ? MasterData::Instance()->Get<ContentRecord>(id) : nullptr;
}

std::string TextOf(const std::string& key) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(key, true) : std::string();
}

eng::GameObject* Child(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* child = eng::GameObject::CreateUI(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

}  // namespace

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
    UiExtensions::SetTextSafe(description.get(), "");
    eng::GameObject* parent = rowParent ? rowParent.get() : gameObject();
    while (rows_.size() < kRowCount) {
        eng::GameObject* root = Child(parent, "Row" + std::to_string(rows_.size()));
        auto* row = root->AddComponent<RecordPickRow>();
        row->button = root->AddComponent<eng::Button>();
        row->label = Child(root, "Label")->AddComponent<eng::Text>();
        row->cursorAnchor = Child(root, "CursorAnchor");
        row->highlight = Child(root, "Highlight");
        row->highlight->SetActive(false);
        eng::Ref<RecordPickRow> ref(row);
        row->button->onClick.AddListener([ref] {
            if (ref)
                ref->Click();
        });
        rows_.emplace_back(ref);
    }
    if (cursor) {
        cursor->AttachTo(rows_.front()->cursorAnchor.get(), true);
        UiExtensions::SetObjectActive(cursor->gameObject(), false);
    }
}

void RecordPickList::Fill(const std::vector<std::int32_t>& ids) {
    shownCount_ = std::min(ids.size(), rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        RecordPickRow* row = rows_[i].get();
        if (row == nullptr)
            continue;
        const bool shown = i < shownCount_;
        row->gameObject()->SetActive(shown);
        row->SetEntryId(shown ? ids[i] : 0);
        row->SetHighlighted(false);
        const ContentRecord* record = shown ? RecordOf(ids[i]) : nullptr;
        UiExtensions::SetTextSafe(row->label.get(), record != nullptr ? TextOf(record->GetNameKey()) : "");
    }
}

void RecordPickList::Highlight(std::int32_t id) {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i])
            rows_[i]->SetHighlighted(i < shownCount_ && rows_[i]->entryId() == id);
}

void RecordPickList::ShowDescription(std::int32_t id) {
    const ContentRecord* record = RecordOf(id);
    UiExtensions::SetTextSafe(description.get(), record != nullptr ? TextOf(record->GetDetailKey()) : "");
}

}  // namespace game::items
