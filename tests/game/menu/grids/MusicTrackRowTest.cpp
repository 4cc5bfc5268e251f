/*
 * Checks a music row by driving the real row, list, view and sound manager together rather than
 * substitutes. A fixture builds one list and one backdrop, and rows made through it share both, so
 * playing one row can stop another. Control goes from the row to the list's current row, its
 * playing flag and the music channel, while the elapsed time lives in the row's time display and
 * is read back through its labels. A row has to be set up before it is played, because the setup
 * gives it its track and the stopped look. Time passes only through the frames a test runs or the
 * elapsed value it writes.
 */
#include "game/menu/grids/MusicTrackRow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MusicRowObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/menu/grids/MusicTrackList.h"
#include "game/menu/grids/ScrollingBackdrop.h"
#include "game/system/sound/SoundTestSupport.h"
#include "game/ui/widgets/MusicTrackInfo.h"
#include "game/ui/widgets/MusicTrackRowView.h"
#include "game/ui/widgets/PlayTimeDisplay.h"
#include "game/ui/widgets/PlayTimeText.h"
#include "support/UiObjects.h"

namespace {

using game::MusicTrackInfo;
using game::MusicTrackRowView;
using game::PlayTimeDisplay;
using game::PlayTimeText;
using game::grids::MusicTrackList;
using game::grids::MusicTrackRow;
using testing_support::Child;

// Rows as the row prefab makes them belong to one list with the walking scene's backdrop. The sample's sound
// table has the town track as music 70 and the field track as 71.
class MusicTrackRowTest : public SoundTest {
protected:
    // The frame cap is raised to one second so that the half-second frames used below count in
    // full.
    MusicTrackRowTest() {
        StartSound();
        eng::Time::set_maximumDeltaTime(1.0f);
        eng::GameObject* root = Child(nullptr, "Player");
        list = root->AddComponent<MusicTrackList>();
        backdrop = root->AddComponent<game::grids::ScrollingBackdrop>();
    }
    // Takes the number as shown, counted from 1, and stores the index counted from 0: number 3
    // gives index 2. List and backdrop are wired before Setup, so the row is complete when it
    // receives its track.
    MusicTrackRow* MakeRow(std::int32_t number, const MusicTrackInfo& info) {
        MusicTrackRow* row = music_rows::MakeRowObject(list->gameObject());
        row->list = list;
        row->backdrop = backdrop;
        row->index = number - 1;
        row->Setup(number, info);
        return row;
    }
    // Both icons are tested, so a row with both shown or both hidden counts neither as playing nor
    // as stopped. That is why Stopped is a test of its own and not the negation of this one.
    static bool Playing(const MusicTrackRow* row) {
        return row->view->playIcon->gameObject()->activeSelf() &&
               !row->view->stopIcon->gameObject()->activeSelf();
    }
    static bool Stopped(const MusicTrackRow* row) {
        return !row->view->playIcon->gameObject()->activeSelf() &&
               row->view->stopIcon->gameObject()->activeSelf();
    }
    static std::string Combined(const MusicTrackRow* row) {
        return row->view->timeDisplay->text->combinedLabel->text();
    }
    float MusicVolume() { return fake().FindCategory("music")->volume; }

    MusicTrackList* list = nullptr;
    game::grids::ScrollingBackdrop* backdrop = nullptr;
};

TEST_F(MusicTrackRowTest, TheTimeTextSplitsWholeMinutesAndSeconds) {
    struct Case {
        float seconds;
        const char* minutes;
        const char* rest;
        const char* combined;
    };
    // Fractions are cut, not rounded: 125.9 is 2 minutes and 5.9 seconds and reads 02:05, and
    // 59.99 stays at 00:59 instead of turning into 01:00.
    const std::vector<Case> cases{{125.9f, "02", "05", "02:05"},
                                  {0.0f, "00", "00", "00:00"},
                                  {59.0f, "00", "59", "00:59"},
                                  {60.0f, "01", "00", "01:00"},
                                  {59.99f, "00", "59", "00:59"}};
    // The values after the title are the sound id, the duration in seconds, the fade flag and the
    // second at which a fade becomes due.
    MusicTrackRow* row = MakeRow(1, {"Town", 70, 90, false, 85});
    PlayTimeText& text = *row->view->timeDisplay->text;
    for (const Case& c : cases) {
        text.SetTime(c.seconds);
        EXPECT_EQ(text.minutesLabel->text(), c.minutes) << c.seconds;
        EXPECT_EQ(text.secondsLabel->text(), c.rest) << c.seconds;
        EXPECT_EQ(text.combinedLabel->text(), c.combined) << c.seconds;
    }
}

TEST_F(MusicTrackRowTest, SetupShowsTheTrackStoppedAtItsDurationAndTheEndTestsFollowTheClock) {
    MusicTrackRow* row = MakeRow(3, {"Town", 70, 90, false, 85});
    EXPECT_EQ(row->view->numberLabel->text(), "03");
    EXPECT_EQ(row->view->titleLabel->text(), "Town");
    EXPECT_EQ(Combined(row), "01:30");
    EXPECT_TRUE(Stopped(row));

    PlayTimeDisplay& clock = *row->view->timeDisplay;
    // The clock is written directly to hit the limits exactly. The end is exclusive, so 90.0 is
    // not finished and 90.01 is, whereas the fade limit further down is inclusive: 84.9 is not due
    // and 85.0 is.
    clock.elapsed = 90.0f;
    EXPECT_FALSE(row->IsFinished()) << "at its duration a track still plays";
    clock.elapsed = 90.01f;
    EXPECT_TRUE(row->IsFinished());
    EXPECT_FALSE(row->IsFadeDue()) << "a track without the fade flag never fades";

    // Its fade second is 0 and the count starts at 0, so the fade is due before a single frame has
    // run.
    MusicTrackRow* shortFade = MakeRow(4, {"Jingle", 71, 5, true, 0});
    EXPECT_TRUE(shortFade->IsFadeDue()) << "duration 5: due from the start";
    MusicTrackRow* fading = MakeRow(5, {"Field", 71, 90, true, 85});
    fading->view->timeDisplay->elapsed = 84.9f;
    EXPECT_FALSE(fading->IsFadeDue());
    fading->view->timeDisplay->elapsed = 85.0f;
    EXPECT_TRUE(fading->IsFadeDue());
}

TEST_F(MusicTrackRowTest, PlayingARowStopsTheCurrentOneAndStartsFromTheListsStartLevel) {
    list->startLevel = 0.8f;  // the player's stored music volume
    MusicTrackRow* town = MakeRow(1, {"Town", 70, 90, false, 85});
    MusicTrackRow* field = MakeRow(2, {"Field", 71, 120, true, 115});

    town->Play();
    EXPECT_EQ(list->current.get(), town);
    EXPECT_TRUE(list->playing);
    EXPECT_TRUE(Playing(town));
    EXPECT_EQ(manager->GetMusicChannelSoundId(0), 70);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.8f);
    EXPECT_FLOAT_EQ(town->level, 0.8f);

