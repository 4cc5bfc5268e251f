#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/event/commands/CommandProgramSupport.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/events/IEventObjectProvider.h"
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

// A field object of the map, as plain as an actor comes.
class PlainActor : public game::FieldActor {};

// The map view's field objects by id, each an actor, with the shows and hides in call order (and the clock
// at each), and the named states the view took.
class GimmickField : public game::IEventObjectProvider, public game::IEventScriptProvider {
public:
    eng::GameObject* GetObject(std::int32_t id) override {
        const auto found = objects.find(id);
        return found == objects.end() ? nullptr : found->second;
    }
    eng::GameObject* GetPlayerObject() override { return nullptr; }
    std::int32_t ResolveObjectId(std::int32_t id) override { return id; }
    std::int32_t GetPartyObjectId(std::int32_t) override { return -1; }
    void Show(std::int32_t id, float) override {
        calls.push_back(fmt::format("show {}", id));
        shown[id].push_back(eng::Time::time());
    }
    void Hide(std::int32_t id, float) override { calls.push_back(fmt::format("hide {}", id)); }
    void RefreshDrawOrder(eng::GameObject&) override {}
    void TakePlaceOf(std::int32_t, std::int32_t) override {}
    void BindToPlayer(std::int32_t) override {}
    eng::Vector3 TileToPosition(std::int32_t x, std::int32_t y) override {
        return {static_cast<float>(x * 16), static_cast<float>(y * 16), 0.0f};
    }
    std::optional<std::string> GetScriptText(const std::string&) override { return std::nullopt; }
    bool IsPrefixFlagSet() const override { return false; }
    void SetNamedState(const std::string& name) override { states.push_back(name); }

    game::FieldActor* Add(std::int32_t id) {
        auto* actor = eng::GameObject::Create(fmt::format("object {}", id))->AddComponent<PlainActor>();
        objects[id] = actor->gameObject();
        return actor;
    }
    float Value(std::int32_t id) { return GetObject(id)->GetComponent<game::FieldActor>()->GetParameter(); }
    // The calls since the last look, and none left.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    std::map<std::int32_t, eng::GameObject*> objects;
    std::vector<std::string> calls;
    std::map<std::int32_t, std::vector<float>> shown;
    std::vector<std::string> states;
};

class FieldTimerCommandsTest : public CountdownCommandsTest {
protected:
    void SetUp() override {
        CountdownCommandsTest::SetUp();
        game::EventCommandData tables = EventCommands::Data();
        tables.ToggleGroupA1 = {1};
        tables.ToggleGroupA2 = {2};
        tables.ToggleGroupA3 = {3};
        tables.ToggleGroupA4 = {4};
        tables.ToggleGroupA5 = {5, 6};
        tables.ToggleStatesA = {"closed", "open"};
        tables.PairTableA = {21, 22, 23};
        tables.PairTableB = {31, 32, 33};
        EventCommands::SetData(tables);
        for (const std::int32_t id : {1, 2, 3, 4, 5, 6, 21, 22, 23, 31, 32, 33, 14, 15, 16, 17})
            field.Add(id);
        manager->SetObjectProvider(&field);
        manager->SetScriptProvider(&field);
    }
    void TearDown() override {
        TimerManager::Instance().Clear();
        manager->ClearScriptProvider(&field);
        manager->ClearObjectProvider(&field);
        CountdownCommandsTest::TearDown();
    }
    static std::int32_t MapInt(std::int32_t index) {
        return game::ScriptVariables::Instance().Get(game::ScriptVariableKind::VMapInt, index);
    }
    static void SetMapInt(std::int32_t index, std::int32_t value) {
        game::ScriptVariables::Instance().Set(game::ScriptVariableKind::VMapInt, index, value);
    }
    // Field frames until the timer fires (its callback touched the field), at most the seconds' worth.
    void FieldFramesUntilCalled(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f) + 2 && field.calls.empty(); ++i)
            FieldFrames(1);
    }

    GimmickField field;
};

// A toggle's firings alternate: from 0 the second state (groups 2 and 3 shown, value 1), back to the first
// (groups 1 and 4 shown, value 0.5) on the next; a stop leaves at the next update.
TEST_F(FieldTimerCommandsTest, AGroupToggleAlternatesItsGroupsAndItsValue) {
    SetMapInt(2, 0);
    RunToEnd({"StartGroupToggleTimerA"});
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(TimerManager::Instance().GetTimer("gimmick.toggle.a")->GetLimit(), 3.0f);
    field.Take();
    FieldFramesUntilCalled(3.1f);
    EXPECT_EQ(field.Take(), (std::vector<std::string>{"show 2", "hide 1", "show 3", "hide 4"}));
    EXPECT_EQ(MapInt(2), 1);
    EXPECT_FLOAT_EQ(field.Value(5), 1.0f);
    EXPECT_FLOAT_EQ(field.Value(6), 1.0f);
    FieldFramesUntilCalled(3.1f);
    EXPECT_EQ(field.Take(), (std::vector<std::string>{"show 1", "hide 2", "show 4", "hide 3"}));
    EXPECT_EQ(MapInt(2), 0);
    EXPECT_FLOAT_EQ(field.Value(5), 0.5f);
    EXPECT_EQ(field.states, (std::vector<std::string>{"open", "closed"}));

    RunToEnd({"StopGroupToggleTimerA"});
    EXPECT_TRUE(TimerManager::Instance().HasTimer("gimmick.toggle.a"));
    FieldFrames(1);
    EXPECT_FALSE(TimerManager::Instance().HasTimer("gimmick.toggle.a"));
}

