/*
 * Puts the countdown's labels into their starting look, and on request shows their objects again,
 * which has to come after the reset because the reset hides them.
 */
#include "game/ui/managers/CountdownLabels.h"

#include "engine/core/GameObject.h"
#include "game/core/UiColorTable.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void CountdownLabels::Reset() {
    for (eng::Text* label : {separatorLabel.get(), minutesLabel.get(), secondsLabel.get()})
        UiViewUtil::ResetLabel(label, UiColorTable::Get(2));
}

void CountdownLabels::ResetAndShow() {
    Reset();
    for (eng::Text* label : {separatorLabel.get(), minutesLabel.get(), secondsLabel.get()})
        if (label != nullptr)
            UiViewUtil::ShowObject(label->gameObject());
}

}  // namespace game
