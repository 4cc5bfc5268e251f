// The pointer music player: the time text, the track player's ends, gaps, steps and pauses, the rows' clicks,
// and the screen's opening, buttons, faces and the stored music volume it leaves as it found it.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/PositionConstraint.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/data/master/UserSettings.h"
#include "game/menu/save/MusicParade.h"
#include "game/menu/save/MusicPlayerScreen.h"
#include "game/menu/save/ParadeController.h"
#include "game/menu/save/SceneryScroller.h"
#include "game/menu/save/ToggleSwitch.h"
#include "game/menu/save/TrackPlayer.h"
#include "game/menu/save/TrackRow.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundTestSupport.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/MusicPlayerSupport.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using game::TrackEntry;
using game::TrackPlayer;
using game::TrackRow;
using testing_support::Child;

// Returns the component rather than the object, so that the result can be assigned straight to a
// view's label field.
eng::Text* Label(eng::GameObject* parent, const std::string& name) {
    return Child(parent, name)->AddComponent<eng::Text>();
}

// A row whose clicks and sounds are noted.
class NotedRow : public TrackRow {
public:
    // Ids are kept in the order played, so a test can compare the whole list and catch a sound
    // that is missing, doubled or out of order.
    std::vector<std::int32_t> sounds;

protected:
    // The base is not called: the id is recorded and nothing is played from here.
    void PlaySe(std::int32_t id) override { sounds.push_back(id); }
};

// A row as the row prefab makes it: both faces, number, title, the timer with its time label, the button.
NotedRow* BuildRowOn(eng::GameObject* object) {
    // The row goes on the given object itself, not on a child, because the prefab factory hands in
    // the prefab's root while MakeRow hands in a fresh child. Both paths then yield the same
    // layout.
    auto* row = object->AddComponent<NotedRow>();
    auto* view = object->AddComponent<game::TrackRowView>();
    view->playIcon = Child(object, "Playing")->AddComponent<eng::Image>();
    view->stopIcon = Child(object, "Idle")->AddComponent<eng::Image>();
    view->numberLabel = Label(object, "Number");
    view->titleLabel = Label(object, "Title");
    eng::GameObject* time = Child(object, "Time");
    // Timer and label sit on one object and are linked in a chain: the view holds the timer and
    // the timer holds the label. The tests follow it as view->timeDisplay->text->combinedLabel.
    auto* timer = time->AddComponent<game::PlaybackTimer>();
    auto* label = time->AddComponent<game::TimeLabel>();
    label->minutesLabel = Label(time, "Minutes");
    label->separatorLabel = Label(time, "Separator");
    label->secondsLabel = Label(time, "Seconds");
    label->combinedLabel = Label(time, "Combined");
    timer->text = label;
    view->timeDisplay = timer;
    row->view = view;
    return row;
}

// The parent may be null, which gives a row outside the player. The row still has to be passed to
// AddRow before a player knows it.
NotedRow* MakeRow(eng::GameObject* parent) {
    return BuildRowOn(Child(parent, "Row"));
}

// The scenery's paused flag and the parade's calls, with a leader that walks or not.
class FakeParade : public game::MusicParade, public game::MusicScenery {
public:
    // The two interfaces are observed in different ways: calls through the parade are logged as
    // strings, while the scenery's pause is a plain flag. PauseScenery here does not touch the
    // flag, so a change of paused comes from SetPaused alone.
    void Start() override { calls.emplace_back("start"); }
    void Update() override { ++updates; }
    bool IsLeaderWalking() const override { return walking; }
    void PauseScenery() override { calls.emplace_back("pause scenery"); }
    void ResumeSceneryIfLeaderWalking() override { calls.emplace_back("resume scenery"); }
    bool IsPaused() const override { return paused; }
    void SetPaused(bool value) override { paused = value; }

    std::vector<std::string> calls;
    int updates = 0;
    bool walking = true;
    // Starts held, so a false value proves that SetPaused(false) was called. A test that expects
    // true after a standing leader's start relies on this starting value.
    bool paused = true;
};

