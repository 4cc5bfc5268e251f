/*
 * Empties, fills and shows one text label through the shared view helpers; Initialize calls Show
 * last because Clear leaves the label hidden.
 */
#include "game/menu/popups/LabelSlot.h"

#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void LabelSlot::Initialize() {
    Clear();
    Show();
}

void LabelSlot::Clear() {
    UiViewUtil::ResetLabel(label.get(), UiColorTable::Get(UiColorTable::kNormalText));
}

void LabelSlot::SetText(const std::string& text) {
    UiViewUtil::SetText(label.get(), text);
}

void LabelSlot::Show() {
    UiViewUtil::Show(label.get());
}

}  // namespace game
