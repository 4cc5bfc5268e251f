#include "game/data/hooks/OverrideHook.h"

#include <string>
#include <typeinfo>

#include "engine/core/Errors.h"
#include "engine/core/Object.h"

namespace game {

void OverrideHook::SetProvider(std::shared_ptr<RuleProvider> provider) {
    if (provider != nullptr && !Accepts(*provider))
        throw eng::ArgumentException(eng::detail::DemangledName(typeid(*provider)) +
                                     " is not a provider of the kind the hub slot " +
                                     std::string(HubSlotName(slot_)) + " takes");
    provider_ = std::move(provider);
    OnProviderChanged();
}

}  // namespace game
