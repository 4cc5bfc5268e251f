/*
 * Installs a build variant, registers tagged provider classes and checks which of them the
 * selector then answers with. Use() does the whole set-up and ends in InitD(), after which a test
 * asks Selector() for an actor or rules object and reads its tag or number to learn which class
 * supplied it. Sources are chosen per interface, so one variant can draw its enemy actors from one
 * class and its party actors from another. The last test skips Use() and covers the selector with
 * no source registered.
 */
#include "game/battle/core/VariantSelectorD.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Errors.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleRules.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/VariantTypes.h"
#include "game/state/party/PartyTestSupport.h"
#include "support/EngineTest.h"

namespace {

class TaggedActor final : public game::ActorStateMachineBase {
public:
    explicit TaggedActor(int value) : tag(value) {}
    int tag;
};

// The number reported here is the provider's tag, not its variant id: FullProvider<2, 1> answers 1
// and FullProvider<6, 2> answers 2.
class RulesOfVariant : public game::BattleRules {
public:
    explicit RulesOfVariant(int number) : number_(number) {}
    std::int32_t GetVariantNumber() const override { return number_; }

private:
    int number_;
};

// Provider classes of variants 2 and 6; the tag tells which class made an actor.
template <int Variant, int Tag>
class FullProvider final : public game::BattleObjectProvider,
                           public game::PartyActorSource,
                           public game::Variant6PartyActorSource,
                           public game::EnemyActorSource,
                           public game::BattleRulesSource {
public:
    std::int32_t VariantId() const override { return Variant; }
    std::shared_ptr<game::ActorStateMachineBase> CreatePartyActor() override {
        return std::make_shared<TaggedActor>(Tag);
    }
    // The offset of 100 keeps this route apart from CreatePartyActor() of the same class: tag 2
    // gives 102 here and 2 there.
    std::shared_ptr<game::ActorStateMachineBase> CreateVariant6PartyActor() override {
        return std::make_shared<TaggedActor>(Tag + 100);
    }
    std::shared_ptr<game::ActorStateMachineBase> CreateEnemyActor() override {
        return std::make_shared<TaggedActor>(Tag);
    }
    game::BattleRules& GetBattleRules() override { return rules_; }

private:
    RulesOfVariant rules_{Tag};
};

template <int Variant, int Tag>
class EnemyOnlyProvider final : public game::BattleObjectProvider, public game::EnemyActorSource {
public:
    std::int32_t VariantId() const override { return Variant; }
    std::shared_ptr<game::ActorStateMachineBase> CreateEnemyActor() override {
        return std::make_shared<TaggedActor>(Tag);
    }
};

// The actor must not be null. The cast is to a reference, so an actor of another type throws
// std::bad_cast instead of yielding a wrong tag.
int TagOf(const std::shared_ptr<game::ActorStateMachineBase>& actor) {
    return dynamic_cast<TaggedActor&>(*actor).tag;
}

class VariantSelectorDTest : public EngineTest {
protected:
    void Use(int variant) {
        game::BuildVariantHolder::Instance().Install(std::make_unique<party_test::FixedVariant>(variant));
        using Types = game::VariantTypes<game::BattleObjectProvider>;
        // Registration order matters: both variant 2 classes supply enemy actors, and the tests
        // expect the later one, tag 3, to win. The variant 3 class matches neither running
        // variant, so tag 4 must not turn up.
        Types::Register<FullProvider<2, 1>>();
        Types::Register<FullProvider<6, 2>>();
        Types::Register<EnemyOnlyProvider<2, 3>>();
        Types::Register<FullProvider<3, 4>>();
        game::VariantSelectorD::InitD();
    }
    game::VariantSelectorD& Selector() { return game::VariantSelectorD::InstanceD(); }
};

TEST_F(VariantSelectorDTest, OnlyTheRunningVariantsProvidersRegisterAndTheLaterClassWins) {
    Use(2);
    EXPECT_EQ(TagOf(Selector().CreateEnemyActor()), 3) << "the later class of variant 2";
    EXPECT_EQ(TagOf(Selector().CreatePartyActor()), 1) << "the enemy-only class left the party source";
    EXPECT_EQ(Selector().GetBattleObject().GetVariantNumber(), 1);
    EXPECT_EQ(game::BattleRules::Current().GetVariantNumber(), 1) << "the rules the battle asks";
    // FullProvider<2, 1> does implement the variant 6 source, yet under variant 2 that source
    // stays unset and asking for it throws.
    EXPECT_THROW(Selector().CreateVariant6PartyActor(), eng::NullReferenceException);
}

TEST_F(VariantSelectorDTest, Variant6HasNoPlainPartyActorSource) {
    Use(6);
    EXPECT_EQ(TagOf(Selector().CreateVariant6PartyActor()), 102);
    EXPECT_THROW(Selector().CreatePartyActor(), eng::NullReferenceException);
    EXPECT_EQ(Selector().GetBattleObject().GetVariantNumber(), 2);
}

TEST_F(VariantSelectorDTest, NothingRegisteredIsANamedErrorAndTheRulesFallBackToTheDefaults) {
    try {
        Selector().GetBattleObject();
        // Reached just when GetBattleObject() returns normally, which turns a missing exception
        // into a failure.
        FAIL() << "no rules source";
    } catch (const eng::NullReferenceException& error) {
        EXPECT_NE(std::string(error.what()).find("battle rules object"), std::string::npos);
    }
    EXPECT_EQ(game::BattleRules::Current().GetQueueCheckMode(), 0);
}

}  // namespace
