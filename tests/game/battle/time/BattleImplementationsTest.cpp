/*
 * Exercises how a battle picks its variant-specific classes: formula rules, the effect factory,
 * unit visuals and the start-up object. The fixture offers the game's classes through Register,
 * each test sets the variant, and InitAtBattleStart then fills the registries that the assertions
 * read. That order matters, since the selection follows the variant in force when it runs.
 * Registries, seams and the service hub are reached through static accessors, so a test changes
 * what later calls see. The remaining tests work on DefaultBattleRules: which time system it
 * creates, which sprite group it names and what its command questions receive.
 */
#include "game/battle/time/BattleImplementations.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleEffectRegistry.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleVariantRegistries.h"
#include "game/battle/core/GameUnitFacingRules.h"
#include "game/battle/core/Variant6EffectFactoryA.h"
#include "game/battle/core/Variant6EffectFactoryB.h"
#include "game/battle/formulas/BattleRulesRegistry.h"
#include "game/battle/formulas/CalcInfo.h"
#include "game/battle/formulas/GameFormulaRules.h"
#include "game/battle/time/BattleTimeSystemA.h"
#include "game/battle/time/BattleWideEffects.h"
#include "game/battle/time/DefaultBattleRules.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/time/TurnOrderSystem.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/state/owned/BattleSeams.h"

