#pragma once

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

}  // namespace game
