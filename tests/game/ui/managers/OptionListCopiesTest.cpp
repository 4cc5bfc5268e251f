/*
 * Checks that instantiating a loaded option list prefab gives a copy whose references lead to its
 * own objects. The copiers are registered first, the prefab is then loaded from a recipe and
 * altered, and the copy is compared with that altered prefab.
 */
#include "game/ui/managers/OptionListCopies.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/ui/managers/OptionListPanel.h"
#include "game/ui/managers/OptionRow.h"
#include "support/EngineTest.h"
#include "support/UiObjects.h"

namespace {

using testing_support::Within;

// Counts recipe runs. It lives at namespace scope because the recipe lambda captures nothing and
// so could not reach a local of the test.
int builds = 0;

using testing_support::Child;

class OptionListCopiesTest : public EngineTest {};

// A list with one built-in row is copied from the loaded prefab (its recipe runs once, for the load): the
// list's container and rows and the row's anchors and label are the copy's own, and the row keeps its own
// settings.
TEST_F(OptionListCopiesTest, AListAndItsRowAreCopiedFromTheLoadedPrefabWithTheirOwnParts) {
    builds = 0;
    game::RegisterOptionListCopiers();
    eng::PrefabCatalog::Register("ui/test/option_list", [](eng::GameObject* root) {
        ++builds;
        auto* list = root->AddComponent<game::OptionListPanel>();
        list->container = Child(root, "Rows");
        eng::GameObject* rowObject = Child(list->container.get(), "Row");
        auto* row = rowObject->AddComponent<game::OptionRow>();
        row->anchorNormal = Child(rowObject, "Anchor");
        row->anchorDimmed = Child(rowObject, "DimmedAnchor");
        row->label = Child(rowObject, "Label")->AddComponent<eng::Text>();
        // Two plain values with no object behind them, set here to be looked for on the copied
        // row.
        row->hasClickTarget = false;
        row->clickTarget.index = 3;
        list->rows.emplace_back(row);
    });
    eng::GameObject* prefab = engine().assets().LoadPrefab("ui/test/option_list");
    ASSERT_NE(prefab, nullptr);
    // The recipe never sets this text, so finding it on the copy proves the copy came from the
    // loaded prefab.
    prefab->GetComponent<game::OptionListPanel>()->rows[0]->label->set_text("Changed");

    eng::GameObject* copy = eng::Instantiate(prefab, nullptr);
    EXPECT_EQ(builds, 1) << "not built again from its recipe";
    auto* list = copy->GetComponent<game::OptionListPanel>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(Within(list->container.get(), copy));
    ASSERT_EQ(list->rows.size(), 1u);
    game::OptionRow* row = list->rows[0].get();
    // A row pointer still leading to the prefab's row would pass the value checks below, so where
    // it belongs is settled first.
    ASSERT_TRUE(Within(row, copy));
    EXPECT_TRUE(Within(row->anchorNormal.get(), copy));
    EXPECT_TRUE(Within(row->anchorDimmed.get(), copy));
    ASSERT_TRUE(Within(row->label.get(), copy));
    EXPECT_EQ(row->label->text(), "Changed");
    EXPECT_FALSE(row->hasClickTarget);
    EXPECT_EQ(row->clickTarget.index, 3);
}

}  // namespace
