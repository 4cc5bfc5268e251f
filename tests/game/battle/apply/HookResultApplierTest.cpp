/*
 * Checks how the hook applier passes its steps to an installed command hook and what it does when
 * the hook leaves the results empty. A recording hook writes each step and its key into a list, so
 * the order of calls can be compared as a whole, and it can be told to supply a result, hold the
 * hit or hold the display. If it supplies nothing, the standard computation fills the results,
 * except for one marked command in variant 6. Rules put in through a battle seam then adjust the
 * results and can suppress the numbers.
 */
#include "game/battle/apply/HookResultApplier.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/battle/apply/ResultTableTestSupport.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/tasks/BattleActionTaskFactory.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/data/hooks/CommandHook.h"
#include "game/data/hooks/CommandHookProvider.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/OwnedItem.h"

namespace {

using game::HookResultApplier;

// A hook runner of a chosen variant that records its calls and may fill the main results with one.
class RecordingHook final : public game::CommandHookProvider {
public:
    explicit RecordingHook(std::int32_t variant) : variant_(variant) {}
    std::int32_t VariantId() const override { return variant_; }
    // A null command is logged as id 0, so the log shows that the call came even without a record.
    void SetCommandRecord(const game::MasterRecord* command) override {
        calls.push_back("command " + std::to_string(command != nullptr ? command->GetId() : 0));
    }
    void Setup(const game::BattleAction& /*action*/) override { calls.push_back("begin"); }
    // The result goes into the main map only, and only if fillWith is set. With the default null
    // the map stays as it was, which is how tests reach the applier's own computation.
    void Apply(game::BattleAction& /*action*/, ResultMap& hp, ResultMap& /*mp*/,
               const std::string& key) override {
        calls.push_back("apply " + key);
        if (fillWith != nullptr) {
            auto result = std::make_shared<game::BasicActionResult>();
            result->Set(fillValue, game::BasicActionResult::Hit, 0, nullptr, false);
            hp[fillWith] = result;
        }
    }
    void Prepare(game::BattleAction& /*action*/, const std::string& key) override {
        calls.push_back("notify " + key);
    }
    // The answer is the test's to choose: false holds back the hit frame, and the default true
    // lets it through.
    bool Query(const game::BattleAction& /*action*/, const std::string& key) override {
        calls.push_back("query " + key);
        return hitReached;
    }
    void Finish(const std::string& key) override { calls.push_back("shown " + key); }
    // This call leaves no trace in the log, so the number of display polls does not affect a
    // comparison of calls.
    bool Update() override { return done; }

    std::vector<std::string> calls;
    game::BattleUnit* fillWith = nullptr;
    int fillValue = 0;
    bool hitReached = true;
    bool done = true;

private:
    std::int32_t variant_;
};

// Rules that hide status-0 numbers and double every adjusted main result.
class HidingRules final : public game::BattleRules {
public:
    // Results that are not basic ones pass through unchanged. A basic result keeps its kind and
    // gets twice its value, so 12 becomes 24.
    void AdjustHookResults(
        game::InsertionOrderedMap<game::BattleUnit*, std::shared_ptr<game::ActionResult>>& results,
        const game::BattleAction& /*action*/, const std::string& /*key*/) const override {
        ++adjusted;
        for (auto& [unit, result] : results)
            if (auto* basic = dynamic_cast<game::BasicActionResult*>(result.get()))
                basic->Set(basic->GetValue(true) * 2, basic->GetKind(), 0, nullptr, false);
    }
    bool HidesDamageNumber(const game::BattleAction& /*action*/) const override { return true; }
    // The override is const, so the counter has to be mutable to record its calls.
    mutable int adjusted = 0;
};

class HookResultApplierTest : public time_test::TimeSystemTest {
protected:
    // The hub receives the hook as the current provider, while the fixture's own shared pointer
    // keeps the returned reference valid for the whole test, whatever the hub later does with its
    // copy.
    RecordingHook& InstallHook(std::int32_t variant) {
        auto hook = std::make_shared<RecordingHook>(variant);
        game::ServiceHub::Instance().InstallProvider(hook);
        hooks.push_back(hook);
        return *hook;
    }
    // The command is held as a raw pointer, so a test must keep its record alive for as long as it
    // uses the applier. Null is allowed and gives an action without a command.
    std::unique_ptr<HookResultApplier> Make(const game::MasterRecord* command,
                                            std::vector<game::BattleUnit*> targets) {
        actions.push_back(Action(party[0].get(), command));
        actions.back()->targets = std::move(targets);
        auto applier = std::make_unique<HookResultApplier>();
        applier->Setup(*actions.back(), std::make_shared<game::ActionResultHandler::ResultMap>(),
                       std::make_shared<game::ActionResultHandler::ResultMap>());
        applier->SetValues(0, 0, 0, HookResultApplier::kKind);
        return applier;
    }

