/*
 * Puts the text panel's two labels into their starting look and writes the caption; the list is
 * left alone. ResetAndShow must switch the caption on after Reset, since Reset hides both labels,
 * and the sub label stays hidden.
 */
#include "game/menu/title/TitleTextPanelParts.h"

#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void TitleTextPanelParts::ResetAndShow() {
    Reset();
    UiExtensions::SetComponentActive(caption.get(), true);
}

void TitleTextPanelParts::Reset() {
    const std::uint32_t colour = UiColorTable::Get(UiColorTable::kNormalText);
    UiViewUtil::ResetLabel(caption.get(), colour);
    UiViewUtil::ResetLabel(subLabel.get(), colour);
}

void TitleTextPanelParts::SetText(const std::string& text) {
    UiViewUtil::SetText(caption.get(), text);
}

}  // namespace game
