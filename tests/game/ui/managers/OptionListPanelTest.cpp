/*
 * Steps an OptionListPanel by hand with scripted keys and clicks, and checks where its cursor goes
 * and which option ids it reports. The fixture registers and loads the row prefab and the cursors
 * before the panel exists, since Build makes its rows from them. Decided ids and cancels reach the
 * tests through callbacks that record them. Availability comes from the rules, from EnableOnly or
 * from a row's own SetEnabled.
 */
#include "game/ui/managers/OptionListPanel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputFixture.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/MenuCursor.h"

namespace {

using game::OptionEntry;
using game::OptionListPanel;
using game::OptionRow;

// A panel built from the sample's option row prefab (a row with its two anchors and a caption) with the
// sample's cursors, and the decided and cancelled options recorded.
class OptionListPanelTest : public InputFixture {
protected:
    OptionListPanelTest() {
        eng::PrefabCatalog::Register("ui/prefabs/ui_menu_window/MenuA/Window/OptionRow",
                                     [](eng::GameObject* root) {
                                         auto* row = root->AddComponent<OptionRow>();
                                         row->anchorNormal = eng::GameObject::CreateUI("Anchor");
                                         row->anchorNormal->transform()->SetParent(root->transform(), false);
                                         row->anchorDimmed = eng::GameObject::CreateUI("DimmedAnchor");
                                         row->anchorDimmed->transform()->SetParent(root->transform(), false);
                                         eng::GameObject* label = eng::GameObject::CreateUI("Label");
                                         label->transform()->SetParent(root->transform(), false);
                                         row->label = label->AddComponent<eng::Text>();
                                     });
        game::AssetLoader* loader = cursor_test::LoadCursors(host);
        loader->TryLoadByName<eng::GameObject>(OptionListPanel::kRowGroup, "MenuA/Window/OptionRow", false);
        // Loading takes some frames, so the host runs until the row prefab is in, with a limit of
        // 10 so that a failed load cannot hang the test.
        host.RunUntil(
            [&] { return loader->IsLoadedByName(OptionListPanel::kRowGroup, "MenuA/Window/OptionRow"); }, 10);
        panel = eng::GameObject::CreateUI("Panel")->AddComponent<OptionListPanel>();
        // Left enabled, the panel could also be updated by the engine, and one key press might
        // then count twice in a frame.
        panel->set_enabled(false);  // the tests step it themselves, as its screen does
        panel->container = eng::GameObject::CreateUI("Content");
        panel->AddDecided([this](std::int32_t id) { decided.push_back(id); });
        panel->AddCancelled([this] { ++cancelled; });
    }

    // Builds one row per id and enables them all, so a test that needs a disabled row switches it
    // off itself.
    void Build(const std::vector<std::int32_t>& ids) {
        std::vector<OptionEntry> entries;
        for (std::int32_t id : ids)
            entries.push_back({id, "Option " + std::to_string(id)});
        panel->Build(entries);
        for (const auto& row : panel->rows)
            row->SetEnabled(true);
    }
    // Runs frames, stepping the panel in each.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The frame comes first, so that input scripted for Next() is current when the panel
            // reads it.
            Frames(1);
            panel->Update();
        }
    }

    OptionListPanel* panel = nullptr;
    std::vector<std::int32_t> decided;
    int cancelled = 0;
};

TEST_F(OptionListPanelTest, AHeldDownWrapsOnItsFirstStepOnlyAndThenStopsAtTheBottom) {
    Build({1, 2, 3, 4});
    ASSERT_NE(panel->cursor, nullptr);
    panel->cursor->SetIndex(3);
    // Records the index only when it changes. The cursor starts at 3, so a leading 0 in the result
    // also shows that the first step moved it at once.
    std::vector<std::int32_t> seen;
    script->Hold(eng::KeyCode::DownArrow, Next(), Next() + 120);
    for (int i = 0; i < 120; ++i) {
        Step(1);
        if (seen.empty() || seen.back() != panel->cursorIndex())
            seen.push_back(panel->cursorIndex());
    }
    // From row 3 the first press wraps to 0, and the repeats then go 1, 2, 3. A repeat that
    // wrapped as well would add another 0 within the 120 frames.
    EXPECT_EQ(seen, (std::vector<std::int32_t>{0, 1, 2, 3}));
    EXPECT_TRUE(panel->rows[3]->IsSelected());
    EXPECT_EQ(panel->cursor->transform()->parent(), panel->rows[3]->anchorNormal->transform());
}

