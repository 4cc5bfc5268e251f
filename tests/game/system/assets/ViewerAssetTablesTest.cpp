/*
 * Drives the viewer's and the slot screen's asset tables through the loader, using the sample's
 * registry and master data or edited copies of them. The viewer's table loads in two rounds:
 * LoadAll starts the fixed assets, and the IsReady call that first finds them loaded reads the
 * layout, derives the sprite lists and starts the sprites' loads. IsReady therefore does work as
 * well as answer, and has to be polled with frames run in between. The loader, registry, prefab
 * catalogue and console are shared state, so the order of store changes, loads and error counts
 * matters in each test.
 */
#include "game/system/assets/AssetNameListTableA.h"
#include "game/system/assets/AssetNameListTableB.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/PrefabCatalog.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"

namespace {

using game::AssetNameListTableA;
using game::AssetNameListTableB;
using Lists = game::AssetNameCatalogue;
using LayoutGroups = std::vector<Lists::Group>;

// The sample's master data and registry: the viewer's prefab groups, its layout text, backdrop and common
// group, and the layout source table43 (rows 1 and 3 name asset 4, viewer_foes; row 2 asset 5, viewer_party).
// The layout names idle, walk, attack, hurt and cheer; viewer_foes also holds a spare sprite it does not
// name.
class ViewerAssetTablesTest : public MasterDataTestBase {
protected:
    // Gives every address in the viewer's prefab lists a builder that does nothing, so that the
    // prefabs can be loaded without their real contents.
    void SetUp() override {
        for (const auto& [group, names] : table.PrefabLists().groups())
            for (const std::string& name : names) {
                const std::string address = game::ObjectRegistry::Instance().GetAddress(group, name);
                // An address that is already in the catalogue keeps its builder and is not
                // registered a second time.
                if (!eng::PrefabCatalog::Contains(address))
                    eng::PrefabCatalog::Register(address, [](eng::GameObject*) {});
            }
        // This LoadAll loads the master data, not the table's assets. A fatal failure here makes
        // the test framework skip the test body.
        ASSERT_TRUE(LoadAll());
    }
    // Polls IsReady once a frame, as the viewer's wait does; the calls' answers in order.
    std::vector<bool> PollUntilReady(int frames = 30) {
        // Callers read back(), so frames must be at least 1. The last answer is true only when the
        // table became ready; after a timeout all the answers are false.
        std::vector<bool> answers;
        for (int frame = 0; frame < frames; ++frame) {
            answers.push_back(table.IsReady());
            if (answers.back())
                break;
            host.RunFrames(1);
        }
        return answers;
    }
    bool Loaded(const std::string& group, const std::string& name) const {
        return loader->IsLoadedByName(group, name);
    }

