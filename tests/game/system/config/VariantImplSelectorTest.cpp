/*
 * Picks one implementation each for the slots A, B and C by the build's variant id and forwards
 * calls to the chosen one. A and B stay empty when nothing matches, and their getters then throw,
 * whereas C falls back to a default that returns values unchanged. Classes are registered before
 * the selector is used, because a selection can only draw on what is there by then.
 */
#include "game/system/config/VariantImplSelector.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/Errors.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/VariantTypes.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/config/DefaultVariantImplC.h"
#include "support/EngineTest.h"

namespace {

using game::VariantImplSelector;

// Registered as a type and taken up by the holder's own Init, not handed over as a ready instance.
class BuildThree final : public game::BuildVariantSource {
public:
    std::int32_t VariantId() const override { return 3; }
};

// Tag tells apart two classes of one variant.
template <std::int32_t Id, std::int32_t Tag>
class ImplA final : public game::VariantImplA {
public:
    std::int32_t VariantId() const override { return Id; }
    // Returns the same character untouched: the tests look at which class was selected, not at
    // levelling.
    game::OwnedCharacter& LevelUp(game::OwnedCharacter& character, std::int32_t,
                                  const game::BattleReward*) const override {
        return character;
    }
};

// Its results differ from the default's, so a number shows which class answered: a cost of 12
// becomes 6 instead of 12, and a value of 7 becomes 70 instead of 7. The halving is integer
// division, so a cost of 7 would give 3.
template <std::int32_t Id>
class HalfCost final : public game::VariantImplC {
public:
    std::int32_t VariantId() const override { return Id; }
    std::int32_t AdjustAbilityCost(const game::OwnedCharacter*, std::int32_t baseCost) const override {
        return baseCost / 2;
    }
    std::int32_t GetDisplayValue(const game::OwnedCharacter*, std::int32_t value) const override {
        return value * 10;
    }
};

using VariantImplSelectorTest = EngineTest;

TEST_F(VariantImplSelectorTest, WithoutAVariantCFallsBackToTheDefaultAndAAndBStayEmpty) {
    // Both classes are for variant 3 while no build source is set, so neither may be chosen.
    game::VariantTypes<game::VariantImplA>::Register<ImplA<3, 1>>();
    game::VariantTypes<game::VariantImplC>::Register<HalfCost<3>>();
    VariantImplSelector::InitA();
    VariantImplSelector::InitB();
    VariantImplSelector::InitC();
    EXPECT_EQ(VariantImplSelector::InstanceA().Selected(), nullptr) << "build 0 matches no variant class";
    EXPECT_THROW(VariantImplSelector::GetSelectedA(), eng::NullReferenceException);
    EXPECT_THROW(VariantImplSelector::GetSelectedB(), eng::NullReferenceException);
    // A pointer dynamic_cast gives null for another class, so this tests the type of the fallback
    // and not just that one exists.
    EXPECT_NE(dynamic_cast<game::DefaultVariantImplC*>(&VariantImplSelector::GetSelectedC()), nullptr);
    EXPECT_EQ(VariantImplSelector::AdjustAbilityCost(nullptr, 12), 12);
    EXPECT_EQ(game::DefaultVariantImplC().AdjustAbilityCost(nullptr, 12), 12);
    EXPECT_EQ(VariantImplSelector::GetDisplayValue(nullptr, 7), 7) << "the fallback shows a value as it is";
}

TEST_F(VariantImplSelectorTest, TheLatestClassOfTheBuildsVariantWins) {
    game::VariantTypes<game::BuildVariantSource>::Register<BuildThree>();
    // The holder has to take up the source before InitA, which compares the registered classes
    // with the build's variant.
    game::BuildVariantHolder::Instance().Init();
    game::VariantTypes<game::VariantImplA>::Register<ImplA<3, 1>>();
    game::VariantTypes<game::VariantImplA>::Register<ImplA<3, 2>>();
    // Registered last but for variant 5, so it must lose; among the two classes for variant 3 the
    // later one, tag 2, wins.
    game::VariantTypes<game::VariantImplA>::Register<ImplA<5, 3>>();
    game::VariantTypes<game::VariantImplC>::Register<HalfCost<3>>();
    VariantImplSelector::InitA();
    using Latest = ImplA<3, 2>;
    EXPECT_NE(dynamic_cast<Latest*>(&VariantImplSelector::GetSelectedA()), nullptr);
    // InitC has not been called in this test, so the call itself must lead to the selection of
    // HalfCost: 12 / 2 = 6.
    EXPECT_EQ(VariantImplSelector::AdjustAbilityCost(nullptr, 12), 6)
        << "the cost is adjusted outside battle too, before any battle set-up ran InitC";
    EXPECT_EQ(VariantImplSelector::GetDisplayValue(nullptr, 7), 70) << "and so is the value a menu shows";
}

}  // namespace
