#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class IdPairRecord;
class MasterRecord;

// A character as the menu command rules see it. The rules (state/owned) sit below the user data and the
// party's data query, so the character's side answers through this view (state/party's CharacterCommandUser
// is the one over an owned character).
class MenuCommandUser {
public:
    virtual ~MenuCommandUser() = default;

    // Its conditions keep it from acting at all.
    virtual bool IsDisabled() const = 0;
    // Its conditions let it use the command from the command set (BattleUtility::CanExecuteCommand).
    virtual bool CanExecute(const MasterRecord* command, const MasterRecord* commandSet) const = 0;
    // The user data's blocked ids (the catalogue ids of the entries the menus refuse).
    virtual std::vector<std::int32_t> BlockedIds() const = 0;
    // The character's command sets, in order.
    virtual std::vector<const MasterRecord*> CommandSets() const = 0;
    // The variant's cost rule: 0 points against the computed cost, 1 charges of the command's kind, any
    // other value pays everything.
    virtual std::int32_t CostRule() const { return 0; }
    // Points the cost is compared with, and the cost the variant computes from a command's base cost.
    virtual std::int32_t CurrentPoints() const = 0;
    virtual std::int32_t CostFor(std::int32_t baseCost) const = 0;
    // Uses left of a charge kind; false when none are recorded for it.
    virtual bool ChargesOf(std::int32_t kind, std::int32_t& count) const = 0;
    // The character's owned entries (learned abilities and the like), in order; none by default.
    virtual std::vector<std::shared_ptr<IdPairRecord>> OwnedEntries() const { return {}; }
    // The data query of a command set over the candidates (DataQuery::Query by kind); none by default.
    virtual std::vector<std::shared_ptr<IdPairRecord>> QueryEntries(
        const MasterRecord* /*commandSet*/,
        const std::vector<std::shared_ptr<IdPairRecord>>& /*candidates*/) const {
        return {};
    }
    // The character's number, which the equipment match hook is asked about.
    virtual std::int32_t CharacterId() const { return 0; }
    // The variant matches a command's links to entries by category key (ConfigManager::GetRuleFlag21)
    // rather than by an entry's own category group.
    virtual bool UsesEquipmentLinks() const { return false; }
};

}  // namespace game
