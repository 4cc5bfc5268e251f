// The main table's item, party and map transfer commands in the running game: the game boots into
// Emberford, and events reach the field map controller, which answers them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "game/app/BootTestSupport.h"
#include "game/event/interpreter/EventScriptContext.h"
#include "game/event/manager/EventManager.h"
#include "game/field/events/IEventListener.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldSceneController.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/script/ScriptException.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/message/AnchoredListWindow.h"
#include "game/ui/message/ChoicePresenter.h"
#include "game/ui/message/IChoiceListView.h"
#include "game/ui/message/MessageConfirmWindow.h"
#include "game/ui/message/MessageWindow.h"
#include "support/EngineTest.h"

namespace {

// Gathers what a running event reports, so that a test can poll it between frames. Errors and
// warnings go into one list, so in RunEvent a mere warning fails the test just as an error does.
class TableCommandListener : public game::IEventListener {
public:
    void OnEnded(std::int32_t kind, std::int64_t, std::int64_t) override { endKind = kind; }
    void OnError(const game::ScriptException& error) override { errors.push_back(error.what()); }
    void OnWarning(const game::ScriptWarningException& warning) override { errors.push_back(warning.what()); }
    // Empty until OnEnded is called, which keeps "not ended yet" apart from an end of kind 0; the
    // two other arguments of OnEnded are dropped.
    std::optional<std::int32_t> endKind;
    std::vector<std::string> errors;
};

// Tests that play in the field call EnterEmberford first, since it fills `map`. The listener is a
// member because StartEvent takes its address and the event reports to it over later frames.
class MainTableCommandsPlayTest : public EngineTest {
protected:
    // Boots the sample into Emberford, the opening scene over.
    void EnterEmberford() {
        const std::filesystem::path path =
            testing_support::SourceRoot() / "apps/kestrel/input/walk_emberford.txt";
        std::ifstream in(path, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> warnings;
        // Merged before the boot, so the scripted input is in place from the game's first frame.
        eng::InputScript::Current().Merge(eng::InputScript::Parse(text, 960, warnings));
        boot_test::Boot(host);
        // The scene, its controller, its map and the event manager come up over several frames, so
        // each is checked before the next is used. `map` is looked up again on each step and keeps
        // the last controller found. Waiting for the manager to stand idle keeps a test's own
        // event from starting while another still runs.
        ASSERT_TRUE(host.RunUntil(
            [&] {
                auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
                map = scene != nullptr ? scene->GetMapController() : nullptr;
                return map != nullptr && map->GetCurrentMap() != nullptr &&
                       game::EventManager::HasInstance() && !game::EventManager::Instance()->IsRunning();
            },
            1200))
            << "the new game never entered the field";
        Frames(5);
    }
    // Runs the instructions (an End added) as an event and waits for its end.
    void RunEvent(const std::string& ops) {
        // Without a fresh listener, the end kind or an error of an earlier run would satisfy the
        // wait below at once.
        listener = TableCommandListener{};
        // The End instruction is appended straight after `ops`, so each instruction passed in must
        // bring its own trailing comma; an empty string gives an event of End alone.
        ASSERT_TRUE(game::EventManager::Instance()->StartEvent(
            R"({"Instructions": [)" + ops + R"({"Command": "End", "ContextKind": 1}]})", &listener, false));
        // An error also stops the wait, so a failing script shows its own message through the
        // check that follows instead of running into the limit. That check is therefore needed: a
        // true result here does not yet mean the event ended.
        ASSERT_TRUE(
            host.RunUntil([&] { return listener.endKind.has_value() || !listener.errors.empty(); }, 60));
        ASSERT_TRUE(listener.errors.empty()) << listener.errors.front();
    }
    // Gives the count of the first stored entry with item id 1, and 0 when there is none, so it
    // also works before the party holds any.
    static std::int32_t HerbTonics() {
        for (const auto& item : game::UserDataManager::Instance().StoredItemsA())
            if (item.ItemId == 1)
                return item.Count;
        return 0;
    }

    game::FieldMapController* map = nullptr;
    TableCommandListener listener;
};

TEST_F(MainTableCommandsPlayTest, TheCornerChestGivesAHerbTonicOnceAndRecordsItsMapFlag) {
    EnterEmberford();
    ASSERT_NE(map->GetHost(), nullptr);
    const std::int32_t before = HerbTonics();
    // The chest's talk starts its script by name through the field's event host.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        ASSERT_TRUE(map->GetHost()->StartEvent("emberford_chest", std::nullopt));
        // The start is awaited before the end: "not running" could already hold before the script
        // has begun, and the counts would then be read too early.
        ASSERT_TRUE(host.RunUntil([] { return game::EventManager::Instance()->IsRunning(); }, 30));
        ASSERT_TRUE(host.RunUntil([] { return !game::EventManager::Instance()->IsRunning(); }, 300));
        // Both passes expect the same total: starting from 0 tonics, the first opening makes it 1
        // and the second must leave it at 1.
        EXPECT_EQ(HerbTonics(), before + 1) << "only the first opening gives one";
        EXPECT_EQ(game::ScriptVariables::Instance().GetByName("FlagB0", 21), 1);
    }
}

// Beside the title, where the UI scene root itself steps the choice windows. Only a message right after a
// choice keeps the message window open for it; a second choice is not one.
TEST_F(MainTableCommandsPlayTest, TheChoiceWaitsForMessagesAndASecondChoiceNextClosesTheMessageWindow) {
    boot_test::Boot(host);
    ASSERT_TRUE(host.RunUntil(
        [this] {
            // The log line alone is not enough: the manager is dereferenced right after the wait,
            // so the wait goes on until it exists too.
            for (const eng::LogEntry& entry : host.engine().console().entries())
                if (entry.text.find("UI scene: ready") != std::string::npos)
                    return game::EventManager::HasInstance();
            return false;
        },
        300));
    game::EventManager& manager = *game::EventManager::Instance();
    game::ChoicePresenter& choices = game::ChoicePresenter::Instance();
    const game::MessageConfirmWindow& confirm = *game::MessageConfirmWindow::Instance();
    // Set before the event starts, so the script is held at its first message until the test
    // raises it to 1 again.
    manager.MessageReady = 0;
    listener = TableCommandListener{};
    // The elder's line stays open (a negative time goes on at once); a confirmation of the default kind on
    // its second option follows it, then one of kind 2.
    ASSERT_TRUE(manager.StartEvent(
        R"({"Instructions": [)"
        R"({"Command": "ShowMessage", "ContextKind": 1, "Operands": {"Texts": ["story.elder.road"], )"
        R"("Ints": [0, 0], "Floats": [-1.0]}},)"
        R"({"Command": "OpenChoiceWindow", "ContextKind": 1, "Operands": {"Ints": [0, 0, 1]}},)"
        R"({"Command": "OpenChoiceWindow", "ContextKind": 1, "Operands": {"Ints": [2, 0, 0]}},)"
        R"({"Command": "End", "ContextKind": 1}]})",
        &listener, false));
    Frames(5);
    EXPECT_FALSE(choices.IsOpen()) << "nothing shows while messages are not ready";
    EXPECT_FALSE(game::MessageWindow::Instance()->IsOpen());
    manager.MessageReady = 1;
    ASSERT_TRUE(host.RunUntil([&] { return confirm.CurrentState() == game::AnchoredListWindow::kOpen; }, 10));
    // The first number of the instruction picks the kind: 0 shows up as mode 4, while the second
    // choice's 2 stays mode 2. The third number is the preselected option, here 1.
    EXPECT_EQ(choices.mode(), 4) << "the default kind";
    ASSERT_NE(confirm.view(), nullptr);
    EXPECT_EQ(confirm.view()->SelectedIndex(), 1);
    // The tap is set for the frame after the current one, which the next RunUntil steps into. No
    // cursor key is pressed, so Return answers with the preselected option.
    eng::InputScript::Current().Tap(eng::KeyCode::Return, eng::Time::frameCount() + 1);
    ASSERT_TRUE(host.RunUntil([&] { return choices.mode() == 2 && choices.IsOpen(); }, 10));
    EXPECT_EQ(game::ScriptVariables::Instance().GetChoiceResult(), 1);
    EXPECT_FALSE(game::MessageWindow::Instance()->IsOpen())
        << "only a message next keeps the window open; another choice does not";
    // The presenter counting as open and the window reaching kOpen are separate conditions; the
    // second tap is only set once the window is there.
    ASSERT_TRUE(host.RunUntil([&] { return confirm.CurrentState() == game::AnchoredListWindow::kOpen; }, 10));
    eng::InputScript::Current().Tap(eng::KeyCode::Return, eng::Time::frameCount() + 1);
    ASSERT_TRUE(host.RunUntil([&] { return listener.endKind.has_value() || !listener.errors.empty(); }, 10));
    EXPECT_TRUE(listener.errors.empty()) << listener.errors.front();
    // The second choice preselects option 0, and its answer replaces the 1 left by the first.
    EXPECT_EQ(game::ScriptVariables::Instance().GetChoiceResult(), 0);
    EXPECT_FALSE(game::MessageWindow::Instance()->IsOpen()) << "closed after the last choice";
}

// In the field, after the title's scene set has gone with the UI scene: the confirmation opens beside the
// message, the decide key answers it, and the script reads the answer.
TEST_F(MainTableCommandsPlayTest, AFieldEventsChoiceOpensAndItsScriptReadsTheAnswer) {
    EnterEmberford();
    game::ChoicePresenter& choices = game::ChoicePresenter::Instance();
    const game::MessageConfirmWindow& confirm = *game::MessageConfirmWindow::Instance();
    // Cleared beforehand, so a 1 at the end can only come from this script's SetFlag.
    game::ScriptVariables::Instance().SetByName("FlagB0", 30, 0);
    // Counted from 0, the script is ShowMessage, OpenChoiceWindow, JumpIf, End, Nop, SetFlag, End.
    // An answer of 1 jumps to instruction 4, the Nop, and runs on into SetFlag; an answer of 0
    // falls through to the End at 3 and leaves the flag at 0.
    listener = TableCommandListener{};
    // The second option is preselected; answering it (1) jumps past the flag's clearing to its setting.
    ASSERT_TRUE(game::EventManager::Instance()->StartEvent(
        R"({"Instructions": [)"
        R"({"Command": "ShowMessage", "ContextKind": 1, "Operands": {"Texts": ["story.elder.road"], )"
        R"("Ints": [0, 0], "Floats": [-1.0]}},)"
        R"({"Command": "OpenChoiceWindow", "ContextKind": 1, "Operands": {"Ints": [0, 0, 1]}},)"
        R"({"Command": "JumpIf", "ContextKind": 1, "Operands": {"Texts": ["Choice", "==", "Value"], )"
        R"("Ints": [0, 1, 4]}},)"
        R"({"Command": "End", "ContextKind": 1},)"
        R"({"Command": "Nop", "ContextKind": 1},)"
        R"({"Command": "SetFlag", "ContextKind": 1, "Operands": {"Texts": ["FlagB0"], "Ints": [30]}},)"
        R"({"Command": "End", "ContextKind": 1}]})",
        &listener, false));
    ASSERT_TRUE(host.RunUntil([&] { return confirm.CurrentState() == game::AnchoredListWindow::kOpen; }, 30))
        << "the confirmation never opened in the field";
    ASSERT_NE(confirm.view(), nullptr);
    EXPECT_EQ(confirm.view()->SelectedIndex(), 1);
    EXPECT_TRUE(game::MessageWindow::Instance()->IsOpen()) << "beside the message";
    eng::InputScript::Current().Tap(eng::KeyCode::Return, eng::Time::frameCount() + 1);
    ASSERT_TRUE(host.RunUntil([&] { return listener.endKind.has_value() || !listener.errors.empty(); }, 30))
        << "the event never ended";
    ASSERT_TRUE(listener.errors.empty()) << listener.errors.front();
    EXPECT_FALSE(choices.IsOpen());
    EXPECT_EQ(game::ScriptVariables::Instance().GetChoiceResult(), 1);
    EXPECT_EQ(game::ScriptVariables::Instance().GetByName("FlagB0", 30), 1) << "the script read the answer";
    EXPECT_FALSE(game::MessageWindow::Instance()->IsOpen()) << "closed with the choice";
}

TEST_F(MainTableCommandsPlayTest, AHealByScriptShowsThePartyAgainAndObjectZeroIsThePlayer) {
    EnterEmberford();
    auto ada = game::UserDataManager::Instance().Characters().front();
    // Lowered to 1 so that the heal has something to restore.
    ada->GetParameters()->SetCurrentHp(1);
    // Compared with "greater than" below, so the test does not depend on how many refreshes one
    // heal causes.
    const int refreshes = map->GetPartyRefreshCount();
    RunEvent(R"({"Command": "RecoverHpOfTargets", "ContextKind": 1, "Operands": {"Ints": [0, 0, 0, 0, 0]}},)"
             R"({"Command": "RunFieldObjectEvent", "ContextKind": 1, "Operands": {"Ints": [0, 0, 0]}},)");
    EXPECT_EQ(ada->GetParameters()->GetCurrentHp(), ada->GetParameters()->GetMaxHp());
    EXPECT_GT(map->GetPartyRefreshCount(), refreshes);
    // Checked first because two null pointers would compare equal and let the next check pass.
    ASSERT_NE(map->GetObjectEventTarget(), nullptr);
    EXPECT_EQ(map->GetObjectEventTarget(), map->GetPlayerObject());
}

TEST_F(MainTableCommandsPlayTest, ATransferByMapIdTakesTheFieldToMistwoodRoad) {
    EnterEmberford();
    RunEvent(R"({"Command": "TransferToMap", "ContextKind": 1, "Operands": {"Ints": [2, 0, 0, 0, 0]}},)");
    EXPECT_EQ(listener.endKind, 1);
    // RunEvent returns at the event's end, so the arrival is awaited separately. The controller is
    // looked up anew on each step instead of trusting `map` across the transfer, and a request for
    // map 2 counts only once a current map exists and the manager reports the map ready.
    ASSERT_TRUE(host.RunUntil(
        [&] {
            auto* scene = eng::FindObjectOfType<game::FieldSceneController>();
            game::FieldMapController* now = scene != nullptr ? scene->GetMapController() : nullptr;
            return now != nullptr && now->GetLoadRequest() != nullptr &&
                   now->GetLoadRequest()->GetMapId() == 2 && now->GetCurrentMap() != nullptr &&
                   game::EventManager::Instance()->MapReady;
        },
        600))
        << "the field never entered Mistwood Road";
}

}  // namespace
