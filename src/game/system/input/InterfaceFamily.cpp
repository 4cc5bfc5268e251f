/*
 * Keeps the two build choices in function-local statics, each with a registered reset to its
 * default. The pointer choice has three states: true, false, and unset, which follows the
 * platform.
 */
#include "game/system/input/InterfaceFamily.h"

#include "engine/core/StaticReset.h"
#include "game/system/input/PointerInput.h"

namespace game {

namespace {
std::optional<bool>& Setting() {
    static std::optional<bool> setting;
    ENG_REGISTER_STATIC_RESET([] { setting.reset(); });
    return setting;
}

bool& GroupedTitleSetting() {
    static bool setting = false;
    ENG_REGISTER_STATIC_RESET([] { setting = false; });
    return setting;
}
}  // namespace

bool InterfaceFamily::IsPointerDriven() {
    // A stored false still wins on a touch platform; only an unset value falls through.
    return Setting().value_or(PointerInput::IsTouchPlatform());
}

void InterfaceFamily::SetPointerDriven(std::optional<bool> pointerDriven) {
    Setting() = pointerDriven;
}

bool InterfaceFamily::UsesGroupedTitle() {
    return GroupedTitleSetting();
}

void InterfaceFamily::SetGroupedTitle(bool grouped) {
    GroupedTitleSetting() = grouped;
}

}  // namespace game
