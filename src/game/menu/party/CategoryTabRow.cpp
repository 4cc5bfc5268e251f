/*
 * Turns a click on a column row into a callback carrying the row's index, and greys the row in two
 * independent ways: its graphic by selection, its text by enabled look. Clicks are reported once
 * Setup has stored the callback and bound the button.
 */
#include "game/menu/party/CategoryTabRow.h"

#include <utility>

#include "engine/ui/Button.h"
#include "game/core/UiColorTable.h"
#include "game/system/messages/FixedText.h"

namespace game {

void CategoryTabRow::Setup(std::function<void(std::int32_t)> callback) {
    caption.Show();
    onClick = std::move(callback);
    BindButton();
}

void CategoryTabRow::BindButton() {
    if (!caption.button)
        return;
    // Clearing first keeps one report per click however often Setup runs.
    caption.button->onClick.RemoveAllListeners();
    caption.button->onClick.AddListener([this] { OnClick(); });
}

void CategoryTabRow::OnClick() const {
    // The index is read at click time, so it may be set after Setup.
    if (onClick)
        onClick(index);
}

void CategoryTabRow::SetCaption(const std::string& text) const {
    caption.SetText(text.empty() ? FixedText::Get(kEmptyCaptionPlace) : text);
}

void CategoryTabRow::SetSelected(bool on) {
    caption.SetGraphicColor(UiColorTable::Get(on ? UiColorTable::kNormalText : UiColorTable::kDimmed));
    selected = on;
}

void CategoryTabRow::SetEnabledLook(bool on) const {
    caption.SetTextColor(UiColorTable::Get(on ? UiColorTable::kNormalText : UiColorTable::kDimmed));
}

void CategoryTabRow::SetButtonEnabled(bool on) const {
    if (caption.button)
        caption.button->set_enabled(on);
}

void CategoryTabRow::SetMarkerVisible(bool visible) const {
    caption.SetExtraVisible(visible);
}

}  // namespace game
