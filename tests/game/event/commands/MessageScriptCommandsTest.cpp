#include "game/event/commands/MessageScriptCommands.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "game/core/log/Log.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/commands/ScreenAndSoundStage.h"
#include "game/event/interpreter/EventScriptCommands.h"
#include "game/event/interpreter/EventScriptContext.h"
#include "game/event/manager/EventManager.h"
#include "game/field/events/IEventListener.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/input/GroupMember.h"
#include "game/system/input/ObjectGroupRegistry.h"
#include "game/system/scenes/MainSceneSetController.h"
#include "game/system/sound/SoundBankRegistry.h"
#include "game/system/sound/SoundEngine.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/message/ChoiceListWindow.h"
#include "game/ui/message/MessageWindowFixture.h"
#include "game/ui/message/MessageWindowPresenter.h"

namespace {

using game::EventManager;
using game::MessageScriptCommands;
using game::MessageWindowPresenter;
using game::ObjectGroupRegistry;

// Collects what the manager reports. Tests reset it by assigning a fresh object, which empties the
// lists but keeps the address the manager was given.
class MessageScriptCommandsListener : public game::IEventListener {
public:
    void OnEnded(std::int32_t, std::int64_t, std::int64_t) override { ++ended; }
    void OnError(const game::ScriptException& error) override { errors.push_back(error.what()); }
    void OnWarning(const game::ScriptWarningException& warning) override {
        warnings.push_back(warning.what());
    }
    int ended = 0;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

// A map member of category 2: active only while the mask of a closed message is in place. It counts how
// often the registry asks for its category, which it does once per mask change.
class MapMember : public game::GroupMember {
public:
    std::int32_t GetCategoryMask() const override {
        ++asked;
        return 2;
    }
    mutable int asked = 0;
};

int choiceCalls = 0;
int ChoiceStandIn(game::ScriptContext&) {
    ++choiceCalls;
    return 0;
}

// One instruction of a script text.
std::string MessageScriptCommandsOp(const std::string& command, const std::vector<std::string>& texts = {},
                                    const std::vector<std::int32_t>& messageScriptCommandsInts = {},
                                    const std::vector<double>& floats = {}) {
    // The three lists are joined separately and may stay empty, which gives [] in the script.
    // Texts are put between quotes as they are, so callers pass none that holds a quote or a
    // backslash.
    std::string t, i, f;
    for (const std::string& text : texts)
        t += (t.empty() ? "\"" : ",\"") + text + "\"";
    for (std::int32_t value : messageScriptCommandsInts)
        i += (i.empty() ? "" : ",") + std::to_string(value);
    // fmt writes the fewest digits that read back as the same double, so times reach the script
    // without rounding.
    for (double value : floats)
        f += (f.empty() ? "" : ",") + fmt::format("{}", value);
    // In a fmt pattern {{ and }} stand for single braces; the lone {} pairs are the places filled
    // in.
    return fmt::format(
        R"({{"Command": "{}", "ContextKind": 1, "Operands": {{"Texts": [{}], "Ints": [{}], "Floats": [{}]}}}})",
        command, t, i, f);
}
std::string MessageScriptCommandsScript(const std::vector<std::string>& ops) {
    std::string joined;
    for (const std::string& op : ops)
        joined += (joined.empty() ? "" : ",") + op;
    return R"({"Instructions": [)" + joined + "]}";
}
std::string Message(const std::string& key, double seconds,
                    std::vector<std::int32_t> messageScriptCommandsInts = {0, 0}) {
    // The time is the first float. The two default ints are as few as the command accepts, since
    // with one it stops the event; a third int of 1 makes it ignore the saved speed.
    return MessageScriptCommandsOp("ShowMessage", {key}, messageScriptCommandsInts, {seconds});
}

// The message window of the sample with the event manager over it, ready for messages, and a map member.
class MessageScriptCommandsTest : public MessageWindowFixture {
protected:
    MessageScriptCommandsTest() {
        // The sample data is loaded before the test's own messages are added, and those are added
        // only if their keys are absent.
        LoadSampleData();
        // Starts from cleared user data, so a speed saved by an earlier test does not scale the
        // times here.
        game::UserDataManager::Instance().Clear();
        manager = eng::GameObject::Create("Events")->AddComponent<EventManager>();
        manager->MessageReady = 1;
        member = eng::GameObject::Create("MapMember")->AddComponent<MapMember>();
        ObjectGroupRegistry::Instance().Register(member);
        game::MessageTable& messages = *game::MessageTable::Instance();
        // Two page tags make three pages, the number the time-splitting test divides by.
        messages.AddIfAbsent("test.three", "First page.[page]Second page.[page]Third page.");
        messages.AddIfAbsent("test.one", "Only one page.");
        choiceCalls = 0;
    }
    // A test that stands a handler in for the choice command gives the table its own one back.
    ~MessageScriptCommandsTest() override {
        game::EventScriptCommands::Table()["OpenChoiceWindow"] = realChoice;
    }

