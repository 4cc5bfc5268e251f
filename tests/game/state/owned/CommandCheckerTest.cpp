/*
 * Tests the shared CommandChecker by replacing the variant's handler with one that gives fixed
 * answers and logs its calls. A test points the checker at parameters, a command record and
 * perhaps an item through Setup, then runs checks and compares both the result and the log. The
 * log shows whether a refusal came before the handler was asked. The last test registers no
 * handler and so covers the checker's own fallbacks.
 */
#include "game/state/owned/CommandChecker.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/data/hooks/VariantTypes.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/CharacterParameter.h"
#include "game/state/owned/CommandCheckHandler.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/config/ConfigManager.h"
#include "support/EngineTest.h"

namespace {

using game::CommandChecker;
using game::CommandCheckResult;

// A handler that answers fixed values (value 7, code 3, extra 4, ids {9}) and notes what it is asked.
class RecordingHandler final : public game::CommandCheckHandler {
public:
    // The tests register the handler by type and never hold an instance, so the log is static. It
    // outlives a test and must be cleared before a check for emptiness means anything.
    static std::vector<std::string>& Asked() {
        static std::vector<std::string> asked;
        return asked;
    }
    static CommandCheckResult Answer() {
        CommandCheckResult result;
        const std::vector<std::int32_t> ids{9};
        result.Set(7, 3, 4, &ids);
        return result;
    }
    // Answers with whatever variant is configured, so the handler fits the running variant and the
    // tests need not switch to one.
    std::int32_t GetVariantId() const override { return game::ConfigManager::GetVariantId(); }
    CommandCheckResult Evaluate(game::BattleUnit*, game::CharacterParameter&,
                                const game::MasterRecord*) override {
        Asked().push_back("Evaluate");
        return Answer();
    }
    std::int32_t EvaluateForMode(game::BattleUnit*, game::CharacterParameter&,
                                 const game::MasterRecord*) override {
        Asked().push_back("EvaluateForMode");
        return 21;
    }
    std::int32_t ComputeValue(game::BattleUnit*, game::CharacterParameter&, std::int32_t a,
                              std::int32_t b) override {
        // The result keeps both arguments apart: 12 and 3 give 1203, while swapped arguments would
        // give 312.
        Asked().push_back("ComputeValue " + std::to_string(a) + " " + std::to_string(b));
        return a * 100 + b;
    }
    std::int32_t Test(game::BattleUnit*, game::CharacterParameter&, std::int32_t column10,
                      std::int32_t column5) override {
        // Logs column 10 before column 5, the order of the parameters, so a caller that swaps them
        // shows up in the text.
        Asked().push_back("Test " + std::to_string(column10) + " " + std::to_string(column5));
        return 6;
    }
    CommandCheckResult EvaluateNamed(game::BattleUnit*, game::CharacterParameter&, const std::string& name,
                                     std::int32_t) override {
        Asked().push_back("EvaluateNamed '" + name + "'");
        return Answer();
    }
};

class CommandCheckerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Calls logged by an earlier test would still be here, because the log is static.
        RecordingHandler::Asked().clear();
        // Record id 40 differs from the condition id in int 1, so the refusal has to come from the
        // condition id.
        refusing = master_test::MakeRecord<game::ConditionRecord>(
            {{0, 40}, {1, CommandChecker::kRefusingCondition}});
        // A harmless condition that is in the list for every check, refused or not.
        other = master_test::MakeRecord<game::ConditionRecord>({{0, 41}, {1, 6}});
        // A command of int 2 3, int 5 1, int 7 0, int 9 12 (its cost), int 10 8, and text 0 its name.
        command = master_test::MakeRecord<game::AbilityRecord>({{0, 30}, {2, 3}, {5, 1}, {9, 12}, {10, 8}},
                                                               {{0, "ability.rush"}});
        free = master_test::MakeRecord<game::AbilityRecord>({{0, 31}, {7, 2}, {10, 8}});
    }

    // Rebuilds the condition list on each call and points the one shared checker at the given
    // record. A reference from an earlier call is the same object, so it sees the new setup too.
    // The refusing condition goes in last, which means a check must search beyond the first entry
    // to find it.
    CommandChecker& Checker(const game::MasterRecord* record, bool refused) {
        parameters.Conditions() = {other.get()};
        if (refused)
            parameters.Conditions().push_back(refusing.get());
        CommandChecker& checker = CommandChecker::Instance();
        checker.Setup(nullptr, &parameters, record, nullptr);
        return checker;
    }

    // The fixture owns the parameters and records, while the checker and the condition list get
    // raw pointers. They must therefore outlive every check in a test.
    game::CharacterParameter parameters;
    std::unique_ptr<game::ConditionRecord> refusing;
    std::unique_ptr<game::ConditionRecord> other;
    std::unique_ptr<game::AbilityRecord> command;
    std::unique_ptr<game::AbilityRecord> free;
};

