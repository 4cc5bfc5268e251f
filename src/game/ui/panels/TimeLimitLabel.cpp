/*
 * Drives the countdown text and its placement. SetTime writes the formatted time, AlignTo passes
 * both the object's own rect and the label's through CopyRectLayout, and Hide switches off the
 * frame and then the object.
 */
#include "game/ui/panels/TimeLimitLabel.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/ui/managers/TimeLimitDisplay.h"

namespace game {

void TimeLimitLabel::Hide() {
    UiExtensions::SetComponentActive(frame.get(), false);
    UiExtensions::SetObjectActive(gameObject(), false);
}

// Minutes and seconds are clamped separately: -1 and 30 are formatted as 0 and 30.
void TimeLimitLabel::SetTime(std::int32_t minutes, std::int32_t seconds) {
    UiExtensions::SetTextSafe(label.get(),
                              TimeLimitDisplay::Format(std::max(0, minutes), std::max(0, seconds)));
}

void TimeLimitLabel::AlignTo(const eng::Transform* source) {
    CopyRectLayout(transform(), source);
    CopyRectLayout(label ? label->transform() : nullptr, source);
}

void TimeLimitLabel::CopyRectLayout(eng::Transform* target, const eng::Transform* source) {
    auto* to = dynamic_cast<eng::RectTransform*>(target);
    const auto* from = dynamic_cast<const eng::RectTransform*>(source);
    // Both casts are checked before the first write, so a failed call leaves the target untouched;
    // a null pointer fails the cast too.
    if (to == nullptr || from == nullptr)
        throw eng::InvalidOperationException(
            "TimeLimitLabel: the layout is copied between rect transforms only");
    to->set_anchorMin(from->anchorMin());
    to->set_anchorMax(from->anchorMax());
    to->set_pivot(from->pivot());
}

}  // namespace game
