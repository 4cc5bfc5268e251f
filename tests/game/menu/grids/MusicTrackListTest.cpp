// The music player's track list: decide plays, pauses and resumes; a track ends by its time or by its
// fade; two seconds later the same track or the next plays; the wait after a track can be stopped; next,
// previous and stop need a played row; the cursor pages clamp; the stored music volume survives the player;
// what a row takes of its track record.

#include "game/menu/grids/MusicTrackList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MusicRowObjects.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/menu/grids/MusicTrackRow.h"
#include "game/menu/grids/ScrollingBackdrop.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundTestSupport.h"
#include "game/ui/widgets/MusicTrackInfo.h"
#include "game/ui/widgets/MusicTrackRowView.h"
#include "game/ui/widgets/PlayTimeDisplay.h"
#include "support/UiObjects.h"

namespace {

using game::MusicTrackInfo;
using game::grids::MusicTrackList;
using game::grids::MusicTrackRow;

// Tracks alternate between the sample's town (70) and field (71) music, 90 s each; row 1 fades out at its
// end.
// The clock is moved by hand: a row's elapsed time is set, then the list is ticked.
class MusicTrackListTest : public SoundTest {
protected:
    // Only the backdrop and the cursor are set. There is no scroll view, arrow or play state
    // callback and Initialize is not called, so the list must play and move its cursor without
    // them.
    MusicTrackListTest() {
        StartSound();
        eng::GameObject* root = testing_support::Child(nullptr, "Player");
        list = root->AddComponent<MusicTrackList>();
        list->backdrop = root->AddComponent<game::grids::ScrollingBackdrop>();
        list->cursor = music_rows::MakeCursor(root);
    }
    // Appends to the rows already there, so a test that builds again calls ClearRows first to have
    // the indices start at 0.
    void Build(std::int32_t count) {
        for (std::int32_t i = 0; i < count; ++i) {
            MusicTrackRow* row = music_rows::MakeRowObject(list->gameObject());
            // The final two values are the fade flag and the second the fade starts at, 85 being
            // the length of 90 less five. Row 0 carries the 85 too, but its flag is off and it
            // ends by time.
            row->Setup(i + 1, {"Track", 70 + i % 2, 90, i == 1, 85});
            list->AddRow(row);
        }
    }
    MusicTrackRow* Row(std::int32_t index) { return list->rows[static_cast<std::size_t>(index)].get(); }
    // Writes the row's own time display, which is where the list reads how far a track has come.
    void SetElapsed(std::int32_t index, float seconds) { Row(index)->view->timeDisplay->elapsed = seconds; }
    bool Clock(std::int32_t index) { return Row(index)->view->timeDisplay->running; }
    // OnDecide acts on the cursor's row, so the cursor has to move first.
    void DecideOn(std::int32_t index) {
        list->SetCursorIndex(index);
        list->OnDecide();
    }
    // Ends the current no-fade track by its time.
    void EndByTime() {
        // Half a second past the length of 90. A track must be current here, as the pointer is not
        // checked.
        SetElapsed(list->current->index, 90.5f);
        // A tick of no length ends the track without using up any of the two-second wait, so the
        // tests can count that wait from 0.
        list->Tick(0.0f);
    }
    // Read from the fake sound engine, so it shows the volume that arrived there and not just what
    // a row holds.
    float MusicVolume() { return fake().FindCategory("music")->volume; }
    std::int32_t Music() { return manager->GetMusicChannelSoundId(0); }

