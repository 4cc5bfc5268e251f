#include "game/menu/popups/TextChoiceHeader.h"

#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::popups {

void TextChoiceHeader::Clear() {
    UiViewUtil::Hide(label.get());
    UiExtensions::SetTextSafe(label.get(), "");
    UiExtensions::SetColorSafe(label.get(), UiColorTable::GetColor(UiColorTable::kNormalText));
}

void TextChoiceHeader::SetTitle() {
    UiExtensions::SetTextSafe(
        label.get(), MessageTable::HasInstance() ? MessageTable::Instance()->GetText(kTitleAlias) : "");
}

void TextChoiceHeader::Initialize() {
    Clear();
    SetTitle();
}

}  // namespace game::popups
