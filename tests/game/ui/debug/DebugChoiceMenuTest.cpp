/*
 * Drives a debug menu through one wired-up dialog and checks what clicks leave behind: which
 * panels are active, which value the selection holds and whether the menu counts as chosen or
 * cancelled. The fixture builds the panels, tab buttons, selection and entry parent first and
 * calls Setup last, so a test starts with the tab panel up, the tabs locked and both choice lists
 * filled. Listing, picking and cancelling then go through onClick or direct calls.
 */
#include "game/ui/debug/DebugChoiceMenu.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

class DebugChoiceMenuTest : public EngineTest {
protected:
    DebugChoiceMenuTest() {
        eng::GameObject* root = eng::GameObject::CreateUI("Dialog");
        menu = root->AddComponent<game::DebugChoiceMenu>();
        panels = root->AddComponent<game::DebugMenuPanels>();
        panels->tabPanel = eng::GameObject::CreateUI("Tabs");
        panels->listPanel = eng::GameObject::CreateUI("List");
        panels->resultPanel = eng::GameObject::CreateUI("Result");
        for (std::size_t i = 0; i < 3; ++i) {
            menu->tabButtons[i] = eng::GameObject::CreateUI("Tab")->AddComponent<eng::Button>();
            // The menu and the panels get the same Button objects, so a lock changed through
            // either is the one the tests read.
            panels->tabButtons[i] = menu->tabButtons[i];
        }
        menu->panels = panels;
        menu->selectionHolder = eng::GameObject::CreateUI("Selection");
        selection = menu->selectionHolder->AddComponent<game::DebugSelection>();
        menu->entryParent = eng::GameObject::CreateUI("Entries");
        menu->Setup(nullptr);
    }
    int EntryCount() const { return menu->entryParent->transform()->childCount(); }
    // Finds an entry by position, which holds while keys run from 1 without gaps and no leftover
    // entries come first: key 17 is child 16.
    game::DebugChoiceEntry* Entry(int key) const {
        return menu->entryParent->transform()
            ->GetChild(key - 1)
            ->gameObject()
            ->GetComponent<game::DebugChoiceEntry>();
    }

    game::DebugChoiceMenu* menu = nullptr;
    game::DebugMenuPanels* panels = nullptr;
    game::DebugSelection* selection = nullptr;
};

TEST_F(DebugChoiceMenuTest, SetupShowsTheTabsLockedAndTheOpenerUnlocksThem) {
    EXPECT_TRUE(panels->tabPanel->activeSelf());
    EXPECT_FALSE(panels->listPanel->activeSelf());
    EXPECT_FALSE(panels->resultPanel->activeSelf());
    EXPECT_FALSE(menu->tabButtons[0]->interactable());
    menu->EnableTabs();
    EXPECT_TRUE(menu->tabButtons[2]->interactable());
    EXPECT_EQ(menu->choicesA.size(), 20u);
    EXPECT_EQ(menu->choicesB.size(), 20u);
}

TEST_F(DebugChoiceMenuTest, ListingTwiceLeavesTwentyButtonsOnceTheFrameHasEnded) {
    menu->tabButtons[0]->onClick.Invoke();
    menu->ShowChoicesA();
    // Buttons of the first listing may still count as children until the frame ends, so the count
    // is taken after it.
    Frames(1);
    EXPECT_EQ(EntryCount(), 20);
    EXPECT_TRUE(panels->listPanel->activeSelf());
}

TEST_F(DebugChoiceMenuTest, KeysSevenAndSeventeenReadTheSameAndPickTheirOwnValue) {
    menu->ShowChoicesA();
    Frames(1);
    ASSERT_EQ(EntryCount(), 20);
    EXPECT_EQ(Entry(7)->label->text(), Entry(17)->label->text());
    std::set<std::string> labels;
    for (int key = 1; key <= 20; ++key)
        labels.insert(Entry(key)->label->text());
    // Twenty keys with 7 and 17 sharing one text leave 20 - 1 = 19 distinct strings.
    EXPECT_EQ(labels.size(), 19u) << "every other label is its own";

    Entry(17)->GetComponent<eng::Button>()->onClick.Invoke();
    EXPECT_EQ(selection->value, 17);
    EXPECT_TRUE(menu->IsChosen());
    EXPECT_FALSE(panels->listPanel->activeSelf());
    EXPECT_TRUE(panels->resultPanel->activeSelf());
    Entry(7)->GetComponent<eng::Button>()->onClick.Invoke();
    EXPECT_EQ(selection->value, 7);
}

TEST_F(DebugChoiceMenuTest, NonePicksZeroAndCancelLeavesChosenFalse) {
    // Starts from 5 so that the 0 expected below must come from the click and not from a default.
    selection->value = 5;
    menu->tabButtons[2]->onClick.Invoke();
    EXPECT_EQ(selection->value, 0);
    EXPECT_TRUE(menu->chosen);
    EXPECT_FALSE(menu->cancelled);

    menu->chosen = false;
    menu->Cancel();
    EXPECT_TRUE(menu->cancelled);
    EXPECT_FALSE(menu->chosen);
    EXPECT_FALSE(panels->resultPanel->activeSelf());
}

TEST_F(DebugChoiceMenuTest, MergingAKeyAlreadyListedIsAnErrorAndAMissingHolderIsReported) {
    EXPECT_THROW(menu->MergeChoicesA({{21, "extra"}, {3, "again"}}), eng::ArgumentException);
    menu->ClearChoices();
    // The size of 1 below shows that ClearChoices emptied the twenty entries Setup had put in this
    // list.
    menu->MergeChoicesB({{4, "four"}});
    EXPECT_EQ(menu->choicesB.size(), 1u);

    menu->selectionHolder = nullptr;
    EXPECT_EQ(menu->GetSelection(), nullptr);
    EXPECT_THROW(menu->Pick(3), eng::NullReferenceException);
}

}  // namespace
