/*
 * Fills the dialog's labels and steps the count, clamping it before the label is rewritten, so a
 * label never shows a value past the limit just tested.
 */
#include "game/ui/managers/QuantityCounter.h"

#include "game/system/messages/TextMarkup.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void QuantityCounter::Setup(const std::string& title, const std::string& keyA, const std::string& keyB,
                            std::int32_t numberA, std::int32_t numberB, IconLabelView* titleLabel,
                            eng::Text* labelA, eng::Text* labelB, eng::Text* numberLabelA,
                            eng::Text* numberLabelB) {
    TextMarkup::SetTextStripped(titleLabel, title, true);
    UiViewUtil::SetTextByKeyFormatted(labelA, keyA);
    UiViewUtil::SetTextByKeyFormatted(labelB, keyB);
    UiViewUtil::SetNumber(numberLabelA, numberA);
    UiViewUtil::SetNumber(numberLabelB, numberB);
}

void QuantityCounter::Increment(eng::Text* label) {
    ++count;
    // With a maximum of 5, a count of 5 becomes 6 and is set back to 5.
    if (count >= maximum)
        count = maximum;
    UiViewUtil::SetNumber(label, count);
}

void QuantityCounter::Decrement(eng::Text* label) {
    --count;
    // The maximum is not looked at here: with a maximum of 5, a count of 9 steps to 8.
    if (count <= 1)
        count = 1;
    UiViewUtil::SetNumber(label, count);
}

}  // namespace game
