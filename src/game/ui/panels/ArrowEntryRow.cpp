/*
 * Drives a reusable list row: a bind stores a callback and an index, empties the name and puts one
 * listener on the button; SetEntry or SetItem then supplies the data and the name. Bind first,
 * because binding wipes a name set earlier. The click reads callback, index and entry or item from
 * the fields when it happens, so later setters take effect without a new listener. Mark and
 * highlight are kept as flags beside the animator so that they can be sent again.
 */
#include "game/ui/panels/ArrowEntryRow.h"

#include "engine/anim/Animator.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/IdPairRecord.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/AnimatorUtil.h"
#include "game/ui/panels/ArrowEntryRowParts.h"
#include "game/ui/widgets/DirectionArrow.h"
#include "game/ui/widgets/DirectionArrowRow.h"

namespace game {

namespace {

// Gives an empty text for an empty key or while no message table exists; a name looked up that
// early stays empty until the next SetEntry or SetItem.
std::string ArrowRowMessage(const std::string& key) {
    if (key.empty() || !MessageTable::HasInstance())
        return {};
    return MessageTable::Instance()->Get(key, true);
}

eng::GameObject* ArrowRowChild(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* child = eng::GameObject::CreateUI(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
}

}  // namespace

void ArrowEntryRow::Build(eng::GameObject* root, std::int32_t arrowCount) {
    auto* row = root->AddComponent<ArrowEntryRow>();
    auto* rowParts = root->AddComponent<ArrowEntryRowParts>();
    row->parts = rowParts;
    rowParts->firstAnchor = ArrowRowChild(root, "Anchor");
    rowParts->secondAnchor = ArrowRowChild(root, "SecondAnchor");
    rowParts->thirdAnchor = ArrowRowChild(root, "ThirdAnchor");
    rowParts->button = root->AddComponent<eng::Button>();
    rowParts->animator = root->AddComponent<eng::Animator>();
    rowParts->nameLabel = ArrowRowChild(root, "Name")->AddComponent<eng::Text>();
    // Runs after the name label is assigned, since it writes the empty text and the normal colour
    // through that label. The button still has no listener; a bind or Refresh adds it.
    rowParts->Initialize();
    eng::GameObject* arrowRow = ArrowRowChild(root, "Arrows");
    row->arrows = arrowRow->AddComponent<DirectionArrowRow>();
    // With arrowCount 3 the slots are Arrow0 to Arrow2; with 0 the loop is skipped, yet the arrow
    // row itself exists, so SetDirections accepts the call.
    for (std::int32_t i = 0; i < arrowCount; ++i) {
        eng::GameObject* slot = ArrowRowChild(arrowRow, "Arrow" + std::to_string(i));
        auto* arrow = slot->AddComponent<DirectionArrow>();
        arrow->image = ArrowRowChild(slot, "Image")->AddComponent<eng::Image>();
        row->arrows->arrows.emplace_back(arrow);
    }
}

// Reports the entry first and the index second, each only if its callback is set. No bind sets
// onIndexClicked; it is assigned on the field directly.
void ArrowEntryRow::ClickEntry() {
    if (onEntryClicked)
        onEntryClicked(entry);
    if (onIndexClicked)
        onIndexClicked(index);
}

void ArrowEntryRow::ClickItem() {
    if (onItemClicked)
        onItemClicked(item);
    if (onIndexClicked)
        onIndexClicked(index);
}

void ArrowEntryRow::ListenOnce(std::function<void()> action) {
    if (!parts || !parts->button)
        return;
    // A rebound row reports each click once: the listener of an earlier bind goes.
    parts->button->onClick.RemoveAllListeners();
    parts->button->onClick.AddListener(std::move(action));
}

void ArrowEntryRow::BindEntry(std::function<void(const Entry&)> callback, std::int32_t rowIndex) {
    onEntryClicked = std::move(callback);
    index = rowIndex;
    Refresh();
}

void ArrowEntryRow::BindItem(std::function<void(const Item&)> callback, std::int32_t rowIndex) {
    onItemClicked = std::move(callback);
    index = rowIndex;
    if (parts)
        parts->Clear();
    if (arrows)
        arrows->ShowAll();
    // The same steps as Refresh but with the item click: calling Refresh on an item row switches
    // its button to reporting the entry.
    ListenOnce([self = eng::Ref<ArrowEntryRow>(this)] {
        if (self)
            self->ClickItem();
    });
}

// Swaps callback and index only; name, arrows and listener stay, so the new callback is reached
// only on a row whose button already reports entries.
void ArrowEntryRow::SetEntryCallback(std::function<void(const Entry&)> callback, std::int32_t rowIndex) {
    onEntryClicked = std::move(callback);
    index = rowIndex;
}

void ArrowEntryRow::SetItemCallback(std::function<void(const Item&)> callback, std::int32_t rowIndex) {
    onItemClicked = std::move(callback);
    index = rowIndex;
}

void ArrowEntryRow::Refresh() {
    if (parts)
        parts->Clear();
    if (arrows)
        arrows->ShowAll();
    ListenOnce([self = eng::Ref<ArrowEntryRow>(this)] {
        if (self)
            self->ClickEntry();
    });
}

void ArrowEntryRow::SetEntry(Entry value) {
    entry = std::move(value);
    // A null entry is stored, and so reported by the next click, while the name shown before
    // stays.
    if (entry != nullptr && parts)
        parts->SetName(ArrowRowMessage(entry->GetSecondNameKey()));
}

void ArrowEntryRow::SetItem(Item value) {
    item = std::move(value);
    if (item != nullptr && parts)
        parts->SetName(ArrowRowMessage(item->GetNameKey()));
}

void ArrowEntryRow::SetDirections(const std::vector<std::int32_t>& codes) {
    if (!arrows)
        throw eng::NullReferenceException("ArrowEntryRow '" + gameObject()->name() + "' has no arrow row");
    arrows->SetDirections(codes);
}

void ArrowEntryRow::SetColor(std::uint32_t packedColour) {
    if (parts)
        parts->SetColor(packedColour);
}

// Shows or hides the name label alone; arrows and button are unaffected.
void ArrowEntryRow::SetVisible(bool show) {
    if (parts)
        UiExtensions::SetComponentActive(parts->nameLabel.get(), show);
}

void ArrowEntryRow::SetInteractable(bool value) {
    if (parts && parts->button)
        parts->button->set_interactable(value);
}

void ArrowEntryRow::SetMark(bool value) {
    if (parts)
        AnimatorUtil::SetBoolSafe(parts->animator.get(), kMarkParameter, value);
    // Stored even without parts, so ApplyAnimatorFlags can send it once they are there.
    markFlag = value;
}

void ArrowEntryRow::SetHighlight(bool value) {
    if (parts)
        AnimatorUtil::SetBoolSafe(parts->animator.get(), kHighlightParameter, value);
    highlightFlag = value;
}

void ArrowEntryRow::ApplyAnimatorFlags() {
    if (!parts)
        return;
    AnimatorUtil::SetBoolSafe(parts->animator.get(), kMarkParameter, markFlag);
    AnimatorUtil::SetBoolSafe(parts->animator.get(), kHighlightParameter, highlightFlag);
}

eng::GameObject* ArrowEntryRow::FirstAnchor() const {
    return parts ? parts->firstAnchor.get() : nullptr;
}

eng::GameObject* ArrowEntryRow::SecondAnchor() const {
    return parts ? parts->secondAnchor.get() : nullptr;
}

eng::GameObject* ArrowEntryRow::ThirdAnchor() const {
    return parts ? parts->thirdAnchor.get() : nullptr;
}

}  // namespace game