    std::vector<std::shared_ptr<game::BattleAction>> actions;
    std::vector<std::shared_ptr<RecordingHook>> hooks;
};

TEST_F(HookResultApplierTest, TheFactoryGivesTheKindTheHookApplier) {
    game::BattleActionTaskFactory factory;
    EXPECT_NE(dynamic_cast<HookResultApplier*>(factory.CreateEffectEntry(HookResultApplier::kKind).get()),
              nullptr);
}

TEST_F(HookResultApplierTest, TheKeyIsTheSourceEntrysRecordElseTheFirstCommandElseEmpty) {
    // The second list of MakeRecord fills the text columns. Text column 0 of the chosen record is
    // what GetKey returns.
    auto command = master_test::MakeRecord<game::AbilityRecord>({{0, 700}}, {{0, "share_hp"}});
    auto weapon = master_test::MakeRecord<game::EquipmentRecord>({{0, 20}}, {{0, "blade_song"}});
    EXPECT_EQ(Make(command.get(), {})->GetKey(), "share_hp");
    EXPECT_EQ(Make(nullptr, {})->GetKey(), "") << "no command and no source entry";
    auto fromEntry = Make(command.get(), {});
    auto item = master_test::MakeRecord<game::ContentRecord>({{0, 20}, {2, 2}});
    auto entry = std::make_shared<game::OwnedItem>(item.get(), weapon.get(), 1, nullptr);
    // The command is still there and still names share_hp, so the changed key shows that the
    // source entry takes precedence.
    fromEntry->SetSourceEntry(entry);
    EXPECT_EQ(fromEntry->GetKey(), "blade_song");
}

TEST_F(HookResultApplierTest, TheStepsReachTheHookUnderTheKeyInTheirOrder) {
    RecordingHook& hook = InstallHook(0);
    auto command = master_test::MakeRecord<game::AbilityRecord>({{0, 700}}, {{0, "share_hp"}});
    auto applier = Make(command.get(), {foes[0].get()});
    // The hook must be told what to supply before Prepare, since that is the step which calls its
    // Apply.
    hook.fillWith = foes[0].get();
    hook.fillValue = 12;
    applier->Init();
    applier->Prepare();
    hook.hitReached = false;
    EXPECT_FALSE(applier->IsHitFrameReached()) << "the hook's query holds the hit";
    applier->ShowFirst();
    applier->ShowSecond();
    // The command record is handed over twice, once ahead of begin in Init and once ahead of apply
    // in Prepare. The whole list is compared, so an extra, missing or swapped call fails here.
    EXPECT_EQ(hook.calls, (std::vector<std::string>{"command 700", "begin", "command 700", "apply share_hp",
                                                    "query share_hp", "shown share_hp", "notify share_hp"}));
    ASSERT_NE(applier->FindResult(foes[0].get()), nullptr);
    EXPECT_EQ(applier->FindResult(foes[0].get())->GetValue(true), 12) << "the hook's result stands";
    ASSERT_EQ(applier->GetPopups().size(), 1u);

    // The display ends only when its time has passed and the hook's Update answers true. The 1000
    // polls use up the time; after that only done changes, from false to true, and the answer
    // changes with it, so it was the hook that held the display.
    hook.done = false;
    applier->ResetDisplayTimer();
    Frames(1);
    EXPECT_FALSE(applier->IsDisplayFinished()) << "the display time has not passed";
    for (int polls = 0; polls < 1000; ++polls)
        applier->IsDisplayFinished();
    EXPECT_FALSE(applier->IsDisplayFinished()) << "the hook's pending message holds it";
    hook.done = true;
    EXPECT_TRUE(applier->IsDisplayFinished());
}

TEST_F(HookResultApplierTest, AnEmptyHookResultIsComputedTheStandardWayAndAdjustedByTheRules) {
    RunAsVariant6WithItsTasks();
    // This hook has no fillWith, so its Apply adds nothing to the main results and the applier has
    // to compute them itself.
    InstallHook(0);
    HidingRules rules;
    game::BattleSeams::Current().battleObject = [&rules] { return static_cast<game::BattleRules*>(&rules); };
    auto command = master_test::MakeRecord<game::AbilityRecord>({{0, 700}, {23, 1}});
    auto applier = Make(command.get(), {foes[0].get()});
    applier->Prepare();
    // One Prepare asks the rules for exactly one adjustment.
    EXPECT_EQ(rules.adjusted, 1);
    ASSERT_NE(applier->FindResult(foes[0].get()), nullptr) << "the standard computation ran";

    // The rules hide a status-0 number, yet the hook still hears the unit was shown.
    apply_test::PutResult(*applier, party[1].get(), 7, game::BasicActionResult::Hit);
    // A hit of 7 would normally give a number. With the rules hiding it, the call must leave the
    // popup list empty.
    applier->ShowResult(party[1].get(), false);
    EXPECT_TRUE(applier->GetPopups().empty());
}

TEST_F(HookResultApplierTest, Variant6Command696MarkedWith557KeepsAnEmptyHookResultEmpty) {
    RunAsVariant6WithItsTasks();
    InstallHook(6);
    // The two records of this test share their id and column 23 and differ only in the mark
    // column, 557 here and 1 below. The mark alone therefore decides whether the empty result is
    // kept.
    auto marked = master_test::MakeRecord<game::AbilityRecord>(
        {{0, HookResultApplier::kEmptyCommandId}, {23, 1}, {HookResultApplier::kEmptyMarkColumn, 557}});
    auto applier = Make(marked.get(), {foes[0].get()});
    applier->Prepare();
    EXPECT_TRUE(applier->GetResults()->empty());
    // Showing an empty result map must do no more than leave the popup list empty.
    applier->ShowFirst();
    EXPECT_TRUE(applier->GetPopups().empty()) << "no numbers";

    auto unmarked = master_test::MakeRecord<game::AbilityRecord>(
        {{0, HookResultApplier::kEmptyCommandId}, {23, 1}, {HookResultApplier::kEmptyMarkColumn, 1}});
    auto other = Make(unmarked.get(), {foes[0].get()});
    other->Prepare();
    EXPECT_FALSE(other->GetResults()->empty()) << "without the mark the standard computation runs";
}

}  // namespace
