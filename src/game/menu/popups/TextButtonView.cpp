#include "game/menu/popups/TextButtonView.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/popups/AnimatedButton.h"
#include "game/system/sound/AnimatorUtil.h"

namespace game {

void TextButtonView::Setup(Action action) {
    clickAction_ = std::move(action);
    AddClickHandler();
    ClearLabel();
    ShowLabel();
}

void TextButtonView::AddClickHandler() {
    if (button == nullptr || button->button == nullptr)
        return;
    // Retiring the old token removes the earlier handler: a second Setup must not make one click run the
    // action twice.
    if (handlerToken_)
        *handlerToken_ = 0;
    handlerToken_ = std::make_shared<std::int32_t>(1);
    std::weak_ptr<std::int32_t> token = handlerToken_;
    eng::Ref<TextButtonView> self(this);
    button->button->onClick.AddListener([token, self] {
        const std::shared_ptr<std::int32_t> live = token.lock();
        if (live && *live != 0 && self)
            self->OnClick();
    });
}

void TextButtonView::ClearLabel() {
    UiExtensions::SetColorSafe(label.get(), UiColorTable::GetColor(UiColorTable::kNormalText));
    UiExtensions::SetTextSafe(label.get(), "");
    UiExtensions::SetComponentActive(label.get(), false);
}

void TextButtonView::ShowLabel() {
    UiExtensions::SetComponentActive(label.get(), true);
}

void TextButtonView::SetText(const std::string& text) {
    UiExtensions::SetTextSafe(label.get(), text);
}

void TextButtonView::SetLabelColor(const eng::Color& colour) {
    UiExtensions::SetColorSafe(label.get(), colour);
}

void TextButtonView::SetFlagA(bool on) {
    flagA_ = on;
    if (button)
        AnimatorUtil::SetBoolSafe(button->animator.get(), kFlagAParameter, on);
}

void TextButtonView::SetFlagB(bool on) {
    flagB_ = on;
    if (button)
        AnimatorUtil::SetBoolSafe(button->animator.get(), kFlagBParameter, on);
}

void TextButtonView::OnClick() {
    if (clickAction_)
        clickAction_();
}

}  // namespace game
