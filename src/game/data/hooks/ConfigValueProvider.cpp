/*
 * Reads both fallback values from the service hub's variant rules on each call, so no copy is kept
 * here.
 */
#include "game/data/hooks/ConfigValueProvider.h"

#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"

namespace game {

std::int32_t ConfigValueProvider::RuleValueA() {
    return ServiceHub::Instance().GetVariantRules().GetRuleValue12();
}

std::int32_t ConfigValueProvider::RuleValueB() {
    return ServiceHub::Instance().GetVariantRules().GetPartyLayoutRule();
}

}  // namespace game
