/*
 * Hides or shows two key guide entries as a pair, skipping an entry whose reference is empty, so a
 * prefab with one entry or none works too.
 */
#include "game/menu/party/KeyGuidePair.h"

#include "game/system/input/InputAction.h"
#include "game/system/input/MessageRequest.h"
#include "game/ui/widgets/KeyGuideEntry.h"

namespace game {

void KeyGuidePair::HideBoth() {
    for (KeyGuideEntry* entry : {first.get(), second.get()})
        if (entry != nullptr)
            entry->Hide(true);
}

void KeyGuidePair::ShowBoth() {
    if (KeyGuideEntry* entry = first.get())
        entry->Show(MessageRequest("", 0, {&InputAction::SubAction1}), false);
    if (KeyGuideEntry* entry = second.get())
        entry->Show(MessageRequest("", 0, {&InputAction::SubAction2}), false);
}

}  // namespace game
