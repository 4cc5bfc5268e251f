// The item grid's routine makes one item a frame and numbers the active ones after the last; the holder
// hands the grid's items on.

#include "game/menu/grids/ItemGrid.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/menu/grids/ItemGridHolder.h"
#include "game/menu/grids/ItemGridItem.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/ObjectRegistry.h"
#include "support/EngineTest.h"

namespace {

// The group and key go through the name map to give an asset name, and the registry then leads
// from that name to the address. The address has to be the same one in the registry and in the
// prefab catalog, or the load finds no builder.
constexpr const char* kGroup = "ui_list";
constexpr const char* kKey = "ListRow";
constexpr const char* kAddress = "ui/prefabs/ui_list/ListRow";

// The sample's asset names, one prefab of them registered and loaded, made as an item.
class ItemGridTest : public EngineTest {
protected:
    // The order matters: the name map has to be installed before the name is looked up, and the
    // registry and catalog filled before the load starts. A failed ASSERT here leaves the grid
    // null, and gtest then skips the test body.
    void SetUp() override {
        game::NameMapTable::SetInstance(game::NameMapTable::FromJson(
            master_test::ReadFile(testing_support::SampleDataRoot() / "ui" / "name_map.json")));
        const std::string name = game::NameMapTable::Instance().GetName<eng::GameObject>(kGroup, kKey);
        ASSERT_FALSE(name.empty());
        auto store = std::make_unique<game::RegistryStore>();
        store->AddGroup(kGroup).Add(name, kAddress);
        game::ObjectRegistry::Instance().SetStore(std::move(store));
        eng::PrefabCatalog::Register(kAddress,
                                     [](eng::GameObject* root) { root->AddComponent<game::ItemGridItem>(); });
        loader = eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
        loader->TryLoadByName<eng::GameObject>(kGroup, name, false);
        ASSERT_TRUE(host.RunUntil([&] { return loader->IsLoadedByName(kGroup, name); }, 10));

        grid = eng::GameObject::CreateUI("Grid")->AddComponent<game::ItemGrid>();
        grid->itemParent = eng::GameObject::CreateUI("Items");
        grid->itemGroup = kGroup;
        grid->itemKey = kKey;
    }
    // The name map is a static instance that would outlive this fixture, so it is cleared for the
    // tests that follow.
    void TearDown() override { game::NameMapTable::SetInstance(nullptr); }

    game::AssetLoader* loader = nullptr;
    game::ItemGrid* grid = nullptr;
};

TEST_F(ItemGridTest, ThreeItemsTakeThreeFramesAndAreNumberedOnTheFourthStep) {
    // The routine is stepped by hand, so each MoveNext stands for one frame. With 3 items, steps 1
    // to 3 return true and step 4 returns false.
    eng::Routine routine = grid->CreateItemsRoutine(3);
    for (int step = 1; step <= 3; ++step) {
        ASSERT_TRUE(routine.MoveNext()) << "step " << step << " waits a frame after its item";
        ASSERT_EQ(grid->items.size(), static_cast<std::size_t>(step));
        EXPECT_TRUE(grid->items.back()->initialized());
        EXPECT_EQ(grid->items.back()->transform()->parent(), grid->itemParent->transform());
        EXPECT_EQ(grid->items.back()->displayIndex, -1) << "not numbered before the last";
    }
    // An item hidden before the numbering keeps its place out of the count.
    grid->items[1]->gameObject()->SetActive(false);
    // The last step numbers the items by counting active ones only. With item 1 hidden, items 0
    // and 2 get 0 and 1, and item 1 keeps its -1.
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_EQ(grid->items.size(), 3u);
    EXPECT_EQ(grid->items[0]->displayIndex, 0);
    EXPECT_EQ(grid->items[1]->displayIndex, -1);
    EXPECT_EQ(grid->items[2]->displayIndex, 1);

    auto* holder = grid->gameObject()->AddComponent<game::ItemGridHolder>();
    EXPECT_THROW(holder->GetItems(), eng::NullReferenceException) << "no grid held";
    holder->grid = grid;
    // Comparing addresses proves that the holder returns the grid's own list and not a copy.
    EXPECT_EQ(&holder->GetItems(), &grid->items);
}

TEST_F(ItemGridTest, NoItemsAreNumberedAtOnceAndAMissingPrefabIsNamed) {
    // This item was not made by the routine, yet the numbering covers it, because it runs over the
    // whole list.
    grid->items.emplace_back(eng::GameObject::CreateUI("Kept")->AddComponent<game::ItemGridItem>());
    eng::Routine none = grid->CreateItemsRoutine(0);
    EXPECT_FALSE(none.MoveNext()) << "nothing to make: the first step numbers and ends";
    EXPECT_EQ(grid->items.size(), 1u);
    EXPECT_EQ(grid->items[0]->displayIndex, 0);

    grid->itemKey = "NoSuchRow";
    eng::Routine missing = grid->CreateItemsRoutine(1);
    try {
        // The error comes out of the first step; creating the routine above, outside the try, does
        // not throw.
        missing.MoveNext();
        ADD_FAILURE() << "a prefab that is not loaded ends the routine";
    } catch (const eng::NullReferenceException& error) {
        EXPECT_NE(std::string(error.what()).find("ui_list/NoSuchRow"), std::string::npos) << error.what();
    }
}

}  // namespace
