/*
 * Fills the strip with the page guide entry alone. The strip is checked first, so without one the
 * method throws before building the entry, whose action is looked up by slot number.
 */
#include "game/menu/owned/GuideStripPanel.h"

#include <vector>

#include "engine/core/Errors.h"
#include "game/core/MessageKeys.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/MessageRequest.h"

namespace game::owned {

void GuideStripPanel::ShowPageGuide() {
    KeyGuideBar* bar = guideBar.get();
    if (bar == nullptr)
        throw eng::NullReferenceException("GuideStripPanel: no guide bar to show the page guide on");
    bar->Clear();
    bar->SetEntries(
        {MessageRequest(MessageKeys::At(kPageGuidePlace), 0, {&InputAction::FromSlot(kPageGuideSlot)})});
}

}  // namespace game::owned
