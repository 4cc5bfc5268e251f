/*
 * Checks which growth rules the selector hands out: a registered class of the current variant, or
 * else the default. The choice is kept in selector A, so later reads return the same object.
 */
#include "game/state/owned/ProgressionRules.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "game/data/hooks/VariantTypes.h"
#include "game/state/owned/DefaultVariantImplA.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/config/VariantImplSelector.h"
#include "support/EngineTest.h"

namespace {

class VariantGrowth final : public game::VariantImplA {
public:
    // Returns the configured id, so this class belongs to whichever variant is current.
    std::int32_t VariantId() const override { return game::ConfigManager::GetVariantId(); }
    game::OwnedCharacter& LevelUp(game::OwnedCharacter& character, std::int32_t,
                                  const game::BattleReward*) const override {
        return character;
    }
};

class ProgressionRulesTest : public EngineTest {};

TEST_F(ProgressionRulesTest, TheDefaultStandsInWhenNoClassMatchesTheVariant) {
    // This must come before the first Selected() call, which fills the selector and would end the
    // throwing.
    EXPECT_THROW(game::VariantImplSelector::GetSelectedA(), eng::NullReferenceException);
    EXPECT_NE(dynamic_cast<game::DefaultVariantImplA*>(&game::ProgressionRules::Selected()), nullptr);
    EXPECT_EQ(&game::VariantImplSelector::GetSelectedA(), &game::ProgressionRules::Selected())
        << "kept in selector A";
}

TEST_F(ProgressionRulesTest, AClassOfTheVariantIsPreferred) {
    game::VariantTypes<game::VariantImplA>::Register<VariantGrowth>();
    // The class has to be registered before the selector is initialised for it to be found.
    game::ProgressionRules::InitSelector();
    EXPECT_NE(dynamic_cast<VariantGrowth*>(&game::ProgressionRules::Selected()), nullptr);
}

}  // namespace