TEST_F(CommandCheckerTest, ConditionFiveRefusesInEveryCheckButUsableAndNamedWithoutAskingTheHandler) {
    // Registered inside the test and not in SetUp, because the last test relies on there being no
    // handler.
    game::VariantTypes<game::CommandCheckHandler>::Register<RecordingHandler>();
    struct Check {
        const char* name;
        std::function<CommandCheckResult(CommandChecker&)> run;
        bool refusedByCondition5;
    };
    // The lambdas give checks with different arguments one signature. Evaluate runs in mode 0
    // because mode 2 refuses by itself, which would hide the effect of the condition.
    const std::vector<Check> checks = {
        {"CheckUsable", [](CommandChecker& c) { return c.CheckUsable(); }, false},
        {"CheckIds", [](CommandChecker& c) { return c.CheckIds({30}); }, true},
        {"Evaluate", [](CommandChecker& c) { return c.Evaluate(0); }, true},
        {"EvaluateForMode", [](CommandChecker& c) { return c.EvaluateForMode(1); }, true},
        {"GetCost", [](CommandChecker& c) { return c.GetCost(); }, true},
        {"ComputeValue", [](CommandChecker& c) { return c.ComputeValue(); }, true},
        {"EvaluateNamed", [](CommandChecker& c) { return c.EvaluateNamed(); }, false},
    };
    for (const Check& check : checks) {
        // Cleared for each check, so the log tells only of the check that runs next.
        RecordingHandler::Asked().clear();
        const CommandCheckResult result = check.run(Checker(command.get(), true));
        if (check.refusedByCondition5) {
            EXPECT_EQ(result.GetCode(), CommandCheckResult::kRefused) << check.name;
            EXPECT_EQ(result.GetValue(), 0) << check.name;
            EXPECT_TRUE(RecordingHandler::Asked().empty()) << check.name;
        } else {
            // Both codes come from the handler here: CheckUsable passes on the 6 from Test, and
            // EvaluateNamed the 3 from Answer.
            EXPECT_NE(result.GetCode(), CommandCheckResult::kRefused) << check.name;
            EXPECT_FALSE(RecordingHandler::Asked().empty()) << check.name << " still asks the handler";
        }
    }
}

