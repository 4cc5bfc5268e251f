/*
 * Takes the battle result screen through its states: 1 shows the gained experience, 2 walks
 * through the level-ups, and 0 is where it starts and ends. Opening a view only requests a state,
 * which the screen enters after a gate of 0.23 s. The gate runs again on entering, after a skip
 * and after a page turn, and Decide does nothing while it lasts. The caller's callback fires when
 * a view ends, and the tests count its calls.
 */
#include "game/menu/party/BattleResultScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/menu/party/GainRowsPanel.h"
#include "game/menu/party/ResultWindow.h"
#include "game/menu/party/ResultWindowFixture.h"
#include "game/menu/party/ResultWindowPrefab.h"
#include "game/menu/title/ResultTexts.h"

namespace {

using result_test::Member;

// The screen as the sample builds it; the engine steps it, so a frame is all a test runs.
class BattleResultScreenTest : public ResultWindowFixture {
protected:
    // The base fixture is set up first; the screen is then built whole, and Initialize runs before
    // anything is opened.
    void SetUp() override {
        ResultWindowFixture::SetUp();
        eng::GameObject* root = eng::GameObject::CreateUI("ResultScreen");
        game::ResultWindowPrefab::BuildScreen(root);
        screen = root->GetComponent<game::BattleResultScreen>();
        screen->Initialize();
    }

    // The points are the same in each test; only the member changes matter to what is checked
    // here.
    std::shared_ptr<game::BattleRewardResult> Result(std::vector<game::MemberChange> members) {
        auto result = std::make_shared<game::BattleRewardResult>();
        result->points = {120, 45, 3};
        result->changes = std::move(members);
        return result;
    }
    // Frames until the screen has entered the state (it waits out the gate first).
    void RunUntilState(std::int32_t state) {
        ASSERT_TRUE(host.RunUntil([&] { return screen->CurrentState() == state; }, 30)) << state;
    }
    // Empty because the engine already steps the screen with each frame.
    void TickDriven() override {}
    std::string Gain(std::size_t row) { return screen->expPanel->rows[row]->view->gainText->text(); }
    std::string Remaining(std::size_t row) {
        return screen->expPanel->rows[row]->view->remainingText->text();
    }