TEST_F(OptionListPanelTest, DecideRaisesAnEnabledRowAndRefusesADisabledOne) {
    Build({5, 7});
    script->Tap(eng::KeyCode::Return, Next());
    Step(1);
    // The callback gets the option's id, 5, and not its row index, 0.
    EXPECT_EQ(decided, std::vector<std::int32_t>{5});

    panel->rows[0]->SetEnabled(false);
    script->Tap(eng::KeyCode::Return, Next());
    Step(1);
    // Still one entry: the press on the disabled row added nothing. The cancel below works even
    // though that row is current.
    EXPECT_EQ(decided, std::vector<std::int32_t>{5});

    script->Tap(eng::KeyCode::Backspace, Next());
    Step(1);
    EXPECT_EQ(cancelled, 1);
}

TEST_F(OptionListPanelTest, AClickOnAnotherRowOnlyMovesTheCursorAndOnTheCurrentRowDecides) {
    Build({5, 7, 8});
    // Row 0 is current after Build, so this first click only moves the cursor; the second finds
    // row 2 current and reports its id, 8.
    panel->rows[2]->Click();
    EXPECT_EQ(panel->cursorIndex(), 2);
    EXPECT_TRUE(decided.empty());
    EXPECT_TRUE(panel->rows[2]->IsSelected());
    panel->rows[2]->Click();
    EXPECT_EQ(decided, std::vector<std::int32_t>{8});
}

TEST_F(OptionListPanelTest, SelectingAnUnknownIdKeepsTheRowWithCursorMemoryAndTakesRowZeroWithout) {
    Build({1, 2, 3});
    panel->Select(3);
    // Id 3 is found at index 2. Selecting a known id also dims the cursor and hangs it on the
    // row's dimmed anchor.
    EXPECT_EQ(panel->cursorIndex(), 2);
    EXPECT_TRUE(panel->cursor->IsDimmed());
    EXPECT_EQ(panel->cursor->transform()->parent(), panel->rows[2]->anchorDimmed->transform());

    // The setting belongs to a shared instance, so the test switches it off again below. With it
    // on, the unknown id 99 leaves the cursor at 2; with it off, the cursor falls back to 0.
    game::ConfigManager::Instance().SetCursorMemoryOn(true);
    panel->Select(99);
    EXPECT_EQ(panel->cursorIndex(), 2);
    game::ConfigManager::Instance().SetCursorMemoryOn(false);
    panel->Select(99);
    EXPECT_EQ(panel->cursorIndex(), 0);
    EXPECT_TRUE(panel->rows[0]->IsSelected());
    EXPECT_FALSE(panel->rows[2]->IsSelected());

    panel->Select(0);  // id 0: the cursor undimmed on the row's normal anchor
    EXPECT_FALSE(panel->cursor->IsDimmed());
    EXPECT_EQ(panel->cursor->transform()->parent(), panel->rows[0]->anchorNormal->transform());

    // The panel takes its index from the cursor, so moving the cursor directly is enough to give
    // ResetCursor something to undo.
    panel->cursor->SetIndex(2);
    panel->ResetCursor();
    EXPECT_EQ(panel->cursorIndex(), 0);
}

TEST_F(OptionListPanelTest, TheOpenerOptionTakesItsFlagWhateverTheRulesSay) {
    Build({1, 6, 9});
    // The flag decides option 9 alone: 1 is available by the rules and 6 is refused by them, even
    // with the flag true.
    panel->EnableByRules(true);
    EXPECT_TRUE(panel->IsAvailable(1));
    EXPECT_FALSE(panel->IsAvailable(6)) << "the collection entry is off while its collection is empty";
    EXPECT_TRUE(panel->IsAvailable(9));
    panel->EnableByRules(false);
    EXPECT_FALSE(panel->IsAvailable(9));
    // EnableOnly overrides the rules: 6, refused above, becomes available and the others go off.
    panel->EnableOnly(6);
    EXPECT_EQ(std::vector<bool>({panel->IsAvailable(1), panel->IsAvailable(6), panel->IsAvailable(9)}),
              std::vector<bool>({false, true, false}));
    // A disabled row keeps its grey caption while it is current.
    panel->Select(1);
    EXPECT_EQ(panel->rows[0]->label->color().r, game::UiColorTable::GetColor(game::UiColorTable::kDimmed).r);
}

TEST_F(OptionListPanelTest, DecideOnAnEmptyListDoesNothing) {
    // An empty list has no cursor, so both the key press and Select have to manage without one.
    // Getting through them without a crash is part of the test.
    panel->Build({});
    EXPECT_EQ(panel->cursor, nullptr);
    script->Tap(eng::KeyCode::Return, Next());
    Step(1);
    panel->Select(4);
    EXPECT_TRUE(decided.empty());
}

}  // namespace
