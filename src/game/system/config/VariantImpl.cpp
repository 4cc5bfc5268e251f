#include "game/system/config/VariantImpl.h"

#include "game/system/config/VariantBehaviourFactory.h"

namespace game {

// Ignores the identity value and passes on the factory's answer, which is null while no maker is
// registered.
std::shared_ptr<AiBehaviourBase> VariantImplC::GetIdentityBehaviour(std::int32_t /*identity*/) const {
    return VariantBehaviourFactory::CreatePartyInput();
}

}  // namespace game