// The cycle shows pair A's object of the stored index, hides the next one, gives pair B's objects 0 and 1,
// and stores the next index: 0, 1, 2, 0; a stored 2 wraps to 0.
TEST_F(FieldTimerCommandsTest, TheGroupCycleVisitsItsThreeIndicesInTurn) {
    SetMapInt(3, 0);
    RunToEnd({"StartGroupCycleTimer"});
    field.Take();
    std::vector<std::int32_t> stored;
    for (int step = 0; step < 3; ++step) {
        FieldFramesUntilCalled(1.1f);
        field.Take();
        stored.push_back(MapInt(3));
    }
    EXPECT_EQ(stored, (std::vector<std::int32_t>{1, 2, 0}));

    RunToEnd({"StopGroupCycleTimer"});
    FieldFrames(1);
    field.Take();
    SetMapInt(3, 2);
    RunToEnd({"StartGroupCycleTimer"});
    FieldFramesUntilCalled(1.1f);
    EXPECT_EQ(field.Take(), (std::vector<std::string>{"show 23", "hide 21"}));
    EXPECT_EQ(MapInt(3), 0);
    EXPECT_FLOAT_EQ(field.Value(33), 0.0f);
    EXPECT_FLOAT_EQ(field.Value(31), 1.0f);

    // An index another command left outside the tables stops the cycle at its firing; nothing is moved.
    RunToEnd({"StopGroupCycleTimer"});
    FieldFrames(1);
    field.Take();
    SetMapInt(3, 3);
    RunToEnd({"StartGroupCycleTimer"});
    FieldFramesUntilCalled(1.1f);
    FieldFrames(1);
    EXPECT_TRUE(field.Take().empty());
    EXPECT_EQ(MapInt(3), 3);
    EXPECT_FALSE(TimerManager::Instance().HasTimer("gimmick.cycle"));
}

// Each walker first walks after its own delay (1, 1.25, 1.5 and 1.75 s), then every 1.5 s: it shows at its
// tile and heads for the tile three to the right. The stop ends both keys of every walker.
TEST_F(FieldTimerCommandsTest, WalkersWalkAfterTheirDelayAndThenEveryOneAndAHalfSeconds) {
    const float start = eng::Time::time();
    RunToEnd({"StartWalkerTimers"});
    for (int i = 0; i < 60 * 5; ++i)
        FieldFrames(1);
    constexpr float kFrame = 3.0f / 60.0f;  // the start frame and the frame that overruns the delay
    for (const auto& [id, delay] :
         std::vector<std::pair<std::int32_t, float>>{{16, 1.0f}, {15, 1.25f}, {14, 1.5f}, {17, 1.75f}}) {
        SCOPED_TRACE(id);
        const std::vector<float>& times = field.shown[id];
        ASSERT_GE(times.size(), 2u);
        EXPECT_NEAR(times[0] - start, delay, kFrame);
        EXPECT_NEAR(times[1] - times[0], 1.5f, kFrame);
    }
    // The last walk started at 4 s from tile (11, 9) (16 units a tile) towards (14, 9).
    const eng::Vector3 at = field.GetObject(16)->transform()->localPosition();
    EXPECT_FLOAT_EQ(at.y, 9.0f * 16.0f);
    EXPECT_GT(at.x, 11.0f * 16.0f) << at.x;
    EXPECT_LE(at.x, 14.0f * 16.0f) << at.x;

    RunToEnd({"StopWalkerTimers"});
    FieldFrames(1);
    for (const char* key : {"walker.1", "walker.1.repeat", "walker.4", "walker.4.repeat"})
        EXPECT_FALSE(TimerManager::Instance().HasTimer(key)) << key;
}

// A field object the map view lacks stops the starting script with an error naming it and starts nothing;
// one that goes while the timer runs stops that timer with a warning, and the field's frame goes on.
TEST_F(FieldTimerCommandsTest, AFieldObjectTheMapLacksStopsTheStartNamingIt) {
    for (const auto& [command, missing, key] :
         std::vector<std::tuple<std::string, std::int32_t, std::string>>{
             {"StartGroupToggleTimerA", 3, "gimmick.toggle.a"},
             {"StartGroupCycleTimer", 32, "gimmick.cycle"},
             {"StartWalkerTimers", 15, "walker.2"}}) {
        SCOPED_TRACE(command);
        eng::GameObject* kept = field.objects[missing];
        field.objects.erase(missing);
        RunToEnd({command, "SaveCountdownSeconds"});
        EXPECT_NE(Error().find(fmt::format("id {}", missing)), std::string::npos) << Error();
        EXPECT_FALSE(TimerManager::Instance().HasTimer(key));
        field.objects[missing] = kept;
    }

    RunToEnd({"StartGroupToggleTimerA"});
    field.objects.erase(1);
    FieldFrames(3 * 60 + 2);
    EXPECT_FALSE(TimerManager::Instance().HasTimer("gimmick.toggle.a"));
}

}  // namespace
}  // namespace membership_test