// Seconds are cut, not rounded: 59.9 gives 00:59 and not 01:00. 125 splits into 2 whole minutes
// (120) and 5 left over, and 60 is the boundary where the minute turns.
TEST(TimeLabelTest, ShowsWholeMinutesAndTheWholeSecondsLeftOver) {
    struct Case {
        float seconds;
        const char* minutes;
        const char* rest;
        const char* combined;
    };
    for (const Case& c : {Case{125.0f, "02", "05", "02:05"}, Case{59.9f, "00", "59", "00:59"},
                          Case{60.0f, "01", "00", "01:00"}, Case{0.0f, "00", "00", "00:00"}}) {
        // A new host for each case keeps the objects of one case out of the next. The separator
        // label is not assigned here, so SetSeconds has to work without it.
        eng::EngineHost host;
        eng::GameObject* object = Child(nullptr, "Time");
        auto* label = object->AddComponent<game::TimeLabel>();
        label->minutesLabel = Label(object, "Minutes");
        label->secondsLabel = Label(object, "Seconds");
        label->combinedLabel = Label(object, "Combined");
        label->SetSeconds(c.seconds);
        EXPECT_EQ(label->minutesLabel->text(), c.minutes) << c.seconds;
        EXPECT_EQ(label->secondsLabel->text(), c.rest) << c.seconds;
        EXPECT_EQ(label->combinedLabel->text(), c.combined) << c.seconds;
    }
}

// Four tracks: 0 and 2 fade at their end (90 s), 1 and 3 end by their time (60 s); the clock is moved by
// hand (a row's elapsed time is set, then the player steps).
class TrackPlayerTest : public SoundTest {
protected:
    // One fake stands in for both the parade and the pause target, so a test can read the logged
    // calls and the paused flag from the same object. The cursor's constraint and graphic are made
    // by hand.
    TrackPlayerTest() {
        StartSound();
        eng::GameObject* root = Child(nullptr, "Player");
        player = root->AddComponent<TrackPlayer>();
        player->parade = &parade;
        player->pauseTarget = &parade;
        auto* cursor = Child(root, "Cursor")->AddComponent<game::MenuCursor>();
        cursor->constraint = cursor->gameObject()->AddComponent<eng::PositionConstraint>();
        cursor->graphic = Child(cursor->gameObject(), "Graphic")->AddComponent<eng::Image>();
        player->cursor = cursor;
        // With continuous off, a finished track replays itself. Tests about moving on to the next
        // row switch it on themselves.
        player->continuous = false;
    }
    // Index i gets the number i + 1 and the music id 69 + i. Row 0 is number 1, id 69, 90 s,
    // fading from 85 s. Row 1 is number 2, id 70, 60 s, and its 55 s fade start goes unused
    // because its fade flag is false.
    void Build(std::int32_t count) {
        for (std::int32_t i = 0; i < count; ++i) {
            NotedRow* row = MakeRow(player->gameObject());
            const bool fades = i % 2 == 0;
            const std::int32_t length = fades ? 90 : 60;
            row->Setup(i + 1, TrackEntry{"Track", 69 + i, length, fades, length - 5});
            player->AddRow(row);
        }
    }
    // The unchecked cast holds because the rows here come from BuildRowOn, the screen's prefab
    // rows included. A row built in another way would break it.
    NotedRow* Row(std::int32_t index) const { return static_cast<NotedRow*>(player->Row(index)); }
    game::PlaybackTimer* Timer(std::int32_t index) const {
        return static_cast<game::PlaybackTimer*>(Row(index)->view->timeDisplay.get());
    }
    // Setting the time ends nothing by itself: the player compares it with the fade start and the
    // length when it next steps.
    void SetElapsed(std::int32_t index, float seconds) const { Timer(index)->elapsed = seconds; }
    // The cursor moves first because TogglePlay acts on the cursor's row. Pressing the playing row
    // pauses it, pressing the paused row resumes it, and pressing another row starts that one.
    void Press(std::int32_t index) const {
        player->SetCursorIndex(index);
        player->TogglePlay();
    }
    // Reads the level that arrived at the fake sound's category, not a value kept by the player or
    // the row.
    float MusicVolume() { return fake().FindCategory("music")->volume; }
    // 0 means that nothing plays on the channel. The ids used by these fixtures start at 69, so
    // the two cannot be confused.
    std::int32_t Music() const { return manager->GetMusicChannelSoundId(0); }
    // Judges by the visible face of the row, which is separate from the player's playing flag.
    bool Playing(std::int32_t index) const { return Row(index)->view->playIcon->gameObject()->activeSelf(); }
    // Ends the current track without a fade by its time.
    void EndByTime() const {
        // The extra half second is needed because a track still plays when its time equals its
        // length: 60 s goes on, 60.5 s ends. The player must have a current row.
        SetElapsed(player->current->index, static_cast<float>(player->current->entry.duration) + 0.5f);
        // A step of zero seconds runs the end check without using up any of the gap, so the caller
        // still has the full two seconds ahead.
        player->Step(0.0f);
    }

