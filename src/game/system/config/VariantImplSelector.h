#pragma once

#include <cstdint>
#include <memory>

#include "game/system/config/VariantImpl.h"

namespace game {

// One build-variant extension point: among the registered implementation classes of its contract
// (VariantTypes), Init keeps the one whose declared variant equals the build's; when several declare it,
// the latest registered wins. Selected stays as it was when nothing matches.
template <class Contract>
class VariantSelector {
public:
    Contract* Selected() const { return selected_.get(); }
    void SetSelected(std::unique_ptr<Contract> implementation) { selected_ = std::move(implementation); }
    void Init();

private:
    std::unique_ptr<Contract> selected_;
};

using VariantSelectorA = VariantSelector<VariantImplA>;
using VariantSelectorB = VariantSelector<VariantImplB>;
using VariantSelectorC = VariantSelector<VariantImplC>;
// Init is defined, and the three selectors instantiated, in VariantImplSelector.cpp alone.
extern template class VariantSelector<VariantImplA>;
extern template class VariantSelector<VariantImplB>;
extern template class VariantSelector<VariantImplC>;

// The three selectors, each created empty on first use. The start-up sequence runs InitB and InitA; battle
// set-up runs InitC. Using A or B when nothing matched is a programming error (NullReferenceException
// naming the selector; ProgressionRules, in state/owned, gives A its default). C falls back to
// DefaultVariantImplC, and is initialised on first use, so the ability cost is answered outside battle too.
// Main thread only.
class VariantImplSelector {
public:
    static VariantSelectorA& InstanceA();
    static VariantSelectorB& InstanceB();
    static VariantSelectorC& InstanceC();

    static void InitA() { InstanceA().Init(); }
    static void InitB() { InstanceB().Init(); }
    // The scan, then the fallback when nothing matched.
    static void InitC();

    // NullReferenceException when the selector has nothing selected.
    static VariantImplA& GetSelectedA();
    static VariantImplB& GetSelectedB();
    static VariantImplC& GetSelectedC();

    static std::int32_t AdjustAbilityCost(const OwnedCharacter* user, std::int32_t baseCost) {
        return GetSelectedC().AdjustAbilityCost(user, baseCost);
    }
    // The number the selected C shows for a value of the character: entry costs and value lines.
    static std::int32_t GetDisplayValue(const OwnedCharacter* character, std::int32_t value) {
        return GetSelectedC().GetDisplayValue(character, value);
    }
};

}  // namespace game
