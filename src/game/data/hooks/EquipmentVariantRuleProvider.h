#pragma once

#include <cstdint>
#include <vector>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of EquipmentVariantRule, a hook beside the hub's slots: the variant rules of the
// pointer-driven menu's equipment pages. A variant's rules class derives from it beside VariantRules and is
// installed with the variant's providers. The defaults are the default variant's answers.
class EquipmentVariantRuleProvider : public virtual RuleProvider {
public:
    // The slot of each row of the member page, in row order (0: the row is not used); slots 1 to 6.
    virtual std::vector<std::int32_t> GetEquipmentSlotIds() const { return {1, 2, 3, 4, 5, 6}; }
    // The member order runs over every active character (when the hub's play mode agrees).
    virtual bool UsesEquipmentMemberOrder() const { return false; }
    // The automatic-equipping command runs the first optimisation (else the second).
    virtual bool UsesFirstAutoEquip() const { return false; }
    // The parameter comparison evaluates in mode 0 (else 1).
    virtual bool ComparesInModeZero() const { return false; }
    // The candidate list notes the class's slots 1 and 2.
    virtual bool ShowsEquipmentClassNote() const { return false; }
    // Leaving a member picker returns through the frame's page (else the picker hands the member back).
    virtual bool ReturnsThroughFrame() const { return false; }
    // The item page may open a piece of equipment's detail.
    virtual bool AllowsEquipmentDetail() const { return true; }
    // The equipment detail has a parameter page before its member cards.
    virtual bool HasEquipmentParameterPage() const { return false; }
    // The member cards are named after the character records (else after the party members).
    virtual bool NamesCardsFromRecords() const { return false; }
};

}  // namespace game
