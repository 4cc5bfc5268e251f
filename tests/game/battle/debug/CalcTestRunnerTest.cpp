/*
 * Runs the calculation test runner with effect handlers of known outcome and checks the statistics
 * it gathers. The fixture registers a factory that makes those handlers, gives the runner two
 * statuses and a stats panel, and RunToEnd() steps the run to its end; the tests then read the
 * counts, report and clipboard. Separate tests feed the stats panel by hand and check how the
 * number input treats text it cannot use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/ui/Gui.h"
#include "game/battle/SampleBattleTestSupport.h"
#include "game/battle/core/ActionTaskFactory.h"
#include "game/battle/core/EffectHandler.h"
#include "game/battle/debug/CalcTestRunner.h"
#include "game/battle/tasks/BattleActionTaskFactory.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/VariantTypes.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/party/PartyTestSupport.h"

namespace {

using game::CalcStatsPanel;
using game::CalcTestRunner;

// A handler of fixed outcome: 12 for the first set-up and a miss after it, counted per handler.
struct RunnerFixedHandler : game::EffectHandler {
    void Setup(game::CharacterParameter* /*actor*/, game::CharacterParameter* /*target*/,
               const game::MasterRecord* /*command*/, const game::OwnedItem* /*extra*/) override {
        // The first call gives value 12 with status 0, later ones value 0 with status 2. The
        // counter belongs to the handler, so a run with two handlers produces two results of 12.
        Result().Set(setups == 0 ? 12 : 0, setups == 0 ? 0 : 2, 0, nullptr, false);
        ++setups;
    }
    int setups = 0;
};

struct FixedFactory : game::BattleActionTaskFactory {
    std::unique_ptr<game::EffectHandler> CreateResultEntry(std::int32_t /*kind*/) override {
        return std::make_unique<RunnerFixedHandler>();
    }
};

// A Mire Rat's status against another's, with the sample's Attack (ability 10, effect set 7) or a command
// whose set (99) holds the same physical hit twice (ability 99); the handlers are of fixed outcome.
class CalcTestRunnerTest : public battle_test::SampleBattleTest {
protected:
    void SetUp() override {
        SampleBattleTest::SetUp();
        // The task factory's handlers, as the screen's start selects them.
        game::BuildVariantHolder::Instance().Install(std::make_unique<party_test::FixedVariant>(6));
        game::BattleActionTaskFactory::Register();
        // Registered after the regular factory and before Init(), so that the fixed handlers are
        // the ones the runner gets. The variant is installed earlier still, as the choice depends
        // on it.
        game::VariantTypes<game::ActionTaskFactory>::Register<FixedFactory>();
        game::ActionTaskFactoryRegistry::Instance().Init();
        for (auto& status : statuses) {
            status = std::make_unique<game::BattleUnitStatus>();
            status->InitFromMaster(*data->Get<game::EnemyRecord>(1));
        }
        // Effect 7 is entered in two columns of set 99, which is what makes the runner create two
        // handlers for ability 99.
        master_test::PutRecord<game::EffectSetRecord>({{0, 99}, {1, 7}, {5, 7}});
        master_test::PutRecord<game::AbilityRecord>({{0, 99}, {29, 99}});
        // The runner works through raw pointers to the panel and statuses, which the fixture owns
        // for the whole test.
        runner.stats = &stats;
        runner.first = statuses[0].get();
        runner.second = statuses[1].get();
    }
    void RunToEnd(std::int32_t abilityId, std::int32_t count) {
        runner.command = data->Get<game::AbilityRecord>(abilityId);
        ASSERT_NE(runner.command, nullptr);
        runner.repeatCount = count;
        eng::Routine run = runner.RunForward();
        // Steps the coroutine by hand with an empty body, so the run finishes here without any
        // engine frames passing.
        while (run.MoveNext()) {
        }
    }

    std::unique_ptr<game::BattleUnitStatus> statuses[2];
    CalcStatsPanel stats;
    CalcTestRunner runner;
};