    game::BattleResultScreen* screen = nullptr;
};

TEST_F(BattleResultScreenTest,
       GainsCountAfterHalfASecondFiveAFrameOrFromNineHundredAHundredAndTwentiethOfIt) {
    // Gains are the difference of the two values: 900, 899 and 0. They lie on both sides of the
    // limit of 900 where the step changes.
    screen->OpenExp(Result({Member("Ada", 100, 1000), Member("Brann", 100, 999), Member("Cela", 100, 100)}),
                    nullptr);
    RunUntilState(1);
    EXPECT_EQ(Gain(0), "900");
    EXPECT_EQ(Gain(1), "899");
    EXPECT_EQ(Gain(2), "0") << "no gain: nothing to count";
    // 28 frames at 60 a second are about 0.47 s, just short of the wait.
    Frames(28);
    EXPECT_EQ(Gain(0), "900") << "the count waits half a second";
    int frames = 0;
    // Stops on the first frame that counts, so the test doesn't depend on the exact frame the wait
    // ends; the limit of 5 keeps it from looping forever.
    while (Gain(0) == "900" && frames++ < 5)
        Frames(1);
    // 900 / 120 is 7.5, cut to 7, so the count goes 900, 893, 886. With 899 the step is the fixed
    // 5: 899, 894, 889.
    EXPECT_EQ(Gain(0), "893");
    EXPECT_EQ(Gain(1), "894");
    Frames(1);
    EXPECT_EQ(Gain(0), "886");
    EXPECT_EQ(Gain(1), "889");
}

TEST_F(BattleResultScreenTest, AMemberAtTheTopLevelKeepsTheFixedTextWhileOthersCountAndAfterASkip) {
    screen->OpenExp(Result({Member("Top", kCap, kCap), Member("Ada", 100, 400)}), nullptr);
    RunUntilState(1);
    const std::string fixed = Remaining(0);
    EXPECT_EQ(fixed, game::title::PlaceText(game::MessageKeys::ResultAtCap));
    // 40 frames are more than the half second of waiting, so the second member's count has begun.
    Frames(40);
    EXPECT_EQ(Remaining(0), fixed);
    EXPECT_NE(Gain(1), "300") << "the other member counts";
    PassGate();
    // This skips the counts, which rewrites the rows; the fixed text has to survive that too.
    screen->Decide();
    EXPECT_EQ(Remaining(0), fixed);
    EXPECT_EQ(Gain(0), "0");
}

TEST_F(BattleResultScreenTest, AnAdvanceWithinTheGateDoesNothingTheFirstSkipsTheCountTheNextEndsOnce) {
    int done = 0;
    screen->OpenExp(Result({Member("Ada", 100, 1000)}), [&] { ++done; });
    EXPECT_EQ(screen->CurrentState(), 0) << "the change waits out the gate";
    RunUntilState(1);
    // Three frames are 0.05 s, well inside the gate.
    Frames(3);
    screen->Decide();
    EXPECT_FALSE(screen->expPanel->IsDone()) << "inside 0.23 s of entering";
    PassGate();
    screen->Decide();
    EXPECT_TRUE(screen->expPanel->IsDone()) << "the counts are skipped";
    EXPECT_EQ(Gain(0), "0");
    EXPECT_EQ(done, 0);
    Frames(2);
    screen->Decide();
    EXPECT_EQ(done, 0) << "the gate restarted with the skip";
    PassGate();
    screen->Decide();
    // The second call must not run the callback again, although the screen changes state only on a
    // later frame.
    screen->Decide();
    EXPECT_EQ(done, 1);
    // The request is made at once, while the current state follows with the next frame.
    EXPECT_EQ(screen->RequestedState(), 0);
    Frames(1);
    EXPECT_EQ(screen->CurrentState(), 0);
    EXPECT_FALSE(screen->totalsPanel->gameObject()->activeSelf());
}

TEST_F(BattleResultScreenTest, LevelUpsWalkTheLeveledMembersAndWithNoneEndOnEntering) {
    int done = 0;
    // The last argument marks a level-up. Brann has none, so the pages are Ada and then Cela.
    auto result = Result({Member("Ada", 1, 2, true), Member("Brann", 1, 1), Member("Cela", 1, 2, true)});
    screen->OpenLevelUps(result, [&] { ++done; });
    RunUntilState(2);
    ASSERT_EQ(screen->LevelUpEntries().size(), 2u);
    EXPECT_TRUE(screen->levelUpPanel->gameObject()->activeSelf());
    EXPECT_FALSE(screen->expPanel->gameObject()->activeSelf());
    EXPECT_EQ(screen->levelUpPanel->header->nameText->text(), "Ada");
    PassGate();
    screen->Decide();
    EXPECT_EQ(screen->levelUpPanel->header->nameText->text(), "Cela");
    // Comes right after the page turn and is ignored, so Cela's page can't be skipped by a double
    // press.
    screen->Decide();
    EXPECT_EQ(done, 0) << "the gate restarted with the page";
    PassGate();
    screen->Decide();
    EXPECT_EQ(done, 1);
    RunUntilState(0);

    done = 0;
    // Opens the same screen again with nobody who leveled up: the state is still entered, but the
    // callback runs on entry.
    screen->OpenLevelUps(Result({Member("Ada", 1, 1)}), [&] { ++done; });
    RunUntilState(2);
    EXPECT_EQ(done, 1) << "no level-up: done on entering, before any input";
    EXPECT_TRUE(screen->LevelUpEntries().empty());
}

}  // namespace
