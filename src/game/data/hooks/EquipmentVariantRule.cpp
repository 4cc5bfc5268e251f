/*
 * Picks the rules object the equipment pages read: the installed provider, or one shared fallback.
 */
#include "game/data/hooks/EquipmentVariantRule.h"

namespace game {

namespace {
// The default variant's equipment rules.
class DefaultEquipmentRules final : public EquipmentVariantRuleProvider {
public:
    std::int32_t VariantId() const override { return 0; }
};
}  // namespace

const EquipmentVariantRuleProvider& EquipmentVariantRule::Rules() const {
    // Static, so the returned reference outlives the call; it is built once, on first use.
    static const DefaultEquipmentRules defaults;
    if (const EquipmentVariantRuleProvider* provider = Provider())
        return *provider;
    return defaults;
}

}  // namespace game
