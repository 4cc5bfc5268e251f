#include "game/ui/managers/CaptionLabel.h"

#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void CaptionLabel::Reset() {
    UiViewUtil::ResetLabel(label.get(), UiColorTable::Get(UiColorTable::kNormalText));
}

void CaptionLabel::ShowCaption() {
    UiExtensions::SetComponentActive(label.get(), true);
    UiViewUtil::SetTextByKeyFormatted(label.get(), MessageKeys::At(place));
}

}  // namespace game