    FakeParade parade;
    TrackPlayer* player = nullptr;
};

TEST_F(TrackPlayerTest, AFadingTrackFallsFromTheBaseLevelOverFiveSecondsAndEndsAtZero) {
    Build(2);
    // Set before the press, because a track takes the base level when it starts.
    player->baseLevel = 0.3f;
    Press(0);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.3f) << "a track starts at the base level";
    SetElapsed(0, 84.9f);
    // Step does not move the row's time itself. If this one second were added to 84.9 the fade
    // start at 85 would be passed and the level would already fall.
    player->Step(1.0f);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.3f) << "no fade before the fade start";
    SetElapsed(0, 85.0f);
    // Uneven frames: 0.3 / 5 per second over 1.5 + 2 + 1 s leaves 0.03.
    for (const float frame : {1.5f, 2.0f, 1.0f}) {
        player->Step(frame);
        EXPECT_TRUE(player->playing);
    }
    EXPECT_NEAR(MusicVolume(), 0.03f, 1e-5f);
    // 0.75 s at 0.06 per second would take 0.045, more than the 0.03 left, so the level reaches
    // zero inside this step and the track ends, well short of its 90 s being reported.
    player->Step(0.75f);
    EXPECT_FALSE(player->playing) << "the fade reached 0";
    EXPECT_TRUE(player->pending);
    EXPECT_FLOAT_EQ(Row(0)->GetElapsed(), 0.0f);
    EXPECT_EQ(Music(), 0) << "music channel 0 stopped";
    EXPECT_TRUE(parade.paused);
    // The row's own level has to be restored after the fade. Otherwise the replay after the gap
    // would start silent.
    EXPECT_FLOAT_EQ(Row(0)->volume, 0.3f) << "the row is back at its base level";
}

TEST_F(TrackPlayerTest, ATrackWithoutTheFadeEndsOnTheFirstFramePastItsLengthAndAShortFadingTrackFadesAtOnce) {
    Build(2);
    Press(1);
    SetElapsed(1, 60.0f);
    // The time stays at exactly 60 through this step, which shows that the end needs a time
    // greater than the length, not equal to it.
    player->Step(0.1f);
    EXPECT_TRUE(player->playing) << "at its length it still plays";
    SetElapsed(1, 60.01f);
    player->Step(0.0f);
    EXPECT_FALSE(player->playing);
    EXPECT_TRUE(player->pending);

    // A three-second track with the fade flag: its fade start is -2, so the fade runs from the first frame.
    NotedRow* shortRow = MakeRow(player->gameObject());
    // The fade start is the length less five: 3 - 5 = -2. A time of 0 is already past it, so no
    // special case for short tracks is needed.
    shortRow->Setup(3, TrackEntry{"Short", 80, 3, true, -2});
    player->AddRow(shortRow);
    // The player is still in the gap after row 1, and the step does not wait for it: row 2 starts
    // at once.
    player->Next();
    ASSERT_EQ(player->current.get(), shortRow);
    player->Step(1.0f);
    // One second takes a fifth of the base level, so 0.4 is what remains of 0.5 (0.5 - 0.5 / 5).
    EXPECT_FLOAT_EQ(MusicVolume(), 0.4f);
}

