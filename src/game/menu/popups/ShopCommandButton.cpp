/*
 * Turns a command number into a caption, a clickable button and a selected look. Setup resets the
 * label, stores the callback, writes the caption and adds the click listener, in that order; a
 * click then hands the button itself to the callback, which can read its command.
 */
#include "game/menu/popups/ShopCommandButton.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/popups/ShopCommandButtonView.h"
#include "game/system/messages/MessageTable.h"

namespace game {

namespace {
// The places of the buy and sell captions in the message key table (the key shop's commands show the same),
// and the keys of the two captions only this shop shows.
constexpr std::int32_t kCommandBuyPlace = 183;
constexpr std::int32_t kCommandSellPlace = 184;
constexpr const char* kCommandEquipmentKey = "shop.command.equipment";
constexpr const char* kCommandLeaveKey = "shop.command.leave";
}  // namespace

// Buy and sell take their key from the shared table by place, the other two from literals. An
// empty result tells RefreshLabel to write nothing.
std::string ShopCommandButton::CaptionKey(std::int32_t forCommand) {
    switch (forCommand) {
        case kBuy:
            return MessageKeys::At(kCommandBuyPlace);
        case kSell:
            return MessageKeys::At(kCommandSellPlace);
        case kEquipment:
            return kCommandEquipmentKey;
        case kLeave:
            return kCommandLeaveKey;
        default:
            return {};
    }
}

void ShopCommandButton::Setup(ClickCallback callback) {
    // RefreshLabel leaves the label alone when it finds no text, so the reset comes first to clear
    // what the prefab held.
    if (view)
        view->ResetLabel();
    clickCallback_ = std::move(callback);
    RefreshLabel();
    WireClick();
}

void ShopCommandButton::RefreshLabel() {
    const std::string key = CaptionKey(command);
    if (key.empty() || !view || !MessageTable::HasInstance())
        return;
    const std::string text = MessageTable::Instance()->Get(key, true);
    if (!text.empty())
        UiExtensions::SetTextSafe(view->label.get(), text);
}

void ShopCommandButton::WireClick() {
    if (!view || !view->button)
        return;
    eng::Ref<ShopCommandButton> self(this);
    // Each call adds one more listener, so Setup belongs once per button; a second would run the
    // callback twice for one click.
    view->button->onClick.AddListener([self] {
        if (self)
            self->OnClick();
    });
}

void ShopCommandButton::OnClick() {
    if (clickCallback_)
        clickCallback_(*this);
}

void ShopCommandButton::SetSelected(bool on) {
    if (view)
        UiExtensions::SetGraphicColorSafe(
            view->graphic.get(),
            UiColorTable::GetColor(on ? UiColorTable::kNormalText : UiColorTable::kDimmed));
    // Stored without a view too, so IsSelected still answers.
    selected_ = on;
}

void ShopCommandButton::SetCoverVisible(bool on) {
    if (view)
        UiExtensions::SetObjectActive(view->cover.get(), on);
}

}  // namespace game