    MusicTrackList* list = nullptr;
};

TEST_F(MusicTrackListTest, DecideOnARowPlaysPausesAndResumesAndAnotherRowTakesOver) {
    Build(3);
    for (std::int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(Row(i)->index, i) << "a row's index is its position";
    // Set beforehand, so that finding it false after the decide shows the start of the track
    // cleared it.
    list->backdrop->paused = true;
    DecideOn(0);
    EXPECT_EQ(list->current.get(), Row(0));
    EXPECT_TRUE(list->playing);
    EXPECT_TRUE(Clock(0));
    EXPECT_FALSE(list->backdrop->paused) << "a starting track lets the backdrop move";
    EXPECT_EQ(Music(), 70);

    // A time other than 0 tells a resume from a restart: a restarted row would not read 12
    // afterwards.
    SetElapsed(0, 12.0f);
    DecideOn(0);
    EXPECT_FALSE(list->playing);
    EXPECT_FALSE(Clock(0));
    EXPECT_TRUE(list->backdrop->paused);
    DecideOn(0);
    EXPECT_TRUE(list->playing);
    EXPECT_TRUE(Clock(0));
    EXPECT_FLOAT_EQ(Row(0)->GetElapsed(), 12.0f) << "resumed, the time goes on from where it stood";

    DecideOn(1);
    EXPECT_EQ(list->current.get(), Row(1));
    EXPECT_EQ(Music(), 71);
    EXPECT_FLOAT_EQ(Row(0)->GetElapsed(), 0.0f) << "the old row is reset";
    EXPECT_FALSE(Clock(0));
    EXPECT_TRUE(Row(1)->selected);
    EXPECT_FALSE(Row(0)->selected);
}

TEST_F(MusicTrackListTest, ATrackEndsByItsTimeOrByItsFadeAndTheLevelFadesFromTheStartLevel) {
    Build(2);
    // The start level counts in tenths: 8 becomes a volume of 0.8.
    list->SetStartLevel(8.0f);
    DecideOn(0);
    SetElapsed(0, 90.0f);
    list->Tick(0.1f);
    EXPECT_TRUE(list->playing) << "at its duration a track still plays";
    EndByTime();
    EXPECT_FALSE(list->playing);
    EXPECT_TRUE(list->pending);
    EXPECT_TRUE(list->backdrop->paused);
    EXPECT_NE(Music(), 70);

    // Row 0 is still in its wait here. A decide on a different row ends that wait and starts the
    // row at the full start level.
    DecideOn(1);
    MusicTrackRow* fading = Row(1);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.8f);
    SetElapsed(1, 84.0f);
    list->Tick(1.0f);
    EXPECT_FLOAT_EQ(fading->level, 0.8f) << "before the fade start the level stands";
    SetElapsed(1, 85.0f);
    list->Tick(1.0f);
    EXPECT_FLOAT_EQ(fading->level, 0.64f) << "a fifth of the start level a second over five seconds";
    EXPECT_FLOAT_EQ(MusicVolume(), 0.64f);
    // The fade goes by the ticks' length from here: 0.64 falls to 0.48 after 1 s and to 0.08 after
    // 2.5 s more, and the 0.6 s tick takes the rest, as it is worth 0.096. The elapsed time of 95
    // does not end the track.
    SetElapsed(1, 95.0f);
    list->Tick(1.0f);
    EXPECT_TRUE(list->playing) << "past its duration a fading track still fades";
    list->Tick(2.5f);
    EXPECT_TRUE(list->playing);
    list->Tick(0.6f);
    EXPECT_FALSE(list->playing) << "the level reached 0";
    EXPECT_TRUE(list->pending);
    // The row's level is back at the start level once the track has ended, ready for its next
    // play.
    EXPECT_FLOAT_EQ(fading->level, 0.8f);
}

TEST_F(MusicTrackListTest, WithoutFadeTimeAFadingTrackEndsAtOnce) {
    Build(2);
    DecideOn(1);
    for (const float fadeTime : {0.0f, -1.0f}) {
        Row(1)->fadeTime = fadeTime;
        SetElapsed(1, 85.0f);
        // With a fade time of 0 there is no rate to lower the level by, so a single tick of 16 ms
        // takes it to 0, where five seconds would be usual.
        list->Tick(0.016f);
        EXPECT_FALSE(list->playing) << fadeTime;
        EXPECT_FLOAT_EQ(MusicVolume(), 0.0f) << fadeTime;
        DecideOn(1);
    }
}

TEST_F(MusicTrackListTest, TwoSecondsAfterTheEndTheSameTrackOrTheNextPlays) {
    Build(3);
    DecideOn(0);
    EndByTime();
    list->Tick(1.5f);
    EXPECT_FALSE(list->playing);
    // 1.5 and 0.5 add up to exactly 2, so the wait ends when the two seconds are reached, not only
    // once they are passed.
    list->Tick(0.5f);
    EXPECT_EQ(list->current.get(), Row(0)) << "repeat one plays the same track again";
    EXPECT_TRUE(list->playing);
    EXPECT_FALSE(list->backdrop->paused);

    // Play all is read when the wait ends: the row after 2 of three rows is 0, and the cursor goes
    // along with it.
    list->playAll = true;
    DecideOn(2);
    EndByTime();
    list->Tick(2.0f);
    EXPECT_EQ(list->current.get(), Row(0)) << "play all wraps past the final row";
    EXPECT_EQ(list->CursorIndex(), 0);
    EXPECT_EQ(Music(), 70);
}

TEST_F(MusicTrackListTest, DecidesDuringTheWaitAfterATrack) {
    // secondDecide is the row decided on after the stop, and plays is the row that must then start
    // and hold the cursor.
    struct Case {
        bool playAll;
        std::int32_t secondDecide;
        std::int32_t plays;
    };
    // Decide on row 3 after it ended stops everything; the next decide goes on from there.
    for (const Case c : {Case{true, 3, 4}, Case{true, 2, 4}, Case{false, 3, 3}}) {
        list->ClearRows();
        Build(6);
        list->playAll = c.playAll;
        DecideOn(3);
        EndByTime();
        // Half of the two-second wait, so the decide that follows falls inside it.
        list->Tick(1.0f);
        DecideOn(3);
        EXPECT_FALSE(list->pending);
        EXPECT_TRUE(list->stoppedDuringPending);
        // Longer than the whole wait, so a wait still counting would have started a track by now.
        list->Tick(5.0f);
        EXPECT_FALSE(list->playing) << "stopped: nothing plays after the wait";
        DecideOn(c.secondDecide);
        // With play all the list goes on from the ended row 3 to row 4, even when the decide was
        // on row 2. With repeat one, row 3 itself plays again.
        EXPECT_EQ(list->current.get(), Row(c.plays)) << c.playAll << " " << c.secondDecide;
        EXPECT_EQ(list->CursorIndex(), c.plays);
        EXPECT_TRUE(list->playing);
    }

    list->ClearRows();
    Build(6);
    list->playAll = true;
    DecideOn(3);
    EndByTime();
    // No stop comes between here, unlike the cases above: one decide during the wait cuts it short
    // and starts row 4.
    DecideOn(2);
    EXPECT_EQ(list->current.get(), Row(4)) << "during the wait a decide on the row before goes on too";
}

TEST_F(MusicTrackListTest, NextPreviousAndStopNeedAPlayedRow) {
    Build(3);
    // Nothing has been played yet, so there is no row to count from and all three calls must leave
    // the list as it is.
    list->PlayNext();
    list->PlayPrevious();
    list->StopCurrent();
    EXPECT_EQ(list->current.get(), nullptr);
    EXPECT_FALSE(list->playing);

    DecideOn(0);
    // Both directions wrap, and with play all off: back from row 0 to 2, then on from 2 to 0.
    list->PlayPrevious();
    EXPECT_EQ(list->current.get(), Row(2));
    list->PlayNext();
    EXPECT_EQ(list->current.get(), Row(0));
    list->PlayNext();
    EXPECT_EQ(list->current.get(), Row(1));
    EXPECT_EQ(list->CursorIndex(), 1);
    list->StopCurrent();
    EXPECT_FALSE(list->playing);
    EXPECT_NE(Music(), 71);
}

// A fade lowers the volume of the whole music category, not of one track, so leaving the player in
// the middle of a fade must put the level back.
TEST_F(MusicTrackListTest, TheStoredMusicVolumeIsTheSameAfterThePlayerClosed) {
    manager->SetCategoryVolume(game::grids::MusicTrackRow::kMusicCategory, 0.7f, 0.0f);
    Build(2);
    list->SetStartLevel(7.0f);
    DecideOn(1);
    SetElapsed(1, 86.0f);
    // Two seconds of the five-second fade take two fifths off: 0.7 falls to 0.42.
    list->Tick(2.0f);
    EXPECT_LT(MusicVolume(), 0.7f);
    list->RestoreMusicLevel();
    EXPECT_FLOAT_EQ(MusicVolume(), 0.7f);
}

TEST_F(MusicTrackListTest, ThePlayStateCallbackTellsWhetherTheCursorRowPlays) {
    Build(2);
    std::vector<bool> told;
    list->onPlayState = [&told](bool playing) { told.push_back(playing); };
    DecideOn(0);
    list->SetCursorIndex(1);
    list->FollowCursorAndHighlight(0, false);
    // The whole sequence is compared, so a repeated call with the same state would fail as well.
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

// A track record's title is its message; int 3 set means it ends at its length without fading; a record
// without a title message or a length gives no track, with a warning naming it.
TEST_F(MusicTrackListTest, ARowTakesItsTitleMusicLengthAndFadeFromTheTrackRecord) {
    // The table is a single instance that may exist already, so one is made only when there is
    // none.
    if (!game::MessageTable::HasInstance())
        eng::GameObject::Create("Messages")->AddComponent<game::MessageTable>();
    game::MessageTable::Instance()->AddIfAbsent("test.track.town", "Emberford");
    const std::unique_ptr<game::RecordDictionary<game::MusicTrackRecord>> table =
        game::MasterRecord::Parse<game::MusicTrackRecord>(
            "id,titleKey,musicId,seconds,noFade\n"
            "1,test.track.town,70,90,0\n2,test.track.town,71,90,1\n3,test.track.none,72,90,0\n"
            "4,test.track.town,72,0,0\n5,,72,60,0\n");
    // An empty expected value means the record must give no track.
    struct Case {
        std::int32_t id;
        std::optional<MusicTrackInfo> expected;
    };
    // The noFade column is turned round: 0 gives fadeOut true, 1 gives false. The fade start is 90
    // - 5 = 85 in both cases, also for the track that does not fade.
    const std::vector<Case> cases{{1, MusicTrackInfo{"Emberford", 70, 90, true, 85}},
                                  {2, MusicTrackInfo{"Emberford", 71, 90, false, 85}},
                                  {3, std::nullopt},
                                  {4, std::nullopt},
                                  {5, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::optional<MusicTrackInfo> read = MusicTrackList::ReadTrack(*table->Find(c.id));
        // An assert, because the comparisons below read both values and may only run when both are
        // there.
        ASSERT_EQ(read.has_value(), c.expected.has_value());
        if (!read)
            continue;
        EXPECT_EQ(read->title, c.expected->title);
        EXPECT_EQ(read->musicId, c.expected->musicId);
        EXPECT_EQ(read->duration, c.expected->duration);
        EXPECT_EQ(read->fadeOut, c.expected->fadeOut);
        EXPECT_EQ(read->fadeStart, c.expected->fadeStart);
    }
    // Each text is only the start of what the warning says in brackets. The count of 1 also
    // catches a record that warns twice.
    for (const char* named : {"track 3 ('test.track.none'", "track 4 ('test.track.town'", "track 5 (''"})
        EXPECT_EQ(console().Count(eng::LogType::Warning, named), 1u) << named;
}

TEST_F(MusicTrackListTest, AFadingTrackShorterThanTheFadeFadesFromItsFirstFrame) {
    // Three seconds long: its fade start (length less five) lies before the start.
    MusicTrackRow* row = music_rows::MakeRowObject(list->gameObject());
    // The fade start is 3 - 5 = -2, so an elapsed time of 0 is already past it and the first tick
    // lowers the level.
    row->Setup(1, {"Short", 70, 3, true, -2});
    list->AddRow(row);
    DecideOn(0);
    list->Tick(1.0f);
    // SetStartLevel was not called, so the list's default applies: 0.5 less a fifth of it, 0.1, is
    // 0.4.
    EXPECT_FLOAT_EQ(row->level, 0.4f) << "a fifth of the start level gone in the first second";
    EXPECT_TRUE(list->playing);
}

}  // namespace
