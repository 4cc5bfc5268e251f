#pragma once

#include <functional>
#include <memory>

#include "game/data/hooks/HubSlot.h"
#include "game/data/hooks/RuleProvider.h"

namespace game {

// The kind of provider that hub slot S takes. The provider base of a slot's hook derives from it (its
// operations and defaults are the hook's), and a provider for a slot whose provider base has not been
// written yet derives from it directly.
template <HubSlot S>
class SlotProvider : public virtual RuleProvider {
public:
    static constexpr HubSlot kSlot = S;
};

// Whether the provider is a SlotProvider of the slot.
bool IsSlotProvider(HubSlot slot, const RuleProvider& provider);
// Hands the provider to `take` when it is a SlotProvider of the slot (a typed call of TypeUtil::IfIs);
// nothing for a value that is no slot.
void OfferAsSlotProvider(HubSlot slot, const std::shared_ptr<RuleProvider>& provider,
                         const std::function<void(const std::shared_ptr<RuleProvider>&)>& take);

}  // namespace game
