// Triggers of the running game's field: the host chooses New Game by its input script and walks the player
// along Emberford's bottom row onto the east lookout, an invisible trigger whose record names its event, up
// to the town's notice board, the corner chest or the storage chest, map objects the player acts on, or out
// onto Mistwood Road to act on the hourglass stone beside the party's arrival or on the fork marker, where
// the party splits up.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "game/app/HostRun.h"
#include "support/EngineTest.h"
#include "support/SourceRoot.h"
#include "support/TempFolder.h"

namespace {

using game::HostRun;

class FieldTriggerPlayTest : public ::testing::Test {
protected:
    int Run(const std::string& inputFile, int frames) {
        const std::filesystem::path input = testing_support::SourceRoot() / "apps/kestrel/input" / inputFile;
        std::vector<std::string> args{"--data",   testing_support::SampleDataRoot().string(),
                                      "--saves",  (temp.Path() / "saves").string(),
                                      "--frames", std::to_string(frames),
                                      "--input",  input.string()};
        return HostRun::Main(args, out, err, testing_support::SourceRoot());
    }
    std::size_t Lines(const std::string& text) const {
        std::istringstream lines(out.str());
        std::size_t count = 0;
        for (std::string line; std::getline(lines, line);)
            count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
    std::size_t At(const std::string& text) const { return out.str().find(text); }
    std::string Printed() const { return out.str() + err.str(); }
    // Each line once, in this order, and no error logged.
    void ExpectInOrder(const std::vector<std::string>& inOrder) const {
        std::size_t previous = 0;
        for (const std::string& line : inOrder) {
            SCOPED_TRACE(line);
            EXPECT_EQ(Lines(line), 1u) << out.str();
            EXPECT_GE(At(line), previous) << "out of order\n" << out.str();
            previous = At(line) == std::string::npos ? previous : At(line);
        }
        EXPECT_EQ(Printed().find("[Error]"), std::string::npos) << Printed();
    }

    testing_support::TempFolder temp{"kestrel-trigger"};
    std::ostringstream out;
    std::ostringstream err;
};

// Walking onto the lookout latches it; the field polls the latch, starts the event once and clears it, so
// the player standing on it afterwards starts nothing more. Its event names the place in the notice
// banner, tints the screen and clears it.
TEST_F(FieldTriggerPlayTest, WalkingOntoTheEastLookoutStartsItsEventOnce) {
    ASSERT_EQ(Run("walk_east_lookout.txt", 1300), HostRun::kSucceeded) << Printed();
    const std::vector<std::string> inOrder{
        "[General] Event 'opening' ended: end kind 0", "[General] Event 'east_lookout' started",
        // The place's name in the notice banner, made from the sample's prefab (without it no line).
        "[General] Notice banner: Emberford – East Lookout",
        // The screen-colour command greys the screen through the event manager's colour-fade filter and
        // clears it again (an error would name a missing filter).
        "[General] Screen fade: TintScreen over 0.5 s (colour 150, 160, 180, 96)",
        "[General] Message field.lookout.east: From the lookout the mist lies thick over the eastern hills.",
        "[General] Screen fade: TintScreen over 0.5 s (colour 150, 160, 180, 0)",
        "[General] Event 'east_lookout' ended"};
    ExpectInOrder(inOrder);
}

// Facing the notice board highlights the marker above it (the talk targets' marker, a copy of the field's
// marker prefab); deciding then plays its interaction: the board flashes over frames, then its own trigger
// (talk) starts its event, once.
TEST_F(FieldTriggerPlayTest, ActingOnTheNoticeBoardPlaysItsInteractionThenItsEvent) {
    ASSERT_EQ(Run("read_notice_board.txt", 1200), HostRun::kSucceeded) << Printed();
    const std::vector<std::string> inOrder{"[General] Event 'opening' ended: end kind 0",
                                           "[General] Marker of MapObject28: highlighted",
                                           "[General] Event 'emberford_notice' started",
                                           "[General] Message field.notice.emberford: The notice board: "
                                           "\"The road to the shrine is closed after "
                                           "dark.\"",
                                           "[General] Event 'emberford_notice' ended"};
    ExpectInOrder(inOrder);
}

// The night watch's post asks its question with the answers beside it, the cursor on no: the event goes on
// along the answer the keys give, so the first question (decide at once) gets the reply to no and the second
// (up to yes, then decide) the reply to yes.
TEST_F(FieldTriggerPlayTest, TheWatchPostsQuestionGoesOnAlongTheAnswerTheKeysGive) {
    ASSERT_EQ(Run("ask_night_watch.txt", 1700), HostRun::kSucceeded) << Printed();
    const std::string ask =
        "[General] Message field.watch.ask: The night watch's post by the south gate: "
        "\"Will you walk the road after dark?\"";
    EXPECT_EQ(Lines(ask), 2u) << out.str();
    const std::size_t second = out.str().find(ask, At(ask) + 1);
    const std::size_t no = At("[General] Message field.watch.no: The watchman nods: \"Wise.");
    const std::size_t yes = At("[General] Message field.watch.yes: The watchman nods: \"Then keep");
    ASSERT_NE(no, std::string::npos) << out.str();
    ASSERT_NE(yes, std::string::npos) << out.str();
    EXPECT_LT(At(ask), no);
    EXPECT_LT(no, second);
    EXPECT_LT(second, yes);
    EXPECT_EQ(Lines("[General] Message field.watch."), 4u) << "one reply to each answer, no other";
    EXPECT_EQ(Lines("[General] Event 'emberford_watch' ended: end kind 0"), 2u) << out.str();
    EXPECT_EQ(Printed().find("[Error]"), std::string::npos) << Printed();
}

// The travelling players' wagon starts the road's rehearsal: its countdown shows once the field walks again,
// the two members sent ahead are back for the save, and the event waits out the credits' nine seconds of
// rolling on the scroll panel (a panel that never rolled would let it end at once).
TEST_F(FieldTriggerPlayTest, TheWagonsRehearsalRollsTheCreditsForTheirNineSeconds) {
    ASSERT_EQ(Run("road_rehearsal.txt", 2400), HostRun::kSucceeded) << Printed();
    const std::string ended = "[General] Event 'mistwood_rehearsal' ended: end kind 0, ";
    ExpectInOrder({"[General] Field: entered map 2 (mistwood_road)",
                   "[General] Event 'mistwood_rehearsal' started", ended, "[General] Time limit shown: 00:5",
                   "kestrel: save demo: saving a party of 4"});
    const std::size_t at = At(ended);
    ASSERT_NE(at, std::string::npos) << out.str();
    const int frames = std::stoi(out.str().substr(at + ended.size()));
    EXPECT_GE(frames, 9 * 60) << "the credits rolled for nine seconds of frames";
}

// The hourglass stone's event puts a minute on the clock; the field's on-screen display (the map graphics
// scene's countdown read-out) shows it from the next frame, once.
TEST_F(FieldTriggerPlayTest, TurningTheHourglassStartsACountdownThatTheFieldDisplayShows) {
    ASSERT_EQ(Run("turn_hourglass.txt", 1500), HostRun::kSucceeded) << Printed();
    const std::vector<std::string> inOrder{
        "[General] Field: entered map 2 (mistwood_road)", "[General] Event 'mistwood_hourglass' started",
        "[General] Message field.hourglass.road: An hourglass stone: the sand runs, and a minute is left "
        "before "
        "the road grows dark.",
        "[General] Event 'mistwood_hourglass' ended", "[General] Time limit shown: 00:59"};
    ExpectInOrder(inOrder);
}

// The corner chest's event gives its Herb Tonic and records its map flag the first time; the flag is what
// makes the second decide find it empty, so a give or flag that stops working shows in the second message.
TEST_F(FieldTriggerPlayTest, TheCornerChestGivesItsTonicOnceAndIsEmptyAfter) {
    ASSERT_EQ(Run("open_corner_chest.txt", 1600), HostRun::kSucceeded) << Printed();
    const std::vector<std::string> inOrder{"[General] Event 'opening' ended: end kind 0",
                                           "[General] Message field.pickup.found: Found Herb Tonic.",
                                           "[General] Message field.pickup.empty: The chest is empty."};
    ExpectInOrder(inOrder);
    EXPECT_EQ(Lines("[General] Event 'emberford_chest' started"), 2u) << out.str();
    EXPECT_EQ(Lines("[General] Event 'emberford_chest' ended: end kind 0"), 2u) << out.str();
}

// The storage chest's event opens the item storage and waits while it is open: deposit (refused by the
// sample's rule), withdraw from the empty storage and close, and only the close ends the event, some 170
// frames after it began (a storage that failed to open or did not hold the event would end it at once).
TEST_F(FieldTriggerPlayTest, TheStorageChestsEventHoldsWhileTheStorageIsOpenAndEndsWithItsClose) {
    ASSERT_EQ(Run("visit_town_storage.txt", 1400), HostRun::kSucceeded) << Printed();
    const std::vector<std::string> inOrder{"[General] Event 'opening' ended: end kind 0",
                                           "[General] Event 'emberford_storage' started",
                                           "[General] Event 'emberford_storage' ended: end kind 0, "};
    ExpectInOrder(inOrder);
    const std::string ended = "[General] Event 'emberford_storage' ended: end kind 0, ";
    const std::size_t at = At(ended);
    ASSERT_NE(at, std::string::npos);
    EXPECT_GE(std::stoi(out.str().substr(at + ended.size())), 150) << out.str();
}

// At Mistwood Road's fork the party splits to search both ways: the split screen opens for two parties with
// the four heroes in the roster; Ada and Brann go into party 1 and Cela and Dorn into party 2 by the keys,
// and the confirm leaves formations 0 and 1 holding them before the event goes on with its last message.
TEST_F(FieldTriggerPlayTest, TheRoadForkSplitsThePartyIntoTheTwoFormationsTheKeysChoose) {
    ASSERT_EQ(Run("split_at_road_fork.txt", 2300), HostRun::kSucceeded) << Printed();
    const std::vector<std::string> inOrder{
        "[General] Event 'mistwood_fork' started",
        "[General] Message field.fork.choice: The road forks in the mist.",
        "[General] Party split: opens for 2 parties with 4 characters: Ada (1), Brann (2), Cela (3), Dorn "
        "(4)",
        "[General] Party split: confirmed: party 1 holds 1, 2, 0, 0; party 2 holds 3, 4, 0, 0; party 3 holds "
        "0, 0, 0, 0",
        "[General] Character picker: formation 0 holds 1, 2, 0, 0",
        "[General] Character picker: formation 1 holds 3, 4, 0, 0",
        "[General] Message field.fork.after: Two parties set off, one down each way.",
        "[General] Event 'mistwood_fork' ended: end kind 0"};
    ExpectInOrder(inOrder);
}

}  // namespace
