#include "game/menu/owned/TransferCountPopupView.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
void ResetCountLabel(eng::Text* label, std::int32_t colour) {
    UiViewUtil::ResetLabel(label, UiColorTable::Get(colour));
}
}  // namespace

void TransferCountPopupView::Initialize() {
    Reset();
    for (eng::Text* label : {captionA.get(), fixedLabelA.get(), captionB.get(), fixedLabelB.get(),
                             fixedLabelC.get(), countLabel.get(), heldLabel.get()})
        UiViewUtil::Show(label);
    UiViewUtil::SetTextByKeyFormatted(fixedLabelA.get(), MessageKeys::At(kFixedKeyA));
    UiViewUtil::SetTextByKeyFormatted(fixedLabelC.get(), MessageKeys::At(kFixedKeyC));
    UiViewUtil::SetTextByKeyFormatted(fixedLabelB.get(), MessageKeys::At(kFixedKeyB));
}

void TransferCountPopupView::Reset() {
    ResetCountLabel(captionA.get(), UiColorTable::kNormalText);
    ResetCountLabel(fixedLabelA.get(), UiColorTable::kCaption);
    ResetCountLabel(captionB.get(), UiColorTable::kCaption);
    ResetCountLabel(fixedLabelB.get(), UiColorTable::kCaption);
    if (eng::Alive(nameLabel.get()))
        nameLabel->Clear();
    ResetCountLabel(fixedLabelC.get(), UiColorTable::kNormalText);
    ResetCountLabel(countLabel.get(), UiColorTable::kNormalText);
    ResetCountLabel(heldLabel.get(), UiColorTable::kHighlight);
    UiViewUtil::HideObject(minusArrow.get());
    UiViewUtil::HideObject(plusArrow.get());
}

void TransferCountPopupView::Show() {
    UiViewUtil::ShowObject(root.get());
}

void TransferCountPopupView::Hide() {
    UiViewUtil::HideObject(root.get());
}

}  // namespace game