    // This duration stays in force for the later frames too: 4 × 0.5 gives 2 seconds here, and the
    // 2 frames after the resume add 1 to make 3.
    host.SetFrameDuration(0.5);
    Frames(4);
    EXPECT_FLOAT_EQ(town->GetElapsed(), 2.0f);
    EXPECT_EQ(Combined(town), "00:02");

    // Pausing takes two calls, one for the row and one for its timer, and resuming mirrors them.
    // The row stays the list's current one in between, with its count kept.
    town->Pause();
    town->StopTimer();
    EXPECT_FALSE(list->playing);
    Frames(4);
    EXPECT_FLOAT_EQ(town->GetElapsed(), 2.0f) << "paused, the count is frozen";
    town->Resume();
    town->StartTimer();
    EXPECT_TRUE(list->playing);
    EXPECT_EQ(manager->GetMusicChannelSoundId(0), 70);
    Frames(2);
    EXPECT_FLOAT_EQ(town->GetElapsed(), 3.0f) << "resumed, the count goes on";

    // Nobody stops the town row first: playing the second row resets the first one's icons, count
    // and label by way of the shared list.
    field->Play();
    EXPECT_EQ(list->current.get(), field);
    EXPECT_TRUE(Stopped(town));
    EXPECT_FLOAT_EQ(town->GetElapsed(), 0.0f);
    EXPECT_EQ(Combined(town), "01:30") << "the old row shows its duration again";
    EXPECT_TRUE(Playing(field));
    EXPECT_EQ(manager->GetMusicChannelSoundId(0), 71);

    // The landscape is set running and the level lowered beforehand, so the checks prove that the
    // stop itself pauses the one and puts the other back to the list's start level of 0.8.
    backdrop->paused = false;
    field->level = 0.1f;
    field->FadeStop();
    EXPECT_TRUE(backdrop->paused);
    EXPECT_FLOAT_EQ(field->level, 0.8f);
    EXPECT_NE(manager->GetMusicChannelSoundId(0), 71);
}

TEST_F(MusicTrackRowTest, MissingPartsLeaveTheRestAlone) {
    MusicTrackRow* row = MakeRow(1, {"Town", 70, 90, false, 85});
    // The stop icon is still active from Setup. Hiding it without a play icon to show would leave
    // the row with no icon at all.
    row->view->playIcon = nullptr;
    row->SetPlayingIcon(true);
    EXPECT_TRUE(row->view->stopIcon->gameObject()->activeSelf()) << "one icon missing: nothing changes";

    // The pointer is kept so that the detached labels can still be inspected, and attached again
    // afterwards.
    PlayTimeText* text = row->view->timeDisplay->text.get();
    row->view->timeDisplay->text = nullptr;
    row->SetSelected(true);
    EXPECT_TRUE(row->selected);
    const eng::Color highlight = game::UiColorTable::GetColor(game::UiColorTable::kHighlight);
    EXPECT_EQ(row->view->titleLabel->color(), highlight);
    EXPECT_EQ(row->view->numberLabel->color(), highlight);
    EXPECT_NE(text->minutesLabel->color(), highlight) << "without its text the time display keeps its colour";

    row->view->timeDisplay->text = text;
    row->SetSelected(true);
    for (const eng::Text* label : {text->minutesLabel.get(), text->separatorLabel.get(),
                                   text->secondsLabel.get(), text->combinedLabel.get()})
        EXPECT_EQ(label->color(), highlight) << label->gameObject()->name();

    // With no view there is neither a label to tint nor a clock to run; the calls must pass
    // quietly and the elapsed time reads as 0.
    row->view = nullptr;
    row->SetSelected(true);
    row->StartTimer();
    row->ResetTimer();
    EXPECT_FLOAT_EQ(row->GetElapsed(), 0.0f);
}

}  // namespace