    void Start(const std::vector<std::string>& ops) {
        // A fatal assertion in a helper leaves just the helper; the test itself goes on and fails
        // at its later checks.
        ASSERT_TRUE(manager->StartEvent(MessageScriptCommandsScript(ops), &listener, false));
    }
    bool RunUntilEnded(int limit = 600) {
        // An error ends the wait as well as a normal end, so a true result does not mean success;
        // tests look at `errors` or `ended` afterwards.
        return RunUntil([this] { return listener.ended + static_cast<int>(listener.errors.size()) > 0; },
                        limit);
    }
    void SetSpeed(std::int32_t speed) {
        game::UserDataManager::Instance().GetSettings()->SetMessageSpeed(speed);
    }
    double Now() const { return static_cast<double>(eng::Time::fixedTime()); }
    static std::string ReadSampleScript(const std::string& name) {
        std::ifstream file(testing_support::SampleDataRoot() / "events" / name);
        std::stringstream text;
        // A file that cannot be opened yields an empty text here and not an error.
        text << file.rdbuf();
        return text.str();
    }
    bool MessageMaskIsOpen() const {
        // Category set 8 is the mask under an open message; after closing, the tests expect set
        // 12.
        return ObjectGroupRegistry::Instance().GetMask() == game::MainSceneSetController::GetCategoryMask(8);
    }

