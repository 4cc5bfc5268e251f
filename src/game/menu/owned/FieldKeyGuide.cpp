/*
 * Puts a single entry on the inherited strip and switches the guide's game object on or off. Both
 * entry methods get the strip through Bar, which throws when it is unset.
 */
#include "game/menu/owned/FieldKeyGuide.h"

#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/core/MessageKeys.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/MessageRequest.h"

namespace game::owned {

KeyGuideBar& FieldKeyGuide::Bar() const {
    KeyGuideBar* bar = guideBar.get();
    if (bar == nullptr)
        throw eng::NullReferenceException(TypeName() + ": no guide bar to show the guide on");
    return *bar;
}

void FieldKeyGuide::ShowDefault() {
    // Fetched before anything changes, so a missing strip throws without the guide being shown.
    KeyGuideBar& bar = Bar();
    bar.Clear();
    bar.SetEntries({MessageRequest(MessageKeys::At(kDefaultPlace), 0, {&InputAction::Decide})});
    SetVisible(true);
}

void FieldKeyGuide::SetEntry(const std::string& textKey, const InputAction& action) {
    Bar().SetEntries({MessageRequest(textKey, 0, {&action})});
}

void FieldKeyGuide::SetVisible(bool visible) {
    gameObject()->SetActive(visible);
}

}  // namespace game::owned
