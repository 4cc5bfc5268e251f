/*
 * Fills the result view and makes it visible in two separate steps: Setup stores the values and
 * refreshes the children, and Show then activates the view's own object.
 */
#include "game/menu/save/SaveResultView.h"

#include <utility>

#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/FixedText.h"

namespace game::save {

// data is shared with the caller, and the view keeps its share until the next Setup or its own
// end.
void SaveResultView::Setup(std::shared_ptr<void> data, eng::GameObject* parent, std::int32_t value) {
    data_ = std::move(data);
    parent_ = parent;
    value_ = value;
    ++setupCount_;
    // Hidden and shown again, so each part starts its look afresh.
    for (const eng::Ref<eng::GameObject>& part : parts)
        UiExtensions::SetObjectActive(part.get(), false);
    // A second loop, so every part is switched off before the first comes back on.
    for (const eng::Ref<eng::GameObject>& part : parts)
        UiExtensions::SetObjectActive(part.get(), true);
    if (firstCaption)
        firstCaption->set_text(FixedText::Get(MessageKeys::SaveResultCaptionA));
    if (secondCaption)
        secondCaption->set_text(FixedText::Get(MessageKeys::SaveResultCaptionB));
    UiExtensions::SetObjectActive(content.get(), true);
}

void SaveResultView::Show() {
    UiExtensions::SetObjectActive(gameObject(), true);
}

}  // namespace game::save
