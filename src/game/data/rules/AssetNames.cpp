/*
 * Turns a base asset name into the one an object id calls for: the switch settles ids with fixed
 * texts first, and whatever falls through gets a suffix or stays unchanged.
 */
#include "game/data/rules/AssetNames.h"

#include "game/data/hooks/NameKeepHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/rules/AssetSuffixTable.h"
#include "game/data/rules/RuleDataTables.h"

namespace game {

std::string AssetNames::ApplyIdVariant(const std::string& name, std::int32_t id, bool alternative) {
    switch (id) {
        case 601:
            return RuleDataTables::GetText(id) + (alternative ? kDetailedSuffix : "");
        case 665:
        case 666:
            return alternative ? name : RuleDataTables::GetText(id);
        case 681:
            return alternative ? WithSuffix(name, id) : RuleDataTables::GetText(id);
        default:
            break;
    }
    // The hook is asked only outside the alternative view, so there a kept id still gets its
    // suffix: "x" with 401 becomes "x_petrify".
    if (!alternative && ServiceHub::Instance().GetSideHook<NameKeepHook>().KeepsName(id))
        return name;
    return WithSuffix(name, id);
}

std::string AssetNames::WithSuffix(const std::string& name, std::int32_t id) {
    const std::string* suffix = AssetSuffixTable::Find(id);
    return suffix == nullptr ? name : name + *suffix;
}

}  // namespace game