    AssetNameListTableB table;
};

TEST_F(ViewerAssetTablesTest, TableBIsReadyInStagesAndReadsTheLayoutOnceTheFixedAssetsAreThere) {
    EXPECT_FALSE(table.IsReady());
    EXPECT_FALSE(table.IsLayoutRead()) << "nothing loaded: the layout is not read";
    EXPECT_TRUE(table.LayoutSpritesA().groups().empty());

    table.LoadAll();
    bool readOnAFalseCall = false;
    // A frame is run before each poll, and the loop stops as soon as the layout is read, so the
    // flag keeps the answer of exactly that call.
    for (int frame = 0; frame < 30 && !table.IsLayoutRead(); ++frame) {
        host.RunFrames(1);
        // The operand order matters: IsReady runs first and may read the layout, and IsLayoutRead
        // then sees the result of that same call.
        readOnAFalseCall = !table.IsReady() && table.IsLayoutRead();
    }
    EXPECT_TRUE(readOnAFalseCall)
        << "the call that reads the layout starts the sprites' loads and answers false";
    // No frame has run since the call that started the sprites' loads, so none of them can be
    // there yet.
    EXPECT_FALSE(Loaded("viewer_foes", "idle"));
    // Two source rows of one group make one entry, from the first; registry order, names the layout has.
    const std::vector<std::string> hero{"idle", "walk", "attack", "hurt", "cheer"};
    // The group viewer_foes has four of the layout's five names and no "cheer", and its "spare" is
    // left out because the layout does not name it. viewer_party has just two of the five.
    const LayoutGroups derived{{"viewer_foes", {"idle", "walk", "attack", "hurt"}},
                               {"viewer_party", {"idle", "cheer"}},
                               {"chara.ada", hero},
                               {"chara.brann", hero},
                               {"chara.cela", hero},
                               {"chara.dorn", hero}};
    EXPECT_EQ(table.LayoutSpritesA().groups(), derived);
    EXPECT_EQ(table.LayoutSpritesB().groups(), derived);

    // The second round: frames now run until the sprites of the derived lists have loaded as well.
    const std::vector<bool> answers = PollUntilReady();
    ASSERT_TRUE(answers.back());
    EXPECT_TRUE(Loaded("viewer_foes", "hurt"));
    EXPECT_TRUE(Loaded("viewer_party", "cheer"));
    EXPECT_FALSE(Loaded("viewer_foes", "spare")) << "a sprite the layout does not name stays unloaded";
    EXPECT_NE(AssetNameListTableB::GetDirect<eng::Sprite>("viewer_foes", "walk"), nullptr);
    EXPECT_NE(AssetNameListTableB::GetDirect<eng::Sprite>(AssetNameListTableB::kLayoutGroup,
                                                          AssetNameListTableB::kBackdropName),
              nullptr);
    EXPECT_NE(AssetNameListTableB::GetDirect<eng::TextAsset>(AssetNameListTableB::kCommonGroup, "labels"),
              nullptr);
    EXPECT_EQ(table.FailedAsset(), "");
    EXPECT_EQ(console().Count(eng::LogType::Error), 0u);
}

TEST_F(ViewerAssetTablesTest, UnloadAllStartsOverButKeepsTheDerivedListsAndTheWholeGroups) {
    table.LoadAll();
    ASSERT_TRUE(PollUntilReady().back());
    // A copy, taken before the unload, so that the later comparison is with the first round's
    // contents and not with whatever the table holds by then.
    const LayoutGroups derived = table.LayoutSpritesA().groups();

    table.UnloadAll();
    host.RunFrames(1);
    EXPECT_FALSE(table.IsLayoutRead());
    EXPECT_FALSE(Loaded(AssetNameListTableB::kPrefabGroup1, "ViewerMain"));
    EXPECT_FALSE(Loaded(AssetNameListTableB::kLayoutGroup, AssetNameListTableB::kLayoutName));
    EXPECT_FALSE(Loaded("viewer_foes", "idle"));
    EXPECT_TRUE(Loaded(AssetNameListTableB::kCommonGroup, "labels")) << "the whole groups stay";
    // This poll comes before the second LoadAll. With the fixed assets gone it must answer false
    // and must not read the layout from what was loaded earlier.
    EXPECT_FALSE(table.IsReady()) << "waits for the fixed assets again";
    EXPECT_FALSE(table.IsLayoutRead());

    table.LoadAll();
    const std::vector<bool> answers = PollUntilReady();
    ASSERT_TRUE(answers.back());
    // The poll that reads the layout again answers false, so even the quickest reload gives two
    // answers, false and then true. A single answer would mean that the layout stage had been
    // skipped.
    EXPECT_GE(answers.size(), 2u);
    // Reading the layout a second time must give the same lists; if it appended to the kept ones,
    // each group would be listed twice.
    EXPECT_EQ(table.LayoutSpritesA().groups(), derived);
    EXPECT_TRUE(Loaded("viewer_foes", "idle")) << "the layout's sprites load again";
}

TEST_F(ViewerAssetTablesTest, GettersServeOnlyTheirTypeAndTheirListsAndNameWhatTheyRefuse) {
    table.LoadAll();
    ASSERT_TRUE(PollUntilReady().back());
    EXPECT_NE(table.GetPrefab<eng::GameObject>(AssetNameListTableB::kPrefabGroup2, "ViewerShared"), nullptr);
    EXPECT_NE(
        table.GetText<eng::TextAsset>(AssetNameListTableB::kLayoutGroup, AssetNameListTableB::kLayoutName),
        nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Error), 0u);

