/*
 * Swaps the default entry for one on PageUp, reusing the base class's Bar and its throw on a
 * missing strip.
 */
#include "game/menu/owned/FieldMapKeyGuide.h"

#include "game/core/MessageKeys.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/MessageRequest.h"

namespace game::owned {

void FieldMapKeyGuide::ShowDefault() {
    KeyGuideBar& bar = Bar();
    bar.Clear();
    bar.SetEntries({MessageRequest(MessageKeys::At(kMapPlace), 0, {&InputAction::PageUp})});
}

}  // namespace game::owned
