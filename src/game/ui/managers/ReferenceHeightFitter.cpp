/*
 * Copies the source's height, or the fixed reference on narrow screens, into the layout, writing
 * only when the value differs.
 */
#include "game/ui/managers/ReferenceHeightFitter.h"

#include "game/core/common/ScreenUtil.h"

namespace game {

void ReferenceHeightFitter::Fit() {
    if (!source || !guard || !layout)
        return;
    const float wanted = ScreenUtil::IsNarrowerThan4x3() ? kReferenceHeight : source->sizeDelta().y;
    if (layout->preferredHeight != wanted)
        layout->preferredHeight = wanted;
}

}  // namespace game