TEST_F(TrackPlayerTest, AfterTheTwoSecondGapTheSameTrackReplaysOrWithContinuousTheNextWrapping) {
    struct Case {
        bool continuous;
        std::int32_t from;
        std::int32_t then;
    };
    // Without continuous, row 1 replays itself. With it, row 1 leads to row 2, and row 3, the last
    // of four, wraps to row 0.
    for (const Case& c : {Case{false, 1, 1}, Case{true, 1, 2}, Case{true, 3, 0}}) {
        Build(4);
        player->continuous = c.continuous;
        Press(c.from);
        EndByTime();
        // 1.9 s stays below the two-second gap, and the 0.1 s step below brings the sum to it. The
        // gap is counted over several steps, not within one.
        player->Step(1.9f);
        EXPECT_FALSE(player->playing) << "the gap runs";
        EXPECT_EQ(player->current->index, c.from);
        player->Step(0.1f);
        EXPECT_TRUE(player->playing) << c.continuous << " " << c.from;
        EXPECT_EQ(player->current->index, c.then) << c.continuous << " " << c.from;
        EXPECT_EQ(player->CursorIndex(), c.continuous ? c.then : c.from);
        EXPECT_FLOAT_EQ(Row(c.then)->GetElapsed(), 0.0f) << "from the start";
        EXPECT_FALSE(player->pending);
        // The player lives through the whole loop, so the rows of one case must go before the next
        // Build. They are destroyed while the list still refers to them and the list is cleared
        // afterwards.
        for (const eng::Ref<TrackRow>& row : player->rows)
            eng::Object::DestroyImmediate(row->gameObject());
        player->rows.clear();
        // The count is held apart from the list. Left at 4, it would no longer agree with the
        // emptied list when the next case adds its rows.
        player->rowCount = 0;
        player->current = nullptr;
    }
}

TEST_F(TrackPlayerTest, PlayStopPausesAndResumesKeepingTheTimeAndAnotherRowStartsFromZero) {
    Build(3);
    parade.walking = true;
    Press(0);
    EXPECT_EQ(Music(), 69);
    EXPECT_TRUE(Playing(0));
    Frames(3);
    // A known time is set after the frames have run, so the check after the resume can expect
    // exactly 12 and does not depend on how long a frame is.
    SetElapsed(0, 12.0f);
    Press(0);
    EXPECT_FALSE(player->playing);
    EXPECT_EQ(player->pausedIndex, 0);
    EXPECT_TRUE(manager->IsMusicChannelPaused(0)) << "the track is held";
    EXPECT_FALSE(Timer(0)->running);
    EXPECT_TRUE(parade.paused);
    Press(0);
    EXPECT_TRUE(player->playing);
    // -1 stands for no paused row. Row 0 is a valid index, so zero could not serve for that.
    EXPECT_EQ(player->pausedIndex, -1);
    EXPECT_FALSE(manager->IsMusicChannelPaused(0));
    EXPECT_TRUE(Timer(0)->running);
    EXPECT_FLOAT_EQ(Row(0)->GetElapsed(), 12.0f) << "resumed, the time goes on from where it stood";
    EXPECT_FALSE(parade.paused) << "the leader walks: the scenery moves again";
    // Start, pause and resume each leave one entry. A plain start asks for the scenery just as a
    // resume does.
    EXPECT_EQ(parade.calls, (std::vector<std::string>{"resume scenery", "pause scenery", "resume scenery"}));

    // Row 0 is playing at this point, not paused. Switching away drops its time to zero instead of
    // keeping it for a later resume.
    Press(2);
    EXPECT_EQ(player->current.get(), Row(2));
    EXPECT_EQ(Music(), 71);
    EXPECT_FALSE(Playing(0)) << "the former row shows its idle face";
    EXPECT_FLOAT_EQ(Row(0)->GetElapsed(), 0.0f);
    EXPECT_FALSE(Timer(0)->running);
    // Row 0 is 90 s long, hence 01:30. An idle row shows the length of its track, not the zero its
    // timer now holds.
    EXPECT_EQ(Row(0)->view->timeDisplay->text->combinedLabel->text(), "01:30") << "the label at its length";
    EXPECT_EQ(player->playingIndex, 2);
}

