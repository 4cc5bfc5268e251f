/*
 * Stores the member of a key-driven row and writes its number label, reusing the base row's
 * character_ and Clear.
 */
#include "game/menu/controllers/MemberRowControllerKeys.h"

#include <utility>

#include "engine/ui/Text.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void MemberRowControllerKeys::SetRecord(std::shared_ptr<OwnedCharacter> character) {
    character_ = std::move(character);
    Clear();
    // With a character the old number stays until SetNumber is called.
    if (character_ == nullptr)
        SetNumber(0);
}

void MemberRowControllerKeys::SetNumber(std::int32_t number) {
    UiViewUtil::SetNumber(numberPart.get(), number);
}

}  // namespace game