    // The five getters run while this array is being initialised, so all their errors are logged
    // before the loop starts. The first two ask for a type the getter does not serve. The other
    // three name things that exist elsewhere: a sprite group in no prefab list, a prefab listed
    // under group 2 but asked for under group 3, and a backdrop that is served as a sprite, not as
    // text.
    const struct {
        eng::Object* result;
        const char* logged;
    } refused[] = {
        {table.GetPrefab<eng::TextAsset>(AssetNameListTableB::kPrefabGroup1, "ViewerMain"),
         "no assets of type TextAsset"},
        {table.GetText<eng::Sprite>(AssetNameListTableB::kLayoutGroup, AssetNameListTableB::kLayoutName),
         "no assets of type Sprite"},
        {table.GetPrefab<eng::GameObject>("viewer_foes", "idle"), "no list for the group viewer_foes"},
        {table.GetPrefab<eng::GameObject>(AssetNameListTableB::kPrefabGroup3, "ViewerShared"),
         "the group viewer_parts does not list ViewerShared"},
        {table.GetText<eng::TextAsset>(AssetNameListTableB::kLayoutGroup, AssetNameListTableB::kBackdropName),
         "the group viewer_layout does not list backdrop"},
    };
    for (const auto& request : refused) {
        EXPECT_EQ(request.result, nullptr) << request.logged;
        // Each message is unique among the five, so a count of 1 ties the error to its own request
        // although the console holds them all.
        EXPECT_EQ(console().Count(eng::LogType::Error, std::string("Viewer assets: ") + request.logged), 1u)
            << request.logged;
    }
}

TEST_F(ViewerAssetTablesTest, ALayoutThatDoesNotReadNamesNoSpritesWithOneErrorNamingIt) {
    // The cases are an object cut short, an array instead of an object, and a number as the value
    // of Image1; each logs one error. The empty text also names no sprites but logs nothing.
    const struct {
        const char* text;
        std::size_t errors;
    } layouts[] = {{"{\"Image1\": ", 1}, {"[\"idle\"]", 1}, {"{\"Image1\": 3}", 1}, {"", 0}};
    for (const auto& layout : layouts) {
        // A new table and a cleared console for each case keep the lists and errors of one layout
        // out of the next. ReadLayout is called directly, so no asset has to be loaded.
        AssetNameListTableB fresh;
        console().Clear();
        const eng::Ref<eng::TextAsset> text(eng::TextAsset::Create("layout", layout.text));
        fresh.ReadLayout(text.get());
        EXPECT_EQ(console().Count(eng::LogType::Error, "the layout 'viewer_layout/layout' does not read"),
                  layout.errors)
            << layout.text;
        EXPECT_EQ(fresh.LayoutSpritesA().groups(), (LayoutGroups{{"viewer_foes", {}},
                                                                 {"viewer_party", {}},
                                                                 {"chara.ada", {}},
                                                                 {"chara.brann", {}},
                                                                 {"chara.cela", {}},
                                                                 {"chara.dorn", {}}}))
            << "each source group is listed, empty";
    }
}

// Layout source rows the sample does not have: a group without a sprite the layout names, a group the
// registry lacks, and an asset row that is not there.
using ViewerLayoutSourceTest = CopiedDataTest;

TEST_F(ViewerLayoutSourceTest, EverySourceGroupGetsAListAndARowWithoutItsAssetRowIsNamed) {
    // The table files are changed before LoadAll, so that the master data is loaded with these
    // rows in it.
    Append("asset", "6,viewer_nowhere,0,0,0,0,0\n");
    // Traced row by row: 1 gives viewer_party, 2 points at asset 99, which has no row, and adds
    // nothing, 3 gives battle_bg_mistwood, 4 gives viewer_nowhere, and 5 repeats viewer_party
    // without a second entry. That leaves three groups in source order.
    WriteTable("table43", "id,int01\n1,5\n2,99\n3,1\n4,6\n5,5\n");
    ASSERT_TRUE(LoadAll());
    AssetNameListTableB table;
    const eng::Ref<eng::TextAsset> layout(eng::TextAsset::Create(
        "layout",
        master_test::ReadFile(testing_support::SampleDataRoot() / "ui" / "viewer" / "layout.json")));
    // Drops whatever loading the data logged, so that the counts below cover ReadLayout alone.
    console().Clear();
    table.ReadLayout(layout.get());
    EXPECT_EQ(table.LayoutSpritesA().groups(),
              (LayoutGroups{
                  {"viewer_party", {"idle", "cheer"}}, {"battle_bg_mistwood", {}}, {"viewer_nowhere", {}}}));
    // One error for each of the two lists, which the game derives from its one source table.
    EXPECT_EQ(console().Count(eng::LogType::Error, "the layout source 2 names the asset record 99"), 2u);
    // The total is 2 as well, so a group the registry lacks and a group with no matching sprite
    // give empty lists without an error.
    EXPECT_EQ(console().Count(eng::LogType::Error), 2u);
    EXPECT_EQ(table.LayoutSpritesB().groups(), table.LayoutSpritesA().groups());
}

