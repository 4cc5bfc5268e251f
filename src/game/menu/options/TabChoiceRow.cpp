/*
 * Builds a row of choices and lets keys or clicks move a cursor along it and decide. Build makes
 * the items and the cursor, so it has to run before the other row methods have anything to act on.
 * The cursor holds the current position, items are looked up by that position, and selectedId
 * holds the id last selected. Tick recolours the row before it reads input, so a key move shows
 * its highlight on the next tick, while a click recolours at once. Results leave through onDecide
 * and onCancel.
 */
#include "game/menu/options/TabChoiceRow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/options/EquipScreenRules.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game::options {

namespace {

constexpr const char* kTabChoiceRowPrefabGroup = "ui_menu_window";
// The three choices: their ids and the message places of their texts.
constexpr std::pair<std::int32_t, std::int32_t> kChoices[] = {{1, 3}, {2, 44}, {3, 45}};
constexpr std::int32_t kTabChoiceRowMoveSound = 2;
constexpr std::int32_t kTabChoiceRowRefuseSound = 4;
constexpr std::int32_t kTabChoiceRowCancelSound = 902;

void TabChoiceRowSetObject(const eng::Ref<eng::GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

}  // namespace

// --- an item
// ------------------------------------------------------------------------------------------------

void TabChoiceItem::Clear() {
    // The highlighted and enabled flags are left alone here, so a caller that clears a lit item
    // resets the flag itself, as Bind does.
    TabChoiceRowSetObject(firstMarker, false);
    TabChoiceRowSetObject(secondMarker, false);
    UiExtensions::SetComponentActive(label.get(), false);
    UiExtensions::SetTextSafe(label.get(), "");
    UiExtensions::SetColorSafe(label.get(), UiColorTable::GetColor(UiColorTable::kNormalText));
}

void TabChoiceItem::Bind(std::int32_t entryId, const std::string& entryText) {
    highlighted = false;
    id = entryId;
    text = entryText;
    Clear();
    SetText(text);
}

void TabChoiceItem::SetText(const std::string& shown) {
    // An empty text leaves the label as it was: after the Clear in Bind that means hidden, with
    // only the markers showing.
    if (!shown.empty()) {
        UiExtensions::SetComponentActive(label.get(), true);
        UiExtensions::SetTextSafe(label.get(), shown);
    }
    ShowMarkers();
}

void TabChoiceItem::ShowMarkers() {
    TabChoiceRowSetObject(firstMarker, true);
    TabChoiceRowSetObject(secondMarker, true);
}

void TabChoiceItem::ApplyColour(bool on) {
    // Disabled wins over the highlight: with enabled false and on true the label is still dimmed,
    // though SetHighlighted records the flag as true.
    const std::int32_t entry = !enabled ? UiColorTable::kDimmed
                               : on     ? UiColorTable::kHighlight
                                        : UiColorTable::kNormalText;
    UiExtensions::SetColorSafe(label.get(), UiColorTable::GetColor(entry));
}

void TabChoiceItem::SetHighlighted(bool on) {
    ApplyColour(on);
    highlighted = on;
}

void TabChoiceItem::SetHighlightedIfChanged(bool on) {
    if (on != highlighted)
        SetHighlighted(on);
}

// --- the row
// ------------------------------------------------------------------------------------------------

void TabChoiceRow::Build(eng::GameObject* parent) {
    for (std::size_t position = 0; position < std::size(kChoices); ++position) {
        TabChoiceItem* item =
            makeItem ? makeItem(parent)
                     : CopyNamedPrefabPart<TabChoiceItem>(kTabChoiceRowPrefabGroup, kItemKey, parent);
        // Stored even when null, so an item's place in the vector stays equal to its position in
        // kChoices. Position 1, for example, is id 2 with the text of place 44.
        items.emplace_back(item);
        if (item == nullptr)
            continue;
        item->highlighted = false;
        item->Bind(kChoices[position].first, PlaceText(kChoices[position].second));
        item->clickPart.SetIntValue(static_cast<std::int32_t>(position));
    }
    // Without a first item or its marker no cursor is made here; with none, CursorIndex answers 0,
    // and key moves and clicks do nothing.
    if (TabChoiceItem* first = ItemAt(0); first != nullptr && first->firstMarker)
        cursor_ = MenuCursor::Create(first->firstMarker.get(), false);
    for (const auto& item : items)
        if (TabChoiceItem* target = item.get())
            target->clickPart.onClick = [this, target](std::int32_t) { OnItemClicked(target); };
}

TabChoiceItem* TabChoiceRow::ItemAt(std::int32_t index) const {
    // The sign is tested before the cast to size_t. An index in range can still give null when
    // that item could not be made.
    if (index < 0 || index >= static_cast<std::int32_t>(items.size()))
        return nullptr;
    return items[static_cast<std::size_t>(index)].get();
}

std::int32_t TabChoiceRow::CursorIndex() const {
    return cursor_ ? cursor_->Index() : 0;
}

void TabChoiceRow::ResetCursor(bool force) {
    if (!cursor_)
        return;
    // With cursor memory on and no force the old index is kept, and SelectIndex below brings the
    // anchor and selectedId back in step with it.
    if (!ConfigManager::Instance().IsCursorMemoryOn() || force)
        cursor_->SetIndex(0);
    cursor_->SetDimmed(false);
    SelectIndex(cursor_->Index());
}

std::int32_t TabChoiceRow::SelectIndex(std::int32_t index) {
    TabChoiceItem* item = ItemAt(index);
    if (item == nullptr)
        return static_cast<std::int32_t>(items.size());
    // Only the anchor moves here, not the cursor's own index; callers set that index first or, as
    // RepeatAction does, hand this method to the cursor's Prev and Next.
    if (cursor_ && item->firstMarker)
        cursor_->AttachTo(item->firstMarker.get(), true);
    selectedId = item->id;
    return selectedId;
}

void TabChoiceRow::SetClicksEnabled(bool on) {
    for (const auto& item : items)
        if (item)
            item->clickPart.on = on;
}

void TabChoiceRow::SetItemEnabled(std::int32_t itemId, bool isEnabled) {
    for (const auto& item : items) {
        if (item && item->id == itemId) {
            item->enabled = isEnabled;
            // The colour depends on enabled, so that flag is set first. highlighted is cleared to
            // match the unlit colour; the next RefreshHighlight lights the item again if the
            // cursor is on it.
            item->ApplyColour(false);
            item->highlighted = false;
            return;
        }
    }
}

void TabChoiceRow::RefreshHighlight() {
    // Old highlights go first, so at most one item stays lit, whatever SelectIndex or MarkItem did
    // before.
    for (const auto& item : items)
        if (item && item->highlighted) {
            item->ApplyColour(false);
            item->highlighted = false;
        }
    if (TabChoiceItem* item = ItemAt(CursorIndex()); item != nullptr && !item->highlighted)
        item->SetHighlighted(true);
}

void TabChoiceRow::MarkItem(std::int32_t itemId, bool show) {
    for (const auto& item : items)
        if (item && item->highlighted) {
            item->ApplyColour(false);
            item->highlighted = false;
        }
    for (const auto& item : items) {
        if (item && item->id == itemId) {
            if (item->highlighted != show) {
                item->ApplyColour(show);
                item->highlighted = show;
            }
            break;
        }
    }
    TabChoiceItem* atCursor = ItemAt(CursorIndex());
    if (!cursor_ || atCursor == nullptr)
        return;
    // The anchor belongs to the item under the cursor, which need not be the one named by itemId.
    // Id 0 matches no choice and takes the mark away: MarkItem(0, false) clears the highlights and
    // puts the steady cursor back on the first marker.
    if (itemId != 0) {
        cursor_->SetDimmed(show);
        if (atCursor->secondMarker)
            cursor_->AttachTo(atCursor->secondMarker.get(), true);
    } else {
        cursor_->SetDimmed(false);
        if (atCursor->firstMarker)
            cursor_->AttachTo(atCursor->firstMarker.get(), true);
    }
}

void TabChoiceRow::Tick() {
    RefreshHighlight();
    // The timer is not cleared on a press and its interval never shrinks: a constant 0.23 s repeat.
    const float start = PressedAt(7) || PressedAt(8) ? 0.0f : kRepeatSeconds;
    repeat_.Tick([this] { RepeatAction(); }, start, 0.0f, 0.0f);
    if (PressedAt(1)) {
        TabChoiceItem* item = ItemAt(CursorIndex());
        if (item != nullptr && item->enabled) {
            // The call goes through a copy, so the callback may replace onDecide while it runs.
            if (const auto decide = onDecide)
                decide(item->id);
            PlayEquipSe(kTabChoiceRowMoveSound);
        } else {
            PlayEquipSe(kTabChoiceRowRefuseSound);
        }
    } else if (PressedAt(2)) {
        if (const auto cancel = onCancel)
            cancel();
        PlayEquipSe(kTabChoiceRowCancelSound);
    }
}

void TabChoiceRow::RepeatAction() {
    if (!cursor_)
        return;
    const auto select = [this](std::int32_t index) { SelectIndex(index); };
    const auto count = static_cast<std::int32_t>(items.size());
    // The timer can fire with neither key held; then nothing moves and no sound plays. Slot 7 wins
    // when both are held.
    if (HeldAt(7))
        cursor_->Prev(select, count, true);
    else if (HeldAt(8))
        cursor_->Next(select, count, true);
    else
        return;
    PlayEquipSe(kTabChoiceRowMoveSound);
}

void TabChoiceRow::OnItemClicked(TabChoiceItem* item) {
    if (item == nullptr || !cursor_)
        return;
    // A click on another choice only moves the cursor there; a click on the choice already under
    // it decides. With the cursor at 0, clicking position 2 selects id 3, and clicking it again
    // reports 3.
    if (item->clickPart.index != CursorIndex()) {
        PlayEquipSe(kTabChoiceRowMoveSound);
        cursor_->SetIndex(item->clickPart.index);
        SelectIndex(item->clickPart.index);
        RefreshHighlight();
    } else if (item->enabled) {
        if (const auto decide = onDecide)
            decide(item->id);
        PlayEquipSe(kTabChoiceRowMoveSound);
    } else {
        PlayEquipSe(kTabChoiceRowRefuseSound);
    }
}

}  // namespace game::options
