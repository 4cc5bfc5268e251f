// The entry selection over the booted sample: after the title's New Game and the opening (which leaves Cela
// at place 2), with Clearwater and a Herb Tonic in the bag, an event command's way in (the facade's open,
// then waiting while it is busy) shows the item-use prompt. The player moves to the Herb Tonic, answers the
// confirmation No (back on the same row) and then Yes, waits for the fader to uncover the member side, moves
// to Cela and decides; the script variables hold the item, its entry record and Cela's instance id. A second
// opening cancelled on the list, and a third cancelled after a No, report no item and no member. The Herb
// Tonic's id lies outside the variant's entry tables, which leave it the sample's own records; Clearwater's
// is one of theirs: chosen for Cela, it shows the variant's shared caption and reports the variant's record.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/app/BootTestSupport.h"
#include "game/event/interpreter/CharacterScriptHelper.h"
#include "game/menu/grids/ItemUsePromptScreen.h"
#include "game/menu/grids/ItemUsePromptView.h"
#include "game/state/party/PartyRules.h"
#include "game/state/script/ScriptVariables.h"
#include "game/ui/managers/SelectionLauncher.h"
#include "game/ui/managers/StateFacadeA.h"
#include "game/ui/widgets/ChoicePopup.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/VerticalListScroller.h"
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
    game::ItemUsePromptView& View() const { return *Screen()->view; }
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
    // Boots, then the title's New Game, as the opening's input script picks it; the opening leaves Cela at
    // place 2.
    void NewGameThroughTheOpening() {
        boot_test::Boot(host);
        ASSERT_TRUE(host.RunUntil([this] { return Screen() != nullptr && boot_test::DataReady(); }, 900))
            << "the UI scene's launcher makes its screen at start-up";
        EXPECT_FALSE(SelectionLauncher::Instance()->HasFailed());
        eng::InputScript& input = eng::InputScript::Current();
        const std::int64_t start = eng::Time::frameCount();
        input.Tap(KeyCode::Space, start + 300);
        input.Hold(KeyCode::UpArrow, start + 330, start + 400);
        input.Tap(KeyCode::DownArrow, start + 420);
        input.Tap(KeyCode::Return, start + 440);
        ASSERT_TRUE(host.RunUntil(
            [this] { return Lines().find("Event 'opening' ended") != std::string::npos; }, 1500))
            << Lines();
        Frames(30);
    }
    bool InState(std::int32_t state, int frames) {
        return host.RunUntil([this, state] { return Screen()->CurrentState() == state; }, frames);
    }
};

