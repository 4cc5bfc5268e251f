/*
 * Plays AutoInputDemo's scripted presses on an engine host and compares what a recorder saw with
 * the step lists. BuildSteps turns a number into presses and pauses; Start saves the player's
 * cursor setting, forces the input and plays the list frame by frame. Finish stops the play and
 * restores the setting, but the input stays forced until the guide has closed, so tests run more
 * frames before they check it.
 */
#include "game/ui/managers/AutoInputDemo.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "game/core/ScreenEffect.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/ui/managers/ForcedActionRecorder.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "support/EngineTest.h"

namespace {

using game::AutoInputDemo;
using game::AutoInputStep;

// A record with a single int column, just enough to put chosen ids into the list of known jobs
// that demonstration 5 looks at.
class LearnedRecord final : public game::MasterRecordOf<LearnedRecord> {
public:
    static constexpr game::RecordLayout kLayout{
        "LearnedRecord", static_cast<game::TableId>(902), 1, 0, "int 0", ""};
};

// Seconds of a step list: its pauses, and the half second after each press.
float PlayedSeconds(const std::vector<AutoInputStep>& steps) {
    float seconds = 0.0f;
    for (const AutoInputStep& step : steps)
        seconds += step.kind == AutoInputStep::kWait ? step.seconds : AutoInputDemo::kAfterPressSeconds;
    return seconds;
}

// The steps before the first two-second pause that follows four presses of action 7 in a row.
std::size_t StepsBeforeThePauseAfterTheSevens(const std::vector<AutoInputStep>& steps) {
    // Presses of other actions leave this count as it is. The pause has to come while it stands at
    // exactly 4.
    int sevens = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].kind == AutoInputStep::kPress && steps[i].action->Id() == 7)
            ++sevens;
        else if (sevens == 4 && steps[i].kind == AutoInputStep::kWait && steps[i].seconds == 2.0f)
            return i;
    }
    // The list's length marks that no such pause was found, so a failed search cannot look like a
    // valid position inside the list.
    return steps.size();
}

class AutoInputDemoTest : public EngineTest {
protected:
    AutoInputDemoTest() {
        game::ScreenEffect::SetMaterial(eng::Material::Create("ScreenImage"));
        eng::GameObject* managers = eng::GameObject::CreateUI("UiManagers");
        managers->AddComponent<game::InputManager>();
        focus = managers->AddComponent<game::MenuOverlayController>();
        focus->guideParent = eng::GameObject::CreateUI("Guide");
        recorder = managers->AddComponent<ForcedActionRecorder>();
    }
    static game::ConfigManager& config() { return game::ConfigManager::Instance(); }
    // The limit keeps a play that does not stop from hanging the test; the result is false in that
    // case.
    bool RunUntilStopped() {
        return host.RunUntil([] { return !AutoInputDemo::Instance().IsRunning(); }, 2000);
    }

    game::MenuOverlayController* focus = nullptr;
    ForcedActionRecorder* recorder = nullptr;
};

TEST_F(AutoInputDemoTest, TheDemonstrationsHaveTheirStepsAndNumbersOutsideOneToSixNone) {
    // The pauses make 8.5 seconds and six presses of half a second make 3, so 11.5 in all.
    EXPECT_FLOAT_EQ(PlayedSeconds(AutoInputDemo::BuildSteps(3)), 11.5f)
        << "1 + 1 + 0.5 + 2 + 2 + 2 and six presses";
    for (std::int32_t number : {1, 2, 3, 4, 5, 6})
        EXPECT_FALSE(AutoInputDemo::BuildSteps(number).empty()) << number;
    for (std::int32_t number : {0, 7, -1})
        EXPECT_TRUE(AutoInputDemo::BuildSteps(number).empty()) << number;
    const std::vector<AutoInputStep> first = AutoInputDemo::BuildSteps(1);
    // Actions are compared by address, which works because FromId gives back the one shared object
    // of an id.
    EXPECT_EQ(first[1].action, &game::InputAction::FromId(7));
    EXPECT_EQ(first.back().action, &game::InputAction::Cancel);
}

TEST_F(AutoInputDemoTest, DemonstrationFivePressesOnceMoreWhenTheLearnedRecordFiveStandsAtIndexFiveOrLater) {
    const auto records = game::MasterRecord::Parse<LearnedRecord>("id\n1\n2\n3\n4\n5\n6\n");
    EXPECT_EQ(StepsBeforeThePauseAfterTheSevens(AutoInputDemo::BuildSteps(5)), 13u) << "no learned records";
    auto& learned = game::UserDataManager::Instance().KnownJobs();
    // Appending 1 to 5 puts record 5 at index 4, one short of what the extra press needs.
    // Inserting record 6 at the front later moves it to index 5.
    for (std::int32_t id : {1, 2, 3, 4, 5})
        learned.push_back(records->Find(id));
    EXPECT_EQ(StepsBeforeThePauseAfterTheSevens(AutoInputDemo::BuildSteps(5)), 13u) << "at index 4";
    learned.insert(learned.begin(), records->Find(6));
    const std::vector<AutoInputStep> steps = AutoInputDemo::BuildSteps(5);
    EXPECT_EQ(StepsBeforeThePauseAfterTheSevens(steps), 14u) << "at index 5";
    // The extra press is the last step before the pause, at index 13, and it pushes the pause from
    // 13 to 14.
    EXPECT_EQ(steps[13].action, &game::InputAction::FromId(5));
}

