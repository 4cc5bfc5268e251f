/*
 * Routes the battle's unit rules through one private accessor, Rules, which yields the installed
 * provider or a shared neutral object. The public methods therefore need no null check and hold no
 * default of their own. The defaults live in BattleUnitRuleProvider, so a change there also
 * changes the answers given without a provider.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/data/hooks/BattleUnitRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The battle's unit rules' holder: without a provider every amount stays as it is and no behaviour is
// chosen.
class BattleUnitRuleHook final : public SideHookOf<BattleUnitRuleProvider> {
public:
    using Characters = BattleUnitRuleProvider::Characters;
    using Settings = BattleUnitRuleProvider::Settings;

    std::string Name() const override { return "BattleUnitRuleHook"; }

    // Without a provider an amount of 25 comes back as 25, through the base's default.
    std::int32_t ApplyHalvingItems(const OwnedCharacter* character, std::int32_t amount) const {
        return Rules().ApplyHalvingItems(character, amount);
    }
    std::int32_t ApplyRateItems(Characters characters, std::int32_t type, std::int32_t amount,
                                Settings settings, bool ignore324) const {
        return Rules().ApplyRateItems(characters, type, amount, settings, ignore324);
    }
    std::int32_t ApplyDoublingItem327(const OwnedCharacter* character, std::int32_t amount) const {
        return Rules().ApplyDoublingItem327(character, amount);
    }
    std::int32_t ApplyPartyDoublingItem239(Characters characters, std::int32_t amount) const {
        return Rules().ApplyPartyDoublingItem239(characters, amount);
    }
    // May return null, with or without a provider, so the caller has to test the result before
    // using it.
    std::shared_ptr<AiBehaviourBase> SelectForConditions(BattleUnit& unit) const {
        return Rules().SelectForConditions(unit);
    }
    std::shared_ptr<AiBehaviourBase> SelectPartyAutoBehaviour(std::int32_t unitValue) const {
        return Rules().SelectPartyAutoBehaviour(unitValue);
    }

private:
    // The installed provider, or the base's neutral answers.
    const BattleUnitRuleProvider& Rules() const {
        // Overrides VariantId alone, so that each rule keeps the base's default.
        struct Neutral final : BattleUnitRuleProvider {
            std::int32_t VariantId() const override { return 0; }
        };
        // Static because a reference to it is returned, which must outlive the call.
        static const Neutral neutral;
        if (const BattleUnitRuleProvider* provider = Provider())
            return *provider;
        return neutral;
    }
};

}  // namespace game
