#include "game/ui/widgets/BattlePopups.h"

#include <cstdlib>

#include "engine/core/Component.h"
#include "engine/core/Errors.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"

namespace game {

std::string BattleNumberPopup::DigitsOf(std::int32_t value) {
    // In 64 bits, so the lowest value has its digits too.
    return std::to_string(std::llabs(static_cast<long long>(value)));
}

void BattleNumberPopup::Setup(eng::Transform* target, std::int32_t value, eng::Vector2 screenPosition,
                              bool clampFlag, bool secondFlag) {
    target_ = target;
    value_ = value;
    screenPosition_ = screenPosition;
    clampFlag_ = clampFlag;
    secondFlag_ = secondFlag;
    UiExtensions::SetTextSafe(label.get(), DigitsOf(value));
}

void BattleLabelPopup::Setup(eng::Component* first, eng::Component* target, std::int32_t value) {
    if (target == nullptr)
        throw eng::NullReferenceException("BattleLabelPopup::Setup: no target unit");
    first_ = first;
    target_ = target;
    value_ = value;
    transform()->set_position(target->transform()->position());
    UiExtensions::SetTextSafe(label.get(), BattleNumberPopup::DigitsOf(value));
}

void RegisterBattlePopupCopiers() {
    static const bool registered = [] {
        eng::ComponentCopiers::RegisterParts<BattleNumberPopup>({}, &BattleNumberPopup::label);
        eng::ComponentCopiers::RegisterParts<BattleLabelPopup>({}, &BattleLabelPopup::label);
        return true;
    }();
    (void)registered;
}

}  // namespace game
