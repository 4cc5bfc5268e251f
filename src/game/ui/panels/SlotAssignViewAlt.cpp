/*
 * Resets a slot panel's name, caption, guide and cover, and switches its parts on and off.
 * ClearWithGuide builds on Clear and leaves guide and cover hidden, ready for the single-part
 * setters.
 */
#include "game/ui/panels/SlotAssignViewAlt.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/MessageRequest.h"
#include "game/ui/widgets/KeyGuideEntry.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void SlotAssignViewAlt::Clear() {
    UiExtensions::SetTextSafe(nameLabel.get(), "");
    UiExtensions::SetColorSafe(nameLabel.get(), UiColorTable::GetColor(UiColorTable::kNormalText));
    UiViewUtil::ResetLabel(captionLabel.get(), UiColorTable::Get(UiColorTable::kNormalText));
}

void SlotAssignViewAlt::ClearWithGuide() {
    Clear();
    if (KeyGuideEntry* entry = guide.get()) {
        entry->Hide(true);
        entry->Show(MessageRequest(MessageKeys::At(kGuidePlace), 0, {&InputAction::Option1}), false);
        // The entry is filled now but its object stays off until SetGuideShown(true) turns it on.
        UiExtensions::SetObjectActive(entry->gameObject(), false);
    }
    UiExtensions::SetObjectActive(cover.get(), false);
    // Has to follow Clear, which resets this same label.
    UiViewUtil::SetTextByKey(captionLabel.get(), MessageKeys::At(kCaptionPlace));
}

void SlotAssignViewAlt::Show() {
    // The label itself is dereferenced for its object, so a missing one is caught here, while the
    // frame is handed on as a plain pointer.
    if (nameLabel)
        UiExtensions::SetObjectActive(nameLabel->gameObject(), true);
    UiExtensions::SetObjectActive(frame.get(), true);
}

void SlotAssignViewAlt::SetGuideShown(bool shown) {
    if (guide)
        UiExtensions::SetObjectActive(guide->gameObject(), shown);
}

void SlotAssignViewAlt::SetFrameShown(bool shown) {
    UiExtensions::SetObjectActive(frame.get(), shown);
}

void SlotAssignViewAlt::SetSecondFrameShown(bool shown) {
    UiExtensions::SetObjectActive(secondFrame.get(), shown);
}

}  // namespace game
