// The entry selection over the booted sample: after the title's New Game and the opening (which leaves Cela
// at place 2), with Clearwater and a Herb Tonic in the bag, an event command's way in (the facade's open,
// then waiting while it is busy) shows the item-use prompt; the player decides on the Herb Tonic, moves to
// Cela and decides, and the script variables hold the item, its entry record and Cela's instance id.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/BootTestSupport.h"
#include "game/event/interpreter/CharacterScriptHelper.h"
#include "game/menu/grids/ItemUsePromptScreen.h"
#include "game/state/party/PartyRules.h"
#include "game/state/script/ScriptVariables.h"
#include "game/ui/managers/SelectionLauncher.h"
#include "game/ui/managers/StateFacadeA.h"
#include "support/EngineTest.h"

namespace {

using eng::KeyCode;
using game::SelectionLauncher;
using game::StateFacadeA;

class SelectionLauncherPlayTest : public EngineTest {
protected:
    game::ItemUsePromptScreen* Screen() const {
        return SelectionLauncher::HasInstance()
                   ? dynamic_cast<game::ItemUsePromptScreen*>(SelectionLauncher::Instance()->panel())
                   : nullptr;
    }
    void Tap(KeyCode key) {
        eng::InputScript::Current().Tap(key, eng::Time::frameCount() + 1);
        Frames(3);
    }
    // The console's lines, for a failure's message.
    std::string Lines() {
        std::string text;
        for (const eng::LogEntry& entry : console().entries())
            text += entry.text + "\n";
        return text;
    }
    static std::int32_t Result(std::int32_t index) {
        return game::ScriptVariables::Instance().Get(game::ScriptVariableKind::VInt, index);
    }
};

TEST_F(SelectionLauncherPlayTest, TheHerbTonicChosenForCelaReachesTheScriptVariables) {
    boot_test::Boot(host);
    ASSERT_TRUE(host.RunUntil([this] { return Screen() != nullptr && boot_test::DataReady(); }, 900))
        << "the UI scene's launcher makes its screen at start-up";
    EXPECT_FALSE(SelectionLauncher::Instance()->HasFailed());

    // The title's New Game, as the opening's input script picks it; the opening leaves Cela at place 2.
    eng::InputScript& input = eng::InputScript::Current();
    const std::int64_t start = eng::Time::frameCount();
    input.Tap(KeyCode::Space, start + 300);
    input.Hold(KeyCode::UpArrow, start + 330, start + 400);
    input.Tap(KeyCode::DownArrow, start + 420);
    input.Tap(KeyCode::Return, start + 440);
    ASSERT_TRUE(
        host.RunUntil([this] { return Lines().find("Event 'opening' ended") != std::string::npos; }, 1500))
        << Lines();
    Frames(30);
    game::PartyRules::AddItemById(3, 1);  // Clearwater
    game::PartyRules::AddItemById(1, 2);  // Herb Tonic
    const std::optional<std::int32_t> cela = game::CharacterScriptHelper::FindInstanceId(3);
    ASSERT_TRUE(cela.has_value());
    ASSERT_EQ(game::CharacterScriptHelper::FindPlace(*cela), 2);

    StateFacadeA::Instance().Start();
    ASSERT_TRUE(host.RunUntil([this] { return Screen()->CurrentState() == 1; }, 300)) << "the entry list\n"
                                                                                      << Lines();
    EXPECT_TRUE(StateFacadeA::Instance().IsRunning());
    const auto& entries = Screen()->entries();
    const auto tonic =
        std::find_if(entries.begin(), entries.end(), [](const auto& row) { return row.masterId == 1; });
    ASSERT_NE(tonic, entries.end());
    for (auto at = entries.begin(); at != tonic; ++at)
        Tap(KeyCode::DownArrow);
    EXPECT_EQ(Screen()->entryLabel->text(), "Herb Tonic");

    Tap(KeyCode::Return);
    ASSERT_TRUE(host.RunUntil([this] { return Screen()->CurrentState() == 5; }, 60)) << "the member row\n"
                                                                                     << Lines();
    EXPECT_EQ(Screen()->captionLabel->text(), "A tonic of mistwood herbs");
    EXPECT_NE(Screen()->pictureImage->sprite(), nullptr);
    EXPECT_EQ(Screen()->memberLabel->text(), "Ada");
    Tap(KeyCode::DownArrow);
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(Screen()->memberLabel->text(), "Cela");
    Tap(KeyCode::Return);

    ASSERT_TRUE(host.RunUntil([] { return !StateFacadeA::Instance().IsRunning(); }, 60));
    EXPECT_EQ(Result(SelectionLauncher::kResultEntry), 1);
    EXPECT_EQ(Result(SelectionLauncher::kResultRecord), 201);
    EXPECT_EQ(Result(SelectionLauncher::kResultMember), *cela);
    Frames(2);
    EXPECT_EQ(Screen()->CurrentState(), 0);
    EXPECT_FALSE(Screen()->IsOpen());
    EXPECT_EQ(console().Count(eng::LogType::Error, "SelectionLauncher: "), 0u) << Lines();
}

}  // namespace
