/*
 * Puts the grouped title menu's labels, hint and frame into their starting look, with the texts
 * looked up by key.
 */
#include "game/menu/popups/GroupedTitleMenuParts.h"

#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void GroupedTitleMenuParts::ResetLabels() {
    UiViewUtil::ResetLabel(firstLabel.get(), UiColorTable::Get(UiColorTable::kCaption));
    UiViewUtil::ResetLabel(secondLabel.get(), UiColorTable::Get(UiColorTable::kBlack));
    UiExtensions::SetObjectActive(hint.get(), false);
}

void GroupedTitleMenuParts::Initialize() {
    // ResetLabel empties a label, so this has to come before the loop that writes the texts.
    ResetLabels();
    for (const auto& [label, key] :
         {std::pair{firstLabel.get(), kFirstLabelKey}, {secondLabel.get(), kSecondLabelKey}}) {
        UiExtensions::SetComponentActive(label, true);
        UiViewUtil::SetTextByKeyFormatted(label, key);
    }
    UiExtensions::SetObjectActive(menuFrame.get(), false);
}

}  // namespace game