TEST_F(TrackPlayerTest, WhileTheLeaderStandsTheSceneryStaysHeldThroughResumesAndSteps) {
    Build(3);
    parade.walking = false;
    // The first press starts row 0 and the second pauses it. The flag is still true afterwards
    // because the start did not release the scenery.
    Press(0);
    Press(0);
    EXPECT_TRUE(parade.paused);
    Press(0);
    EXPECT_TRUE(player->playing);
    EXPECT_TRUE(parade.paused) << "no walking leader: the scenery does not move";
    // Three presses leave a single entry: the start and the resume make no call while the leader
    // stands, and the pause is passed on regardless.
    EXPECT_EQ(parade.calls, (std::vector<std::string>{"pause scenery"}));
    Press(0);
    player->Next();
    EXPECT_TRUE(parade.paused) << "a step while paused keeps the held scenery when the leader stands";
    parade.walking = true;
    Press(1);
    Press(1);
    player->Next();
    EXPECT_FALSE(parade.paused) << "a step while paused lets it go once the leader walks";
}

TEST_F(TrackPlayerTest, PlayStopDuringTheGapStopsEverythingAndTheNextPressStartsTheCursorRowOrTheNext) {
    for (const bool continuous : {false, true}) {
        Build(3);
        player->continuous = continuous;
        Press(1);
        EndByTime();
        // Half of the two-second gap has run, so the player is pending and not playing when the
        // button comes.
        player->Step(1.0f);
        player->TogglePlay();
        EXPECT_TRUE(player->stopRequested);
        EXPECT_FALSE(player->pending);
        // Five seconds is far more than what was left of the gap. If the stop had not cancelled
        // it, a track would start here.
        player->Step(5.0f);
        EXPECT_FALSE(player->playing) << "nothing plays until the next action";
        EXPECT_EQ(Music(), 0);
        player->TogglePlay();
        EXPECT_TRUE(player->playing);
        // The stop does not lose the place: row 1 ended, so continuous goes on to row 2 and
        // otherwise the cursor's row 1 plays again.
        EXPECT_EQ(player->current->index, continuous ? 2 : 1) << continuous;
        EXPECT_FALSE(player->stopRequested);
        // Same clean-up as in the gap test: the second pass builds its three rows from index 0 on
        // the same player.
        for (const eng::Ref<TrackRow>& row : player->rows)
            eng::Object::DestroyImmediate(row->gameObject());
        player->rows.clear();
        player->rowCount = 0;
        player->current = nullptr;
    }
}

TEST_F(TrackPlayerTest, PreviousAndNextWrapAtTheEnds) {
    Build(3);
    player->Previous();
    EXPECT_EQ(player->current->index, 2) << "with no current row previous plays the last";
    player->Next();
    EXPECT_EQ(player->current->index, 0) << "next from the last plays the first";
    player->Previous();
    EXPECT_EQ(player->current->index, 2) << "previous from the first plays the last";
    EXPECT_EQ(player->CursorIndex(), 2);
    // Row 2 carries 69 + 2 = 71. A step therefore starts the music as well as moving the current
    // row and the cursor.
    EXPECT_EQ(Music(), 71);
}

