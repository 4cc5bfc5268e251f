#include "game/ui/debug/DebugDropdown.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/debug/DebugPrefabCopies.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {
bool IsActiveRow(const eng::Behaviour* behaviour) {
    return eng::Alive(behaviour) && behaviour->isActiveAndEnabled();
}
}  // namespace

std::string DebugDropdownItem::GetLabelText() const {
    return label ? label->text() : std::string();
}

void DebugDropdown::Start() {
    if (!dropdown)
        return;
    dropdown->onValueChanged.RemoveAllListeners();
    dropdown->onValueChanged.AddListener([this](int value) {
        if (onChanged)
            onChanged(value);
    });
}

std::int32_t DebugDropdown::GetValue() const {
    return dropdown->value();
}

void DebugDropdown::SetValue(std::int32_t value) {
    dropdown->set_value(value);
}

void DebugDropdown::AddOptions(const std::vector<std::string>& options) {
    dropdown->AddOptions(options);
}

void DebugDropdown::ClearOptions() {
    dropdown->ClearOptions();
}

void DebugDropdown::CreateCursor(eng::Transform* parent) {
    cursor = MenuCursor::Create(parent != nullptr ? parent->gameObject() : nullptr, false);
    if (cursor)
        cursor->gameObject()->SetActive(false);
}

std::int32_t DebugDropdown::ActiveItemCount() const {
    std::int32_t count = 0;
    for (const auto& item : items)
        if (IsActiveRow(item.get()))
            ++count;
    return count;
}

std::int32_t DebugDropdown::RowOf(std::int32_t visibleIndex) const {
    if (visibleIndex < 0)
        return -1;
    std::int32_t seen = 0;
    for (std::size_t row = 0; row < items.size(); ++row) {
        if (!IsActiveRow(items[row].get()))
            continue;
        if (seen == visibleIndex)
            return static_cast<std::int32_t>(row);
        ++seen;
    }
    return -1;
}

void DebugDropdown::Open() {
    RegisterDebugPrefabCopiers();
    isOpen = true;
    dropdown->Show();
    listView = nullptr;
    for (eng::ScrollRect* view : dropdown->gameObject()->GetComponentsInChildren<eng::ScrollRect>(false))
        if (IsActiveRow(view)) {
            listView = view;
            break;
        }
    items.clear();
    if (listView && listView->content)
        for (DebugDropdownItem* item :
             listView->content->gameObject()->GetComponentsInChildren<DebugDropdownItem>(true))
            items.emplace_back(item);
    const std::int32_t value = dropdown->value();
    if (value < static_cast<std::int32_t>(items.size()) && cursor) {
        cursor->gameObject()->SetActive(true);
        cursor->SetIndex(value);
        MoveCursorTo(value);
    }
}

void DebugDropdown::MoveCursorTo(std::int32_t visibleIndex) {
    if (visibleIndex >= ActiveItemCount())
        return;
    const std::int32_t row = RowOf(visibleIndex);
    if (row < 0)
        return;
    // One row sits at the top (the position's divisor would be 0).
    const std::int32_t last = static_cast<std::int32_t>(items.size()) - 1;
    if (listView)
        listView->set_verticalNormalizedPosition(
            last > 0 ? 1.0f - static_cast<float>(row) / static_cast<float>(last) : 1.0f);
    if (cursor)
        cursor->Follow(items[static_cast<std::size_t>(row)]->gameObject());
}

void DebugDropdown::CursorNext() {
    cursor->Next([this](std::int32_t index) { MoveCursorTo(index); }, ActiveItemCount(), true);
    PlayCursorSound();
}

void DebugDropdown::CursorPrevious() {
    cursor->Prev([this](std::int32_t index) { MoveCursorTo(index); }, ActiveItemCount(), true);
    PlayCursorSound();
}

void DebugDropdown::Confirm() {
    const std::int32_t row = RowOf(cursor ? cursor->Index() : 0);
    if (row >= 0) {
        const std::string label = items[static_cast<std::size_t>(row)]->GetLabelText();
        const std::vector<std::string>& options = dropdown->options();
        for (std::size_t option = 0; option < options.size(); ++option)
            if (options[option] == label) {
                dropdown->set_value(static_cast<int>(option));
                RefreshShownValue();
                break;
            }
    }
    Close();
}

void DebugDropdown::Cancel() {
    Close();
}

void DebugDropdown::Close() {
    listView = nullptr;
    items.clear();
    dropdown->Hide();
    isOpen = false;
    if (cursor)
        cursor->gameObject()->SetActive(false);
}

void DebugDropdown::PlayCursorSound() {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(CommonSe::Cursor);
}

}  // namespace game
