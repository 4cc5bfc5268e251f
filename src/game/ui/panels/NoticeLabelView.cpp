/*
 * Passes text, colour, size, position and opacity on to a notice's label and canvas group,
 * skipping whichever is missing. Visibility has two independent switches: Show and Clear act on
 * the label, while the alpha belongs to the canvas group and is changed only by SetAlpha here.
 */
#include "game/ui/panels/NoticeLabelView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void NoticeLabelView::SetText(const std::string& text) {
    UiExtensions::SetTextSafe(label.get(), text);
}

void NoticeLabelView::SetColor(std::uint32_t packedColour) {
    UiExtensions::SetColorSafe(label.get(), UiColorTable::Unpack(packedColour));
}

void NoticeLabelView::SetFontSize(std::int32_t size) {
    if (label)
        label->set_fontSize(size);
}

void NoticeLabelView::SetAlpha(float alpha) {
    if (canvasGroup)
        canvasGroup->set_alpha(alpha);
}

// Without a canvas group the result is 0, the same as for a fully faded notice.
float NoticeLabelView::GetAlpha() const {
    return canvasGroup ? canvasGroup->alpha() : 0.0f;
}

void NoticeLabelView::Show() {
    UiExtensions::SetComponentActive(label.get(), true);
}

void NoticeLabelView::SetPivotTop(bool top) {
    if (!label)
        return;
    if (auto* rect = dynamic_cast<eng::RectTransform*>(label->transform()))
        rect->set_pivot(top ? topPivot : centrePivot);
    // This discards any earlier SetPosition, so choose the pivot first and the position
    // afterwards. It applies even when the transform is not a RectTransform and the pivot was left
    // alone.
    label->transform()->set_localPosition({0.0f, 0.0f, 0.0f});
}

void NoticeLabelView::SetPosition(float x, float y) {
    if (label)
        label->transform()->set_localPosition({x, y, 0.0f});
}

void NoticeLabelView::Clear() {
    UiViewUtil::ResetLabel(label.get(), UiColorTable::Get(UiColorTable::kNormalText));
}

// The order matters, because Clear leaves the label hidden.
void NoticeLabelView::ClearAndShow() {
    Clear();
    Show();
}

}  // namespace game