TEST_F(TrackPlayerTest, WithNoRowsNothingMovesAndNothingFails) {
    // Wrapping over a count of zero has no valid result, so each of these calls has to do nothing
    // before it picks a row. SelectRow(0) is out of range here for the same reason.
    player->Next();
    player->Previous();
    player->TogglePlay();
    player->SelectRow(0);
    player->Step(3.0f);
    player->RefreshRowColors(true, true);
    EXPECT_FALSE(player->playing);
    EXPECT_EQ(player->current.get(), nullptr);
    EXPECT_EQ(Music(), 0);
}

TEST_F(TrackPlayerTest, ARowClickSoundsTwoAndActsAsPlayStopOnThatRow) {
    Build(2);
    // No row is current yet, so the first click starts row 1, the second pauses it, and the click
    // on row 0 starts that row while row 1 is held.
    Row(1)->OnClick();
    EXPECT_EQ(player->current.get(), Row(1));
    EXPECT_EQ(player->CursorIndex(), 1);
    Row(1)->OnClick();
    EXPECT_FALSE(player->playing) << "a click on the playing row pauses it";
    Row(0)->OnClick();
    EXPECT_EQ(player->current.get(), Row(0));
    EXPECT_TRUE(player->playing);
    EXPECT_EQ(Row(1)->sounds, (std::vector<std::int32_t>{2, 2}));
    EXPECT_EQ(Row(0)->sounds, (std::vector<std::int32_t>{2}));

    // Never passed to AddRow, so it has no player to tell. The sound must not depend on one.
    NotedRow* alone = MakeRow(nullptr);
    alone->OnClick();
    EXPECT_EQ(alone->sounds, (std::vector<std::int32_t>{2})) << "a row without a player still sounds";
}

// The screen whose sounds and leave requests are noted.
class NotedScreen : public game::MusicPlayerScreen {
public:
    std::vector<std::int32_t> sounds;
    int closes = 0;
    // Counts the request without leaving, so the screen stays usable and a second click can be
    // tested.
    void Close() override { ++closes; }

protected:
    void PlaySe(std::int32_t id) override { sounds.push_back(id); }
};

// The same key registers the row prefab and loads it in Make, so the two must stay equal.
constexpr const char* kTestRowAddress = "test/pointer_track_row";

