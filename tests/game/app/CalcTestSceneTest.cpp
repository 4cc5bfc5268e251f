/*
 * Drives the calculation test scene through its own widgets and checks which choices unlock a run,
 * what a run records and what a rebuild replaces. The fixture builds the scene, steps frames until
 * it is ready and keeps plain pointers to the scene and its screen for the test bodies. Tests then
 * set field texts and raise click events, and read results from the screen's runner, stats and
 * panels. A run needs a built character, a monster and a command first, and it is waited for by
 * stepping frames until the finished-run count rises.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Gui.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/app/DeveloperStartScenes.h"
#include "game/battle/debug/CalcTestPanels.h"
#include "game/battle/debug/CalcTestScreen.h"
#include "game/state/owned/CharacterParameter.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/debug/ButtonListView.h"
#include "support/EngineTest.h"

namespace {

using game::CalcStatsPanel;
using game::CalcTestScene;
using game::CalcTestScreen;

// The calculation test's scene as the host builds it, on the sample, stepped frame by frame; its choices
// made through the screen's own buttons and fields.
class CalcTestSceneTest : public EngineTest {
protected:
    // The screen is fetched only once the scene reports ready. A fatal assertion here keeps the
    // test body from running, so tests use both pointers without checking them.
    void SetUp() override {
        EngineTest::SetUp();
        game::DeveloperStartScenes::BuildCalcTestScene();
        scene = eng::FindObjectOfType<CalcTestScene>();
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(RunUntil([this] { return scene->IsReady(); }));
        screen = scene->screen.get();
        ASSERT_NE(screen, nullptr);
    }
    // The condition is tested before each frame, so one that already holds costs no frame. With
    // the default limit it is tested up to 601 times around 600 frames, the last time after the
    // final frame.
    bool RunUntil(const std::function<bool()>& done, int limit = 600) {
        for (int frame = 0; frame < limit; ++frame) {
            if (done())
                return true;
            Frames(1);
        }
        return done();
    }
    // Reads the entries in child order, which lets a test compare the whole list, order included.
    // Each child must carry its text component on its own object.
    static std::vector<std::string> Labels(const game::ButtonListView& list) {
        std::vector<std::string> labels;
        const eng::Transform* parent = list.transform();
        for (int i = 0; i < parent->childCount(); ++i)
            labels.push_back(parent->GetChild(i)->gameObject()->GetComponent<eng::Text>()->text());
        return labels;
    }
    // Presses the first entry whose text equals the label exactly. It returns right after the
    // click because a choice can close the list being walked. An unknown label records a failure
    // and the test carries on.
    static void Click(const game::ButtonListView& list, const std::string& label) {
        const eng::Transform* parent = list.transform();
        for (int i = 0; i < parent->childCount(); ++i) {
            eng::GameObject* entry = parent->GetChild(i)->gameObject();
            if (entry->GetComponent<eng::Text>()->text() == label) {
                entry->GetComponent<eng::Button>()->onClick.Invoke();
                return;
            }
        }
        ADD_FAILURE() << "no entry " << label;
    }
    // Makes the three choices a run needs, leaving the count and the character fields as they are.
    // Each picker is opened before its entry is clicked, since the click searches the list's
    // entries.
    void ChooseAll() {
        screen->characterPanel->buildButton->onClick.Invoke();
        screen->monsterPanel->openButton->onClick.Invoke();
        Click(*screen->monsterPanel->list, "Mire Rat");
        screen->commandPicker->openButton->onClick.Invoke();
        Click(*screen->commandPicker->list, "Attack");
    }
    void RunToEnd(eng::Button& button) {
        // Taken before the click, so a run that finishes inside the click handler still counts as
        // a new one.
        const int before = screen->finishedRuns();
        // Brings the buttons up to date with the latest choices before the check that this one can
        // be pressed.
        screen->RefreshButtons();
        ASSERT_TRUE(button.IsInteractable());
        button.onClick.Invoke();
        ASSERT_TRUE(RunUntil([this, before] { return screen->finishedRuns() > before; }));
    }

    CalcTestScene* scene = nullptr;
    CalcTestScreen* screen = nullptr;
};

TEST_F(CalcTestSceneTest, TheBootRunsItsStepsAndTheRunButtonsWaitForAllThreeChoices) {
    EXPECT_EQ(scene->stepsRun(), (std::vector<std::int32_t>{1, 2, 3}));
    // Refreshes first, then holds only when both directions can run. It is asked after zero, one,
    // two and three choices, and only the last answer is yes.
    const auto runnable = [this] {
        screen->RefreshButtons();
        return screen->forwardButton->IsInteractable() && screen->reverseButton->IsInteractable();
    };
    EXPECT_FALSE(runnable());
    screen->characterPanel->buildButton->onClick.Invoke();
    EXPECT_EQ(screen->characterPanel->message->text(), "Built");
    EXPECT_FALSE(runnable());
    screen->monsterPanel->openButton->onClick.Invoke();
    Click(*screen->monsterPanel->list, "Mire Rat");
    EXPECT_FALSE(screen->monsterPanel->list->gameObject()->activeSelf()) << "a choice closes the list";
    EXPECT_EQ(screen->monsterPanel->label->text(), "Mire Rat");
    // The monster's status: sixteen lines between two separators.
    ASSERT_EQ(screen->monsterPanel->lines().size(), 18u);
    EXPECT_EQ(screen->monsterPanel->lines().front(), CalcStatsPanel::kSeparatorLine);
    EXPECT_FALSE(runnable());
    screen->commandPicker->openButton->onClick.Invoke();
    // Only abilities with an effect set are offered: the guard (no set) is not.
    const std::vector<std::string> commands = Labels(*screen->commandPicker->list);
    EXPECT_NE(std::find(commands.begin(), commands.end(), "Attack"), commands.end());
    EXPECT_EQ(std::find(commands.begin(), commands.end(), "Guard"), commands.end());
    Click(*screen->commandPicker->list, "Attack");
    EXPECT_TRUE(runnable());
}

TEST_F(CalcTestSceneTest, ACountOfZeroShowsEveryStatusAtZeroAndANonNumericCountKeepsThePreviousOne) {
    ChooseAll();
    screen->countField->set_text("0");
    RunToEnd(*screen->forwardButton);
    EXPECT_EQ(screen->runner.repetitions(), 0);
    EXPECT_TRUE(screen->stats.ValueCounts().empty());
    // The statuses stay listed after an empty run, while the value counts hold no entry at all.
    for (const auto& [status, count] : screen->stats.StatusCounts())
        EXPECT_EQ(count, 0) << status;

    screen->countField->set_text("7");
    // The field is set twice: 7 is accepted, then the word is rejected, so the warning quotes the
    // rejected text and the number kept. The next run does 7 repetitions and records one result
    // for each.
    screen->countField->set_text("seven");
    EXPECT_EQ(screen->count.value, 7);
    EXPECT_EQ(screen->countWarning->text(), "'seven' is not a whole number: 7 is kept");
    RunToEnd(*screen->forwardButton);
    EXPECT_EQ(screen->runner.repetitions(), 7);
    EXPECT_EQ(screen->stats.results().size(), 7u);

    // The copy button puts the report on the clipboard, every status named.
    screen->copyButton->onClick.Invoke();
    const std::string& report = eng::GUIUtility::systemCopyBuffer();
    EXPECT_EQ(report, screen->stats.BuildReport());
    for (const auto& [status, name] : CalcStatsPanel::Statuses())
        EXPECT_NE(report.find(std::string(name) + "\t"), std::string::npos) << name;
}

TEST_F(CalcTestSceneTest, TheReverseRunLetsTheMonsterActOnTheBuiltCharacter) {
    ChooseAll();
    screen->countField->set_text("3");
    RunToEnd(*screen->reverseButton);
    EXPECT_EQ(screen->runner.repetitions(), 3);
    // In the reverse run the built character takes the runner's first place, with the other side
    // in the second.
    EXPECT_EQ(screen->runner.first, screen->characterPanel->BuiltStatus());
    EXPECT_NE(screen->runner.second, nullptr);
}

TEST_F(CalcTestSceneTest, ABuildReplacesTheLastOneAndWearsTheBrowsersChoice) {
    game::CharacterBuildPanel& panel = *screen->characterPanel;
    panel.characterField->set_text("4");
    panel.levelField->set_text("12");
    // Slot category 1 offers the sample's ten weapons (the shop's three, the armoury's four, the augury
    // stone's raven blade, the knucklebone player's dice and the forge's hammer), named through their
    // content records.
    panel.slotChoice->categoryButtons[0]->onClick.Invoke();
    EXPECT_EQ(Labels(*panel.slotChoice->list),
              (std::vector<std::string>{"Bronze Sword", "Oak Staff", "Hunting Knife", "Hurling Axe",
                                        "Trail Sabre", "Flicker Rapier", "Drover's Mace", "Raven Blade",
                                        "Knucklebone Dice", "Forge Hammer"}));
    Click(*panel.slotChoice->list, "Oak Staff");
    // Here 12 is the staff's item id, not the level typed above. Category 2 was never touched and
    // reads 0. The build then wears item 12 under equipment key 1.
    EXPECT_EQ(panel.slotChoice->GetChoice(1), 12);
    EXPECT_EQ(panel.slotChoice->GetChoice(2), 0);
    panel.buildButton->onClick.Invoke();
    ASSERT_NE(panel.built, nullptr);
    EXPECT_EQ(panel.built->GetName(), "Dorn");
    EXPECT_EQ(panel.BuiltStatus()->GetLevel(), 12);
    ASSERT_TRUE(panel.built->Equipment().contains(1));
    EXPECT_EQ(panel.built->Equipment().at(1)->GetId(), 12);
    EXPECT_EQ(panel.BuiltStatus()->GetCurrentHp(), panel.BuiltStatus()->GetMaxHp());

    // A second build is the one that acts: the party holds it alone.
    panel.characterField->set_text("1");
    // Only the character field changed, so the level field still reads 12 and the slot choice is
    // still the staff.
    panel.buildButton->onClick.Invoke();
    EXPECT_EQ(panel.built->GetName(), "Ada");
    EXPECT_EQ(game::UserDataManager::Instance().GetCharacters(true).size(), 1u);

    // An id without a character record says so, and builds nothing.
    panel.characterField->set_text("99");
    panel.buildButton->onClick.Invoke();
    EXPECT_EQ(panel.message->text(), "No character record 99");
    // The failed build also clears the earlier one: Ada was built just before, yet nothing is held
    // now.
    EXPECT_EQ(panel.built, nullptr);
}

}  // namespace
