/*
 * Puts the row's five texts back to one blank state, so a refill starts with no leftovers.
 */
#include "game/ui/managers/PlayRecordLabels.h"

#include "game/core/UiColorTable.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void PlayRecordLabels::Clear() {
    for (eng::Text* text :
         {titleText.get(), valueText.get(), separatorText.get(), totalText.get(), unitText.get()})
        UiViewUtil::ResetLabel(text, UiColorTable::Get(3));
}

}  // namespace game
