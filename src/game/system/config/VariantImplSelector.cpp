/*
 * Fills the selectors by making an instance of each offered class and keeping a match. A and B are
 * only read by their get functions, so a selection has to be made first, while C makes its own on
 * demand. Each selector owns its selected object, and a later Init that finds a match destroys it,
 * so a reference from an earlier get must not be kept across one.
 */
#include "game/system/config/VariantImplSelector.h"

#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "game/data/hooks/VariantTypes.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/config/DefaultVariantImplC.h"

namespace game {

template <class Contract>
void VariantSelector<Contract>::Init() {
    const std::int32_t variant = ConfigManager::GetVariantId();
    for (const auto& factory : VariantTypes<Contract>::All()) {
        std::unique_ptr<Contract> candidate = factory();
        // The scan goes on after a match: if classes for variants 3, 5 and 3 are offered and the
        // build is 3, the third replaces the first.
        if (candidate->VariantId() == variant)
            selected_ = std::move(candidate);
    }
}

// These pair with the header's extern template declarations; without them, other source files
// calling Init would not link.
template class VariantSelector<VariantImplA>;
template class VariantSelector<VariantImplB>;
template class VariantSelector<VariantImplC>;

namespace {
template <class Selector>
Selector& Lazy() {
    // Each Selector type gets its own static, so the three selectors are separate.
    static std::unique_ptr<Selector> instance;
    ENG_REGISTER_STATIC_RESET([] { instance.reset(); });
    if (!instance)
        instance = std::make_unique<Selector>();
    return *instance;
}

template <class Contract>
Contract& Require(const VariantSelector<Contract>& selector, const char* name) {
    if (selector.Selected() == nullptr)
        throw eng::NullReferenceException(std::string("VariantImplSelector ") + name +
                                          ": no implementation for the build variant " +
                                          std::to_string(ConfigManager::GetVariantId()) + " is selected");
    return *selector.Selected();
}
}  // namespace

VariantSelectorA& VariantImplSelector::InstanceA() {
    return Lazy<VariantSelectorA>();
}
VariantSelectorB& VariantImplSelector::InstanceB() {
    return Lazy<VariantSelectorB>();
}
VariantSelectorC& VariantImplSelector::InstanceC() {
    return Lazy<VariantSelectorC>();
}

void VariantImplSelector::InitC() {
    VariantSelectorC& selector = InstanceC();
    selector.Init();
    // Init leaves an earlier selection in place when nothing matches, so a repeated InitC keeps it
    // and the default is made only for an empty selector.
    if (selector.Selected() == nullptr)
        selector.SetSelected(std::make_unique<DefaultVariantImplC>());
}

VariantImplA& VariantImplSelector::GetSelectedA() {
    return Require(InstanceA(), "A");
}
VariantImplB& VariantImplSelector::GetSelectedB() {
    return Require(InstanceB(), "B");
}

VariantImplC& VariantImplSelector::GetSelectedC() {
    // Ability use in the field may come before any battle set-up has chosen C.
    if (InstanceC().Selected() == nullptr)
        InitC();
    // InitC leaves something selected whether or not a class matched, so this pointer is not null.
    return *InstanceC().Selected();
}

}  // namespace game
