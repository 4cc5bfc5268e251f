/*
 * Passes the name, marks, colour and click of one grid cell on to its widgets.
 */
#include "game/menu/party/KindCell.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/IconLabelView.h"

namespace game {

void KindCell::Clear() {
    if (nameLabel)
        nameLabel->Clear();
}

void KindCell::SetName(const std::string& text) {
    IconTextMarkup::SetTextStripped(nameLabel.get(), text, false);
}

void KindCell::SetHeldMark(bool on) {
    UiExtensions::SetObjectActive(heldMark.get(), on);
}

void KindCell::SetUsableMark(bool on) {
    UiExtensions::SetObjectActive(usableMark.get(), on);
}

void KindCell::SetHighlighted(bool on) {
    highlighted_ = on;
    if (nameLabel)
        nameLabel->SetColor(UiColorTable::Get(on ? UiColorTable::kHighlight : UiColorTable::kNormalText));
}

// Replaces the listeners instead of adding to them, because KindListScreen sets up the same cell
// repeatedly and a click would otherwise report earlier ids too. The id and handler are captured
// by value, so they outlive this call; an empty handler is ignored.
void KindCell::SetClick(std::int32_t id, std::function<void(std::int32_t)> handler) {
    if (!button)
        return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([id, handler = std::move(handler)] {
        if (handler)
            handler(id);
    });
}

}  // namespace game
