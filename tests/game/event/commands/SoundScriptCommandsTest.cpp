/*
 * Runs the sound commands of event scripts against a sound manager started for the test and checks
 * which channel or handle plays and on which frame the script goes on. Start joins the commands
 * under test with a marker instruction and an end, hands the JSON to the event manager and
 * collects errors in the listener. FrameDone then steps the engine until the marker shows in
 * script integer 0. The script variables and user data are reached through singletons, so the
 * fixture clears user data and Start resets the marker and the listener before each script.
 */
#include "game/event/commands/SoundScriptCommands.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/event/commands/MainTableTestSupport.h"
#include "game/event/interpreter/EventScriptContext.h"
#include "game/event/manager/EventManager.h"
#include "game/field/events/IEventListener.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundTestSupport.h"

namespace {

using game::EventManager;
using game::ScriptVariableKind;
using game::ScriptVariables;

// This music loops, so a script waiting for its channel stays blocked until the test stops the
// channel.
constexpr std::int32_t kTownMusic = 70;

// Warnings go into the same list as errors, so an empty list shows that neither was raised.
class SoundScriptListener : public game::IEventListener {
public:
    void OnEnded(std::int32_t, std::int64_t, std::int64_t) override { ++ended; }
    void OnError(const game::ScriptException& error) override { errors.push_back(error.what()); }
    void OnWarning(const game::ScriptWarningException& warning) override { errors.push_back(warning.what()); }
    int ended = 0;
    std::vector<std::string> errors;
};

// The text operands are left empty; only integers and floats are passed. Leaving a list short is
// how the tests produce a missing operand.
std::string SoundOp(const std::string& command, const std::vector<std::int32_t>& soundInts = {},
                    const std::vector<double>& soundFloats = {}) {
    return main_table_test::TableOp(command, {}, soundInts, soundFloats);
}

// The sample's sound manager as start-up brings it up, and the event manager. Every script has four locals
// and ends by setting script integer 0 to 1, which tells on which frame the commands before it were done.
class SoundScriptCommandsTest : public SoundTest {
protected:
    SoundScriptCommandsTest() {
        StartSound();
        game::UserDataManager::Instance().Clear();
        events = eng::GameObject::Create("Events")->AddComponent<EventManager>();
    }
    game::SoundManager& Sound() { return *manager; }

    // The marker instruction comes after the given commands and before the end, so it runs only
    // once each of them has let the script go on. A command that waits or stops the script leaves
    // integer 0 at 0.
    void Start(std::vector<std::string> ops) {
        ops.push_back(
            R"({"Command": "Calculate", "ContextKind": 1, "Operands": {"Texts": ["Int", "=", "Value"], "Ints": [0, 1]}})");
        ops.push_back(SoundOp("End"));
        std::string soundOps;
        for (const std::string& op : ops)
            soundOps += (soundOps.empty() ? "" : ",") + op;
        // A marker of 1 left by the previous script in the same test would make Done true before
        // the new one had run.
        Vars().Set(ScriptVariableKind::VInt, 0, 0);
        // Errors of an earlier script are dropped here, so counts in the tests refer to the latest
        // Start. The manager gets the address of this member, which is assigned anew and not
        // replaced by another object.
        listener = SoundScriptListener{};
        ASSERT_TRUE(events->StartEvent(
            R"({"LocalNames": ["a", "b", "c", "d"], "Instructions": [)" + soundOps + "]}", &listener, false));
    }
    bool Done() { return Vars().Get(ScriptVariableKind::VInt, 0) == 1; }
    // The frame (counted from the event's first) on which the script got past its commands; 0 if never.
    int FrameDone(int limit = 30) {
        // Counting begins at this call. A test that has already stepped frames itself gets the
        // number of further frames, not the number since the script started.
        for (int frame = 1; frame <= limit; ++frame) {
            Frames(1);
            if (Done())
                return frame;
        }
        return 0;
    }
    static ScriptVariables& Vars() { return ScriptVariables::Instance(); }

