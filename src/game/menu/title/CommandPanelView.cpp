/*
 * Puts the labels, placeholder and marker of the shop panel into a known state and switches them
 * on and off. ResetAndShow blanks everything through Reset before turning the parts on. Of the
 * labels only the money caption gets its text there; shop caption, money and description are shown
 * empty until the panel writes them.
 */
#include "game/menu/title/CommandPanelView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/MessageTable.h"

namespace game::title {

namespace {
void ClearPanelLabel(eng::Text* label, std::int32_t colour) {
    UiExtensions::SetComponentActive(label, false);
    UiExtensions::SetTextSafe(label, "");
    UiExtensions::SetColorSafe(label, UiColorTable::GetColor(colour));
}
// Without a message table the caption is an empty string, so the label is shown blank and nothing
// fails.
std::string PanelMoneyCaption() {
    return MessageTable::HasInstance()
               ? MessageTable::Instance()->Get(MessageKeys::At(MessageKeys::MoneyCaption), true)
               : std::string();
}
}  // namespace

void CommandPanelView::Reset() {
    ClearPanelLabel(captionLabel.get(), UiColorTable::kNormalText);
    ClearPanelLabel(moneyCaptionLabel.get(), UiColorTable::kCaption);
    ClearPanelLabel(moneyLabel.get(), UiColorTable::kNormalText);
    ClearPanelLabel(descriptionLabel.get(), UiColorTable::kNormalText);
    UiExtensions::SetObjectActive(placeholder.get(), false);
}

void CommandPanelView::ResetAndShow() {
    Reset();
    UiExtensions::SetComponentActive(captionLabel.get(), true);
    ShowMoneyCaption();
    UiExtensions::SetComponentActive(descriptionLabel.get(), true);
    // The description has just been emptied, so the placeholder has to be up, the same rule the
    // panel's SetDescription keeps.
    UiExtensions::SetObjectActive(placeholder.get(), true);
}

void CommandPanelView::ShowMoneyCaption() {
    UiExtensions::SetComponentActive(moneyCaptionLabel.get(), true);
    UiExtensions::SetComponentActive(moneyLabel.get(), true);
    UiExtensions::SetTextSafe(moneyCaptionLabel.get(), PanelMoneyCaption());
}

void CommandPanelView::SetDescriptionVisible(bool visible) {
    eng::Text* label = descriptionLabel.get();
    if (!eng::Alive(label))
        return;
    UiExtensions::SetComponentActive(label, visible);
    // Switching the parent takes along whatever else sits under it. A label without a parent is
    // switched alone.
    if (eng::Transform* parent = label->transform()->parent())
        UiExtensions::SetObjectActive(parent->gameObject(), visible);
}

void CommandPanelView::SetPlaceholderVisible(bool visible) {
    UiExtensions::SetObjectActive(placeholder.get(), visible);
}

void CommandPanelView::MoveMarkerTo(eng::GameObject* anchor) {
    eng::GameObject* moved = marker.get();
    if (!eng::Alive(anchor) || !eng::Alive(moved))
        return;
    // With false the marker keeps its local offset, so it moves along to the new anchor and does
    // not hold its old place on screen.
    moved->transform()->SetParent(anchor->transform(), false);
}

}  // namespace game::title
