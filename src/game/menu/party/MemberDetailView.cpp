/*
 * Puts the detail page's labels into a known starting state: captions get their colour and fixed
 * text, value labels are emptied. Show does this and then switches the labels on; the screen fills
 * in the values afterwards.
 */
#include "game/menu/party/MemberDetailView.h"

#include <array>
#include <cstdint>

#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {

// The message places of the five captions (A, B, C, extra A, extra B) and of the third button's caption.
constexpr std::array<std::int32_t, 5> kDetailCaptionKeys{68, 63, 22, 563, 544};
constexpr std::int32_t kDetailThirdButtonKey = 593;

}  // namespace

void MemberDetailView::Reset() {
    // The order has to match kDetailCaptionKeys, as both are read with the same index: index 3 is
    // extraCaptionA and takes the message at 563.
    const std::array<eng::Text*, 5> captions{captionA.get(), captionB.get(), captionC.get(),
                                             extraCaptionA.get(), extraCaptionB.get()};
    const eng::Color caption = UiColorTable::GetColor(UiColorTable::kCaption);
    for (std::size_t i = 0; i < captions.size(); ++i) {
        UiExtensions::SetColorSafe(captions[i], caption);
        UiViewUtil::SetTextByKey(captions[i], MessageKeys::At(kDetailCaptionKeys[i]));
    }
    const eng::Color normal = UiColorTable::GetColor(UiColorTable::kNormalText);
    // Emptied so that no text left from the prefab or an earlier member shows until the screen
    // draws one.
    for (eng::Text* text :
         {cappedValueText.get(), refreshedValueText.get(), nameText.get(), valueKeyText.get()}) {
        UiExtensions::SetColorSafe(text, normal);
        UiExtensions::SetTextSafe(text, "");
    }
    for (const eng::Ref<eng::Text>& text : recordTexts) {
        UiExtensions::SetColorSafe(text.get(), normal);
        UiExtensions::SetTextSafe(text.get(), "");
    }
    if (const LabeledButton* third = thirdButton.get())
        UiViewUtil::SetTextByKey(third->label.get(), MessageKeys::At(kDetailThirdButtonKey));
}

// Reset runs first, so labels appear with their starting text. The extra captions are switched on
// here as well, and the screen's Draw then decides whether they stay.
void MemberDetailView::Show() {
    Reset();
    for (eng::Text* text :
         {captionA.get(), captionB.get(), captionC.get(), extraCaptionA.get(), extraCaptionB.get(),
          cappedValueText.get(), refreshedValueText.get(), nameText.get(), valueKeyText.get()})
        UiExtensions::SetComponentActive(text, true);
    for (const eng::Ref<eng::Text>& text : recordTexts)
        UiExtensions::SetComponentActive(text.get(), true);
}

}  // namespace game
