// The option row panels' lookups: the first row of a kind, and a panel's position by its id.
#include "game/menu/save/OptionRowPanel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/ui/widgets/CursorFixture.h"
#include "game/ui/widgets/MenuCursor.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using game::OptionPanelRow;
using game::OptionRowPanel;
using game::OptionRowPanelGroup;
using testing_support::Child;

class OptionRowPanelTest : public EngineTest {
protected:
    // Rows are added in the order of the kinds given, so {2, 1, 1} puts the first kind-1 row at
    // index 1. Each row has its own animator.
    static OptionRowPanel* Panel(std::int32_t id, std::initializer_list<std::int32_t> kinds) {
        eng::GameObject* root = eng::GameObject::CreateUI("Panel");
        auto* panel = root->AddComponent<OptionRowPanel>();
        panel->id = id;
        for (std::int32_t kind : kinds) {
            auto* row = Child(root, "Row")->AddComponent<OptionPanelRow>();
            row->kind = kind;
            row->animator = row->gameObject()->AddComponent<eng::Animator>();
            panel->rows.emplace_back(row);
        }
        return panel;
    }
    // Looks at the row's own flag, so the state of its parents does not matter.
    static bool Shown(const OptionRowPanel* panel, std::size_t row) {
        return panel->rows[row]->gameObject()->activeSelf();
    }
};

TEST_F(OptionRowPanelTest, OnlyTheFirstRowOfAKindIsSwitched) {
    OptionRowPanel* panel = Panel(1, {2, 1, 1});
    panel->ShowKindOneRow(false);
    EXPECT_TRUE(Shown(panel, 0));
    EXPECT_FALSE(Shown(panel, 1)) << "the first kind-1 row";
    EXPECT_TRUE(Shown(panel, 2)) << "the second kind-1 row stays";
    panel->SetKindTwoRowFlag(true);
    EXPECT_TRUE(panel->rows[0]->animator->GetBool(OptionRowPanel::kKindTwoFlag));

    // This panel has no row of kind 1, so the call finds nothing and must leave both rows as they
    // are.
    OptionRowPanel* plain = Panel(2, {2, 2});
    plain->ShowKindOneRow(false);
    EXPECT_TRUE(Shown(plain, 0));
    EXPECT_TRUE(Shown(plain, 1));
    plain->rows[0]->animator = nullptr;
    plain->SetKindTwoRowFlag(true);  // no animator: tolerated

    auto* group = eng::GameObject::CreateUI("Group")->AddComponent<OptionRowPanelGroup>();
    group->panels = {panel, plain};
    // Passes through a panel without a kind-1 row as well, and brings back the row hidden above.
    group->ShowKindOneRows(true);
    EXPECT_TRUE(Shown(panel, 1));
}

TEST_F(OptionRowPanelTest, SelectStoresThePanelsPositionAndZeroForAnUnknownId) {
    // The cursors have to be loaded before MenuCursor::Create makes one below.
    cursor_test::LoadCursors(host);
    eng::GameObject* root = eng::GameObject::CreateUI("Group");
    auto* group = root->AddComponent<OptionRowPanelGroup>();
    group->panels = {Panel(10, {1}), Panel(20, {1, 2}), Panel(30, {2})};
    group->cursor = game::MenuCursor::Create(root, false);
    std::vector<std::pair<std::int32_t, std::int32_t>> reported;
    group->onSelected = [&](std::int32_t type, std::int32_t id) { reported.emplace_back(type, id); };
    for (const auto& [id, position] :
         std::vector<std::pair<std::int32_t, std::int32_t>>{{20, 1}, {30, 2}, {10, 0}, {99, 0}, {-1, 0}}) {
        // 7 is a position that no panel has. Without it, an expected 0 could be left over from an
        // earlier call and not written by Select.
        group->selectedPosition = 7;
        group->Select(2, id);
        EXPECT_EQ(group->selectedPosition, position) << id;
    }
    // The two unknown ids are reported too, so a listener cannot take a report as proof that a
    // panel exists.
    EXPECT_EQ(reported.size(), 5u);
    // The report carries the id asked for, 99, and not the position 0 that was stored for it. The
    // type 2 passes through unchanged.
    EXPECT_EQ(reported[3], (std::pair<std::int32_t, std::int32_t>{2, 99}));
}

}  // namespace
