/*
 * Turns a slot number known only at run time into a check against the matching SlotProvider type.
 * Two compile-time tables hold one function per hub slot, and the public functions index them only
 * after IsHubSlot has accepted the value.
 */
#include "game/data/hooks/SlotProvider.h"

#include <array>
#include <cstddef>
#include <utility>

#include "game/core/common/TypeUtil.h"

namespace game {

namespace {
using KindTest = bool (*)(const RuleProvider&);
using SlotTake = std::function<void(const std::shared_ptr<RuleProvider>&)>;
using SlotKindOffer = void (*)(const std::shared_ptr<RuleProvider>&, const SlotTake&);

template <HubSlot S>
bool IsProviderOf(const RuleProvider& provider) {
    // RuleProvider is a virtual base, so a static_cast down to the slot's type would not compile.
    return dynamic_cast<const SlotProvider<S>*>(&provider) != nullptr;
}

template <HubSlot S>
void OfferIfProviderOf(const std::shared_ptr<RuleProvider>& provider, const SlotTake& take) {
    // The typed pointer only proves the kind; `take` gets the original one, as its signature is
    // the same for every slot.
    TypeUtil::IfIs<SlotProvider<S>>(provider,
                                    [&](const std::shared_ptr<SlotProvider<S>>&) { take(provider); });
}

template <std::size_t... I>
constexpr std::array<KindTest, sizeof...(I)> MakeKindTests(std::index_sequence<I...>) {
    // Index 0 holds the test for slot 1, which is why lookups subtract 1 from the slot.
    return {&IsProviderOf<static_cast<HubSlot>(I + 1)>...};
}

template <std::size_t... I>
constexpr std::array<SlotKindOffer, sizeof...(I)> MakeKindOffers(std::index_sequence<I...>) {
    return {&OfferIfProviderOf<static_cast<HubSlot>(I + 1)>...};
}

constexpr auto kKindTests = MakeKindTests(std::make_index_sequence<kHubSlotCount>());
constexpr auto kKindOffers = MakeKindOffers(std::make_index_sequence<kHubSlotCount>());
}  // namespace

bool IsSlotProvider(HubSlot slot, const RuleProvider& provider) {
    return IsHubSlot(slot) && kKindTests[static_cast<std::size_t>(slot) - 1](provider);
}

void OfferAsSlotProvider(HubSlot slot, const std::shared_ptr<RuleProvider>& provider, const SlotTake& take) {
    if (IsHubSlot(slot))
        kKindOffers[static_cast<std::size_t>(slot) - 1](provider, take);
}

}  // namespace game