namespace {

// Variant rules whose battle-system rule the test picks.
class ImplementationsSystemRule final : public game::VariantRules {
public:
    // The number goes out unchanged through GetRuleMode3, which is what CreateTimeSystem chooses
    // by.
    explicit ImplementationsSystemRule(std::int32_t rule) : rule_(rule) {}
    std::int32_t VariantId() const override { return 0; }
    std::int32_t GetRuleMode3() const override { return rule_; }

private:
    std::int32_t rule_;
};

// A second effect factory of variant 6, offered after the game's own: it makes the inert effect for every id.
// It counts the instances made, so a test can tell a new instance from the old one without comparing
// addresses (the allocator may hand the new one the old one's freed memory).
class LaterFactory final : public game::BattleEffectFactoryProvider {
public:
    LaterFactory() { ++made; }
    // Belongs to the class and not to an object, so it survives the replacement of one instance by
    // the next. A test sets it to 0 before the calls it wants to count.
    static inline int made = 0;
    std::int32_t GetVariantId() const override { return 6; }
    // The id is ignored, so the factory never answers with null.
    std::unique_ptr<game::BattleWideEffect> Create(std::int32_t) const override {
        return std::make_unique<game::InertEffect>();
    }
};

// Rules whose command questions write down the id they are asked with.
class AskingRules final : public game::DefaultBattleRules {
public:
    bool CommandQuestionA(std::int32_t commandId) const override {
        asked.push_back(commandId);
        return true;
    }
    bool CommandQuestionB(std::int32_t commandId) const override {
        // The sign separates the two questions in one list: id 7 is written as 7 by question A and
        // as -7 by question B. For id 0 both write 0.
        asked.push_back(-commandId);
        return false;
    }
    // Mutable because the questions are const overrides and still have to record.
    mutable std::vector<std::int32_t> asked;
};

class BattleImplementationsTest : public time_test::TimeSystemTest {
protected:
    // The classes must be on offer before a test calls InitAtBattleStart, which can select only
    // from what was registered.
    void SetUp() override {
        TimeSystemTest::SetUp();
        game::BattleImplementations::Register();
    }
};

TEST_F(BattleImplementationsTest, VariantSixSelectsTheGameClassesAndTheLaterOfTwoWins) {
    RunAsVariant(6);
    game::BattleImplementations::InitAtBattleStart();
    EXPECT_NE(dynamic_cast<game::GameFormulaRules*>(game::BattleRulesRegistry::Instance().Current()),
              nullptr);
    EXPECT_EQ(game::BattleVariantRegistry::Instance().Get().GetVariantId(), 6);
    game::BattleEffectFactoryProvider& factory = game::BattleEffectFactoryRegistry::Instance().Get();
    EXPECT_NE(dynamic_cast<game::BattleEffectFactory*>(&factory), nullptr);
    ASSERT_TRUE(game::BattleSeams::Current().formulaRules);
    // Compares the pointers themselves: the seam must hand out the very object the registry
    // selected, or rule state such as the calculation record would be split between two objects.
    EXPECT_EQ(game::BattleSeams::Current().formulaRules(), game::BattleRulesRegistry::Instance().Current())
        << "the damage rules read the selected formula rules";
    game::CalcInfo info;
    // The 3 is written through the registry's rules and read back through the seam, so the two
    // paths must meet in the same record.
    info.targetCount = 3;
    game::BattleRulesRegistry::Instance().Current()->SetCalcInfo(info);
    ASSERT_TRUE(game::BattleSeams::Current().formulaTargetCount);
    EXPECT_EQ(game::BattleSeams::Current().formulaTargetCount(), 3)
        << "the battle utility reads the count of the selected rules' calculation record";

    // A second battle under the same variant selects again and must end with the same class.
    game::BattleImplementations::InitAtBattleStart();
    EXPECT_NE(dynamic_cast<game::BattleEffectFactory*>(&game::BattleEffectFactoryRegistry::Instance().Get()),
              nullptr)
        << "the same class again";

    game::BattleImplementations::Register();
    game::VariantTypes<game::BattleEffectFactoryProvider>::Register<LaterFactory>();
    // Constructions before this point do not matter: from here each Init accounts for one, giving
    // 1 and then 2.
    LaterFactory::made = 0;
    game::BattleEffectFactoryRegistry::Instance().Init();
    EXPECT_NE(dynamic_cast<LaterFactory*>(&game::BattleEffectFactoryRegistry::Instance().Get()), nullptr)
        << "the class offered later wins, and a second Register offers nothing again";
    EXPECT_EQ(LaterFactory::made, 1);
    game::BattleEffectFactoryRegistry::Instance().Init();
    EXPECT_EQ(LaterFactory::made, 2) << "each Init makes a new instance";
}

TEST_F(BattleImplementationsTest, AVariantWithoutImplementationsHasNoneAndTheEffectsNameTheRegistry) {
    // Variant 6 comes first so that there is a selection to lose. Starting directly with variant 5
    // could not tell a cleared registry from one that was never filled.
    RunAsVariant(6);
    game::BattleImplementations::InitAtBattleStart();
    RunAsVariant(5);
    game::BattleImplementations::InitAtBattleStart();
    EXPECT_EQ(game::BattleRulesRegistry::Instance().Current(), nullptr);
    EXPECT_EQ(game::BattleEffectFactoryRegistry::Instance().Current(), nullptr)
        << "the previous battle's selection is not kept";
    try {
        // Adding an effect needs the factory to create it, so the missing selection surfaces here
        // as an exception and not as an effect that is silently absent. The 100 is the barrier's
        // parameter.
        Battle().GetEffectRegistry().Add(game::BarrierEffect::kId, std::make_shared<std::int32_t>(100));
        FAIL() << "an effect without a factory";
    } catch (const game::MissingVariantImplException& error) {
        // The text has to name both the registry and the variant, so that a reader of the error
        // knows which selection came up short and for whom.
        const std::string message = error.what();
        EXPECT_NE(message.find("BattleEffectFactoryRegistry"), std::string::npos) << message;
        EXPECT_NE(message.find("variant 5"), std::string::npos) << message;
    }
    // The throw must leave the registry as it was, without an id that has no effect behind it.
    EXPECT_TRUE(Battle().GetEffectRegistry().GetIds().empty()) << "nothing was registered";
}

TEST_F(BattleImplementationsTest, VariantSixsStartUpObjectIsItsFactoryAndItsUnitVisualsItsFacingRules) {
    RunAsVariant(6);
    game::BattleImplementations::InitAtBattleStart();
    // The unit visual registry keeps the latest class answering the variant: the facing rules, offered after
    // the visual factory.
    EXPECT_NE(dynamic_cast<game::GameUnitFacingRules*>(game::UnitVisualRegistry::Instance().Current()),
              nullptr);
    // Built directly, because the registry's single place for variant 6 is held by the facing
    // rules and cannot supply this factory.
    const game::Variant6EffectFactoryA factoryA;
    const game::Variant6EffectFactoryA* visuals = &factoryA;
    const auto* startup =
        dynamic_cast<game::Variant6EffectFactoryB*>(game::StartupSpareRegistry::Instance().Current());
    ASSERT_NE(startup, nullptr);
    EXPECT_EQ(visuals->GetVariantId(), 6);
    EXPECT_EQ(startup->GetVariantId(), 6);

    // Each factory's object is a new one of its class, with only the defaults of the class it extends.
    const std::unique_ptr<game::Variant6EffectFactoryA> visual = visuals->Create();
    // The start-up object comes out of its registry as a factory, and its Create yields a further
    // object. The factory and its product share a class, hence the same default factor of 0.8 on
    // both.
    const std::unique_ptr<game::Variant6EffectFactoryB> object = startup->Create();
    ASSERT_NE(visual, nullptr);
    ASSERT_NE(object, nullptr);
    EXPECT_NE(visual.get(), visuals);
    EXPECT_TRUE(visual->IsSetUp());
    EXPECT_TRUE(object->IsSetUp());
    EXPECT_FLOAT_EQ(object->factor, 0.8F);
    EXPECT_FLOAT_EQ(startup->factor, 0.8F);

    // Selecting for a variant with no such classes has to empty both registries, although variant
    // 6 filled them just before.
    RunAsVariant(5);
    game::BattleImplementations::InitAtBattleStart();
    EXPECT_EQ(game::UnitVisualRegistry::Instance().Current(), nullptr) << "another variant has none";
    EXPECT_EQ(game::StartupSpareRegistry::Instance().Current(), nullptr);
}

TEST_F(BattleImplementationsTest, TheBattleSystemRulePicksTheTimeSystem) {
    const game::DefaultBattleRules rules;
    // Expected outcome per rule: 0 gives the gauge system, 1 the turn order system and 2 no
    // system.
    struct Case {
        std::int32_t rule;
        bool gauges;
        bool turns;
    };
    for (const Case& c : {Case{0, true, false}, Case{1, false, true}, Case{2, false, false}}) {
        // The single rules object serves all three passes, so CreateTimeSystem has to read the
        // rule from the hub at the call and not when the rules are built.
        game::ServiceHub::Instance().SetVariantRules(std::make_shared<ImplementationsSystemRule>(c.rule));
        const std::shared_ptr<game::BattleSystemBase> system = rules.CreateTimeSystem();
        EXPECT_EQ(dynamic_cast<game::BattleTimeSystemA*>(system.get()) != nullptr, c.gauges)
            << "rule " << c.rule;
        EXPECT_EQ(dynamic_cast<game::TurnOrderSystem*>(system.get()) != nullptr, c.turns)
            << "rule " << c.rule;
        // Both casts also fail on a system of some third class, so two false answers do not prove
        // null. Rule 2 needs this check of its own.
        if (!c.gauges && !c.turns) {
            EXPECT_EQ(system, nullptr) << "rule " << c.rule;
        }
    }
}

TEST_F(BattleImplementationsTest, TheDefaultRulesAreTheSelectorsUnlessTheVariantOffersItsOwn) {
    RunAsVariant(6);
    // Selects the battle rules for the variant. With none offered by variant 6 itself, the default
    // ones must be in place before Setup asks them for a time system.
    game::VariantSelectorD::InitD();
    EXPECT_NE(dynamic_cast<const game::DefaultBattleRules*>(&game::BattleRules::Current()), nullptr);
    Battle().Setup(eng::Ref<eng::Object>(scene), nullptr);
    EXPECT_NE(dynamic_cast<game::BattleTimeSystemA*>(Battle().GetBattleSystem()), nullptr)
        << "a battle set up under the default rules runs the gauge time system";
}

TEST_F(BattleImplementationsTest, TheSpriteGroupIsNeverEmpty) {
    const game::DefaultBattleRules rules;
    // Asked before the test installs a path lookup, so the default has to cover that state too.
    EXPECT_EQ(rules.GetSpriteGroupName(3, 4), game::DefaultBattleRules::kDefaultSpriteGroup);
    // Answers for one pair only. For group 3 and id 5 it returns a string without text, which the
    // rules must replace with the default group.
    game::BattleLoopSeams::Current().assetPathName = [](std::int32_t group, std::int32_t id) {
        return group == 3 && id == 4 ? std::string("unit_rat") : std::string();
    };
    EXPECT_EQ(rules.GetSpriteGroupName(3, 4), "unit_rat");
    EXPECT_EQ(rules.GetSpriteGroupName(3, 5), game::DefaultBattleRules::kDefaultSpriteGroup);
}

TEST_F(BattleImplementationsTest, TheCommandQuestionsGetTheExecutingCommandOrZero) {
    const AskingRules rules;
    // AskForCurrentCommandA and B pass the executing command's id to the matching question and
    // return its answer unchanged, hence true and then false. With nothing executing the id is 0.
    EXPECT_TRUE(rules.AskForCurrentCommandA());
    EXPECT_FALSE(rules.AskForCurrentCommandB());
    EXPECT_EQ(rules.asked, (std::vector<std::int32_t>{0, 0})) << "the queue is idle";
    game::BattleAction action;
    // Compares addresses: the default adjustment returns the action it was given, not a copy.
    EXPECT_EQ(&rules.AdjustAction(action), &action);
}

}  // namespace
