/*
 * Runs layer commands as whole programs on the event manager and checks the offsets, speeds and
 * calls that reach a recording map view. LayerView keeps the last offset and speed of each layer
 * and a text log of its calls. Some commands also write a bit mask of the layers they moved to
 * shared integer 0, which outlives the program and tells a later reset what to put back. Time
 * passes only through frames of a chosen length, so ramps can be stopped at an exact point; timed
 * cues belong to the manager and go on after the script has ended.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "game/core/log/Log.h"
#include "game/event/commands/CommandProgramSupport.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/message/MessageWindow.h"
#include "game/ui/message/MessageWindowPresenter.h"

namespace membership_test {
namespace {

using game::ScriptVariableKind;
using game::ScriptVariables;

// The map view as the layer commands reach it: what each layer was last given, and every call in order.
class LayerView : public game::IEventScriptProvider {
public:
    std::optional<std::string> GetScriptText(const std::string&) override { return std::nullopt; }
    bool IsPrefixFlagSet() const override { return false; }
    void SetLayerOffset(std::int32_t layer, float x, float y) override {
        // Only layers 0 to 3 exist. Any other number, a negative one included since it turns into
        // a huge index, makes at() throw before the call is logged.
        offsets.at(static_cast<std::size_t>(layer)) = {x, y};
        calls.push_back(fmt::format("offset {} ({}, {})", layer, x, y));
    }
    void SetLayerScrollSpeed(std::int32_t layer, float x, float y) override {
        speeds.at(static_cast<std::size_t>(layer)) = {x, y};
        calls.push_back(fmt::format("speed {} ({}, {})", layer, x, y));
    }
    void ShowMapLayer(std::int32_t number, std::int32_t kind, float seconds) override {
        // The numbers are written in their shortest form, 0 and 0.35 rather than 0.000000, and the
        // expected texts in the tests rely on that.
        calls.push_back(fmt::format("show ({}, {}) {}", number, kind, seconds));
    }
    void HideMapLayer(std::int32_t number, std::int32_t kind, float seconds) override {
        calls.push_back(fmt::format("hide ({}, {}) {}", number, kind, seconds));
    }
    void FadeMapLayer(std::int32_t number, float target, float seconds,
                      const std::function<void()>& done) override {
        calls.push_back(fmt::format("fade {} to {} in {}", number, target, seconds));
        // The callback is checked but never called, so no command can be seen here to react to the
        // end of a fade.
        EXPECT_TRUE(done) << "an empty callback is passed, not none";
    }
    void SetLayerTextureScroll(std::int32_t number, std::int32_t kind, bool enabled, float x,
                               float y) override {
        calls.push_back(fmt::format("drift ({}, {}) {} ({}, {})", number, kind, enabled, x, y));
    }
    // The two unnamed floats are left out of the log, so the tests pin down the step's name and
    // its fade only.
    void ApplyEffectStep(const std::string& step, float, float, float fade,
                         const std::function<void()>&) override {
        calls.push_back(fmt::format("step {} {}", step, fade));
    }
    void SetEffectValue(float value) override { calls.push_back(fmt::format("value {}", value)); }
    void SetTriggerValue(std::optional<std::int32_t> value) override {
        // No value and the value 0 are logged differently, since clearing the trigger and setting
        // it to zero are separate commands.
        calls.push_back(value ? fmt::format("trigger {}", *value) : std::string("trigger none"));
    }

    // Everything starts at zero, so a zero proves a reset only for a layer that a command has
    // moved before.
    std::array<std::pair<float, float>, 4> offsets{};
    std::array<std::pair<float, float>, 4> speeds{};
    std::vector<std::string> calls;
};

class LayerCommandsTest : public CommandProgramTest {
protected:
    // The base is set up first and torn down last, so the view is attached and detached while the
    // base fixture stands.
    void SetUp() override {
        CommandProgramTest::SetUp();
        manager->SetScriptProvider(&view);
        // Frames as long as a test asks for: no clamp of the frame time.
        eng::Time::set_maximumDeltaTime(10.0f);
        // The tables are copied, one entry is changed and the whole is set again, so the other
        // entries keep their values. Three distinct keys let the ramp test tell its messages
        // apart.
        game::EventCommandData tables = EventCommands::Data();
        tables.LayerRampMessages = {"ramp.first", "ramp.second", "ramp.third"};
        EventCommands::SetData(tables);
    }
    void TearDown() override {
        manager->ClearScriptProvider(&view);
        CommandProgramTest::TearDown();
    }
    // Bit n stands for layer n: 9 is 1 + 8, layers 0 and 3, and 6 is 2 + 4, layers 1 and 2.
    static std::int32_t Mask() { return ScriptVariables::Instance().Get(ScriptVariableKind::VInt, 0); }
    // Runs one frame of the given length and answers whether the program still runs.
    bool Frame(double seconds) {
        host.SetNextFrameDuration(seconds);
        Frames(1);
        return manager->IsRunning();
    }

    LayerView view;
};

TEST_F(LayerCommandsTest, TheResetPutsBackOnlyTheLayersOfTheLastMaskedCommand) {
    // The mask is a shared integer: the map integer 0 beside it (the split party's previewed group) stays.
    ScriptVariables::Instance().Set(ScriptVariableKind::VMapInt, 0, -1);
    RunToEnd({"ShiftLayers012Up48", "ScrollLayers03Left300"});
    // The later command replaces the mask. Joined with layers 0 to 2 of the shift before it, the
    // mask would be 15.
    EXPECT_EQ(Mask(), 9);
    EXPECT_EQ(ScriptVariables::Instance().Get(ScriptVariableKind::VMapInt, 0), -1);
    RunToEnd({"ShiftLayers12Down60"});
    EXPECT_EQ(Mask(), 9) << "this shift writes no mask";
    RunToEnd({"ResetShiftedLayers"});
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(view.offsets[0], std::make_pair(0.0f, 0.0f));
    EXPECT_EQ(view.speeds[3], std::make_pair(0.0f, 0.0f));
    // 60 is the second shift's own value and not a sum with the first shift, so a shift sets the
    // offset outright.
    EXPECT_EQ(view.offsets[1], std::make_pair(0.0f, 60.0f)) << "layer 1 stays shifted";
    EXPECT_EQ(view.offsets[2], std::make_pair(0.0f, 60.0f));
    EXPECT_EQ(Mask(), 9) << "the reset reads the mask and keeps it";

    // A sink moves layer 0 without writing the mask: a reset after it leaves layer 0 alone.
    RunToEnd({"ShiftLayers12Down25", "SinkLayer0", "ResetShiftedLayers"});
    // The shift wrote 6 and the sink after it left that alone, so the reset clears layers 1 and 2
    // while layer 0 keeps the sink's offset and speed.
    EXPECT_EQ(Mask(), 6);
    EXPECT_EQ(view.offsets[0], std::make_pair(0.0f, -28.0f));
    EXPECT_EQ(view.speeds[0], std::make_pair(0.0f, -100.0f));
    EXPECT_EQ(view.offsets[1], std::make_pair(0.0f, 0.0f));
}

TEST_F(LayerCommandsTest, TheAccelerationEasesInAndSetsItsFinalSpeedInTheFrameAtSixSeconds) {
    Start({"AccelerateLayers03"});
    ASSERT_TRUE(Frame(0.5));
    EXPECT_EQ(Mask(), 9);
    // The first frame is half a second long but counts as time 0: the ramp measures from the frame
    // in which it starts.
    EXPECT_EQ(view.speeds[0].first, 0.0f);
    // Eleven more frames bring the time to 5.5 s, the last step below the end.
    for (int i = 1; i < 12; ++i)
        ASSERT_TRUE(Frame(0.5)) << "still below 6 s after " << i * 0.5 << " s";
    // 5.5 s: -170 * (5.5 / 6)^3 = -130.95..., truncated towards zero.
    EXPECT_EQ(view.speeds[0].first, -130.0f);
    EXPECT_EQ(view.speeds[3].first, -130.0f);
    EXPECT_FALSE(Frame(0.5)) << "6 s reached";
    // The curve itself would arrive at -170 at 6 s. The final speed is a separate value, so the
    // layers jump to -320 in the closing frame.
    EXPECT_EQ(view.speeds[0], std::make_pair(-320.0f, 0.0f));
    EXPECT_EQ(view.speeds[3], std::make_pair(-320.0f, 0.0f));
}

TEST_F(LayerCommandsTest, TheMessageRampRunsItsSegmentsAndItsMessagesComeOnTime) {
    // A bare message window: no views, but it opens and closes; an empty message table beside it.
    eng::GameObject* messages = eng::GameObject::Create("Messages");
    messages->AddComponent<game::MessageWindow>()->Initialize();
    messages->AddComponent<game::MessageTable>();
    game::MessageWindowPresenter& presenter = game::MessageWindowPresenter::Instance();
    // Switched on before the ramp starts, because the end of this test counts the log lines of its
    // three messages.
    game::Log::Instance().SetEnabled(game::LogLevel::General, true);
    Start({"RampLayers01WithMessages"});
    ASSERT_TRUE(Frame(0.01));
    // Taken after the ramp's first frame, which is its time 0, so the times below can be compared
    // with the cue times directly.
    const double start = eng::Time::timeAsDouble();
    // Three messages with two timers each, one to show it and one to close it; all six are set up
    // in the first frame.
    EXPECT_EQ(manager->GetTimerCount(), 6u);
    EXPECT_EQ(view.speeds[0].first, 224.0f);

    // Every change of the message window's key, with the time since the ramp's first frame.
    std::vector<std::pair<double, std::string>> changes;
    std::string shown;
    int frames = 0;
    // 1400 frames are 14 s, enough for the 12.16 s ramp and still an end if the program hangs.
    while (manager->IsRunning() && frames < 1400) {
        Frame(0.01);
        ++frames;
        // Only changes are noted. Both keys are empty at first, so the first entry is the first
        // message, and an empty key later means that the window has closed.
        if (presenter.GetCurrentKey() != shown) {
            shown = presenter.GetCurrentKey();
            changes.emplace_back(eng::Time::timeAsDouble() - start, shown);
        }
    }
    EXPECT_FALSE(manager->IsRunning());
    EXPECT_EQ(Error(), "");
    // 12.16 s of segments.
    EXPECT_NEAR(frames * 0.01, 12.16, 0.05);
    EXPECT_EQ(view.offsets[0], std::make_pair(96.0f, 0.0f));
    EXPECT_EQ(view.speeds[1], std::make_pair(608.0f, 0.0f));
    const std::vector<std::pair<double, std::string>> expected{{3.56, "ramp.first"},  {4.61, ""},
                                                               {7.61, "ramp.second"}, {8.56, ""},
                                                               {8.66, "ramp.third"},  {9.71, ""}};
    // This must stop the test on a mismatch, because the loop below indexes both lists by the same
    // count.
    ASSERT_EQ(changes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(changes[i].second, expected[i].second) << i;
        // A frame is 0.01 s, so a cue may come one frame late but not two.
        EXPECT_NEAR(changes[i].first, expected[i].first, 0.015) << expected[i].second;
    }
    // Each goes into the game's log once, as every message a script shows does.
    for (const char* key : {"Message ramp.first", "Message ramp.second", "Message ramp.third"})
        EXPECT_EQ(console().Count(eng::LogType::Error, key), 1u) << key;
}

TEST_F(LayerCommandsTest, ASegmentOverrunInOneFrameEndsAtItsTargetAndTheNextStartsFromThatFrame) {
    Start({"RampLayers01WithMessages"});
    ASSERT_TRUE(Frame(0.1));
    ASSERT_TRUE(Frame(3.0)) << "2.56 s segment overrun";
    // The frame passes the end at 2.56 s by 0.44 s. The speed stops at the first segment's target
    // of 240 and the surplus is dropped.
    EXPECT_EQ(view.speeds[0].first, 240.0f);
    ASSERT_TRUE(Frame(1.0));
    // A quarter into the second segment (240 to 320 in 4 s), counted from the overrun frame.
    EXPECT_EQ(view.speeds[0].first, 260.0f);
    EXPECT_EQ(view.speeds[1].first, 260.0f);
}

TEST_F(LayerCommandsTest, TheLayer2RampsEndInTheFrameThatReachesTheirTime) {
    Start({"SlowLayer2Scroll"});
    ASSERT_TRUE(Frame(0.1));
    EXPECT_EQ(view.speeds[2], std::make_pair(0.0f, -128.0f));
    EXPECT_EQ(Mask(), 4);
    EXPECT_FALSE(Frame(0.35)) << "0.35 s between frames ends the ramp";
    EXPECT_EQ(view.speeds[2], std::make_pair(0.0f, 0.0f));

    Start({"SpeedUpLayer2Scroll"});
    ASSERT_TRUE(Frame(0.1));
    ASSERT_TRUE(Frame(0.7));
    // Half of the 1.4 s gives half of -128. The starting frame's 0.1 s is not counted; with it the
    // speed would already be near -73.
    EXPECT_EQ(view.speeds[2], std::make_pair(0.0f, -64.0f));
    EXPECT_FALSE(Frame(0.7));
    EXPECT_EQ(view.speeds[2], std::make_pair(0.0f, -128.0f));
}

TEST_F(LayerCommandsTest, TimedCuesFireAfterTheScriptEndedAndTwoBouncesKeepAllTheirTimers) {
    RunToEnd({"BounceLayer1"});
    Frame(0.3);
    RunToEnd({"BounceLayer1"});
    EXPECT_EQ(Mask(), 2);
    EXPECT_EQ(view.offsets[1], std::make_pair(0.0f, 64.0f));
    // Two follow-ups for each bounce: the second run adds its own timers and cancels none of the
    // first, although the script that set those has ended.
    EXPECT_EQ(manager->GetTimerCount(), 4u);
    // Drops the calls made by the bounces themselves, so that only the timers' calls are compared.
    view.calls.clear();
    // 40 frames of 0.05 s are 2 s, long enough for all four timers to fire.
    for (int i = 0; i < 40; ++i)
        Frame(0.05);
    EXPECT_EQ(manager->GetTimerCount(), 0u);
    // Each bounce's two follow-ups, the second bounce's a little later.
    std::sort(view.calls.begin(), view.calls.end());
    EXPECT_EQ(view.calls, (std::vector<std::string>{"offset 1 (0, 16)", "offset 1 (0, 16)", "offset 1 (0, 2)",
                                                    "offset 1 (0, 2)"}));
}

TEST_F(LayerCommandsTest, VisibilityAndEffectCuesMakeTheirCallsInOrder) {
    struct Case {
        const char* command;
        std::vector<std::string> calls;
    };
    // Whole lists are compared, so order counts: SelectLayer2 shows its layer before it hides the
    // others, SelectLayer4 hides first and shows last.
    const std::vector<Case> cases{
        {"SelectLayer2", {"show (2, 1) 0", "hide (1, 1) 0", "hide (3, 1) 0"}},
        {"SelectLayer4", {"hide (1, 1) 0", "hide (2, 1) 0", "hide (3, 1) 0", "show (4, 1) 0"}},
        {"FadeOutLayer4AndLayer1Kind3", {"hide (4, 1) 1", "hide (1, 3) 1"}},
        {"FadeOutLayer1Again", {"hide (1, 1) 1"}},
        {"ShowLayer1Kind3Again", {"show (1, 3) 0"}},
        {"FadeInLayer1Kind3", {"fade 1 to 1 in 0.35"}},
        {"DriftLayer1Kind3Texture", {"drift (1, 3) true (0, 192)"}},
        {"ApplyFieldEffectPresetA", {"step dim 0", "step glow 0.7", "step glow.settle 0.7", "value 1"}},
        {"ApplyFieldEffectPresetB", {"step glow 0.7", "step glow.settle 0.7"}},
        {"ClearTriggerValue", {"trigger none"}},
        {"ZeroTriggerValue", {"trigger 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // The log is emptied for each command, because the view is shared by all the cases.
        view.calls.clear();
        RunToEnd({c.command});
        EXPECT_EQ(Error(), "");
        EXPECT_EQ(view.calls, c.calls);
    }
}

TEST_F(LayerCommandsTest, WithoutAMapViewTheCommandStopsTheScriptNamingIt) {
    manager->ClearScriptProvider(&view);
    ScriptVariables::Instance().Set(ScriptVariableKind::VInt, 0, 5);
    RunToEnd({"ShiftLayer0Up32", "ShowLayer1"});
    EXPECT_NE(Error().find("map view"), std::string::npos) << Error();
    // A visibility command is tried as well as a shift, since both kinds have to report the absent
    // view.
    RunToEnd({"SelectLayer1"});
    EXPECT_NE(Error().find("map view"), std::string::npos) << Error();
}

}  // namespace
}  // namespace membership_test