// The screen over the sample's four tracks, its rows from a row prefab built as the rows above.
class PointerMusicPlayerScreenTest : public TrackPlayerTest {
protected:
    PointerMusicPlayerScreenTest() {
        // The catalog is static and outlasts a fixture, which is made anew for each test. The
        // check keeps the later tests from registering the address again.
        if (!eng::PrefabCatalog::Contains(kTestRowAddress))
            eng::PrefabCatalog::Register(kTestRowAddress, [](eng::GameObject* root) { BuildRowOn(root); });
        // The user data is a shared instance too. Clearing it keeps settings stored by one test
        // out of the next.
        game::UserDataManager::Instance().Clear();
        auto* messages = eng::GameObject::CreateUI("Messages")->AddComponent<game::MessageTable>();
        // Texts are stored under the key that MessageKeys gives for each place number. 492 is the
        // caption while continuous is off, 493 the subtitle and 9 the close label.
        for (const auto& [place, text] : {std::pair<std::int32_t, std::string>{492, "Play one"},
                                          {493, "Music"},
                                          {495, "Play all"},
                                          {9, "Back"}})
            messages->AddIfAbsent(game::MessageKeys::At(place), text);
        messages->AddIfAbsent("viewer.track.title", "Title Theme");
    }
    // Not part of the constructor, so that a test can store a volume before the screen is built
    // and opened.
    void Make() {
        eng::GameObject* root = Child(nullptr, "Screen");
        // Its parts are set before it becomes active, as a scene's are.
        root->SetActive(false);
        screen = root->AddComponent<NotedScreen>();
        auto* parts = root->AddComponent<game::MusicPlayerView>();
        parts->title = Label(root, "Title");
        parts->subtitle = Label(root, "Subtitle");
        parts->playFace = Child(root, "PlayFace");
        parts->stopFace = Child(root, "StopFace");
        parts->closeButton = Child(root, "Close")->AddComponent<eng::Button>();
        parts->closeLabel = Label(root, "CloseLabel");
        parts->previousButton = Child(root, "Previous")->AddComponent<eng::Button>();
        parts->nextButton = Child(root, "Next")->AddComponent<eng::Button>();
        parts->playStopButton = Child(root, "PlayStop")->AddComponent<eng::Button>();
        parts->secondPlayStopButton = Child(root, "PlayStop2")->AddComponent<eng::Button>();
        for (eng::Ref<eng::GameObject>& decoration : parts->decorations)
            decoration = Child(root, "Decoration");
        screen->view = parts;
        auto* trackView = player->gameObject()->AddComponent<game::TrackPlayerView>();
        trackView->continuousCaption = Label(root, "Continuous");
        // Loading the address gives the prefab made by BuildRowOn, which is why the Row and Timer
        // casts also hold for the screen's rows.
        trackView->rowPrefab = engine().assets().LoadPrefab(kTestRowAddress);
        player->view = trackView;
        screen->player = player;
        // The real parade over the sample's tables, with only its scenery (the leader and the spawner are
        // the parade tests' own).
        walk = Child(root, "Parade")->AddComponent<game::ParadeController>();
        walk->scroller = walk->gameObject()->AddComponent<game::SceneryScroller>();
        screen->parade = walk;
        // The switch does not know the player directly: the toggle drives its target, and the
        // target is bound to the player.
        eng::GameObject* switchObject = Child(root, "Switch");
        auto* toggle = switchObject->AddComponent<game::ToggleSwitch>();
        auto* target = switchObject->AddComponent<game::ContinuousPlayTarget>();
        target->player = player;
        toggle->target = target;
        screen->continuousSwitch = toggle;
        // On by intent, against the base fixture's off, so that a test can see the opening turn it
        // off.
        player->continuous = true;
        root->SetActive(true);
    }
    // Raises the button's event directly, without a pointer or a hit test, so the layout of the
    // buttons does not matter.
    void Click(const eng::Ref<eng::Button>& button) const { button->onClick.Invoke(); }

    NotedScreen* screen = nullptr;
    game::ParadeController* walk = nullptr;
};

TEST_F(PointerMusicPlayerScreenTest, ItOpensOnItsFirstFrameWithTheSampleTracksAndTheContinuousSwitchOff) {
    Make();
    EXPECT_FALSE(screen->Opened());
    EXPECT_TRUE(player->rows.empty()) << "no row before the first frame";
    EXPECT_FALSE(screen->view->decorations[0]->activeSelf());
    EXPECT_EQ(walk->Host(), nullptr) << "the parade waits for the screen's first frame";
    Frames(1);
    EXPECT_TRUE(screen->Opened());
    // Stops the test on a wrong count, since the lines below index rows up to 3.
    ASSERT_EQ(player->RowCount(), 4);
    EXPECT_EQ(Row(0)->view->numberLabel->text(), "01");
    EXPECT_EQ(Row(0)->view->titleLabel->text(), "Title Theme");
    EXPECT_EQ(Row(0)->view->timeDisplay->text->combinedLabel->text(), "02:05");
    EXPECT_EQ(Row(3)->entry.musicId, 72);
    EXPECT_TRUE(Row(2)->entry.fadeOut == false && Row(3)->entry.fadeOut);
    EXPECT_FALSE(player->continuous) << "the switch is put off when the screen opens";
    EXPECT_EQ(player->view->continuousCaption->text(), "Play one") << "caption 492 while off";
    EXPECT_EQ(screen->view->subtitle->text(), "Music");
    EXPECT_EQ(screen->view->closeLabel->text(), "Back");
    EXPECT_TRUE(screen->view->decorations[3]->activeSelf());
    EXPECT_EQ(walk->Host(), screen) << "the screen hosts its parade";
    // The base fixture had pointed both fields at the fake parade. Opening the screen replaces
    // them with the real parade and its scroller.
    EXPECT_EQ(player->parade, walk);
    EXPECT_EQ(player->pauseTarget, walk->scroller.get()) << "the player pauses the parade's scenery";
    EXPECT_EQ(screen->LeaderTable(), screen->LeaderCharacters());
    EXPECT_TRUE(walk->scroller->IsPaused()) << "started: the scenery waits for music";
    // Called on the player and not through a button, so the screen has no click to sound for.
    player->TogglePlay();
    EXPECT_TRUE(screen->IsPlaying()) << "the parade reads the player's playing flag through its host";
    EXPECT_TRUE(screen->sounds.empty());
}

