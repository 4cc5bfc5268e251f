/*
 * Checks that copying a loaded title prefab gives a tree whose references point into the copy and
 * not back at the prefab. A recipe registered in the prefab catalog builds a shortened title tree,
 * the asset store loads it once, and the copy is made from that loaded tree, either through
 * Instantiate with the title copiers registered or by calling CopyTitlePrefab directly. Two
 * counters tell a true copy from a second run of the recipe and show when rows are made. A
 * reference added to the recipe needs its own check in the test, since a pointer left on the
 * prefab would otherwise go unnoticed.
 */
#include "game/menu/title/TitlePrefabCopies.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/menu/grids/TitleLoadPanel.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/owned/SaveSlotList.h"
#include "game/menu/owned/SaveSlotPopup.h"
#include "game/menu/title/NewGameStarter.h"
#include "game/menu/title/TitleCommandList.h"
#include "game/menu/title/TitleMenu.h"
#include "game/menu/title/TitlePanels.h"
#include "game/menu/title/TitleSettingsHost.h"
#include "game/menu/title/TitleTextPanel.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using testing_support::Within;

// Namespace variables, so that the plain function BuildTitle and the row maker, which captures
// nothing, can both count in them. The test sets them to zero before it loads.
int builds = 0;
int rowsMade = 0;

using testing_support::Child;

// The title menu's tree as the game's recipe lays it out, in short: the menu and its parts, the command
// list with its groups and row maker, and the load panel with its caption, guide, slot list and popup.
void BuildTitle(eng::GameObject* root) {
    ++builds;
    auto* menu = root->AddComponent<game::TitleMenu>();
    menu->firstBackdrop = Child(root, "Backdrop");
    auto* parts = Child(root, "Parts")->AddComponent<game::TitleParts>();
    parts->prompt = Child(root, "Prompt");
    parts->prompt->AddComponent<eng::Text>()->set_text("Press a key");
    parts->menuFrame = Child(root, "MenuFrame");
    parts->logo = Child(root, "Logo")->AddComponent<eng::Image>();
    menu->parts = parts;
    // Placed under the menu frame rather than the root, so the copy also has to resolve references
    // to objects deeper in the tree.
    auto* list = Child(parts->menuFrame.get(), "Commands")->AddComponent<game::title::TitleCommandList>();
    for (std::size_t i = 0; i < list->groups.size(); ++i)
        list->groups[i] = Child(list->gameObject(), "Group");
    // Captures no object of the prefab and works on the container it is given. That lets a copied
    // maker build rows inside the copy.
    list->rowMaker = [](eng::GameObject* container) {
        ++rowsMade;
        return Child(container, "Row")->AddComponent<game::title::TitleCommandRow>();
    };
    menu->commandList = list;
    eng::GameObject* panelObject = Child(root, "LoadPanel");
    auto* panel = panelObject->AddComponent<game::TitleLoadPanel>();
    eng::GameObject* captionObject = Child(panelObject, "Caption");
    panel->caption = captionObject->AddComponent<game::PanelCaption>();
    // The caption component and its text sit on the same object, unlike most parts here, which
    // have a child object of their own.
    panel->caption->label = captionObject->AddComponent<eng::Text>();
    panel->guideHome = Child(panelObject, "GuideHome");
    // The guide hangs below its home object, and the panel names both, so each of the two
    // references has to be carried over.
    panel->keyGuide = Child(panel->guideHome.get(), "KeyGuide")->AddComponent<game::KeyGuideBar>();
    panel->slotList = Child(panelObject, "Slots")->AddComponent<game::owned::SaveSlotList>();
    panel->slotList->frame = Child(panel->slotList->gameObject(), "Frame");
    eng::GameObject* popupObject = Child(panelObject, "Popup");
    panel->popup = popupObject->AddComponent<game::SaveSlotPopup>();
    panel->popup->slotView = Child(popupObject, "Slot");
    panel->popup->questionLabel = Child(popupObject, "Question")->AddComponent<eng::Text>();
    panel->notice = Child(panelObject, "Notice")->AddComponent<eng::Text>();
    menu->loadPanel = panel;
    menu->newGamePanel = Child(root, "NewGame")->AddComponent<game::NewGameStarter>();
    menu->settingsHost = Child(root, "Settings")->AddComponent<game::TitleSettingsHost>();
    menu->textViewer = Child(root, "Credits")->AddComponent<game::TitleTextPanel>();
}

class TitlePrefabCopiesTest : public EngineTest {};

