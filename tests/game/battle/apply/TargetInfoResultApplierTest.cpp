/*
 * Runs the target-info applier on units of the sample battle and checks which message lines it
 * builds, how long a line stays up and when it reports that it is done. A test builds an applier
 * with Make, then calls Prepare and ShowFirst and polls IsDone; the first poll builds the lines
 * for the build variant active at that moment. Rules, conditions and aliases are steered through
 * rows put into the master tables. What reaches the player comes back through two battle loop
 * seams.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/battle/apply/TargetInfoResultApplier.h"
#include "game/battle/core/ActionTaskFactory.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/tasks/BattleActionTaskFactory.h"
#include "game/battle/time/BattleImplementations.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/system/messages/MessageTable.h"

namespace {

using game::TargetInfoResultApplier;

// The sample battle with its English messages, the message line caught, and two condition lines of the test's
// own (402 and 10) behind the sample's condition line pattern.
class TargetInfoResultApplierTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        TimeSystemTest::SetUp();
        // The lookup hands out a read-only table, so the cast is what lets the test add rows. Text
        // 0 is the alias, ending in the condition's code, and text 1 is the message key it leads
        // to.
        auto* aliases = const_cast<game::RecordDictionary<game::Table72Record>*>(
            game::RecordLookup::All<game::Table72Record>());
        ASSERT_NE(aliases, nullptr);
        aliases->Put(master_test::MakeRecord<game::Table72Record>(
            {{0, 9901}}, {{0, "battle.info.condition.402"}, {1, "test.info.stone"}}));
        aliases->Put(master_test::MakeRecord<game::Table72Record>(
            {{0, 9902}}, {{0, "battle.info.condition.10"}, {1, "test.info.slow"}}));
        messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        messages->Reset();
        // The table fills in a coroutine, so the host has to run until it ends; the assertion
        // stops the setup if that doesn't happen within the limit.
        const eng::Coroutine load = messages->StartCoroutine(messages->LoadRoutine());
        ASSERT_TRUE(host.RunUntil([&] { return load.IsFinished(); }, 30));
        messages->AddIfAbsent("test.info.stone", "It is turned to stone.");
        messages->AddIfAbsent("test.info.slow", "It is slowed.");
        // shown gathers each text in order, so a repeated line would be seen, while panel keeps
        // just the last value it was given.
        game::BattleLoopSeams::Current().showMessageText = [this](const std::string& text) {
            shown.push_back(text);
        };
        game::BattleLoopSeams::Current().menuSetPanelActive = [this](bool active) { panel = active; };
        // The standard results work out with build variant 6's task factory; a test reads the lines as
        // another variant by switching before the first wait.
        RunAsVariant6WithItsTasks();
    }

    // The rat's monster group (int 38 of the Mire Rat) gets a rule of the code.
    static void RuleForRats(int code) {
        // The id is 900 plus the code, so code 14 becomes row 914 and rules of different codes
        // stand side by side.
        master_test::PutRecord<game::TargetInfoRuleRecord>({{0, 900 + code}, {1, 1}, {2, code}});
    }

    // Builds an applier for one target, with party[0] acting and two empty result maps of its own.
    // Setup takes the action by reference, so the fixture holds it in actions until the test ends;
    // further calls may grow the vector, but that moves the shared pointers and not the actions.
    std::unique_ptr<TargetInfoResultApplier> Make(game::BattleUnit* target, int a, int mode,
                                                  const game::MasterRecord* command = nullptr) {
        actions.push_back(Action(party[0].get(), command));
        actions.back()->targets = {target};
        auto applier = std::make_unique<TargetInfoResultApplier>();
        applier->Setup(*actions.back(), std::make_shared<game::ActionResultHandler::ResultMap>(),
                       std::make_shared<game::ActionResultHandler::ResultMap>());
        applier->SetValues(a, mode, 0, TargetInfoResultApplier::kKind);
        return applier;
    }

    // The texts of the lines a first wait in the variant builds.
    std::vector<std::string> Lines(TargetInfoResultApplier& applier, int variant) {
        applier.Prepare();
        applier.ShowFirst();
        // The switch has to sit between ShowFirst and IsDone, because that first poll is what
        // builds the lines. Its result is dropped: only the built lines matter here.
        RunAsVariant(variant);
        applier.IsDone();
        std::vector<std::string> texts;
        // GetLines gives message keys and not texts, so each is looked up with Get.
        for (const std::string& key : applier.GetLines())
            texts.push_back(messages->Get(key));
        return texts;
    }

    // Takes an alias and gives the text directly, the same text as GetAlias followed by Get.
    std::string Text(const char* aliasKey) { return messages->GetText(aliasKey); }

    game::MessageTable* messages = nullptr;
    std::vector<std::string> shown;
    bool panel = false;
    std::vector<std::shared_ptr<game::BattleAction>> actions;
};

TEST_F(TargetInfoResultApplierTest, TheHpModeShowsOneLineForOneAndAHalfSecondsThenHidesThePanel) {
    // The cast also gives null when the factory makes no entry, so one check covers both a missing
    // entry and one of another type.
    EXPECT_NE(dynamic_cast<TargetInfoResultApplier*>(
                  game::BattleActionTaskFactory().CreateEffectEntry(TargetInfoResultApplier::kKind).get()),
              nullptr);
    game::BattleUnit* rat = foes[0].get();
    rat->GetParameters()->SetCurrentHp(7);
    auto applier = Make(rat, 0, 1);
    applier->Prepare();
    applier->ShowFirst();
    RunAsVariant(2);
    EXPECT_TRUE(applier->GetPopups().empty()) << "no numbers";

    int polls = 0;
    float waited = 0.0f;
    bool done = false;
    // The bound of 400 polls ends the loop if the applier never finishes; the assertion on done
    // then fails.
    while (!done && polls < 400) {
        Frames(1);
        ++polls;
        done = applier->IsDone();
        // The finishing frame's time is left out, so waited must stay below the line's duration
        // and reach it once that frame is added. The small tolerance covers rounding in the float
        // sum.
        if (!done)
            waited += eng::Time::deltaTime();
        // Checked at each poll, so the panel must be up from the first one and go down in the very
        // poll that reports done.
        EXPECT_EQ(panel, !done) << "poll " << polls;
    }
    ASSERT_TRUE(done);
    EXPECT_LT(waited, TargetInfoResultApplier::kLineSeconds);
    EXPECT_GE(waited + eng::Time::deltaTime(), TargetInfoResultApplier::kLineSeconds - 1e-4f);
    ASSERT_EQ(shown.size(), 1u) << "one line, shown once";
    EXPECT_EQ(shown[0], "HP 7 of " + std::to_string(rat->GetParameters()->GetMaxHp()) + ".");
}

TEST_F(TargetInfoResultApplierTest, TheLinesFollowTheModeTheVariantAndTheHideHpRule) {
    // One row of the table: the aliases are listed in the order their lines must appear.
    struct Case {
        int variant;
        int mode;
        bool hideHp;
        std::vector<const char*> aliases;
    };
    using T = TargetInfoResultApplier;
    // In mode 0, variant 2 gives the HP and no-weakness lines; variant 6 puts a value line before
    // them and an MP line after the HP. Hiding HP removes that one line and leaves the rest. Mode
    // 3 gives the value line twice, and mode 1 the HP line alone.
    const std::vector<Case> cases{
        {2, 0, false, {T::kHpLineKey, T::kNoWeaknessKey}},
        {2, 0, true, {T::kNoWeaknessKey}},
        {6, 0, true, {T::kValueLineKey, T::kMpLineKey, T::kNoWeaknessKey}},
        {6, 0, false, {T::kValueLineKey, T::kHpLineKey, T::kMpLineKey, T::kNoWeaknessKey}},
        {6, 3, false, {T::kValueLineKey, T::kValueLineKey, T::kHpLineKey, T::kMpLineKey, T::kNoWeaknessKey}},
        {6, 1, false, {T::kHpLineKey}},
    };
    for (const Case& c : cases) {
        // Each case writes row 914 again, so int 1 switches the rule on with 1 and off with 0;
        // otherwise the fourth case would still hide HP because of the third.
        master_test::PutRecord<game::TargetInfoRuleRecord>({{0, 914}, {1, c.hideHp ? 1 : 0}, {2, 14}});
        auto applier = Make(foes[0].get(), 0, c.mode);
        const std::vector<std::string> lines = Lines(*applier, c.variant);
        std::vector<std::string> expected;
        for (const char* alias : c.aliases)
            expected.push_back(Text(alias));
        EXPECT_EQ(lines, expected) << "variant " << c.variant << " mode " << c.mode;
    }
}

TEST_F(TargetInfoResultApplierTest, AnUnreadableFoeIsMissedWithOneLineUnlessParameterAOrAPartyTarget) {
    RuleForRats(TargetInfoResultApplier::kRuleUnreadable);
    for (const int variant : {2, 6}) {
        auto applier = Make(foes[0].get(), 0, 0);
        EXPECT_EQ(Lines(*applier, variant),
                  std::vector<std::string>{Text(variant == 6 ? TargetInfoResultApplier::kUnreadableAltKey
                                                             : TargetInfoResultApplier::kUnreadableKey)});
        // Asserted first because at() throws for a unit that has no result.
        ASSERT_EQ(applier->GetResults()->count(foes[0].get()), 1u);
        EXPECT_EQ(applier->GetResults()->at(foes[0].get())->GetKind(), game::BasicActionResult::Miss);
    }
    // The unreadable rule is still in the table here; parameter A of 1 is what lets the HP line
    // through.
    auto ignoring = Make(foes[0].get(), 1, 1);
    EXPECT_EQ(Lines(*ignoring, 2).size(), 1u);
    EXPECT_EQ(ignoring->GetLines()[0], messages->GetAlias(TargetInfoResultApplier::kHpLineKey))
        << "A 1 reads the rules not at all";
    // party[0] is the acting unit, so another member serves as the target.
    auto member = Make(party[1].get(), 0, 1);
    EXPECT_FALSE(member->ReadRules().unreadable) << "a party target is always readable";
    EXPECT_EQ(Lines(*member, 2)[0], messages->Get(messages->GetAlias(TargetInfoResultApplier::kHpLineKey)));
}

TEST_F(TargetInfoResultApplierTest, WeaknessesComeFromTheAttributeTextsAndEachHeldConditionGivesOneLine) {
    // With HP hidden, variant 2 in mode 0 starts with the weakness lines, which keeps the HP text
    // out of the expected list.
    RuleForRats(TargetInfoResultApplier::kRuleHideHp);
    game::BattleUnit* rat = foes[0].get();
    // Frost (2) weak, Ember (1) absorbed: only the weakness has a line.
    rat->GetParameters()->BaseTableA()[2] = 1;
    // The table is indexed by attribute: 1 marks a weakness and 4 absorption. Since one weakness
    // is found, the no-weakness line is absent too.
    rat->GetParameters()->BaseTableA()[1] = 4;
    // Int 1 is the code that the alias ends in. The unit is given bare pointers, so these records
    // must stay in scope while the lines are built.
    auto stone = master_test::MakeRecord<game::ConditionRecord>({{0, 960}, {1, 402}});
    auto slow = master_test::MakeRecord<game::ConditionRecord>({{0, 961}, {1, 10}});
    auto other = master_test::MakeRecord<game::ConditionRecord>({{0, 962}, {1, 401}});
    // Held as 10, 402, 401, so the expected 402 before 10 can't come from the order of holding.
    rat->GetParameters()->Conditions() = {slow.get(), stone.get(), other.get()};
    auto applier = Make(rat, 0, 0);
    const std::vector<std::string> lines = Lines(*applier, 2);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"It is weak to Frost.", "It is turned to stone.", "It is slowed."}))
        << "402 before 10 whatever the order held, once each; 401 has no line and is skipped";
}

TEST_F(TargetInfoResultApplierTest, AnImmuneTargetFinishesOnTheFirstWaitShowingNothing) {
    master_test::PutRecord<game::EnemyRecord>({{0, 901}, {37, 1}});
    game::EnemyBattleUnit immune(game::RecordLookup::Find<game::EnemyRecord>(901),
                                 std::make_unique<game::BattleUnitStatus>());
    // Immunity needs a command that respects it (int 23) and a foe marked immune (int 37).
    auto command = master_test::MakeRecord<game::AbilityRecord>({{0, 700}, {23, 1}});
    // The command goes in through the action; the foe's own mark is not enough for immunity.
    auto applier = Make(&immune, 0, 0, command.get());
    applier->Prepare();
    applier->ShowFirst();
    // No frame has run yet, whereas a shown line keeps IsDone false until its time is up.
    EXPECT_TRUE(applier->IsDone());
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(applier->GetLines().empty());
}

}  // namespace
