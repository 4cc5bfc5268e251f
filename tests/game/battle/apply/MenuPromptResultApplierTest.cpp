/*
 * Checks when a result opens the menu prompt instead of the standard display. The prompt needs
 * build variant 6, the prompt command kind, a failed result and a foe as target; in addition a
 * prompt record must name the foe's group or the foe's status must ask for it. Make builds an
 * applier for one such combination, and the message text and panel state it sends out are caught
 * in the fixture through the battle loop's seams.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/battle/apply/MenuPromptResultApplier.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/system/messages/MessageTable.h"

namespace {

// The effect kind the tests give the applier's action: the applier itself does not read it.
constexpr std::int32_t kPromptEffectKind = 40;

using game::BasicActionResult;
using game::MenuPromptResultApplier;

// A foe's status that asks for the prompt.
class PromptingStatus : public game::BattleUnitStatus {
public:
    // The rat's own status does not ask, as the last check of this file shows, so this one opens
    // the prompt without any record.
    bool HasMenuPrompt() const override { return true; }
};

// The sample battle in build variant 6 with its messages and the message line caught: an applier of the
// prompt kind on one target with one result of the given kind.
class MenuPromptResultApplierTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        TimeSystemTest::SetUp();
        RunAsVariant(6);
        messages = eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
        messages->Reset();
        // The messages load in a coroutine, so the set-up waits for its end; the tests compare the
        // shown text with the table's.
        const eng::Coroutine load = messages->StartCoroutine(messages->LoadRoutine());
        ASSERT_TRUE(host.RunUntil([&] { return load.IsFinished(); }, 30));
        // Both seams write into this fixture, so they are valid only while it lives.
        game::BattleLoopSeams::Current().showMessageText = [this](const std::string& text) {
            shown.push_back(text);
        };
        game::BattleLoopSeams::Current().menuSetPanelActive = [this](bool active) { panel = active; };
    }

    void TearDown() override {
        // The battle holds plain pointers to records that this fixture owns, so its list is
        // emptied before the fixture frees them.
        Battle().GetPromptRecords().clear();
        TimeSystemTest::TearDown();
    }

    std::unique_ptr<MenuPromptResultApplier> Make(game::BattleUnit* target, int commandKind, int resultKind) {
        // Each action is kept to the end of the test, so an applier's action stays alive when Make
        // is called again.
        actions.push_back(Action(party[0].get(), Command(700, commandKind)));
        actions.back()->targets = {target};
        auto results = std::make_shared<game::ActionResultHandler::ResultMap>();
        auto result = std::make_shared<BasicActionResult>();
        // For RecordList the new result is passed on as built, without a Set. The other kinds are
        // filled in: a Miss with the value 0, a Hit with 12.
        if (resultKind != BasicActionResult::RecordList)
            result->Set(resultKind == BasicActionResult::Miss ? 0 : 12, resultKind, 0, nullptr, false);
        (*results)[target] = result;
        auto applier = std::make_unique<MenuPromptResultApplier>();
        applier->Setup(*actions.back(), results, std::make_shared<game::ActionResultHandler::ResultMap>());
        applier->SetValues(0, 0, 0, kPromptEffectKind);
        return applier;
    }

    // A prompt record naming the Mire Rat's monster group (its int 38).
    void RecordRatGroup() {
        const int group = foes[0]->GetUnitRecord()->GetInt(38);
        // The group goes into field 1, where the applier's check finds it. The fixture keeps
        // ownership; the record stays at its address even when the vector grows, so the battle's
        // pointer remains good.
        records.push_back(
            master_test::MakeRecord<game::TargetInfoRuleRecord>({{0, 9950}, {1, group}, {2, 0}}));
        Battle().GetPromptRecords().push_back(records.back().get());
    }

    // A foe with the rat's record but the asking status. The reference stays valid because the
    // fixture holds the unit through its own pointer.
    game::EnemyBattleUnit& PromptingFoe() {
        made.push_back(std::make_unique<game::EnemyBattleUnit>(foes[0]->GetUnitRecord(),
                                                               std::make_unique<PromptingStatus>()));
        return *made.back();
    }

    game::MessageTable* messages = nullptr;
    std::vector<std::string> shown;
    bool panel = false;
    std::vector<std::shared_ptr<game::BattleAction>> actions;
    std::vector<std::unique_ptr<game::MasterRecord>> records;
    std::vector<std::unique_ptr<game::EnemyBattleUnit>> made;
};

TEST_F(MenuPromptResultApplierTest, AFailedPromptCommandOnAFoeOfARecordedGroupOpensThePromptForOneSecond) {
    RecordRatGroup();
    for (int resultKind : {BasicActionResult::Miss, BasicActionResult::RecordList}) {
        // The caught text and panel state carry over between passes, so they are cleared before
        // each one.
        shown.clear();
        panel = false;
        auto applier = Make(foes[0].get(), MenuPromptResultApplier::kPromptCommandKind, resultKind);
        applier->ShowAllResults();
        ASSERT_EQ(shown.size(), 1u) << resultKind;
        EXPECT_EQ(shown[0], messages->Get(MenuPromptResultApplier::kPromptKey));
        // If a lookup merely gave back its key, the comparison above would still pass; this check
        // rules that out.
        EXPECT_NE(shown[0], MenuPromptResultApplier::kPromptKey) << "the sample has the prompt's text";
        EXPECT_TRUE(panel);
        EXPECT_FLOAT_EQ(applier->GetDisplayTimer(), MenuPromptResultApplier::kPromptSeconds)
            << "the display holds the remaining second";
    }
}

TEST_F(MenuPromptResultApplierTest, AFoeWhoseStatusAsksOpensItWithoutARecord) {
    auto applier =
        Make(&PromptingFoe(), MenuPromptResultApplier::kPromptCommandKind, BasicActionResult::Miss);
    applier->ShowAllResults();
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_TRUE(panel);
}

// Each case misses one of the tests; the display is then armed as the standard applier's.
TEST_F(MenuPromptResultApplierTest, AnyOtherCaseArmsTheStandardDisplay) {
    // With the group recorded, a missing record cannot be the reason why a case below gets no
    // prompt.
    RecordRatGroup();
    struct Case {
        const char* name;
        int variant;
        int commandKind;
        int resultKind;
        bool partyTarget;
    };
    const int prompt = MenuPromptResultApplier::kPromptCommandKind;
    for (const Case& c : {Case{"another variant", 2, prompt, BasicActionResult::Miss, false},
                          Case{"another command kind", 6, 611, BasicActionResult::Miss, false},
                          Case{"a landed result", 6, prompt, BasicActionResult::Hit, false},
                          Case{"a party target", 6, prompt, BasicActionResult::Miss, true}}) {
        // Set in every pass, because the first case leaves variant 2 behind.
        RunAsVariant(c.variant);
        shown.clear();
        panel = false;
        // The two pointers are of different classes, so one is cast to the shared base to give the
        // expression a single type.
        auto applier = Make(c.partyTarget ? static_cast<game::BattleUnit*>(party[1].get()) : foes[0].get(),
                            c.commandKind, c.resultKind);
        // Asked before anything is shown, so the decision is checked apart from its outcome.
        EXPECT_FALSE(applier->IsPromptDue()) << c.name;
        applier->ShowAllResults();
        EXPECT_TRUE(shown.empty()) << c.name;
        EXPECT_FALSE(panel) << c.name;
        EXPECT_NE(applier->GetDisplayTimer(), MenuPromptResultApplier::kPromptSeconds) << c.name;
    }
    RunAsVariant(6);
    // Now everything but the record is in place: variant 6, the prompt command, a miss and a foe.
    // Only the empty list can keep the prompt shut.
    Battle().GetPromptRecords().clear();
    auto unrecorded = Make(foes[0].get(), prompt, BasicActionResult::Miss);
    EXPECT_FALSE(unrecorded->IsPromptDue()) << "no record names the rat's group and its status does not ask";
}

}  // namespace