TEST_F(CommandCheckerTest, TheHandlersAnswersAreWrappedAsEachCheckSays) {
    game::VariantTypes<game::CommandCheckHandler>::Register<RecordingHandler>();
    CommandChecker& checker = Checker(command.get(), false);
    EXPECT_EQ(checker.CheckUsable().GetCode(), 6);
    EXPECT_EQ(RecordingHandler::Asked().back(), "Test 8 1") << "the command's ints 10 and 5";

    const CommandCheckResult evaluated = checker.Evaluate(0);
    EXPECT_EQ(evaluated.GetValue(), 7);
    EXPECT_EQ(evaluated.GetCode(), 3);
    EXPECT_EQ(evaluated.GetExtra(), 4);
    EXPECT_EQ(evaluated.GetIds(), std::vector<std::int32_t>{9});
    // The handler's fixed answer has code 3, so this refusal comes from the mode and not from the
    // handler.
    EXPECT_EQ(checker.Evaluate(2).GetCode(), CommandCheckResult::kRefused) << "mode 2 refuses";

    // The handler's 21 becomes the value and the mode becomes the code: mode 4 gives code 4, while
    // -1 gives 0.
    const CommandCheckResult anyMode = checker.EvaluateForMode(-1);
    EXPECT_EQ(anyMode.GetCode(), 0) << "mode -1 answers 0";
    EXPECT_EQ(anyMode.GetValue(), 21);
    EXPECT_EQ(checker.EvaluateForMode(4).GetCode(), 4);

    EXPECT_EQ(checker.GetCost().GetValue(), 12);
    // The handler receives the cost 12 from int 9 and the 3 from int 2, and makes 12 * 100 + 3 of
    // them.
    EXPECT_EQ(checker.ComputeValue().GetValue(), 1203);
    EXPECT_EQ(RecordingHandler::Asked().back(), "ComputeValue 12 3");
    EXPECT_EQ(checker.EvaluateNamed().GetCode(), 3);
    EXPECT_EQ(RecordingHandler::Asked().back(), "EvaluateNamed 'ability.rush'");

    // A command whose int 7 is 2 is usable without the handler's test; the handler's refusal keeps every
    // id out, and an empty list is refused with no ids.
    RecordingHandler::Asked().clear();
    EXPECT_EQ(Checker(free.get(), false).CheckUsable().GetCode(), 0);
    EXPECT_TRUE(RecordingHandler::Asked().empty());
    const CommandCheckResult none = Checker(command.get(), false).CheckIds({30, 31});
    EXPECT_EQ(none.GetCode(), CommandCheckResult::kRefused);
    EXPECT_TRUE(none.GetIds().empty());
    const CommandCheckResult empty = Checker(free.get(), false).CheckIds({});
    EXPECT_EQ(empty.GetCode(), CommandCheckResult::kRefused);
    EXPECT_TRUE(empty.GetIds().empty());
}

TEST_F(CommandCheckerTest, WithoutAHandlerCommandsPassAndAnItemStandsInForAMissingCommand) {
    CommandChecker& checker = Checker(command.get(), false);
    EXPECT_EQ(checker.CheckUsable().GetCode(), 0);
    EXPECT_EQ(checker.Evaluate(0).GetCode(), 0);
    EXPECT_EQ(checker.EvaluateForMode(-1).GetCode(), 0);
    EXPECT_EQ(checker.EvaluateNamed().GetCode(), 0);
    EXPECT_EQ(checker.CheckIds({30}).GetCode(), 0) << "one value collected";

    // A kind-9 command needs kind 5 among the parameters' kinds.
    auto kind9 = master_test::MakeRecord<game::AbilityRecord>({{0, 32}, {5, 9}});
    EXPECT_EQ(Checker(kind9.get(), false).EvaluateForMode(0).GetCode(), CommandCheckResult::kRefused);
    // Checker() replaces only the condition list, so this kind survives the next setup and the
    // same command passes.
    parameters.BaseListB() = {5};
    EXPECT_EQ(Checker(kind9.get(), false).EvaluateForMode(0).GetCode(), 0);

    // Without a command record the owned item's use record is read: its int 8 is the cost.
    auto itemRecord = master_test::MakeRecord<game::ContentRecord>({{0, 50}, {2, 1}});
    auto detail = master_test::MakeRecord<game::ItemRecord>({{0, 50}, {8, 15}});
    const game::OwnedItem item(itemRecord.get(), detail.get(), 1);
    // The checker was last pointed at the kind-9 command, so it is set up again. The null command
    // is what makes the item count.
    checker.Setup(nullptr, &parameters, nullptr, &item);
    EXPECT_EQ(checker.GetCost().GetValue(), 15);

    // What a check needs and does not have is a null reference.
    checker.Setup(nullptr, nullptr, command.get(), nullptr);
    // The cost sits in the command, but GetCost also looks at the holder's conditions, so missing
    // parameters throw.
    EXPECT_THROW(checker.GetCost(), eng::NullReferenceException);
    // Now the parameters are there and both command and item are missing. EvaluateForMode needs a
    // command and throws, while CheckUsable lets the same setup pass.
    checker.Setup(nullptr, &parameters, nullptr, nullptr);
    EXPECT_THROW(checker.EvaluateForMode(0), eng::NullReferenceException);
    EXPECT_EQ(checker.CheckUsable().GetCode(), 0) << "no command: usable";
    EXPECT_EQ(CommandChecker::MakeResult(5).GetCode(), 5);
}

}  // namespace
