/*
 * Puts a view's parts back to their blank look, skipping parts that are null.
 */
#include "game/ui/message/MessageWindowParts.h"

#include "game/core/UiColorTable.h"

namespace game {

void MessageWindowParts::Reset() {
    if (hiddenOnReset)
        hiddenOnReset->SetActive(false);
    if (pageCursor)
        pageCursor->SetActive(false);
    // The fields are set first and the label and frames coloured from them, so both agree
    // afterwards.
    frameColor = eng::Color::black();
    textColor = UiColorTable::GetColor(UiColorTable::kNormalText);
    for (const eng::Ref<eng::Text>& label : {textLabel, measureLabel, nameLabel})
        if (label)
            label->set_text({});
    if (textLabel)
        textLabel->set_color(textColor);
    for (const eng::Ref<eng::Image>& frame : {frameA, frameB})
        if (frame)
            frame->set_color(frameColor);
}

}  // namespace game