// The title menu is copied from the loaded prefab (its recipe runs once, for the load); every part the menu,
// its list and its load panel name is the copy's own, and the list keeps the recipe's row maker.
TEST_F(TitlePrefabCopiesTest, TheTitleMenuIsCopiedFromTheLoadedPrefabWithItsOwnParts) {
    builds = 0;
    rowsMade = 0;
    // The copiers have to be known before Instantiate runs, as they are what redirects the title's
    // references to the new tree.
    game::RegisterTitlePrefabCopiers();
    eng::PrefabCatalog::Register("ui/test/title", BuildTitle);
    eng::GameObject* prefab = engine().assets().LoadPrefab("ui/test/title");
    ASSERT_NE(prefab, nullptr);
    eng::PrefabCatalog::SetPrefabActive(prefab, false);  // nothing of the copy wakes into the scene flow
    // Changed after the load on purpose. A copy taken from the loaded prefab shows "Changed",
    // while a tree rebuilt by the recipe would show "Press a key".
    prefab->GetComponent<game::TitleMenu>()->parts->prompt->GetComponent<eng::Text>()->set_text("Changed");

    eng::GameObject* copy = eng::Instantiate(prefab, nullptr);
    EXPECT_EQ(builds, 1) << "not built again from its recipe";
    // The copy takes over the prefab's inactive flag, so its components do not start during the
    // test.
    EXPECT_FALSE(copy->activeSelf());
    auto* menu = copy->GetComponent<game::TitleMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(Within(menu->firstBackdrop.get(), copy));
    // An ASSERT where the following lines go through the pointer, an EXPECT where it is just
    // compared; the same split holds for the list, the panel and the popup below.
    ASSERT_TRUE(Within(menu->parts.get(), copy));
    EXPECT_TRUE(Within(menu->parts->prompt.get(), copy));
    EXPECT_EQ(menu->parts->prompt->GetComponent<eng::Text>()->text(), "Changed");
    EXPECT_TRUE(Within(menu->parts->menuFrame.get(), copy));
    EXPECT_TRUE(Within(menu->parts->logo.get(), copy));
    ASSERT_TRUE(Within(menu->commandList.get(), copy));
    for (const auto& group : menu->commandList->groups)
        EXPECT_TRUE(Within(group.get(), copy));
    ASSERT_TRUE(menu->commandList->rowMaker);
    // Runs the copy's maker on the copy's own first group. The count going from 0 to 1 also shows
    // that neither the load nor the copy made a row.
    EXPECT_TRUE(Within(menu->commandList->rowMaker(menu->commandList->groups[0].get()), copy));
    EXPECT_EQ(rowsMade, 1);
    game::TitleLoadPanel* panel = menu->loadPanel.get();
    ASSERT_TRUE(Within(panel, copy));
    ASSERT_TRUE(Within(panel->caption.get(), copy));
    EXPECT_TRUE(Within(panel->caption->label.get(), copy));
    EXPECT_TRUE(Within(panel->guideHome.get(), copy));
    EXPECT_TRUE(Within(panel->keyGuide.get(), copy));
    ASSERT_TRUE(Within(panel->slotList.get(), copy));
    EXPECT_TRUE(Within(panel->slotList->frame.get(), copy));
    ASSERT_TRUE(Within(panel->popup.get(), copy));
    EXPECT_TRUE(Within(panel->popup->slotView.get(), copy));
    EXPECT_TRUE(Within(panel->popup->questionLabel.get(), copy));
    EXPECT_TRUE(Within(panel->notice.get(), copy));
    EXPECT_TRUE(Within(menu->newGamePanel.get(), copy));
    EXPECT_TRUE(Within(menu->settingsHost.get(), copy));
    EXPECT_TRUE(Within(menu->textViewer.get(), copy));
}

// A row of the title's row prefab: its label, shadow and click target are the copy's own.
TEST_F(TitlePrefabCopiesTest, ACommandRowCopyPointsAtItsOwnParts) {
    eng::PrefabCatalog::Register("ui/test/title_row", [](eng::GameObject* root) {
        auto* row = root->AddComponent<game::title::TitleCommandRow>();
        // The row names its own root object. In a copy this must become the copied root, not a
        // pointer back to the prefab.
        row->root = root;
        eng::GameObject* label = Child(root, "Label");
        row->label = label->AddComponent<eng::Text>();
        row->shadow = label->AddComponent<eng::Shadow>();
        row->clickTarget = root->AddComponent<eng::Button>();
    });
    eng::GameObject* prefab = engine().assets().LoadPrefab("ui/test/title_row");
    ASSERT_NE(prefab, nullptr);

    // Calls the copier function itself, so this test does not depend on the copiers having been
    // registered.
    eng::GameObject* copy = game::CopyTitlePrefab(prefab, nullptr);
    auto* row = copy->GetComponent<game::title::TitleCommandRow>();
    ASSERT_NE(row, nullptr);
    // Compared for identity: the root has to be the copy itself, and merely lying somewhere inside
    // it would not be enough.
    EXPECT_EQ(row->root.get(), copy);
    EXPECT_TRUE(Within(row->label.get(), copy));
    EXPECT_TRUE(Within(row->shadow.get(), copy));
    // The click target sits on the root, so it is compared with the one button found there.
    EXPECT_EQ(row->clickTarget.get(), copy->GetComponent<eng::Button>());
}

}  // namespace
