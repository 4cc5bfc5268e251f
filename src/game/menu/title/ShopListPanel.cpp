/*
 * Stands between the shop screen and one article list, installing the screen's handlers, filling
 * the list and deciding when it may take input. Each show call replaces the four handlers, fills
 * the list and, when asked, starts a routine that refreshes the selection one frame later. That
 * routine checks a flag which both show calls turn on, so a caller that wants no refresh must turn
 * it off after the show call.
 */
#include "game/menu/title/ShopListPanel.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/RecordHolder.h"
#include "game/menu/title/ShopItemList.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/managers/CaptionPanel.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::title {

namespace {
// The shop types whose buy list previews the members; the ability shop only under the per-member rule.
bool PreviewsMembers(std::int32_t shopType) {
    // Type 4 depends on the configuration: it previews members under variant rule C and is a plain
    // list otherwise. Type 1 never previews.
    return shopType == 2 || shopType == 3 || shopType == 8 ||
           (shopType == 4 && ConfigManager::IsVariantRuleC());
}
}  // namespace

eng::Routine ShopListPanel::Initialize(std::int32_t layoutKind) {
    ResetEmptyNotice();
    if (CaptionPanel* captions = captionHeader.get())
        captions->ResetAndFill();
    if (ShopItemList* items = list.get()) {
        // The list's routine is stepped by hand, one step a frame, so this routine ends only when
        // the list is fully set up.
        eng::Routine setup = items->Initialize(layoutKind);
        while (setup.MoveNext())
            co_yield nullptr;
    }
}

void ShopListPanel::ResetEmptyNotice() {
    eng::Text* label = emptyNotice.get();
    if (label == nullptr)
        return;
    UiViewUtil::ResetLabel(label, UiColorTable::Get(UiColorTable::kNormalText));
    // The object is kept active here; ShowSell shows or hides the notice through its text
    // component alone.
    UiExtensions::SetObjectActive(label->gameObject(), true);
    UiViewUtil::SetTextByKey(label, MessageKeys::At(kEmptyNoticePlace));
}

void ShopListPanel::SetHandlers(DecideHandler onDecide, DescribeHandler onDescribe, CancelHandler onCancel,
                                ToggleHandler onToggleText) {
    ShopItemList* items = list.get();
    if (items == nullptr)
        return;
    // Handlers are replaced, not added, so passing null ones, as the command state does, cuts the
    // list off from the earlier state's callbacks.
    items->onDecide = std::move(onDecide);
    items->onDescribe = std::move(onDescribe);
    items->onCancel = std::move(onCancel);
    items->onToggleText = std::move(onToggleText);
}

void ShopListPanel::ShowBuy(std::int32_t shopType, const std::vector<RecordHolder>& entries,
                            const std::vector<std::shared_ptr<OwnedCharacter>>& characters,
                            std::int32_t money, bool keepCursor, bool activate, bool slideIn,
                            std::int32_t selectedId, DecideHandler onDecide, DescribeHandler onDescribe,
                            CancelHandler onCancel, ToggleHandler onToggleText) {
    SetHandlers(std::move(onDecide), std::move(onDescribe), std::move(onCancel), std::move(onToggleText));
    ShopItemList* items = list.get();
    if (items != nullptr) {
        items->ShowBuyList(entries, money, keepCursor, selectedId);
        if (PreviewsMembers(shopType)) {
            items->ShowMembers(characters);
            if (slideIn) {
                // Input stays off until the slide's callback runs Activate, which also starts the
                // refresh that the activate branch below leaves out for a slide.
                items->active = false;
                items->SlideInMembers([this] { Activate(); });
            }
        } else {
            // A list without preview takes input even when activate is false. A preview type with
            // neither slide nor activate keeps the flag it had.
            items->active = true;
        }
        if (activate && isActiveAndEnabled() && !slideIn) {
            items->active = true;
            StartCoroutine(RefreshNextFrame());
        }
    }
    refreshEnabled_ = true;
}

void ShopListPanel::ShowSell(const std::vector<std::shared_ptr<OwnedItem>>& items, bool keepCursor,
                             bool refresh, std::int32_t selectedId, DecideHandler onDecide,
                             DescribeHandler onDescribe, CancelHandler onCancel, ToggleHandler onToggleText) {
    SetHandlers(std::move(onDecide), std::move(onDescribe), std::move(onCancel), std::move(onToggleText));
    const bool nonEmpty = !items.empty();
    if (ShopItemList* shown = list.get()) {
        shown->ShowSellList(items, keepCursor, selectedId);
        // With no items the list is set inactive, which leaves only cancel working, so the player
        // can still get out.
        shown->active = nonEmpty;
    }
    UiExtensions::SetComponentActive(emptyNotice.get(), !nonEmpty);
    if (isActiveAndEnabled() && nonEmpty && refresh)
        StartCoroutine(RefreshNextFrame());
    // Setting the flag after the coroutine was started is early enough, since the routine reads it
    // only after its one-frame wait.
    refreshEnabled_ = true;
}

void ShopListPanel::Activate() {
    if (ShopItemList* items = list.get())
        items->active = true;
    StartCoroutine(RefreshNextFrame());
}

eng::Routine ShopListPanel::RefreshNextFrame() {
    co_yield nullptr;
    // Checked after the wait, so a caller can still call off a refresh in the frame it was
    // started. The list is looked up again for the same reason: a frame has passed.
    if (refreshEnabled_)
        if (ShopItemList* items = list.get())
            items->RefreshSelection(0);
}

void ShopListPanel::UpdateInput(bool wheelOnly) {
    if (ShopItemList* items = list.get())
        items->UpdateInput(wheelOnly);
}

void ShopListPanel::ParkCursor(bool parked) {
    if (ShopItemList* items = list.get())
        items->ParkCursor(parked);
}

void ShopListPanel::ResetCursor(bool show) {
    // The list makes its cursor near the end of its set-up, so a call before that does nothing.
    if (ShopItemList* items = list.get(); items != nullptr && items->cursor() != nullptr)
        items->ResetCursor(show);
}

void ShopListPanel::ClearPreview() {
    if (ShopItemList* items = list.get())
        items->ClearPreview();
}

void ShopListPanel::EnableParameterText() {
    if (ShopItemList* items = list.get())
        items->EnableParameterText();
}

void ShopListPanel::SetRowsInputValue(std::int32_t value) {
    if (ShopItemList* items = list.get())
        items->SetRowsInputValue(value);
}

}  // namespace game::title
