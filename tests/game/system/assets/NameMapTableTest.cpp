#include "game/system/assets/NameMapTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "support/EngineTest.h"

namespace {

using game::NameMapTable;

// The asset loader over a registry whose title group holds a prefab that builds, one whose load fails (no
// builder, no file) and none of the third name the table lists.
class NameMapCommonLoadsTest : public EngineTest {
protected:
    NameMapCommonLoadsTest() {
        eng::PrefabCatalog::Register("ui/title/title_menu", [](eng::GameObject*) {});
        auto store = std::make_unique<game::RegistryStore>();
        game::RegistryGroup& group = store->AddGroup("title");
        group.Add("title_menu", "ui/title/title_menu");
        group.Add("ghost", "ui/title/ghost");
        game::ObjectRegistry::Instance().SetStore(std::move(store));
        loader = eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
        table = NameMapTable::FromJson(R"({"prefab": {"title": {"TitleMenu": "title_menu", "Ghost": "ghost",
            "Missing": "missing"}, "elsewhere": {"Other": "title_menu"}}})");
    }
    bool LogHas(const std::string& text) {
        const auto& entries = console().entries();
        return std::any_of(entries.begin(), entries.end(),
                           [&](const auto& e) { return e.text.find(text) != std::string::npos; });
    }

    game::AssetLoader* loader = nullptr;
    std::unique_ptr<NameMapTable> table;
};

TEST_F(NameMapCommonLoadsTest, TheWaitForTheCommonSetEndsAndNamesWhatCannotArrive) {
    EXPECT_TRUE(table->AreCommonLoadsDone()) << "nothing asked for yet";
    table->StartCommonLoads();
    EXPECT_TRUE(LogHas("the common asset 'title' / 'missing' is not in the registry table"));
    EXPECT_FALSE(table->AreCommonLoadsDone());
    ASSERT_TRUE(host.RunUntil([&] { return table->AreCommonLoadsDone(); }, 30));
    EXPECT_TRUE(loader->IsLoaded("ui/title/title_menu"));
    EXPECT_TRUE(LogHas("the common asset 'title' / 'ghost' did not load"));
    EXPECT_EQ(console().Count(eng::LogType::Error), 2u) << "each failure once";
    table->AreCommonLoadsDone();
    EXPECT_EQ(console().Count(eng::LogType::Error), 2u);

    table->UnloadCommon();
    EXPECT_FALSE(loader->IsLoaded("ui/title/title_menu"));
    EXPECT_TRUE(table->AreCommonLoadsDone());
}

}  // namespace
