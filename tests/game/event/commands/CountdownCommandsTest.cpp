#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/event/commands/CommandProgramSupport.h"
#include "game/field/events/IEventScriptProvider.h"
#include "game/system/timers/TimerManager.h"

namespace membership_test {
namespace {

using game::TimerManager;

class CountdownCommandsTest : public CommandProgramTest {
protected:
    void SetUp() override {
        CommandProgramTest::SetUp();
        TimerManager::Instance().Clear();
        TimerManager::Instance().Init();
    }
    static std::int32_t Saved() {
        return game::ScriptVariables::Instance().Get(game::ScriptVariableKind::VInt, 2);
    }
    static void SetSaved(std::int32_t seconds) {
        game::ScriptVariables::Instance().Set(game::ScriptVariableKind::VInt, 2, seconds);
    }
    // A field countdown of the limit with the seconds already run.
    static void Countdown(float limit, float elapsed) {
        TimerManager::Instance().SetMainTimer(limit, {3}, std::nullopt, 0);
        TimerManager::Instance().SetMainElapsed(elapsed);
    }
    // Frames in which the field updates the timers, as the field's mode does.
    void FieldFrames(int count) {
        for (int i = 0; i < count; ++i) {
            Frames(1);
            TimerManager::Instance().Update(3);
        }
    }
    static const game::TimeLimit* Held() {
        const auto& entry = TimerManager::Instance().GetMainEntry();
        return entry == nullptr ? nullptr : entry->timer.get();
    }
};

TEST_F(CountdownCommandsTest, TheSavedSecondsAreTheWholeSecondsLeftOfARunningCountdown) {
    struct Case {
        const char* what;
        float limit;  // 0: no countdown
        float elapsed;
        bool expire;
        std::int32_t saved;
    };
    for (const Case& c : std::vector<Case>{{"12.9 s left", 20.0f, 7.1f, false, 12},
                                           {"none", 0.0f, 0.0f, false, 0},
                                           {"expired", 5.0f, 0.0f, true, 0}}) {
        SCOPED_TRACE(c.what);
        TimerManager::Instance().ClearMainTimer();
        if (c.limit > 0.0f)
            Countdown(c.limit, c.elapsed);
        if (c.expire)
            TimerManager::Instance().GetMainEntry()->timer->Advance(6.0f);
        SetSaved(99);
        RunToEnd({"SaveCountdownSeconds"});
        EXPECT_EQ(Saved(), c.saved);
        EXPECT_EQ(Held() != nullptr, c.limit > 0.0f) << "saving alone keeps the countdown";
    }
    // Saving and clearing removes only a countdown whose seconds it stored.
    Countdown(40.0f, 0.5f);
    RunToEnd({"SaveAndClearCountdown"});
    EXPECT_EQ(Saved(), 39);
    EXPECT_EQ(Held(), nullptr);
}

TEST_F(CountdownCommandsTest, ARestoreStartsACountdownOnlyForThirtyTo255Seconds) {
    for (const auto& [seconds, starts] :
         std::vector<std::pair<std::int32_t, bool>>{{29, false}, {256, false}, {30, true}, {255, true}}) {
        SCOPED_TRACE(seconds);
        Countdown(100.0f, 1.0f);
        SetSaved(seconds);
        RunToEnd({"RestoreCountdown"});
        ASSERT_EQ(Held() != nullptr, starts);
        if (starts) {
            EXPECT_FLOAT_EQ(Held()->GetLimit(), static_cast<float>(seconds));
            EXPECT_FLOAT_EQ(Held()->GetElapsed(), 0.0f);
            EXPECT_EQ(TimerManager::Instance().GetMainEntry()->GetTags(), std::vector<std::int32_t>{3});
        }
    }
    // Starting from the variable tests no range, and 0 leaves whatever runs.
    SetSaved(5);
    RunToEnd({"StartCountdownFromVariable"});
    EXPECT_FLOAT_EQ(Held()->GetLimit(), 5.0f);
    SetSaved(0);
    RunToEnd({"StartCountdownFromVariable"});
    EXPECT_FLOAT_EQ(Held()->GetLimit(), 5.0f);
}

TEST_F(CountdownCommandsTest, APausedCountdownDoesNotRunOut) {
    Countdown(1.0f, 0.0f);
    RunToEnd({"PauseCountdown"});
    FieldFrames(90);
    EXPECT_FALSE(Held()->IsExpired());
    EXPECT_FLOAT_EQ(Held()->GetElapsed(), 0.0f);
    RunToEnd({"ResumeCountdown"});
    FieldFrames(90);
    EXPECT_TRUE(Held()->IsExpired());
}

// The warning runs out 5 s before the countdown, counting in the field and the menus over it, and keeps
// its own time while the countdown is paused; a stop takes it away at the next update.
TEST_F(CountdownCommandsTest, TheWarningComesFiveSecondsBeforeTheEnd) {
    constexpr const char* kKey = "countdown.warning";
    Countdown(10.0f, 5.0f);
    RunToEnd({"StartCountdownWarning"});
    EXPECT_FALSE(TimerManager::Instance().HasTimer(kKey)) << "exactly 5 s left: no warning";

    Countdown(10.0f, 2.5f);
    RunToEnd({"StartCountdownWarning", "PauseCountdown"});
    ASSERT_TRUE(TimerManager::Instance().HasTimer(kKey));
    EXPECT_FLOAT_EQ(TimerManager::Instance().GetTimer(kKey)->GetLimit(), 2.5f);
    FieldFrames(1);
    EXPECT_GT(TimerManager::Instance().GetTimer(kKey)->GetElapsed(), 0.0f)
        << "runs while the countdown is paused";
    Frames(1);
    const float elapsed = TimerManager::Instance().GetTimer(kKey)->GetElapsed();
    TimerManager::Instance().Update(7);
    EXPECT_FLOAT_EQ(TimerManager::Instance().GetTimer(kKey)->GetElapsed(), elapsed) << "not in mode 7";
    TimerManager::Instance().Update(13);
    EXPECT_GT(TimerManager::Instance().GetTimer(kKey)->GetElapsed(), elapsed) << "a menu over the field";
    int frames = 1;
    while (TimerManager::Instance().HasTimer(kKey) && frames < 400) {
        FieldFrames(1);
        ++frames;
    }
    EXPECT_FALSE(TimerManager::Instance().HasTimer(kKey)) << "a one-shot warning goes once it has run out";
    EXPECT_FALSE(Held()->IsExpired());

    Countdown(20.0f, 0.0f);
    RunToEnd({"StartCountdownWarning", "StopCountdownWarning"});
    EXPECT_TRUE(TimerManager::Instance().HasTimer(kKey)) << "the stop waits for the next update";
    FieldFrames(1);
    EXPECT_FALSE(TimerManager::Instance().HasTimer(kKey));
}

// The countdown's end: an expired countdown replaces the script by its end event, a running one does not,
// and an end event the map lacks stops the script naming it.
TEST_F(CountdownCommandsTest, AnExpiredCountdownStartsItsEndEventAndAMissingOneStopsTheScript) {
    struct EndScripts : game::IEventScriptProvider {
        std::optional<std::string> GetScriptText(const std::string& name) override {
            if (name != "time_up")
                return std::nullopt;
            return R"({"Instructions": [{"Command": "RunSharedCommand", "ContextKind": 1,
                       "Operands": {"Texts": ["SaveCountdownSeconds"]}}, {"Command": "End", "ContextKind": 1}]})";
        }
        bool IsPrefixFlagSet() const override { return false; }
    } scripts;
    manager->SetScriptProvider(&scripts);
    TimerManager::Instance().SetMainTimer(5.0f, {3}, std::vector<std::string>{"time_up"}, 0);
    SetSaved(99);
    RunToEnd({"StartCountdownEndEvent"});
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(Saved(), 99) << "still running: nothing starts";
    TimerManager::Instance().GetMainEntry()->timer->Advance(6.0f);
    RunToEnd({"StartCountdownEndEvent", "RestoreCountdown"});
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(Saved(), 0) << "the end event ran in the script's place";
    TimerManager::Instance().SetMainTimer(5.0f, {3}, std::vector<std::string>{"elsewhere"}, 0);
    TimerManager::Instance().GetMainEntry()->timer->Advance(6.0f);
    RunToEnd({"StartCountdownEndEvent"});
    EXPECT_NE(Error().find("'elsewhere'"), std::string::npos) << Error();
    manager->ClearScriptProvider(&scripts);
}

}  // namespace
}  // namespace membership_test