TEST_F(ViewerAssetTablesTest, AnAssetTheRegistryLacksIsNamedSoTheWaitCanEnd) {
    std::string text = master_test::ReadFile(dataRoot / "registry.json");
    // The closing quote is part of the pattern, so a longer key that merely starts with
    // ViewerBadge is not matched.
    const std::string badge = R"({"key": "ViewerBadge")";
    // The check has to be fatal: replacing at npos would throw instead of reporting that the
    // sample has changed.
    ASSERT_NE(text.find(badge), std::string::npos);
    text.replace(text.find(badge), badge.size(), R"({"key": "ViewerBadgeGone")");
    game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(text));
    table.LoadAll();
    // The name is there straight after LoadAll, before any frame has run. IsReady stays false
    // however many frames follow, so a caller waiting on it needs FailedAsset to know when to give
    // up.
    EXPECT_EQ(table.FailedAsset(), "viewer_parts/ViewerBadge") << "not registered: never on its way";
    host.RunFrames(10);
    EXPECT_FALSE(table.IsReady());
    EXPECT_EQ(table.FailedAsset(), "viewer_parts/ViewerBadge");
}

TEST_F(ViewerAssetTablesTest, TableALoadsChecksHandsOutAndUnloadsItsNinePrefabs) {
    AssetNameListTableA slots;
    std::string entries;
    // Maps each name of table A to an address of its own, test/slot/ plus the name, with a builder
    // that does nothing, and collects the matching registry entries. Only the first entry goes
    // without a leading comma.
    for (const char* name : AssetNameListTableA::kPrefabNames) {
        const std::string address = std::string("test/slot/") + name;
        eng::PrefabCatalog::Register(address, [](eng::GameObject*) {});
        entries += std::string(entries.empty() ? "" : ",") + R"({"key": ")" + name + R"(", "value": ")" +
                   address + R"("})";
    }
    // The new store holds the one slot group and replaces the sample registry for the rest of the
    // test.
    game::ObjectRegistry::Instance().SetStore(
        game::RegistryTable::Parse(R"({"entries": [{"key": ")" + std::string(AssetNameListTableA::kGroup) +
                                   R"(", "value": {"entries": [)" + entries + "]}}]}"));
    EXPECT_EQ(slots.PrefabLists().groups().front().second.size(), 9u);
    EXPECT_FALSE(slots.AreAllLoaded());
    slots.LoadAll();
    ASSERT_TRUE(host.RunUntil([&] { return slots.AreAllLoaded(); }, 30));
    EXPECT_NE(slots.GetPrefab<eng::GameObject>(AssetNameListTableA::kGroup, "SlotCursor"), nullptr);
    // The same listed and loaded name is refused here for its type alone, while SlotGhost below
    // has the right type and is refused for its name.
    EXPECT_EQ(slots.GetPrefab<eng::Sprite>(AssetNameListTableA::kGroup, "SlotCursor"), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Error, "Slot screen assets: no assets of type Sprite"), 1u);
    EXPECT_EQ(slots.GetPrefab<eng::GameObject>(AssetNameListTableA::kGroup, "SlotGhost"), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Error, "does not list SlotGhost"), 1u);

    // One missing prefab is enough to make AreAllLoaded false, while the others in the group stay
    // loaded until UnloadAll.
    AssetNameListTableA::UnloadOne(AssetNameListTableA::kGroup, "SlotRow");
    EXPECT_FALSE(slots.AreAllLoaded());
    EXPECT_TRUE(loader->IsLoadedByName(AssetNameListTableA::kGroup, "SlotList"));
    slots.UnloadAll();
    EXPECT_FALSE(loader->IsLoadedByName(AssetNameListTableA::kGroup, "SlotList"));
    EXPECT_EQ(slots.PrefabLists().groups().front().second.size(), 9u) << "the lists keep their contents";
}

}  // namespace