    MessageWindowPresenter& presenter = MessageWindowPresenter::Instance();
    EventManager* manager = nullptr;
    game::EventCommandFunc realChoice = game::EventScriptCommands::Table().at("OpenChoiceWindow");
    MapMember* member = nullptr;
    MessageScriptCommandsListener listener;
};

TEST_F(MessageScriptCommandsTest, AnAutomaticMessageSplitsItsTimeOverItsPagesAndScalesItBySpeed) {
    struct Case {
        std::int32_t speed;
        std::int32_t ignoreSpeed;
        double perPage;
    };
    // 6 seconds over three pages are 2 seconds each, kept at speed 2. Speed 4 takes two thirds of
    // that, 4/3, and speed 0 takes double, 4. The last row has speed 0 again but ignores it, so it
    // stays at 2.
    for (const Case& c : std::vector<Case>{{2, 0, 2.0}, {4, 0, 4.0 / 3.0}, {0, 0, 4.0}, {0, 1, 2.0}}) {
        SCOPED_TRACE(fmt::format("speed {} ignore {}", c.speed, c.ignoreSpeed));
        listener = MessageScriptCommandsListener{};
        SetSpeed(c.speed);
        Start({Message("test.three", 6.0, {0, 0, c.ignoreSpeed}), MessageScriptCommandsOp("End")});
        const double start = Now();
        Frames(1);
        // Float 2 of the context holds the time for one page after speed and page count have been
        // applied.
        EXPECT_DOUBLE_EQ(manager->GetMainContext().GetFloat(2), c.perPage);
        EXPECT_TRUE(presenter.IsOpen());
        ASSERT_TRUE(RunUntilEnded(1200));
        // The streamed text is evaluated only when the check fails, so `front` is not called on an
        // empty list.
        EXPECT_TRUE(listener.errors.empty()) << listener.errors.front();
        // Three pages of their time each, plus the window's own short page-turn and end delays.
        const double elapsed = Now() - start;
        // The lower bound catches a page cut short; the upper one leaves 1.2 seconds in total for
        // the window's own delays.
        EXPECT_GE(elapsed, 3 * c.perPage);
        EXPECT_LE(elapsed, 3 * c.perPage + 1.2);
        EXPECT_FALSE(presenter.IsOpen()) << "the last message closes the window";
    }
}

TEST_F(MessageScriptCommandsTest, AMessageWithoutTimeWaitsForThePlayerAndOpeningAndClosingSetTheGroupMasks) {
    Start({Message("test.one", 0.0), MessageScriptCommandsOp("End")});
    Frames(1);
    EXPECT_TRUE(MessageMaskIsOpen());
    EXPECT_TRUE(ObjectGroupRegistry::Instance().GetActive().empty())
        << "the map member rests under a message";
    // State 8 is reached once the text stands complete; a press before that would not test the
    // final wait.
    ASSERT_TRUE(RunUntil([this] { return presenter.IsInState8(); }));
    Frames(30);
    EXPECT_EQ(listener.ended, 0) << "no time given: the message waits for the press";
    TapDecide();
    ASSERT_TRUE(RunUntilEnded(5));
    EXPECT_FALSE(presenter.IsOpen());
    // Closing puts the other mask in place, which matches the map member again and makes it the
    // one active entry.
    EXPECT_EQ(ObjectGroupRegistry::Instance().GetMask(), game::MainSceneSetController::GetCategoryMask(12));
    ASSERT_EQ(ObjectGroupRegistry::Instance().GetActive().size(), 1u);
}

TEST_F(MessageScriptCommandsTest, AWindowClosedByOthersMidMessageLetsTheEventGoOnWithAWarning) {
    // Zero seconds waits for a press and 5 seconds waits for the clock; both kinds of wait must
    // notice that the window is gone.
    for (const double seconds : {0.0, 5.0}) {
        SCOPED_TRACE(seconds);
        listener = MessageScriptCommandsListener{};
        Start({Message("test.one", seconds), MessageScriptCommandsOp("End")});
        Frames(2);
        ASSERT_TRUE(presenter.IsOpen());
        presenter.Close();
        // Five frames are far fewer than the 5 seconds would take, and no press is made for the
        // zero case.
        ASSERT_TRUE(RunUntilEnded(5)) << "the message does not wait for a window that is gone";
        EXPECT_TRUE(listener.errors.empty());
        Frames(1);
    }
}

TEST_F(MessageScriptCommandsTest, ANegativeTimeGoesOnInTheSameFrameAndLeavesTheWindowOpen) {
    Start(
        {Message("test.one", -1.0), MessageScriptCommandsOp("WaitOneFrame"), MessageScriptCommandsOp("End")});
    Frames(1);
    // Counter 1 is the WaitOneFrame, reached within the frame that opened the message.
    EXPECT_EQ(manager->GetMainContext().GetPc(), 1) << "the message completed in its first frame";
    ASSERT_TRUE(RunUntilEnded(5));
    // Neither a negative time nor the End command closes the window; that is left to a later
    // command.
    EXPECT_TRUE(presenter.IsOpen());
    EXPECT_TRUE(MessageMaskIsOpen());
}

TEST_F(MessageScriptCommandsTest, ConsecutiveMessagesShareOneOpenWindowAndCloseMessageClosesIt) {
    // The second message does not wait, so the window stays open for the command after it.
    Start({Message("test.one", 0.2, {0, 0, 1}), Message("test.three", -1.0),
           MessageScriptCommandsOp("WaitOneFrame"), MessageScriptCommandsOp("CloseMessage"),
           MessageScriptCommandsOp("End")});
    // The member may have been asked before this point, so the test uses differences from this
    // count.
    const int askedBefore = member->asked;
    ASSERT_TRUE(RunUntil([this] { return manager->GetMainContext().GetPc() == 2; }, 600));
    EXPECT_TRUE(presenter.IsOpen());
    // Counter 2 means both messages are done. Each opening set the mask once; a closing between
    // them would have made it 3.
    EXPECT_EQ(member->asked - askedBefore, 2) << "two openings and no closing in between";
    ASSERT_TRUE(RunUntilEnded(5));
    EXPECT_FALSE(presenter.IsOpen());
    // The third change comes from CloseMessage.
    EXPECT_EQ(member->asked - askedBefore, 3);
}

TEST_F(MessageScriptCommandsTest, AnAutomaticMessageClosesTheWindowUnlessAMessageFollows) {
    Start({Message("test.one", 0.2, {0, 0, 1}), Message("test.one", 0.2, {0, 0, 1}),
           MessageScriptCommandsOp("WaitOneFrame"), MessageScriptCommandsOp("End")});
    const int askedBefore = member->asked;
    ASSERT_TRUE(RunUntil([this] { return manager->GetMainContext().GetPc() == 2; }, 600));
    // The second message is timed and followed by a wait, not by a message, so it closes the
    // window by itself. The first one is followed by a message and leaves it open.
    EXPECT_FALSE(presenter.IsOpen());
    EXPECT_EQ(member->asked - askedBefore, 3) << "open, open, close";
}

TEST_F(MessageScriptCommandsTest, AMessageBeforeTheChoiceCompletesOnceItsTextIsShown) {
    game::EventScriptCommands::Table()["OpenChoiceWindow"] = &ChoiceStandIn;
    Start({Message("test.one", 0.0), MessageScriptCommandsOp("OpenChoiceWindow"),
           MessageScriptCommandsOp("End")});
    // A message with time 0 would otherwise wait for a press, and none is made here.
    ASSERT_TRUE(RunUntilEnded(60));
    EXPECT_EQ(choiceCalls, 1);
    EXPECT_TRUE(presenter.IsOpen()) << "the choice opens under the message, no press needed";
}

TEST_F(MessageScriptCommandsTest, WhileMessagesAreNotReadyEveryCommandStartsOverAndNothingShows) {
    manager->MessageReady = 0;
    for (const std::string& op :
         {MessageScriptCommandsOp("CloseMessage"), MessageScriptCommandsOp("WaitMessageCallback"),
          MessageScriptCommandsOp("WaitMessageFinished"),
          MessageScriptCommandsOp("ShowMessageWithJingle", {"test.one"}, {0, 0, 69}),
          Message("test.one", -1.0)}) {
        SCOPED_TRACE(op);
        // The event of the previous round still stands at its first instruction and would be in
        // the way of the next start.
        manager->StopAll();
        Start({op, MessageScriptCommandsOp("End")});
        const std::int64_t steps = manager->StepCount;
        Frames(3);
        EXPECT_EQ(manager->GetMainContext().GetPc(), 0);
        // The command ran in each of the three frames, as the step count shows, yet its frame
        // counter stays 0: it begins afresh each time, so first-frame work is still to be done
        // when messages become ready.
        EXPECT_EQ(manager->GetMainContext().Cursor.Frame, 0) << "the frames were not counted";
        EXPECT_EQ(manager->StepCount - steps, 3);
        EXPECT_FALSE(presenter.IsOpen());
    }
    // The event of the last round, the message with the negative time, is still held; one frame is
    // enough to show it and its window stays open.
    manager->MessageReady = 1;
    Frames(1);
    EXPECT_TRUE(presenter.IsOpen()) << "the message shows once messages are ready";
}

TEST_F(MessageScriptCommandsTest, WaitMessageCallbackEndsAtThePlayersConfirmation) {
    Start({Message("test.one", -1.0), MessageScriptCommandsOp("WaitMessageFinished"),
           MessageScriptCommandsOp("WaitMessageCallback"), MessageScriptCommandsOp("CloseMessage"),
           MessageScriptCommandsOp("End")});
    // The negative time lets the script pass the message, and WaitMessageFinished then holds it
    // until the text is done. Counter 2 is the WaitMessageCallback.
    ASSERT_TRUE(RunUntil([this] { return manager->GetMainContext().GetPc() == 2; }));
    // Without a press the script must not move on, however long the finished text has been
    // standing.
    Frames(20);
    EXPECT_EQ(manager->GetMainContext().GetPc(), 2);
    TapDecide();
    ASSERT_TRUE(RunUntilEnded(5));
    EXPECT_TRUE(listener.errors.empty());
    EXPECT_FALSE(presenter.IsOpen());
}

TEST_F(MessageScriptCommandsTest, TheJingleMessageEndsAfterTheConfirmationAndTheJingleInEitherOrder) {
    // The sound object as start-up puts it together, woken with the sample's configuration.
    eng::GameObject* holder = eng::GameObject::Create("Sound");
    // Kept inactive while the parts are added, so that they wake with the configuration already
    // set.
    holder->SetActive(false);
    holder->AddComponent<game::SoundEngine>()->configurationAsset =
        engine().assets().LoadText("sound/engine_config");
    holder->AddComponent<game::SoundBankRegistry>();
    game::SoundManager* sound = holder->AddComponent<game::SoundManager>();
    holder->SetActive(true);
    sound->Initialize();
    // The command needs two things, the press and the jingle's end. Each round supplies one,
    // checks that the event still waits, then supplies the other.
    for (const bool confirmFirst : {true, false}) {
        SCOPED_TRACE(confirmFirst);
        listener = MessageScriptCommandsListener{};
        sound->PlayMusic(70, 0);
        // Music has to be playing on channel 0 first, or there would be nothing for the jingle to
        // pause.
        ASSERT_TRUE(RunUntil([sound] { return sound->IsMusicChannelActive(0); }));
        Start({MessageScriptCommandsOp("ShowMessageWithJingle", {"test.one"}, {0, 0, 69}),
               MessageScriptCommandsOp("End")});
        ASSERT_TRUE(RunUntil([this] { return presenter.IsInState8(); }, 300));
        ASSERT_TRUE(sound->IsMusicChannelActive(1)) << "the jingle plays on channel 1";
        EXPECT_TRUE(sound->IsMusicChannelPaused(0)) << "the field music rests meanwhile";
        if (confirmFirst) {
            TapDecide();
            Frames(5);
            EXPECT_EQ(listener.ended, 0) << "the jingle has not ended";
            // Stopped by hand with no fade, so the test does not depend on the jingle's length.
            sound->StopMusicChannel(1, 0.0f);
        } else {
            sound->StopMusicChannel(1, 0.0f);
            Frames(5);
            EXPECT_EQ(listener.ended, 0) << "the player has not confirmed";
            TapDecide();
        }
        ASSERT_TRUE(RunUntilEnded(10));
        EXPECT_FALSE(presenter.IsOpen());
        // Resuming is given up to 60 frames, since it need not fall in the frame in which the
        // event ends.
        ASSERT_TRUE(RunUntil([sound] { return !sound->IsMusicChannelPaused(0); }, 60))
            << "the field music resumes";
    }
}

TEST_F(MessageScriptCommandsTest, AMissingKeyClosesTheWindowWithTheTablesWarningAndTheEventGoesOn) {
    // The warning is looked for in the console below, so text logging is switched on first.
    game::Log::Instance().SetEnabled(game::LogLevel::Text, true);
    // The first message leaves its window open, so there is something to close. The second has
    // time 0 and would wait for a press if it were shown; ending within five frames shows that it
    // did not wait.
    Start({Message("test.one", -1.0), Message("story.no_such_line", 0.0), MessageScriptCommandsOp("End")});
    ASSERT_TRUE(RunUntilEnded(5));
    EXPECT_TRUE(listener.errors.empty());
    EXPECT_GE(console().Count(eng::LogType::Warning, "story.no_such_line"), 1u);
    EXPECT_FALSE(presenter.IsOpen());
}

TEST_F(MessageScriptCommandsTest, ASavedSpeedOutsideTheScaleIsReadAtItsNearestEndWithOneWarning) {
    // The scale runs from 0 to 4: 7 is read as 4, -2 as 0, and 3 passes unchanged without a
    // warning.
    for (const auto& [saved, read] :
         std::vector<std::pair<std::int32_t, std::int32_t>>{{7, 4}, {-2, 0}, {3, 3}}) {
        SCOPED_TRACE(saved);
        SetSpeed(saved);
        const std::size_t before = console().Count(eng::LogType::Warning, "message speed");
        EXPECT_EQ(MessageScriptCommands::ReadMessageSpeed(), read);
        // The console keeps the entries of earlier rounds, so the count is taken as a difference.
        EXPECT_EQ(console().Count(eng::LogType::Warning, "message speed") - before, saved == read ? 0u : 1u);
    }
    SetSpeed(7);
    listener = MessageScriptCommandsListener{};
    Start({Message("test.one", 1.5), MessageScriptCommandsOp("End")});
    Frames(1);
    // Speed 7 is read as 4, which takes two thirds of the time: 1.5 becomes 1.0 for the single
    // page.
    EXPECT_DOUBLE_EQ(manager->GetMainContext().GetFloat(2), 1.0) << "1.5 s at the fastest speed";
}

TEST_F(MessageScriptCommandsTest, AMessageWithoutItsOperandsStopsTheEvent) {
    // One int where two are needed; the text and the time are present, so the int is what fails.
    Start({MessageScriptCommandsOp("ShowMessage", {"test.one"}, {0}, {1.0}), MessageScriptCommandsOp("End")});
    ASSERT_TRUE(RunUntilEnded(3));
    ASSERT_EQ(listener.errors.size(), 1u);
    EXPECT_NE(listener.errors[0].find("ShowMessage of EventScriptContext 0"), std::string::npos)
        << listener.errors[0];
    EXPECT_FALSE(presenter.IsOpen());
}

TEST_F(MessageScriptCommandsTest, AReturnWithoutACallEndsTheEventWithAnError) {
    // Sets int variable 0 to 8 ahead of the failing instruction.
    Start({MessageScriptCommandsOp("Calculate", {"Int", "=", "Value"}, {0, 8}),
           MessageScriptCommandsOp("Return"), MessageScriptCommandsOp("End")});
    ASSERT_TRUE(RunUntilEnded(3));
    ASSERT_EQ(listener.errors.size(), 1u);
    EXPECT_NE(listener.errors[0].find("return"), std::string::npos) << listener.errors[0];
    // An error and a normal end exclude each other: the listener hears of the error and `ended`
    // stays 0.
    EXPECT_EQ(listener.ended, 0);
    EXPECT_FALSE(manager->IsRunning());
    // What ran before the error keeps its effect; the variable is not set back.
    EXPECT_EQ(game::ScriptVariables::Instance().Get(game::ScriptVariableKind::VInt, 0), 8);
}

std::vector<std::string> joined;
// A handler is not told its command's name, so each name gets its own function; N = 2 writes
// "JoinMember02".
template <int N>
int JoinStandIn(game::ScriptContext&) {
    joined.push_back(fmt::format("JoinMember{:02}", N));
    return 0;
}

TEST_F(MessageScriptCommandsTest, TheOpeningSceneRunsByItself) {
    // The party's joins stand in for the large table's commands: this scene's messages are what is tested.
    joined.clear();
    const game::EventScriptCommands::CommandTable shared{{"JoinMember02", &JoinStandIn<2>},
                                                         {"JoinMember03", &JoinStandIn<3>},
                                                         {"JoinMember04", &JoinStandIn<4>}};
    game::EventScriptCommands::SetSharedTable(&shared);
    screen_sound_test::AddScreenFaderAndSound(engine());
    ASSERT_TRUE(manager->StartEvent(ReadSampleScript("opening.json"), &listener, false));
    Frames(1);
    EXPECT_EQ(game::SoundManager::Instance()->GetMusicChannelSoundId(0), 70) << "the town music";
    EXPECT_TRUE(game::UiFader::Instance()->IsFading()) << "the town comes out of the dark";
    // Waits by message key, since the fade and other steps come before the first text.
    EXPECT_TRUE(RunUntil([this] { return presenter.GetCurrentKey() == "story.opening"; }, 120));
    ASSERT_TRUE(RunUntilEnded(900)) << "no press is needed";
    EXPECT_TRUE(listener.errors.empty());
    EXPECT_FALSE(presenter.IsOpen());
    // Compares the order as well as the names, so a join that ran twice or out of turn would fail.
    EXPECT_EQ(joined, (std::vector<std::string>{"JoinMember02", "JoinMember03", "JoinMember04"}));
}

TEST_F(MessageScriptCommandsTest, TheEldersTalkSetsTheGateFlagAndItsLastMessageWaitsForThePlayer) {
    const std::string talk = ReadSampleScript("elder_talk.json");
    game::ScriptVariables& variables = game::ScriptVariables::Instance();
    ASSERT_TRUE(manager->StartEvent(talk, &listener, false));
    Frames(1);
    EXPECT_EQ(presenter.GetCurrentKey(), "story.elder.greeting");
    ASSERT_TRUE(RunUntil([this] { return presenter.GetCurrentKey() == "story.elder.road"; }, 600))
        << "the greeting goes on by itself";
    // The flag is already set when the second message shows, not at the end of the talk.
    EXPECT_EQ(variables.Get(game::ScriptVariableKind::VFlagA0, 10), 1);
    // The player reads on through its key wait and its page end.
    int presses = 0;
    // Taps only in the two states that wait for the player and otherwise lets one frame pass. The
    // bound of 600 rounds ends the loop if the last state never comes, and the assertion after it
    // reports that.
    for (int frame = 0; frame < 600 && !presenter.IsInState8(); ++frame) {
        const int state = window->CurrentState();
        if (state == game::MessageWindow::kKeyWait || state == game::MessageWindow::kPageEnd) {
            TapDecide();
            ++presses;
        } else {
            Frames(1);
        }
    }
    ASSERT_TRUE(presenter.IsInState8());
    // One press for the key wait and one for the page end at the least.
    EXPECT_GE(presses, 2);
    Frames(60);
    EXPECT_EQ(listener.ended, 0) << "the last message waits for the confirm press";
    TapDecide();
    ASSERT_TRUE(RunUntilEnded(5));
    EXPECT_TRUE(listener.errors.empty());
    // The game's log lines (console entries of the error type) tell the event's start and end and each
    // message as the player reads it.
    EXPECT_EQ(console().Count(eng::LogType::Error, "Event (from script text) started"), 1u);
    EXPECT_EQ(console().Count(eng::LogType::Error, "Event (from script text) ended: end kind 0, "), 1u);
    EXPECT_EQ(console().Count(eng::LogType::Error, "Message story.elder.greeting: Ah, you came."), 1u);
    EXPECT_EQ(console().Count(eng::LogType::Error, "At its end stands the Lantern Shrine."), 1u);

    // The flag travels with the saved variables; a second talk skips the greeting.
    const std::string saved = variables.ToJson();
    variables.Clear();
    EXPECT_EQ(variables.Get(game::ScriptVariableKind::VFlagA0, 10), 0);
    variables.FromJson(saved);
    EXPECT_EQ(variables.Get(game::ScriptVariableKind::VFlagA0, 10), 1);
    listener = MessageScriptCommandsListener{};
    ASSERT_TRUE(manager->StartEvent(talk, &listener, false));
    Frames(1);
    // With flag 10 set the first frame shows the road message directly.
    EXPECT_EQ(presenter.GetCurrentKey(), "story.elder.road");
}

// Needs no fixture, as the options are worked out from the two codes alone.
TEST(MessageOptionsTest, StyleAndPositionCodesGiveTheWindowsLook) {
    struct Case {
        std::int32_t style, position, kind, windowPosition, subKind;
        bool boxed;
    };
    // The position code moves up by one, 0 to 1, 1 to 2, 2 to 3, while 3 and -1 give 0. Styles 1
    // and 2 share kind 1 and differ in the sub kind; style 3 is the one without a box, and 4 gives
    // the same as 0.
    for (const Case& c : std::vector<Case>{{0, 0, 0, 1, 0, true},
                                           {1, 1, 1, 2, 0, true},
                                           {2, 2, 1, 3, 1, true},
                                           {3, 3, 0, 0, 0, false},
                                           {4, -1, 0, 0, 0, true}}) {
        const game::MessageOptions options = game::MessageOptions::From(c.style, c.position);
        EXPECT_EQ(options.Kind, c.kind) << c.style;
        EXPECT_EQ(options.Position, c.windowPosition) << c.position;
        EXPECT_EQ(options.SubKind, c.subKind) << c.style;
        EXPECT_EQ(options.Boxed, c.boxed) << c.style;
    }
}

// The large table's weighted message: a pick by the content's weights (67 and 33), shown until the window
// closes, under the message window's category masks.
TEST_F(MessageScriptCommandsTest, TheWeightedMessageIsPickedByItsWeightsAndWaitsForTheWindow) {
    game::EventScriptCommands::SetSharedTable(&game::EventCommands::Table());
    // A fixed seed makes the 60 picks the same on each run, so the counts below cannot fail by
    // chance.
    eng::Random::InitState(7);
    std::map<std::string, int> picks;
    for (int i = 0; i < 60; ++i) {
        listener = MessageScriptCommandsListener{};
        Start({MessageScriptCommandsOp("RunSharedCommand", {"ShowWeightedRandomMessage"}),
               MessageScriptCommandsOp("End")});
        Frames(1);
        ASSERT_TRUE(presenter.IsOpen());
        EXPECT_TRUE(MessageMaskIsOpen());
        ++picks[presenter.GetCurrentKey()];
        Frames(2);
        ASSERT_TRUE(manager->IsRunning()) << "waits while the window shows";
        // The command has no time of its own to run out; closing the window from outside is what
        // lets it end.
        presenter.Close();
        ASSERT_TRUE(RunUntilEnded(60));
        EXPECT_FALSE(MessageMaskIsOpen());
    }
    game::EventScriptCommands::SetSharedTable(nullptr);
    EXPECT_EQ(picks.size(), 2u);
    // Of 60 picks about 40 are expected for weight 67 and about 20 for weight 33; the limits of 30
    // and 10 leave room for spread but still tell the two apart.
    EXPECT_GT(picks["story.rumour.good"], 30);
    EXPECT_GT(picks["story.rumour.bad"], 10);
}

// The large table's quiz: four picks in the choice list window, the first only taking its option, the
// others scoring by stage; the result text shows in the frame after the fourth pick.
TEST_F(MessageScriptCommandsTest, TheQuizScoresPicksTwoToFourAndShowsTheResultTheFrameAfterTheFourth) {
    game::EventScriptCommands::SetSharedTable(&game::EventCommands::Table());
    // A list window without its list: nothing shows, so each frame takes the pick set before it.
    eng::GameObject::Create("Lists")->AddComponent<game::ChoiceListWindow>();
    // A copy: changes to `tables` take effect only when it is handed over by SetData, here and
    // again before the second part.
    game::EventCommandData tables = game::EventCommands::Data();
    tables.TextKeysA = {"test.one", "test.one", "test.one", "test.one"};
    tables.IdTableE = {2, 4, 8, 16};
    // Each score is its own power of two, so a sum shows exactly which entries were added. The
    // index is 4 times (stage - 1) plus the option, counting a as 0: d at stage 2 is index 7, or
    // 128.
    for (std::size_t i = 0; i < tables.QuizScores.size(); ++i)
        tables.QuizScores[i] = static_cast<std::int32_t>(1 << i);
    // b at stage 1 (score 2), d at stage 2 (128), c at stage 3 (1024).
    tables.QuizResultTexts = {{2 + 128 + 1024, "test.three"}};
    // The same key as the result text above, so this score must also count as the special result.
    tables.QuizSpecialResult = "test.three";
    game::EventCommands::SetData(tables);
    game::ScriptVariables& variables = game::ScriptVariables::Instance();
    // A value other than 0 beforehand, so the 0 after the first frame proves that the command
    // clears it.
    variables.Set(game::ScriptVariableKind::VInt, 2, 7);

    Start({MessageScriptCommandsOp("RunSharedCommand", {"RunThreeRoundChoice"}),
           MessageScriptCommandsOp("End")});
    Frames(1);
    EXPECT_EQ(variables.Get(game::ScriptVariableKind::VInt, 2), 0);
    // a, then b of (b, c, d), then d of (c, d), then c.
    for (const std::int32_t index : {0, 0, 1, 0}) {
        // Set before the frame, because the command takes the pick in the frame that follows.
        variables.SetChoiceResult(index);
        Frames(1);
        ASSERT_TRUE(manager->IsRunning());
    }
    EXPECT_FALSE(presenter.IsOpen()) << "the result waits a frame";
    Frames(1);
    ASSERT_TRUE(manager->IsRunning()) << (listener.errors.empty() ? "" : listener.errors.front());
    EXPECT_EQ(presenter.GetCurrentKey(), "test.three");
    EXPECT_EQ(variables.Get(game::ScriptVariableKind::VInt, 2), 1) << "the special result";
    Frames(2);
    ASSERT_TRUE(manager->IsRunning()) << "waits while the result shows";
    presenter.Close();
    ASSERT_TRUE(RunUntilEnded(60));

    // A score without a result text stops the script naming it: four first picks score 2 + 64 + 2048.
    tables.QuizResultTexts.clear();
    game::EventCommands::SetData(tables);
    listener = MessageScriptCommandsListener{};
    // Stays at 0 for the whole run, so the first option left is taken each time: a, b, c, d. That
    // gives 2 for b at stage 1, 64 for c at stage 2 and 2048 for d at stage 3, 2114 together.
    variables.SetChoiceResult(0);
    Start({MessageScriptCommandsOp("RunSharedCommand", {"RunThreeRoundChoice"}),
           MessageScriptCommandsOp("End")});
    // One frame for the start, four for the picks and one for the result make six; the seventh is
    // spare.
    Frames(7);
    ASSERT_FALSE(listener.errors.empty());
    EXPECT_NE(listener.errors.front().find("2114"), std::string::npos) << listener.errors.front();
    game::EventScriptCommands::SetSharedTable(nullptr);
}

}  // namespace
