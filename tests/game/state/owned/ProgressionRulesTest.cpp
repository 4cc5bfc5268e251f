#include "game/state/owned/GrowthRules.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "game/data/hooks/VariantTypes.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/config/VariantImplSelector.h"
#include "support/EngineTest.h"

namespace {

class VariantGrowth final : public game::VariantImplA {
public:
    std::int32_t VariantId() const override { return game::ConfigManager::GetVariantId(); }
    game::OwnedCharacter& Apply(game::OwnedCharacter& character, std::int32_t) const override {
        return character;
    }
};

class GrowthRulesTest : public EngineTest {};

TEST_F(GrowthRulesTest, TheDefaultStandsInWhenNoClassMatchesTheVariant) {
    EXPECT_THROW(game::VariantImplSelector::GetSelectedA(), eng::NullReferenceException);
    EXPECT_NE(dynamic_cast<game::DefaultVariantImplA*>(&game::GrowthRules::Selected()), nullptr);
    EXPECT_EQ(&game::VariantImplSelector::GetSelectedA(), &game::GrowthRules::Selected())
        << "kept in selector A";
}

TEST_F(GrowthRulesTest, AClassOfTheVariantIsPreferred) {
    game::VariantTypes<game::VariantImplA>::Register<VariantGrowth>();
    game::GrowthRules::InitSelector();
    EXPECT_NE(dynamic_cast<VariantGrowth*>(&game::GrowthRules::Selected()), nullptr);
}

}  // namespace
