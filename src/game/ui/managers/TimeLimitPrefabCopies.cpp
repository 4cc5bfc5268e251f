#include "game/ui/managers/TimeLimitPrefabCopies.h"

#include "engine/core/Instantiate.h"
#include "game/ui/managers/CountdownDisplay.h"
#include "game/ui/managers/CountdownLabels.h"
#include "game/ui/managers/TimeLimitFrame.h"

namespace game {

void RegisterTimeLimitPrefabCopiers() {
    using eng::ComponentCopiers;
    ComponentCopiers::RegisterParts<TimeLimitFrame>({}, &TimeLimitFrame::content);
    ComponentCopiers::RegisterParts<CountdownLabels>(
        {}, &CountdownLabels::separatorLabel, &CountdownLabels::minutesLabel, &CountdownLabels::secondsLabel,
        &CountdownLabels::canvasGroup);
    // The blink's state is the copy's own, made by its constructor and reset by Initialize.
    ComponentCopiers::RegisterParts<CountdownDisplay>({}, &CountdownDisplay::labels);
}

}  // namespace game