TEST_F(SelectionLauncherPlayTest, TheHerbTonicChosenForCelaReachesTheScriptVariables) {
    NewGameThroughTheOpening();
    ASSERT_FALSE(HasFatalFailure());
    game::PartyRules::AddItemById(3, 1);  // Clearwater
    game::PartyRules::AddItemById(1, 2);  // Herb Tonic
    const std::optional<std::int32_t> cela = game::CharacterScriptHelper::FindInstanceId(3);
    ASSERT_TRUE(cela.has_value());
    ASSERT_EQ(game::CharacterScriptHelper::FindPlace(*cela), 2);

    StateFacadeA::Instance().Start();
    ASSERT_TRUE(InState(2, 300)) << "the item list\n" << Lines();
    EXPECT_TRUE(StateFacadeA::Instance().IsRunning());
    EXPECT_TRUE(View().listPanel->activeSelf());
    EXPECT_EQ(View().headerA->text(), "Items") << Lines();
    const auto& entries = Screen()->entries();
    const auto tonic =
        std::find_if(entries.begin(), entries.end(), [](const auto& row) { return row.masterId == 1; });
    ASSERT_NE(tonic, entries.end());
    const auto tonicIndex = static_cast<std::int32_t>(tonic - entries.begin());
    for (std::int32_t i = 0; i < tonicIndex; ++i)
        Tap(KeyCode::RightArrow);
    ASSERT_EQ(Screen()->entryCursor->Index(), tonicIndex);
    // A few items fit the list: no scroll arrows, and the scroller has faded the idle scrollbar out.
    EXPECT_FALSE(View().upArrow->activeSelf());
    EXPECT_FALSE(View().downArrow->activeSelf());
    ASSERT_NE(View().itemScroller->scrollbarGroup(), nullptr);
    Frames(6);
    EXPECT_EQ(View().itemScroller->scrollbarGroup()->alpha(), 0.0f);
    EXPECT_EQ(View().descriptionLabel->text(), tonic->description);
    EXPECT_TRUE(entries[static_cast<std::size_t>(tonicIndex)].selected);

    // The confirmation starts on its second option: No goes back to the same row.
    Tap(KeyCode::Return);
    ASSERT_TRUE(InState(8, 30)) << Lines();
    ASSERT_NE(Screen()->popup(), nullptr);
    EXPECT_EQ(Screen()->popup()->cursor(), 1);
    Tap(KeyCode::Return);
    ASSERT_TRUE(InState(2, 30)) << Lines();
    EXPECT_EQ(Screen()->popup(), nullptr);
    EXPECT_EQ(Screen()->entryCursor->Index(), tonicIndex);
    EXPECT_FALSE(Screen()->currentEntry().has_value()) << "No takes the choice back";

    Tap(KeyCode::Return);
    ASSERT_TRUE(InState(8, 30));
    Tap(KeyCode::LeftArrow);
    Tap(KeyCode::Return);
    ASSERT_TRUE(InState(3, 60)) << "the member side waits for the fader\n" << Lines();
    EXPECT_FALSE(View().listPanel->activeSelf());
    EXPECT_TRUE(View().memberPanel->activeSelf());
    EXPECT_EQ(View().itemPictureName->text(), "A tonic of mistwood herbs");
    EXPECT_NE(View().itemPicture->sprite(), nullptr);
    EXPECT_EQ(View().itemName->label->text(), "Herb Tonic");
    EXPECT_EQ(View().memberDetailName->text(), "Ada");
    EXPECT_EQ(View().memberTitle->text(), "Use it on whom?");
    ASSERT_TRUE(InState(6, 120)) << "the member row once the fader is clear\n" << Lines();

    for (int i = 0; i < 4 && View().memberDetailName->text() != "Cela"; ++i)
        Tap(KeyCode::RightArrow);
    EXPECT_EQ(View().memberDetailName->text(), "Cela");
    Tap(KeyCode::Return);
    EXPECT_EQ(Screen()->CurrentState(), 7);
    EXPECT_TRUE(StateFacadeA::Instance().IsRunning()) << "the prompt ends once the fader covers the screen";

    ASSERT_TRUE(host.RunUntil([] { return !StateFacadeA::Instance().IsRunning(); }, 120));
    EXPECT_EQ(Result(SelectionLauncher::kResultEntry), 1);
    EXPECT_EQ(Result(SelectionLauncher::kResultRecord), 201);
    EXPECT_EQ(Result(SelectionLauncher::kResultMember), *cela);
    Frames(2);
    EXPECT_EQ(Screen()->CurrentState(), 0);
    EXPECT_FALSE(Screen()->IsOpen());

    // Cancel on the list in a later opening: the item used before is not reported again.
    StateFacadeA::Instance().Start();
    ASSERT_TRUE(InState(2, 300)) << Lines();
    EXPECT_FALSE(Screen()->currentEntry().has_value());
    Tap(KeyCode::Backspace);  // cancel
    ASSERT_TRUE(host.RunUntil([] { return !StateFacadeA::Instance().IsRunning(); }, 60));
    EXPECT_EQ(Result(SelectionLauncher::kResultEntry), 0);
    EXPECT_EQ(Result(SelectionLauncher::kResultRecord), 0);
    EXPECT_EQ(Result(SelectionLauncher::kResultMember), 0);

    // The Herb Tonic chosen, No, then cancel: still nothing reported.
    game::ScriptVariables::Instance().Set(game::ScriptVariableKind::VInt, SelectionLauncher::kResultEntry, 9);
    StateFacadeA::Instance().Start();
    ASSERT_TRUE(InState(2, 300)) << Lines();
    Tap(KeyCode::Return);
    ASSERT_TRUE(InState(8, 30)) << Lines();
    ASSERT_TRUE(Screen()->currentEntry().has_value());
    Tap(KeyCode::Return);  // No
    ASSERT_TRUE(InState(2, 30)) << Lines();
    Tap(KeyCode::Backspace);
    ASSERT_TRUE(host.RunUntil([] { return !StateFacadeA::Instance().IsRunning(); }, 60));
    EXPECT_EQ(Result(SelectionLauncher::kResultEntry), 0);
    EXPECT_EQ(Result(SelectionLauncher::kResultRecord), 0);
    EXPECT_EQ(Result(SelectionLauncher::kResultMember), 0);
    EXPECT_EQ(console().Count(eng::LogType::Error, "SelectionLauncher: "), 0u) << Lines();
}

TEST_F(SelectionLauncherPlayTest, ClearwaterShowsTheVariantsSharedEntryAndReportsItsRecord) {
    NewGameThroughTheOpening();
    ASSERT_FALSE(HasFatalFailure());
    game::PartyRules::AddItemById(3, 1);  // Clearwater
    const std::optional<std::int32_t> cela = game::CharacterScriptHelper::FindInstanceId(3);
    ASSERT_TRUE(cela.has_value());

    StateFacadeA::Instance().Start();
    ASSERT_TRUE(InState(2, 300)) << Lines();
    const auto& entries = Screen()->entries();
    const auto water =
        std::find_if(entries.begin(), entries.end(), [](const auto& row) { return row.masterId == 3; });
    ASSERT_NE(water, entries.end());
    for (auto at = entries.begin(); at != water; ++at)
        Tap(KeyCode::RightArrow);
    Tap(KeyCode::Return);
    ASSERT_TRUE(InState(8, 30)) << Lines();
    Tap(KeyCode::LeftArrow);
    Tap(KeyCode::Return);
    ASSERT_TRUE(InState(3, 60)) << Lines();
    EXPECT_EQ(View().itemPictureName->text(), "A remedy of the road");
    EXPECT_EQ(View().itemName->label->text(), "Clearwater");
    ASSERT_TRUE(InState(6, 120)) << Lines();
    for (int i = 0; i < 4 && View().memberDetailName->text() != "Cela"; ++i)
        Tap(KeyCode::RightArrow);
    Tap(KeyCode::Return);
    ASSERT_TRUE(host.RunUntil([] { return !StateFacadeA::Instance().IsRunning(); }, 120));
    EXPECT_EQ(Result(SelectionLauncher::kResultEntry), 3);
    EXPECT_EQ(Result(SelectionLauncher::kResultRecord), 1000);
    EXPECT_EQ(Result(SelectionLauncher::kResultMember), *cela);
    EXPECT_EQ(console().Count(eng::LogType::Error, "SelectionLauncher: "), 0u) << Lines();
}

}  // namespace
