/*
 * Drives a yes/no window by direct calls and by scripted key input played over frames, and checks
 * its texts, the cursor's place and which action ran. The fixture loads the cursors first, then
 * builds a window with a hand-made view. Setup hands over the texts and three callbacks, which
 * append their tag to one shared list, so that list shows both the order and the number of runs.
 * The last test leaves the hand-made window aside and goes through the prefab catalogue and the
 * loader instead.
 */
#include "game/ui/widgets/TwoChoiceWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/input/InputFixture.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using eng::KeyCode;
using game::TwoChoiceWindow;
using game::TwoChoiceWindowView;

// A view of two choice objects and the given number of labels.
void FillTwoChoiceView(TwoChoiceWindowView* view, int labels) {
    view->messageLabel = eng::GameObject::CreateUI("Message")->AddComponent<eng::Text>();
    for (int i = 0; i < 2; ++i) {
        eng::GameObject* choice = eng::GameObject::CreateUI("Choice" + std::to_string(i));
        choice->transform()->SetParent(view->transform(), false);
        view->choices.emplace_back(choice);
    }
    // With labels at 1 the view has two choices but a single label, so Setup has to check the
    // label count apart from the choice count.
    for (int i = 0; i < labels; ++i)
        view->choiceLabels.emplace_back(eng::GameObject::CreateUI("Label")->AddComponent<eng::Text>());
}

class TwoChoiceWindowTest : public InputFixture {
protected:
    TwoChoiceWindowTest() {
        loader = cursor_test::LoadCursors(host);
        eng::GameObject* root = eng::GameObject::CreateUI("Window");
        window = root->AddComponent<TwoChoiceWindow>();
        window->view = root->AddComponent<TwoChoiceWindowView>();
        FillTwoChoiceView(window->view.get(), 2);
    }
    // The choice tags match the choice indices: deciding at index 1 appends "1".
    void SetUpActions() {
        window->Setup(
            "Leave the cave?", "Yes", "No", [this] { ran.push_back("0"); }, [this] { ran.push_back("1"); },
            [this] { ran.push_back("cancel"); });
    }

    game::AssetLoader* loader = nullptr;
    TwoChoiceWindow* window = nullptr;
    std::vector<std::string> ran;
};

TEST_F(TwoChoiceWindowTest, SetupFillsTheViewAndPutsTheCursorOnTheFirstChoice) {
    // Text already on the label shows that Setup overwrites it rather than filling only blank
    // labels.
    window->view->choiceLabels[1]->set_text("stale");
    SetUpActions();
    EXPECT_EQ(window->view->messageLabel->text(), "Leave the cave?");
    EXPECT_EQ(window->view->choiceLabels[0]->text(), "Yes");
    EXPECT_EQ(window->view->choiceLabels[1]->text(), "No");
    ASSERT_NE(window->cursor(), nullptr);
    EXPECT_EQ(window->cursor()->transform()->parent(), window->view->choices[0]->transform());
    EXPECT_EQ(window->Index(), 0);

    // A view with one label: the second text has nowhere to go.
    eng::GameObject* root = eng::GameObject::CreateUI("Single");
    auto* single = root->AddComponent<TwoChoiceWindow>();
    single->view = root->AddComponent<TwoChoiceWindowView>();
    FillTwoChoiceView(single->view.get(), 1);
    single->Setup("Rest?", "Yes", "No", nullptr, nullptr, nullptr);
    EXPECT_EQ(single->view->choiceLabels[0]->text(), "Yes");
    single->Decide();  // no action set: nothing runs
}

TEST_F(TwoChoiceWindowTest, TheKeysMoveBetweenTheTwoChoicesWithoutWrapping) {
    SetUpActions();
    // The arrow is held for far longer than one step between two choices needs, so key repeat
    // would carry the index past 1 if the window wrapped or failed to stop.
    script->Hold(KeyCode::RightArrow, Next(), Next() + 40);
    Frames(41);
    EXPECT_EQ(window->Index(), 1) << "held on the last choice it stays there";
    Frames(2);
    script->Hold(KeyCode::LeftArrow, Next(), Next() + 40);
    Frames(41);
    EXPECT_EQ(window->Index(), 0) << "and back on the first, without wrapping";
    window->CursorPrevious();
    EXPECT_EQ(window->Index(), 0);
    // Two steps from index 0 end at 1: the first moves, the second is stopped at the last choice.
    // Wrapping would give 0.
    window->CursorNext();
    window->CursorNext();
    EXPECT_EQ(window->Index(), 1);
}

TEST_F(TwoChoiceWindowTest, DecideBeatsCancelInOneFrameAndCancelRunsAlone) {
    SetUpActions();
    window->CursorNext();
    // Both keys go down on the same frame while index 1 is chosen. Only "1" may be appended; a
    // "cancel" after it would mean that both branches ran.
    script->Tap(KeyCode::Return, Next());
    script->Tap(KeyCode::Backspace, Next());
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"1"}));
    Frames(1);
    script->Tap(KeyCode::Backspace, Next());
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"1", "cancel"}));
}

TEST_F(TwoChoiceWindowTest, CreateCopiesTheNamedPrefabAndANotLoadedOneNamesIt) {
    eng::GameObject* parent = eng::GameObject::CreateUI("Parent");
    // FAIL returns from the test, so a Create that does not throw ends it here. The message must
    // name both the bundle and the prefab.
    try {
        TwoChoiceWindow::Create(parent);
        FAIL() << "the prefab is not loaded yet";
    } catch (const eng::NullReferenceException& error) {
        EXPECT_NE(std::string(error.what()).find("'ui_choice' / 'TwoChoiceWindow'"), std::string::npos)
            << error.what();
    }
    // The catalogue path ends in the same two names that the loader is given below. The builder
    // assigns the view itself, since a copy made by Create is checked for a view with two choices.
    eng::PrefabCatalog::Register("ui/prefabs/ui_choice/TwoChoiceWindow", [](eng::GameObject* root) {
        auto* made = root->AddComponent<TwoChoiceWindow>();
        made->view = root->AddComponent<TwoChoiceWindowView>();
        FillTwoChoiceView(made->view.get(), 2);
    });
    loader->TryLoadByName<eng::GameObject>("ui_choice", "TwoChoiceWindow", false);
    // Loading takes frames, so the host runs until the prefab is there; ASSERT stops the test if
    // the limit of 10 is reached, before Create could throw.
    ASSERT_TRUE(host.RunUntil([&] { return loader->IsLoadedByName("ui_choice", "TwoChoiceWindow"); }, 10));
    TwoChoiceWindow* made = TwoChoiceWindow::Create(parent);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform()->parent(), parent->transform());
    ASSERT_TRUE(made->view);
    EXPECT_EQ(made->view->choices.size(), 2u);
    EXPECT_NE(made->view->choices[0].get(), nullptr);
    // The parent's child count is read only after a frame has run, not straight after Destroy.
    made->Destroy();
    Frames(1);
    EXPECT_EQ(parent->transform()->childCount(), 0);
}

}  // namespace
