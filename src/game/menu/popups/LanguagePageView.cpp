/*
 * Puts the page's fixed texts on its two labels and two buttons, looking each up by key. The
 * labels are also activated and set to the normal colour, while a button gets only its text and is
 * skipped when absent.
 */
#include "game/menu/popups/LanguagePageView.h"

#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
void ShowLabel(eng::Text* label, const char* key) {
    UiExtensions::SetComponentActive(label, true);
    UiExtensions::SetColorSafe(label, UiColorTable::GetColor(UiColorTable::kNormalText));
    UiViewUtil::SetTextByKeyFormatted(label, key);
}
}  // namespace

void LanguagePageView::Initialize() {
    ShowLabel(secondLabel.get(), kSecondLabelKey);
    ShowLabel(firstLabel.get(), kFirstLabelKey);
    if (decideButton)
        UiViewUtil::SetTextByKeyFormatted(decideButton->label.get(), kDecideKey);
    if (backButton)
        UiViewUtil::SetTextByKeyFormatted(backButton->label.get(), kBackKey);
}

}  // namespace game