TEST_F(PointerMusicPlayerScreenTest, BothPlayStopButtonsActTheSameAndTheFacesFollowThePlayer) {
    Make();
    Frames(1);
    const game::MusicPlayerView& parts = *screen->view;
    EXPECT_TRUE(parts.playFace->activeSelf());
    Click(parts.playStopButton);
    // The faces are read after a frame has run, since it is the screen's frame that brings them in
    // line with the player.
    Frames(1);
    EXPECT_TRUE(player->playing);
    EXPECT_EQ(Music(), 69);
    EXPECT_FALSE(parts.playFace->activeSelf());
    EXPECT_TRUE(parts.stopFace->activeSelf()) << "the stop face while music plays";
    Click(parts.secondPlayStopButton);
    Frames(1);
    EXPECT_FALSE(player->playing) << "the second button pauses as the first";
    EXPECT_TRUE(parts.playFace->activeSelf());
    // Next and previous cancel out, 0 to 1 and back to 0. With the two play/stop clicks that makes
    // four clicks, each with sound 2.
    Click(parts.nextButton);
    Click(parts.previousButton);
    Frames(1);
    EXPECT_EQ(player->current->index, 0);
    EXPECT_EQ(screen->sounds, (std::vector<std::int32_t>{2, 2, 2, 2}));

    // The third track (no fade) ended: the play face through the gap.
    Click(parts.nextButton);
    Click(parts.nextButton);
    // The rest depends on row 2, whose entry has no fade and so ends by its time.
    ASSERT_EQ(player->current->index, 2);
    EndByTime();
    Frames(1);
    EXPECT_TRUE(player->pending);
    EXPECT_TRUE(parts.playFace->activeSelf());
}

TEST_F(PointerMusicPlayerScreenTest, CloseTwiceSoundsOnceLeavesOnceAndLeavesTheStoredMusicVolume) {
    // Setting and category level are both in place before Make, so the screen finds them when it
    // opens.
    game::UserDataManager::Instance().GetSettings()->SetVolumeB(3.0f);
    manager->SetCategoryVolume(game::MusicPlayerSupport::kMusicCategory, 0.3f, 0.0f);
    Make();
    Frames(1);
    Click(screen->view->playStopButton);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.3f) << "the track plays at the stored volume";
    // Track 0 lasts 125 s (02:05), so its five-second fade begins at 120. At 121 it is fading but
    // not yet over, and the close below happens in the middle of the fade.
    SetElapsed(0, 121.0f);
    player->Step(1.0f);
    EXPECT_LT(MusicVolume(), 0.3f);
    Click(screen->view->closeButton);
    Click(screen->view->closeButton);
    EXPECT_EQ(screen->closes, 1);
    // 2 comes from the play button and 902 from the first close. The second close adds neither a
    // sound nor a leave request.
    EXPECT_EQ(screen->sounds, (std::vector<std::int32_t>{2, 902}));
    // The level had already dropped with the fade, so closing has to put it back. Otherwise the
    // faded level would stay behind after the screen.
    EXPECT_FLOAT_EQ(MusicVolume(), 0.3f) << "closing leaves the stored volume";
    EXPECT_EQ(Music(), 0);
}

}  // namespace
