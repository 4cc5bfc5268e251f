/*
 * Opening the list stores the handlers, replaces the old text rows with one per entry and enters
 * state 1, which shows the root and hands on to state 2. There each update reads the keys, and a
 * decision or cancel calls its handler before requesting a state whose entry hides the root. The
 * rows, the base's entries and the selected index have to stay in step, since one index addresses
 * them all.
 */
#include "game/menu/owned/KeyPickListView.h"

#include "engine/core/GameObject.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/messages/TextMarkup.h"

namespace game {

namespace {
bool KeyPickListPressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}

std::string MessageOf(const std::string& key) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(key, true) : std::string();
}
}  // namespace

void KeyPickListView::Open(std::vector<PickListEntry> items, std::int32_t startIndex, bool entryKind,
                           bool description, bool providerKind, SelectHandler select, CancelHandler cancel) {
    isEntryKind = entryKind;
    showDescription = description;
    isProviderKind = providerKind;
    onSelect_ = std::move(select);
    onCancel_ = std::move(cancel);
    // Destroys the whole row objects, because rows_ refers only to the label that each one
    // carries.
    for (const auto& row : rows_)
        if (row)
            eng::Object::Destroy(row->gameObject());
    rows_.clear();
    BindList(nullptr, items);
    for (const PickListEntry& entry : entries()) {
        eng::GameObject* row = eng::GameObject::CreateUI("Row");
        if (rowParent)
            row->transform()->SetParent(rowParent->transform(), false);
        BindRows(entry, row);
    }
    // Stored before the state change, because OnState1Enter highlights whatever selected_ holds.
    selected_ = startIndex;
    SetState(1);
}

void KeyPickListView::BindRows(const PickListEntry& entry, eng::GameObject* row) {
    auto* label = row->AddComponent<eng::Text>();
    std::string text = TextMarkup::StripTags(MessageOf(entry.name));
    // A quantity of 3 appends " x3"; zero or less appends nothing, even for a kind that shows
    // quantities.
    if (isEntryKind && entry.quantity > 0)
        text += " x" + std::to_string(entry.quantity);
    label->set_text(text);
    rows_.emplace_back(label);
}

void KeyPickListView::Close() {
    Hide();
    if (CurrentState() != 0 || requestedState() != 0)
        SetRequestedState(0);
}

void KeyPickListView::SetTitle(const std::string& messageKey) {
    UiExtensions::SetTextSafe(titleLabel.get(), messageKey.empty() ? std::string() : MessageOf(messageKey));
}

void KeyPickListView::OnState0Enter() {
    Hide();
}

void KeyPickListView::OnState1Enter() {
    UiExtensions::SetObjectActive(root.get(), true);
    Select(selected_);
    SetRequestedState(2);
}

void KeyPickListView::OnState2Enter() {}

void KeyPickListView::OnState2Update() {
    const auto count = static_cast<std::int32_t>(entries().size());
    // Decide wins over Cancel when both arrive in one update. On an empty list it is ignored and
    // the chain goes on, which leaves Cancel as the only working key.
    if (KeyPickListPressed(InputAction::Decide) && count > 0) {
        if (onSelect_)
            onSelect_(selected_);
        SetRequestedState(4);
    } else if (KeyPickListPressed(InputAction::Cancel)) {
        if (onCancel_)
            onCancel_();
        SetRequestedState(3);
    } else if (count > 0 && KeyPickListPressed(InputAction::Down)) {
        Select((selected_ + 1) % count);
    } else if (count > 0 && KeyPickListPressed(InputAction::Up)) {
        // Adding count first keeps the left operand from going negative, as a C++ remainder would
        // then be negative too: with 5 entries, index 0 gives (0 + 5 - 1) % 5 = 4.
        Select((selected_ + count - 1) % count);
    }
}

void KeyPickListView::OnState3Enter() {
    Hide();
}

void KeyPickListView::OnState4Enter() {
    Hide();
}

void KeyPickListView::Select(std::int32_t index) {
    selected_ = index;
    // Recolours every row, so the previous selection loses its highlight without having to be
    // remembered.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        UiExtensions::SetColorSafe(
            rows_[i].get(),
            UiColorTable::GetColor(static_cast<std::int32_t>(i) == index ? UiColorTable::kHighlight
                                                                         : UiColorTable::kNormalText));
    ShowDescription(index, entries(), descriptionObject.get(), descriptionLabel.get());
}

void KeyPickListView::Hide() {
    UiExtensions::SetObjectActive(root.get(), false);
}

}  // namespace game