TEST_F(CalcTestRunnerTest, ACountOfZeroShowsEmptyBlocksAndEveryStatusAtZero) {
    // With no repetitions the value and condition blocks are empty, but the status block still
    // lists its six fixed entries at 0.
    RunToEnd(10, 0);
    EXPECT_EQ(runner.repetitions(), 0);
    EXPECT_TRUE(stats.ValueCounts().empty());
    EXPECT_TRUE(stats.ConditionCounts().empty());
    const auto statuses = stats.StatusCounts();
    ASSERT_EQ(statuses.size(), CalcStatsPanel::Statuses().size());
    for (const auto& [status, count] : statuses)
        EXPECT_EQ(count, 0) << status;
    // Separator, no values, separator, the six statuses, separator, no conditions, separator.
    EXPECT_EQ(stats.lines().size(), 4u + CalcStatsPanel::Statuses().size());
    const std::string report = stats.CopyReport();
    for (const auto& [status, name] : CalcStatsPanel::Statuses())
        EXPECT_NE(report.find(std::string(name) + "\t0\n"), std::string::npos) << name << "\n" << report;
    // CopyReport() both returns the text and puts it on the system clipboard, so the two must be
    // equal.
    EXPECT_EQ(eng::GUIUtility::systemCopyBuffer(), report);
}

TEST_F(CalcTestRunnerTest, ACommandWithTwoHandlersRunsTwiceTheCountAndCountsBoth) {
    // Three repetitions with two handlers give 3 x 2 = 6 results: two of value 12 and four misses.
    RunToEnd(99, 3);
    EXPECT_EQ(runner.repetitions(), 6);
    ASSERT_EQ(stats.results().size(), 6u);
    std::int32_t counted = 0;
    for (const auto& [status, count] : stats.StatusCounts())
        counted += count;
    EXPECT_EQ(counted, 6);
    // Each handler's first result is 12 and the others misses, both handlers counted together.
    EXPECT_EQ(stats.ValueCounts(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{12, 2}, {0, 4}}));
    // Entries follow the fixed status order, which begins with NoEffect, so index 1 holds status 0
    // and index 2 holds status 2.
    EXPECT_EQ(stats.StatusCounts()[1], (std::pair<std::int32_t, std::int32_t>{0, 2}));
    EXPECT_EQ(stats.StatusCounts()[2], (std::pair<std::int32_t, std::int32_t>{2, 4}));
    // A new run replaces the old one's results.
    RunToEnd(10, 2);
    // Two results, not eight: the six from the previous run are cleared when the new one starts.
    EXPECT_EQ(stats.results().size(), 2u);
}

TEST(CalcStatsPanelTest, CountsKeepTheirFirstSeenOrderAndTheReportHasEveryBlock) {
    CalcStatsPanel stats;
    stats.AddResult({12, 0, {"Poison"}});
    stats.AddResult({0, 2, {}});
    // Repeats value 12 and "Poison" after other entries. Both counts rise to 2 in their old
    // places, and "Blind" is appended after "Poison" although it comes first in this result.
    stats.AddResult({12, 0, {"Blind", "Poison"}});
    EXPECT_EQ(stats.ValueCounts(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{12, 2}, {0, 1}}));
    EXPECT_EQ(stats.ConditionCounts(),
              (std::vector<std::pair<std::string, std::int32_t>>{{"Poison", 2}, {"Blind", 1}}));
    // Values and conditions appear only if seen, while statuses that never occurred are still
    // written with 0. A blank line closes each block.
    EXPECT_EQ(stats.BuildReport(),
              "[values]\n12\t2\n0\t1\n\n[statuses]\nNoEffect\t0\nPlain\t2\nMiss\t1\nNothingToChange\t0\n"
              "Recovery\t0\nMp\t0\n\n[conditions]\nPoison\t2\nBlind\t1\n\n");
}

TEST(NumberInputPanelTest, ANonNumericEntryKeepsThePreviousValueAndWarns) {
    game::NumberInputPanel input;
    input.OnTextChanged("abc");
    EXPECT_EQ(input.value, 0) << "0 when there was none";
    EXPECT_EQ(input.warning(), "'abc' is not a whole number: 0 is kept");
    input.OnTextChanged("25");
    EXPECT_EQ(input.value, 25);
    EXPECT_TRUE(input.warning().empty());
    // Each text fails in its own way: empty, trailing letters, too large for 32 bits, a fraction,
    // and a leading space. The last shows that the whole text must be a number, since std::stoi
    // would skip the space and accept 3.
    for (const char* text : {"", "12x", "99999999999", "1.5", " 3"}) {
        input.OnTextChanged(text);
        EXPECT_EQ(input.value, 25) << text;
        EXPECT_FALSE(input.warning().empty()) << text;
    }
    // A leading minus is part of a whole number, so negative values are accepted.
    input.OnTextChanged("-4");
    EXPECT_EQ(input.value, -4);
}

}  // namespace
