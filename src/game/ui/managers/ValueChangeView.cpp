/*
 * Shows a signed number as two labels, a mark for the sign and the absolute value. Text and colour
 * are set separately, so a caller passes the same value to both setters, after Clear has made the
 * labels visible.
 */
#include "game/ui/managers/ValueChangeView.h"

#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
// Indices handed to MessageKeys::At, so they depend on the order of that table.
constexpr std::int32_t kValueCaption = 454;
constexpr std::int32_t kIncreaseMark = 589;
constexpr std::int32_t kDecreaseMark = 591;
}  // namespace

void ValueChangeView::Reset() {
    UiViewUtil::ResetLabel(titleLabel.get(), UiColorTable::Get(UiColorTable::kCaption));
    for (eng::Text* label : {captionLabel.get(), markLabel.get(), valueLabel.get()})
        UiViewUtil::ResetLabel(label, UiColorTable::Get(UiColorTable::kNormalText));
}

void ValueChangeView::Clear() {
    Reset();
    // Reset leaves the labels hidden, so they are switched on after it.
    for (eng::Text* label : {titleLabel.get(), captionLabel.get(), markLabel.get(), valueLabel.get()})
        UiExtensions::SetComponentActive(label, true);
    SetCaption();
}

void ValueChangeView::SetCaption() {
    UiViewUtil::SetTextByKeyFormatted(captionLabel.get(), MessageKeys::At(kValueCaption));
}

// For -5 the mark is the decrease message and the number "5"; for 0 the mark is empty and the
// number "0".
void ValueChangeView::SetValueText(std::int32_t value) {
    if (value > 0)
        UiViewUtil::SetTextByKeyFormatted(markLabel.get(), MessageKeys::At(kIncreaseMark));
    else if (value < 0)
        UiViewUtil::SetTextByKeyFormatted(markLabel.get(), MessageKeys::At(kDecreaseMark));
    else
        UiViewUtil::SetText(markLabel.get(), "");
    // Widened first: the lowest int has no positive counterpart of its own width.
    const std::int64_t magnitude = value < 0 ? -static_cast<std::int64_t>(value) : value;
    UiViewUtil::SetText(valueLabel.get(), std::to_string(magnitude));
}

void ValueChangeView::SetValueColour(std::int32_t value) {
    // 3 gives kIncrease, -3 gives kWarning, and 0 gives the normal colour that Reset also uses.
    const std::int32_t entry = value > 0 ? UiColorTable::kIncrease
                                         : (value < 0 ? UiColorTable::kWarning : UiColorTable::kNormalText);
    UiExtensions::SetColorSafe(markLabel.get(), UiColorTable::GetColor(entry));
    UiExtensions::SetColorSafe(valueLabel.get(), UiColorTable::GetColor(entry));
}

}  // namespace game
