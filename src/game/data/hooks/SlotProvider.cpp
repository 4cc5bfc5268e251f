#include "game/data/hooks/SlotProvider.h"

#include <array>
#include <cstddef>
#include <utility>

namespace game {

namespace {
using KindTest = bool (*)(const RuleProvider&);

template <HubSlot S>
bool IsProviderOf(const RuleProvider& provider) {
    return dynamic_cast<const SlotProvider<S>*>(&provider) != nullptr;
}

template <std::size_t... I>
constexpr std::array<KindTest, sizeof...(I)> MakeKindTests(std::index_sequence<I...>) {
    return {&IsProviderOf<static_cast<HubSlot>(I + 1)>...};
}

constexpr auto kKindTests = MakeKindTests(std::make_index_sequence<kHubSlotCount>());
}  // namespace

bool IsSlotProvider(HubSlot slot, const RuleProvider& provider) {
    return IsHubSlot(slot) && kKindTests[static_cast<std::size_t>(slot) - 1](provider);
}

}  // namespace game
