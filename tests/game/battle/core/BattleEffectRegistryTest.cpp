/*
 * Checks how the registry of battle-wide effects adds, notifies, ticks and removes them. A factory
 * registered for the running variant hands out effects that write their calls to one shared trace,
 * so a test can compare the exact order of calls. The factory has to be registered before the
 * factory registry is initialised, and both happen in the fixture's set-up.
 */
#include "game/battle/core/BattleEffectRegistry.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/core/BattleLogRecorder.h"
#include "game/battle/core/BattleOutcomeJudge.h"
#include "game/battle/core/BattleVariantRegistries.h"
#include "game/battle/core/BattleWideEffect.h"
#include "game/battle/core/LoopTestSupport.h"

namespace {

// Effect 1 is a barrier: it absorbs damage until its capacity (its source's int) is spent. Every effect
// writes its calls into the shared trace.
class RecordingEffect : public game::BattleWideEffect {
public:
    explicit RecordingEffect(std::vector<std::string>& trace) : trace_(trace) {}
    void Start() override {
        trace_.push_back("Start " + std::to_string(id));
        // The source is untyped, so the cast holds only if the test passed a shared int. Without a
        // source the capacity stays 0, and the first damage notice finishes the effect.
        if (source != nullptr)
            capacity_ = *static_cast<int*>(source.get());
    }
    void End() override { trace_.push_back("End " + std::to_string(id)); }
    void OnTimeTick() override { trace_.push_back("Tick " + std::to_string(id)); }
    void OnFrame() override { trace_.push_back("Frame " + std::to_string(id)); }
    // The effect just marks itself finished; taking it out and calling End is the registry's part.
    // With capacity 10, damage of 4 leaves 6, and a further 6 leaves 0, which already counts as
    // used up.
    void OnDamage(std::int32_t amount) override {
        capacity_ -= amount;
        if (capacity_ <= 0)
            finished = true;
    }

private:
    std::vector<std::string>& trace_;
    int capacity_ = 0;
};

// The effect factory of the running build (variant 0 in a test): ids 1 to 3 are recording effects.
class RecordingFactory final : public game::BattleEffectFactoryProvider {
public:
    explicit RecordingFactory(std::vector<std::string>& trace) : trace_(trace) {}
    std::int32_t GetVariantId() const override { return game::ConfigManager::GetVariantId(); }
    std::unique_ptr<game::BattleWideEffect> Create(std::int32_t id) const override {
        // A null result is how the factory says that it does not know an id; ids 7 and 9 are used
        // for this below.
        if (id > 3)
            return nullptr;
        return std::make_unique<RecordingEffect>(trace_);
    }

private:
    std::vector<std::string>& trace_;
};

class BattleEffectRegistryTest : public loop_test::LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        // The provider is created through a lambda that passes on the fixture's trace, so effects
        // made later write where the tests read.
        game::VariantTypes<game::BattleEffectFactoryProvider>::Register(
            [this] { return std::make_unique<RecordingFactory>(trace); });
        game::BattleEffectFactoryRegistry::Instance().Init();
    }
    game::BattleEffectRegistry& Registry() { return Battle().GetEffectRegistry(); }
};

TEST_F(BattleEffectRegistryTest, ASecondAddOfOneIdIsRefusedBeforeItStarts) {
    battle_test::BattleLogRecorder recorder;
    EXPECT_TRUE(Registry().Add(1, std::make_shared<int>(10)));
    EXPECT_FALSE(Registry().Add(1, std::make_shared<int>(10)));
    EXPECT_FALSE(Registry().Add(7, nullptr));
    // A single "Start 1" shows that neither refused call got as far as starting an effect.
    EXPECT_EQ(trace, (std::vector<std::string>{"Start 1"}));
    EXPECT_EQ(Registry().GetIds(), (std::vector<std::int32_t>{1}));
    const auto& log = recorder.Lines();
    // The recorder may hold other lines too, so the two refusals are looked for at the end of the
    // log.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "Battle-wide effect 1 is already running; not added again");
    EXPECT_EQ(log.back(), "Battle-wide effect 7 is unknown to the effect factory; not added");
    Registry().Remove(1);
    EXPECT_TRUE(Registry().Add(1, nullptr)) << "removed, it may be added again";
}

TEST_F(BattleEffectRegistryTest, RemovingAnIdNeverAddedStillEndsAFreshEffect) {
    // Nothing was added, so the End comes from an effect made for this call, and the trace has no
    // Start before it. For id 9 the factory gives null and nothing is written.
    Registry().Remove(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"End 2"}));
    Registry().Remove(9);
    EXPECT_EQ(trace.size(), 1u) << "no effect for the id: no End";
}

TEST_F(BattleEffectRegistryTest, ABarrierUsedUpExactlyGoesInTheSameDamageNotice) {
    Registry().Add(1, std::make_shared<int>(10));
    // A second effect with room to spare, 90 left after both notices, shows that the same damage
    // reaches both but removes just the one that is spent.
    Registry().Add(2, std::make_shared<int>(100));
    Registry().NotifyDamage(4);
    EXPECT_TRUE(Registry().HasId(1));
    Registry().NotifyDamage(6);
    EXPECT_FALSE(Registry().HasId(1));
    EXPECT_TRUE(Registry().HasId(2));
    EXPECT_EQ(trace.back(), "End 1");
}

TEST_F(BattleEffectRegistryTest, TheTimeTickStopsOnceTheBattleIsDecidedWhileFramesGoOn) {
    Registry().Add(3, nullptr);
    // Drops the "Start 3" entry, so the trace below holds ticks and frames alone.
    trace.clear();
    Registry().Tick();
    Registry().TickFrame();
    // Once an outcome is set, the second Tick leaves no entry while the second TickFrame still
    // does, hence one "Tick 3" and two "Frame 3".
    Battle().GetOutcomeJudge().SetOutcome5();
    Registry().Tick();
    Registry().TickFrame();
    EXPECT_EQ(trace, (std::vector<std::string>{"Tick 3", "Frame 3", "Frame 3"}));
    EXPECT_FALSE(Registry().AnyHidesActionEffects());
}

TEST_F(BattleEffectRegistryTest, AnEffectIsOnTheUnitItIsBoundToAndAnUnregisteredIdIsAnError) {
    game::EnemyBattleUnit& foe = Enemy(1);
    game::EnemyBattleUnit& other = Enemy(2);
    Battle().GetRoster().AddEnemyUnit(&foe);
    Battle().GetRoster().AddEnemyUnit(&other);
    Registry().Add(3, nullptr);
    // An effect is tied to a unit through the unit's parameters, and the lookup by unit has to
    // match on those.
    Registry().Find(3)->bound = foe.GetParameters();
    EXPECT_TRUE(Registry().IsEffectOnUnit(3, &foe));
    EXPECT_FALSE(Registry().IsEffectOnUnit(3, &other));
    // Asking about an effect that is not running throws and does not answer false, so a caller has
    // to know that the id is present.
    EXPECT_THROW(Registry().IsEffectOnUnit(2, &foe), eng::KeyNotFoundException);
    Battle().GetRoster().Clear();
}

}  // namespace
