/*
 * Holds the picker's labels and arrows and changes how they look, with no knowledge of prices or
 * counts. The picker calls Reset, then ShowFixedCaptions, and later adjusts single parts. The
 * captions are message places looked up by key, so showing them again also restores texts that
 * were blanked.
 */
#include "game/menu/title/QuantityPickerView.h"

#include <cstdint>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::title {

namespace {
// The fixed captions' texts.
constexpr std::int32_t kPlaceA = 32;
constexpr std::int32_t kPlaceB = 189;
constexpr std::int32_t kPlaceRuleTotal = 193;
constexpr std::int32_t kPlaceSecond = 194;
constexpr std::int32_t kPlaceC = 195;
constexpr std::int32_t kPlaceD = 196;
constexpr std::int32_t kPlacePlainTotal = 199;

// The text is set before the label is shown, so it never appears with an old one.
void ShowWithText(eng::Text* label, std::int32_t place) {
    if (!eng::Alive(label))
        return;
    UiViewUtil::SetTextByKey(label, MessageKeys::At(place));
    UiExtensions::SetComponentActive(label, true);
}
}  // namespace

void QuantityPickerView::Reset() {
    const std::uint32_t normal = UiColorTable::Get(UiColorTable::kNormalText);
    const std::uint32_t caption = UiColorTable::Get(UiColorTable::kCaption);
    // Pairs each label with its colour, so a label added here is reset along with the others.
    const std::pair<eng::Text*, std::uint32_t> labels[] = {
        {captionLabel.get(), normal},
        {fixedCaptionA.get(), caption},
        {fixedCaptionB.get(), caption},
        {plainTotalMarker.get(), caption},
        {secondCaption.get(), caption},
        {fixedCaptionC.get(), normal},
        {fixedCaptionD.get(), normal},
        {countText.get(), normal},
        {totalText.get(), normal},
        {footerCaption.get(), caption},
        {footerValue.get(), UiColorTable::Get(UiColorTable::kHighlight)}};
    for (const auto& [label, colour] : labels)
        UiViewUtil::ResetLabel(label, colour);
    // Both arrows stay off until the picker has worked out which steps are possible.
    ShowArrows(false, false);
}

void QuantityPickerView::ShowFixedCaptions() {
    ShowWithText(fixedCaptionD.get(), kPlaceD);
    ShowWithText(fixedCaptionA.get(), kPlaceA);
    // Both total markers are shown here; the picker's Setup then hides one of them.
    ShowWithText(ruleTotalMarker.get(), kPlaceRuleTotal);
    ShowWithText(plainTotalMarker.get(), kPlacePlainTotal);
    ShowWithText(fixedCaptionC.get(), kPlaceC);
    ShowWithText(fixedCaptionB.get(), kPlaceB);
    ShowWithText(secondCaption.get(), kPlaceSecond);
}

void QuantityPickerView::SetCaption(bool alternative) {
    // ShowFixedCaptions writes the standard text again, so the alternative has to be chosen after
    // it. The alternative shares its text with fixedCaptionB.
    UiViewUtil::SetTextByKey(secondCaption.get(), MessageKeys::At(alternative ? kPlaceB : kPlaceSecond));
}

void QuantityPickerView::ClearValueTexts(bool all) {
    // Without all, only fixedCaptionB and the unit price are emptied and the count stays readable.
    // The total is left alone in both cases.
    if (all)
        for (eng::Text* label : {countText.get(), ruleTotalMarker.get(), fixedCaptionC.get()})
            UiViewUtil::SetText(label, "");
    UiViewUtil::SetText(fixedCaptionB.get(), "");
    UiViewUtil::SetText(unitPriceText.get(), "");
}

void QuantityPickerView::ShowArrows(bool minus, bool plus) {
    UiExtensions::SetObjectActive(minusArrow.get(), minus);
    UiExtensions::SetObjectActive(plusArrow.get(), plus);
}

}  // namespace game::title