    EventManager* events = nullptr;
    SoundScriptListener listener;
};

TEST_F(SoundScriptCommandsTest, PlayMusicGoesOnAtOnceOrWaitsUntilItsChannelIsFree) {
    // The integers are the sound, the go-on flag and the channel: 70, 1, 1 plays music 70 on
    // channel 1 and lets the script continue in the same frame.
    Start({SoundOp("PlayMusic", {kTownMusic, 1, 1})});
    EXPECT_EQ(FrameDone(), 1);
    EXPECT_EQ(Sound().GetMusicChannelSoundId(1), kTownMusic);
    EXPECT_EQ(Sound().GetMusicChannelSoundId(0), 0);
    // The command reports ordinary playback at error level, so this line in the console is the
    // expected result and not a failure.
    EXPECT_EQ(console().Count(eng::LogType::Error, "Event music: music 70 on channel 1"), 1u);
    Sound().StopMusicChannel(1, 0.0f);
    // The next script plays on channel 1 again and must find it free, so the stop is given time to
    // take effect.
    ASSERT_TRUE(Until([this] { return !Sound().IsMusicChannelActive(1); }));

    // With the flag at 0 the command holds the script until channel 1 is no longer active.
    Start({SoundOp("PlayMusic", {kTownMusic, 0, 1})});
    Frames(1);
    EXPECT_FALSE(Done()) << "a waiting command never ends on its first frame";
    Frames(10);
    EXPECT_FALSE(Done()) << "the town music loops";
    EXPECT_TRUE(Sound().IsMusicChannelActive(1));
    Sound().StopMusicChannel(1, 0.0f);
    // Stopping the channel from outside is what releases the script, and it must do so within five
    // frames.
    EXPECT_GT(FrameDone(5), 0);
    EXPECT_TRUE(listener.errors.empty());
}

TEST_F(SoundScriptCommandsTest, PlayChannelSoundWaitsOnTheFirstGroupChannelItPlayedOn) {
    // Flag 0 makes the script wait and the last integer picks channel 1 of the first group, so
    // channel 0 must stay idle.
    Start({SoundOp("PlayChannelSound", {game::CommonSe::Cursor, 0, 1})});
    Frames(1);
    EXPECT_FALSE(Done());
    EXPECT_EQ(Sound().GetFirstChannelSoundId(1), game::CommonSe::Cursor);
    EXPECT_FALSE(Sound().IsFirstChannelActive(0));
    ASSERT_GT(FrameDone(), 0) << "the tick ends by itself";
    EXPECT_FALSE(Sound().IsFirstChannelActive(1));
    EXPECT_TRUE(listener.errors.empty());
}

TEST_F(SoundScriptCommandsTest, MissingOperandsAndUnknownSoundsPlayNothingAndStopTheScriptNamingTheCommand) {
    // Pairs an instruction with a fragment its error must contain; the fragment names the command,
    // so an error raised by some other command doesn't pass.
    struct Case {
        std::string op;
        const char* text;
    };
    // The first two cases ask to wait but give no channel to wait on. The others use channel 2 or
    // -1, which are out of range, leave out every operand, or name sound 9999, which does not
    // exist.
    const std::vector<Case> cases{
        {SoundOp("PlayMusic", {kTownMusic, 0}), "PlayMusic of EventScriptContext 0 waits for the channel"},
        {SoundOp("PlayChannelSound", {kTownMusic, 0}), "PlayChannelSound of EventScriptContext 0 waits"},
        {SoundOp("PlayMusic", {kTownMusic, 1, 2}), "Index error in PlayMusic"},
        {SoundOp("PlayMusic"), "Index error in PlayMusic"},
        {SoundOp("PauseMusic", {-1}), "Index error in PauseMusic"},
        {SoundOp("PreloadMusic", {9999, 0}), "Missing sound in PreloadMusic"},
        {SoundOp("WaitMusicLoaded", {9999}), "Missing sound in WaitMusicLoaded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The fake keeps counting over all cases, so the count is taken before each script and
        // must be the same after it.
        const std::size_t plays = fake().CountCalls("vornSoundPlay");
        Start({c.op});
        Frames(3);
        // Three frames have run, yet there must be a single error: a stopped script is not run and
        // reported again on the following frames.
        ASSERT_EQ(listener.errors.size(), 1u);
        EXPECT_NE(listener.errors[0].find(c.text), std::string::npos) << listener.errors[0];
        EXPECT_FALSE(Done());
        EXPECT_FALSE(Sound().IsMusicChannelActive(0));
        EXPECT_EQ(fake().CountCalls("vornSoundPlay"), plays);
    }
    // Going on at once without a channel plays on channel 0, with an error line.
    Start({SoundOp("PlayMusic", {kTownMusic, 1})});
    EXPECT_EQ(FrameDone(), 1);
    EXPECT_EQ(Sound().GetMusicChannelSoundId(0), kTownMusic);
    EXPECT_EQ(console().Count(eng::LogType::Error, "names no channel"), 1u);
}

TEST_F(SoundScriptCommandsTest, PlaySoundEffectStoresItsHandleOnlyWhenItGoesOnAtOnce) {
    // With the flag at 1 the third integer is the index of the local that receives the handle,
    // here local 3.
    Start({SoundOp("PlaySoundEffect", {game::CommonSe::Cursor, 1, 3})});
    EXPECT_EQ(FrameDone(), 1);
    const std::int32_t handle = Vars().Get(ScriptVariableKind::VLocal, 3);
    EXPECT_GE(handle, 1000);
    EXPECT_TRUE(Sound().IsActiveByHandle(handle));
    // The effect of local 3 is waited for by its variable.
    Start({SoundOp("PlaySoundEffect", {game::CommonSe::Cursor, 1, 2}), SoundOp("WaitSoundEffectEnd", {2})});
    // One frame is enough for the first command to store its handle in local 2, because it goes on
    // at once. The script then stands in the wait, whose operand 2 is the index of that local and
    // not a handle.
    Frames(1);
    const std::int32_t second = Vars().Get(ScriptVariableKind::VLocal, 2);
    EXPECT_TRUE(Sound().IsActiveByHandle(second));
    ASSERT_GT(FrameDone(), 0);
    EXPECT_FALSE(Sound().IsActiveByHandle(second));

    // The same third operand is given with the flag at 0, where it must not be used as a place for
    // the handle. The second list has the sound alone, which must not hold the script beyond its
    // first frame.
    for (const std::vector<std::int32_t>& ints : {std::vector<std::int32_t>{game::CommonSe::Cursor, 0, 1},
                                                  std::vector<std::int32_t>{game::CommonSe::Cursor}}) {
        SCOPED_TRACE(ints.size());
        Vars().Set(ScriptVariableKind::VLocal, 1, 0);
        Start({SoundOp("PlaySoundEffect", ints)});
        const int frame = FrameDone();
        // Three integers mean the waiting form, so only that case may finish later than frame 1.
        EXPECT_EQ(frame > 1, ints.size() == 3) << "waits for the effect's end";
        EXPECT_EQ(Vars().Get(ScriptVariableKind::VLocal, 1), 0) << "stores nothing";
        EXPECT_TRUE(listener.errors.empty());
    }
}

TEST_F(SoundScriptCommandsTest, PauseMusicSuspendsOnceAndResumesWithModeZero) {
    Sound().PlayMusic(kTownMusic, 0);
    Frames(10);
    // Leaving out the mode suspends just as mode 1 does. The second command finds the channel
    // already suspended, so the console must still show one suspend line.
    Start({SoundOp("PauseMusic", {0}), SoundOp("PauseMusic", {0, 1})});
    EXPECT_EQ(FrameDone(), 1);
    EXPECT_TRUE(Sound().IsMusicChannelPaused(0));
    EXPECT_EQ(console().Count(eng::LogType::Error, "Event music: channel 0 suspended"), 1u)
        << "the second suspend does nothing";
    Start({SoundOp("PauseMusic", {0, 0})});
    EXPECT_EQ(FrameDone(), 1);
    EXPECT_FALSE(Sound().IsMusicChannelPaused(0));
    // The channel keeps its music over suspend and resume; it is not played anew under another id.
    EXPECT_EQ(Sound().GetMusicChannelSoundId(0), kTownMusic);
    EXPECT_EQ(console().Count(eng::LogType::Error, "Event music: channel 0 resumed"), 1u);
}

TEST_F(SoundScriptCommandsTest, TheWaitsOnAFreeChannelEndInTheirFirstFrameAndRestartNeedsMusic) {
    // Neither command has anything to act on, so both must pass in one frame without an error or a
    // wait.
    Start({SoundOp("WaitMusicEnd", {0}), SoundOp("RestartMusic")});
    EXPECT_EQ(FrameDone(), 1);
    EXPECT_EQ(Sound().GetMusicChannelSoundId(0), 0) << "nothing to restart";

    Sound().PlayMusic(kTownMusic, 0);
    Frames(10);
    const std::size_t plays = fake().CountCalls("vornSoundPlay");
    Start({SoundOp("RestartMusic")});
    // With music on the channel the restart holds the script for one more frame, unlike the empty
    // case above, which was done on frame 1.
    EXPECT_EQ(FrameDone(), 2);
    EXPECT_EQ(Sound().GetMusicChannelSoundId(0), kTownMusic);
    EXPECT_EQ(fake().CountCalls("vornSoundPlay"), plays + 1) << "played again from its beginning";
    EXPECT_EQ(console().Count(eng::LogType::Error, "music 70 on channel 0 from its beginning"), 1u);
}

TEST_F(SoundScriptCommandsTest, FadeCategoryVolumeReachesItsShareOfTheStoredSettingOverItsSeconds) {
    // With the stored setting at 10, a share of 0.5 must end at a category volume of 0.5.
    game::UserDataManager::Instance().GetSettings()->SetVolumeB(10.0f);
    // At a quarter of a second a frame, two seconds take about eight frames, well inside the limit
    // of 20 given to FrameDone.
    host.SetFrameDuration(0.25);
    const double start = eng::Time::fixedTime();
    // The floats are the duration in seconds and the share of the stored setting.
    Start({SoundOp("FadeCategoryVolume", {0, 0}, {2.0, 0.5})});
    const int frame = FrameDone(20);
    ASSERT_GT(frame, 0);
    EXPECT_GE(eng::Time::fixedTime() - start, 2.0);
    // The margin of 0.5 s is two frames, so a command that overran its duration by more than that
    // would fail.
    EXPECT_LT(eng::Time::fixedTime() - start, 2.5) << "ends on the first frame two seconds have passed";
    EXPECT_FLOAT_EQ(Sound().categories.FindByName(Sound().GetSoundFileName(1))->GetVolume(), 0.5f);
    // The fade is handed to the sound library as one call with the target volume in argument 1 and
    // the seconds in argument 2.
    const auto* call = fake().LastCall("vornCategorySetVolume");
    ASSERT_NE(call, nullptr);
    EXPECT_FLOAT_EQ(static_cast<float>(call->args[1]), 0.5f);
    EXPECT_FLOAT_EQ(static_cast<float>(call->args[2]), 2.0f) << "over the two seconds";

    Start({SoundOp("FadeCategoryVolume", {0}, {2.0})});
    Frames(2);
    ASSERT_EQ(listener.errors.size(), 1u) << "its share (float 1) is missing";
    EXPECT_NE(listener.errors[0].find("Index error in FadeCategoryVolume"), std::string::npos);
}

}  // namespace