TEST_F(AutoInputDemoTest, APlayFeedsThePressesInOrderEachForTheRestOfItsFrameAndFinishPutsThePlayerBack) {
    // An eighth of a second is exact in binary, so frame times add up without rounding and the
    // gaps can be compared for equality: 0.5 seconds is 4 frames.
    host.SetFrameDuration(0.125);
    config().SetSwitch2(true);
    AutoInputDemo& demo = AutoInputDemo::Instance();
    demo.Start(3);
    EXPECT_TRUE(demo.IsRunning());
    EXPECT_FALSE(config().GetSwitch2()) << "cursor memory off while it plays";
    EXPECT_TRUE(game::InputManager::Instance()->IsForced());
    ASSERT_TRUE(RunUntilStopped());

    // A press held over two frames would appear twice in this list. The five gaps between the six
    // presses make 8 of the 11.5 seconds; the rest lies before the first press and after the last.
    EXPECT_EQ(recorder->Ids(), (std::vector<std::int32_t>{5, 5, 0, 0, 7, 0}))
        << "each press seen in one frame only";
    // Half a second after each press, then the pauses between: W 1, W 0.5, W 2, W 2.
    EXPECT_EQ(recorder->Gaps(), (std::vector<float>{0.5f, 1.5f, 1.0f, 2.5f, 2.5f}));
    EXPECT_EQ(game::InputManager::Instance()->GetForcedAction(), nullptr);

    demo.Finish();
    EXPECT_TRUE(config().GetSwitch2());
    ASSERT_TRUE(host.RunUntil([] { return !game::InputManager::Instance()->IsForced(); }, 200))
        << "the player's input is back once the guide has closed";
}

// Finishing while the steps still play stops them: the presses left would otherwise reach the screen
// after the guide has closed and the player has the input back.
TEST_F(AutoInputDemoTest, FinishWhileItStillPlaysStopsThePressesThatAreLeft) {
    host.SetFrameDuration(0.125);
    AutoInputDemo& demo = AutoInputDemo::Instance();
    demo.Start(3);
    // Stops at the first press, so that Finish comes while later presses are still waiting.
    ASSERT_TRUE(host.RunUntil([this] { return !recorder->Ids().empty(); }, 200));
    const std::size_t pressedBeforeFinish = recorder->Ids().size();
    demo.Finish();
    EXPECT_FALSE(demo.IsRunning());
    ASSERT_TRUE(host.RunUntil([] { return !game::InputManager::Instance()->IsForced(); }, 200));
    // 200 frames are 25 seconds, longer than the whole list of 11.5, so a press left running would
    // have shown up.
    host.RunFrames(200);
    EXPECT_EQ(recorder->Ids().size(), pressedBeforeFinish);
    EXPECT_EQ(game::InputManager::Instance()->GetForcedAction(), nullptr);
}

TEST_F(AutoInputDemoTest, AnUnknownNumberStopsAtOnceAndTwoStartsStillPutThePlayersSettingBack) {
    config().SetSwitch2(true);
    AutoInputDemo& demo = AutoInputDemo::Instance();
    // Number 7 has no steps, so the play starts and then ends without a press.
    demo.Start(7);
    ASSERT_TRUE(RunUntilStopped());
    EXPECT_TRUE(recorder->presses.empty());

    // The second Start replaces the steps and begins at step 0. It must not save the setting
    // again, because the first Start has already switched it off.
    demo.Start(1);
    demo.Start(2);
    EXPECT_EQ(demo.stepIndex(), 0);
    EXPECT_EQ(demo.steps().size(), AutoInputDemo::BuildSteps(2).size());
    demo.Finish();
    EXPECT_TRUE(config().GetSwitch2()) << "the setting saved by the first Start, not the one it cleared";

    // The other direction: false is saved, the setting is changed during the play, and Finish
    // writes the saved false over it.
    config().SetSwitch2(false);
    demo.Start(4);
    config().SetSwitch2(true);
    demo.Finish();
    EXPECT_FALSE(config().GetSwitch2()) << "restored even though nothing played";
}

// Uses its own host instead of the fixture, so there is an input manager but no menu overlay
// controller for Start to find.
TEST(AutoInputDemoWithoutFocusRoot, StartChangesNothingAndFinishGivesTheInputBack) {
    eng::EngineHost host(testing_support::DefaultTestConfig());
    auto* input = eng::GameObject::CreateUI("Input")->AddComponent<game::InputManager>();
    game::ConfigManager::Instance().SetSwitch2(true);
    // The exception has to come before anything is changed; otherwise the setting would stay off
    // and the input forced with no play to end them.
    EXPECT_THROW(AutoInputDemo::Instance().Start(1), eng::NullReferenceException);
    EXPECT_TRUE(game::ConfigManager::Instance().GetSwitch2());
    EXPECT_FALSE(input->IsForced());
    EXPECT_FALSE(AutoInputDemo::Instance().IsRunning());

    // Finish gives the input back even though no Start succeeded before it.
    input->SetForced(true);
    AutoInputDemo::Instance().Finish();
    EXPECT_FALSE(input->IsForced());
}

}  // namespace
