/*
 * Checks a table that maps an asset type, a group and a key to an asset name, and the loading and
 * release of the groups it lists. The read tests turn JSON text and a Sources value into a table,
 * then look names up or expect a format error. The load tests share a fixture that installs a
 * registry, reads the table and creates the loader. Loads are started with one call and polled
 * while the host runs frames, so their errors come out of the poll. Tests that need other
 * addresses replace the registry before they start the loads.
 */
#include "game/system/assets/NameMapTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/GC.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/data/hooks/NameTableHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/FileNotFoundException.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "support/EngineTest.h"

namespace {

using game::NameMapTable;
using Kind = game::NameMapTable::Kind;

// Binary mode keeps the line ends as stored, which matters to the replacements further down that
// search for text containing a newline. A file that does not open gives an empty string here, so
// the failure shows up later in the parse.
std::string ReadSample(const std::string& file) {
    std::ifstream in(testing_support::SampleDataRoot() / file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Stands in for the master data. The answer depends on the table name and the column together, and
// other pairs give an empty list.
NameMapTable::Sources SourcesWith(std::int32_t ruleMode) {
    NameMapTable::Sources sources;
    sources.ruleMode = ruleMode;
    sources.records = [](const std::string& table, int column) {
        std::vector<std::pair<std::int32_t, std::string>> records;
        // The record id matters as well as the text: {2, ":blade:"} is read back below as the
        // sprite name tag_icon_2.
        if (table == "table31" && column == 0)
            records = {{1, ":tonic:"}, {2, ":blade:"}};
        else if (table == "command" && column == 2)
            records = {{1, "icon_slash"}, {2, ""}, {3, "icon_mend"}};
        return records;
    };
    return sources;
}

// Places count from zero while the comments in the tests count groups from one, so sprite group 5
// is place 4.
std::string Place(const NameMapTable& table, Kind kind, std::size_t place) {
    return table.GroupAt(kind, place);
}

TEST(NameMapTableReadTest, NamesComeByTypeGroupAndKeyInTheirForms) {
    const std::string text = ReadSample("ui/name_map.json");
    const auto table = NameMapTable::FromJson(text, SourcesWith(1));
    // The sizes count groups, not keys. Twenty prefab groups is also what the reader insists on,
    // as the case with empty lists shows.
    EXPECT_EQ(table->prefabNames().size(), 20u);
    EXPECT_EQ(table->spriteNames().size(), 5u);
    EXPECT_EQ(table->atlasNames().size(), 1u);

    // Identity, literal and composed (root + folder + file) values.
    EXPECT_EQ(table->GetName<eng::GameObject>("ui_popup", "PopupFrame"), "PopupFrame");
    EXPECT_EQ(table->GetName<eng::GameObject>("ui_system", "MessageLayerA"), "message_layer_a");
    // The root belongs to the entry and not to the group: ItemList and AbilityList share a group
    // but land under MenuA and MenuB.
    EXPECT_EQ(table->GetName<eng::GameObject>("ui_menu_window", "ItemList"), "MenuA/Window/ItemList");
    EXPECT_EQ(table->GetName<eng::GameObject>("ui_menu_window", "AbilityList"), "MenuB/Window/AbilityList");
    EXPECT_EQ(table->GetName<eng::GameObject>("ui_battle_window", "BattleSpeedPanel"),
              "MenuB/Extra/BattleSpeedPanel");
    EXPECT_EQ(table->GetName<eng::SpriteAtlas>("ui_atlas", "KindIcons"), "kind_icons");

    // A wrong asset type, or a group of another table, gives the empty name.
    EXPECT_EQ(table->GetName<eng::TextAsset>("ui_popup", "PopupFrame"), "");
    EXPECT_EQ(table->GetName<eng::Sprite>("ui_system", "MenuCursor"), "");
    EXPECT_EQ(table->GetName<eng::GameObject>("ui_choice", "Yes"), "")
        << "a sprite key of a shared group name";
    EXPECT_EQ(table->GetName<eng::Sprite>("ui_choice", "Yes"), "choice_yes");
    EXPECT_EQ(table->GetName<eng::GameObject>("ui_popup", "Nothing"), "");

    // Key 8 of the battle window group follows the battle-implementation rule.
    const auto other = NameMapTable::FromJson(text, SourcesWith(0));
    // Both tables come from the same text and differ in the rule mode alone: 1 gives the timed
    // prefab, 0 the turn one.
    EXPECT_EQ(table->GetName<eng::GameObject>("ui_battle_window", "HoldGuide"),
              "MenuA/Battle/HoldGuideTimed");
    EXPECT_EQ(other->GetName<eng::GameObject>("ui_battle_window", "HoldGuide"), "MenuA/Battle/HoldGuideTurn");

    // Groups and tags from master records; kinds twice each.
    const auto& icons = table->spriteNames()[3].second;
    ASSERT_EQ(icons.size(), 2u) << "a record with an empty text is skipped";
    // Entry 1 comes from record 3, because record 2 has no text and leaves no gap. For these
    // records the text serves as both key and name.
    EXPECT_EQ(icons[1], (std::pair<std::string, std::string>{"icon_mend", "icon_mend"}));
    EXPECT_EQ(table->tagSpriteNames.at(":blade:"), "tag_icon_2");
    // Sixteen entries are eight kinds, each under its plain key and again with _On added.
    EXPECT_EQ(table->kindSpriteNames.size(), 16u);
    EXPECT_EQ(table->kindSpriteNames.at("Weapon"), "kind_weapon");
    EXPECT_EQ(table->kindSpriteNames.at("Weapon_On"), "kind_weapon_on");
    // The comparison is ordered, so CommandWindow must come first although its key, 34, is the
    // highest of the four.
    EXPECT_EQ(table->commonWindowKeys(),
              (std::vector<std::string>{"CommandWindow", "TimeWindow", "DescriptionWindow", "CaptionWindow"}))
        << "keys 34, 31, 32 and 33 of the window group";
}

// A variant that renames the item list window and adds a battle window of its own.
class RenamingVariant final : public game::NameTableProvider {
public:
    std::int32_t VariantId() const override { return 6; }
    // The names are changed in place and the keys stay, so a lookup by ItemList still works and
    // finds the new name. This edit reaches the group 'ui_menu_window'.
    void EditWindowNames(Names& names) override {
        for (auto& [key, name] : names)
            if (key == "ItemList")
                name = "Variant/ItemList";
    }
    // This edit reaches 'ui_battle_window'. The key has to be new to the group, since a key left
    // twice stops the read.
    void EditListWindowNames(Names& names) override { names.emplace_back("VariantPanel", "Variant/Panel"); }
};

class NameMapVariantTest : public EngineTest {};

TEST_F(NameMapVariantTest, TheVariantEditsTheWindowGroupsAndWhatItLeavesIsKept) {
    const std::string text = ReadSample("ui/name_map.json");
    // Has to be read before the provider is set: the same call made afterwards gives
    // Variant/ItemList for this key.
    const auto plain = NameMapTable::FromJson(text, NameMapTable::RunningSources());
    EXPECT_EQ(plain->GetName<eng::GameObject>("ui_menu_window", "ItemList"), "MenuA/Window/ItemList")
        << "no provider: the groups stay as read";

    game::ServiceHub::Instance().GetSideHook<game::NameTableHook>().SetProvider(
        std::make_shared<RenamingVariant>());
    // The running sources are fetched anew here, with the provider now in place, instead of
    // reusing those of the first read.
    const auto edited = NameMapTable::FromJson(text, NameMapTable::RunningSources());
    EXPECT_EQ(edited->GetName<eng::GameObject>("ui_menu_window", "ItemList"), "Variant/ItemList");
    EXPECT_EQ(edited->GetName<eng::GameObject>("ui_battle_window", "VariantPanel"), "Variant/Panel");
    // Compared with the plain table rather than a fixed text, as the point is that an untouched
    // key of an edited group keeps its name.
    EXPECT_EQ(edited->GetName<eng::GameObject>("ui_menu_window", "EquipList"),
              plain->GetName<eng::GameObject>("ui_menu_window", "EquipList"));

    // An edit that leaves a key twice stops the read naming the group and the key.
    NameMapTable::Sources sources;
    // Appends a copy of the group's first pair, which is why the error names BattleController. The
    // group must have an entry for front() to be valid.
    sources.editListWindowNames = [](NameMapTable::Group& names) { names.push_back(names.front()); };
    try {
        NameMapTable::FromJson(text, sources);
        // The message is checked inside the catch, so without this line a read that accepts the
        // duplicate would pass unnoticed.
        ADD_FAILURE() << "a key left twice was accepted";
    } catch (const eng::FormatException& e) {
        EXPECT_NE(
            std::string(e.what()).find(
                "prefab group 'ui_battle_window' key 'BattleController': the variant's edit left the key "
                "twice"),
            std::string::npos)
            << e.what();
    }
}

TEST(NameMapTableReadTest, ABrokenFileStopsTheLoadNamingTheFileTheGroupAndTheKey) {
    const std::string sample = ReadSample("ui/name_map.json");
    // Changes the first match in a fresh copy of the sample, so the cases do not affect one
    // another.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = sample;
        const std::size_t at = text.find(from);
        // ASSERT cannot be used in a lambda that returns a string. If the sample no longer holds
        // the text, this names it before replace throws std::out_of_range for the npos position.
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    // Turns the outcome into text so that the cases can be a plain list. Only a format error is
    // caught; another exception type escapes and fails the test.
    const auto error = [&](const std::string& text, const NameMapTable::Sources& sources) {
        try {
            NameMapTable::FromJson(text, sources);
        } catch (const eng::FormatException& e) {
            return std::string(e.what());
        }
        return std::string("(no error)");
    };
    // The messages are fragments searched for in the full error. Renaming PopupButtons to
    // PopupFrame, for instance, gives 'ui_popup' that key twice. The last two texts are complete
    // inputs: one is cut off and does not parse, the other parses but has no groups.
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        {replaced("\"PopupButtons\"", "\"PopupFrame\""),
         "name table 'ui/name_map': prefab group 'ui_popup' key 'PopupFrame': the key is listed twice"},
        {replaced("\"group\": \"ui_popup_backdrop\"", "\"group\": \"ui_popup\""),
         "prefab group 'ui_popup': the group is listed twice"},
        {replaced("\"root\": \"A\",\n          \"file\": \"ItemList\"",
                  "\"root\": \"C\",\n          \"file\": \"ItemList\""),
         "prefab group 'ui_menu_window' key 'ItemList': the root 'C' is not one of 'roots'"},
        {replaced("\"file\": \"ItemList\"", "\"file\": 7"),
         "prefab group 'ui_menu_window' key 'ItemList': 'file' is neither a text nor a pair of texts"},
        {replaced("\"name\": \"choice_yes\"", "\"name\": false"),
         "sprite group 'ui_choice' key 'Yes': 'name' is not a text"},
        {"{\"prefab\": [", "name table 'ui/name_map': does not read"},
        {"{\"prefab\": [], \"sprite\": [], \"atlas\": []}", "the prefab table lists 0 groups, not 20"},
    };
    // The sources are left empty, so no records or edits take part and the error stems from the
    // text alone.
    for (const auto& c : cases)
        EXPECT_NE(error(c.text, {}).find(c.message), std::string::npos) << error(c.text, {});
    // Two records with the same tag.
    NameMapTable::Sources twice;
    // Ignores its arguments and answers every request alike. The ids 1 and 2 differ, but the text
    // becomes the key, so the two records clash.
    twice.records = [](const std::string&, int) {
        return std::vector<std::pair<std::int32_t, std::string>>{{1, "same"}, {2, "same"}};
    };
    // Groups made from records obey the same rule against duplicate keys as groups listed in the
    // file, and report it in the same form.
    EXPECT_NE(error(sample, twice).find("sprite group 'ui_command_icon' key 'same': the key is listed twice"),
              std::string::npos);
}

// The sample's name table over the sample's registry, a no-op builder for every prefab it names, and the
// asset loader.
class NameMapLoadsTest : public EngineTest {
protected:
    NameMapLoadsTest() {
        // Must come before the loop below, which asks the registry for an address for each prefab
        // name.
        game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(ReadSample("registry.json")));
        // The sample's master records give the record-made group no key.
        NameMapTable::Sources sources;
        sources.ruleMode = 1;
        table = NameMapTable::FromJson(ReadSample("ui/name_map.json"), sources);
        for (const auto& [group, entries] : table->prefabNames())
            for (const auto& entry : entries) {
                // A name that its known group lacks throws here, so the two sample files must
                // agree before a load test can run. The check that follows registers an address
                // once, even if several names lead to it.
                const std::string address = game::ObjectRegistry::Instance().GetAddress(group, entry.second);
                if (!eng::PrefabCatalog::Contains(address))
                    eng::PrefabCatalog::Register(address, [](eng::GameObject*) {});
            }
        loader = eng::GameObject::Create("Loader")->AddComponent<game::AssetLoader>();
    }

    // False means that at least one name of the group is not loaded, not that all of them are
    // gone. The place must lie within the table of that kind.
    bool Loaded(Kind kind, std::size_t place) {
        const auto& [group, entries] = table->TableOf(kind)[place];
        for (const auto& entry : entries)
            if (!loader->IsLoadedByName(group, entry.second))
                return false;
        // A group without entries counts as not loaded, so a check for true cannot succeed on an
        // empty group.
        return !entries.empty();
    }
    // Returns false if the loads are not done within the limit of 30. An error thrown by the poll
    // passes through to the test.
    bool CommonDone() {
        return host.RunUntil([&] { return table->AreCommonLoadsDone(); }, 30);
    }

    std::unique_ptr<NameMapTable> table;
    // Not owned here; the component belongs to the "Loader" object made in the constructor.
    game::AssetLoader* loader = nullptr;
};

TEST_F(NameMapLoadsTest, TheStartUpWaitsForItsAwaitedPartOnly) {
    table->StartCommonLoads();
    EXPECT_FALSE(table->AreCommonLoadsDone()) << "nothing has arrived in the frame of the start";
    ASSERT_TRUE(CommonDone());
    EXPECT_TRUE(Loaded(Kind::Prefab, 0));
    EXPECT_TRUE(Loaded(Kind::Sprite, 4));
    // Asked for by group name directly, not through the names of the table.
    EXPECT_TRUE(loader->IsGroupLoaded("ui_common"));

    // Sprite group 5 loading again holds the wait; it ends when the group is back.
    table->UnloadGroups({Place(*table, Kind::Sprite, 4)}, Kind::Sprite);
    // The unload just before gives this call something to load. The wait had already ended and now
    // reports false again, so the answer follows the present state and is not remembered.
    table->LoadGroup(Kind::Sprite, Place(*table, Kind::Sprite, 4));
    EXPECT_FALSE(table->AreCommonLoadsDone());
    EXPECT_TRUE(CommonDone());
}

TEST_F(NameMapLoadsTest, UnawaitedGroupsDoNotHoldTheWait) {
    // Groups 4, 14 and 18 and sprite group 3 point at nothing that can load.
    std::string registry = ReadSample("registry.json");
    for (const std::string address :
         {"ui/prefabs/TitleMenu/TitleMenu", "ui/prefabs/ui_marker/map_marker",
          "ui/prefabs/ui_popup_guide/PopupGuide", "ui/sprites/ui_marker/marker_town"}) {
        // The quotes are part of the search so that a longer address starting with the same text
        // does not match. The replacement starts one past the match and leaves both quotes in
        // place.
        const std::size_t at = registry.find("\"" + std::string(address) + "\"");
        ASSERT_NE(at, std::string::npos) << address;
        registry.replace(at + 1, address.size(), std::string("missing/") + address);
    }
    // The table itself can stay, since its names are unchanged and only the addresses behind them
    // have moved.
    game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(registry));
    table->StartCommonLoads();
    ASSERT_TRUE(CommonDone());
    // Place 3 is group 4 of the list above, and place 2 below is sprite group 3.
    EXPECT_FALSE(Loaded(Kind::Prefab, 3));
    EXPECT_FALSE(Loaded(Kind::Sprite, 2));
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
}

TEST_F(NameMapLoadsTest, AnAwaitedAssetThatCannotArriveEndsTheWaitWithItsError) {
    // A group the registry lacks: the registry's not-found error, naming the group and the name.
    std::string registry = ReadSample("registry.json");
    const std::string group = "{\"key\": \"ui_popup_backdrop\"";
    ASSERT_NE(registry.find(group), std::string::npos);
    // Renames the group's key and leaves its entries, so the registry still parses but no longer
    // knows the group that the table names.
    registry.replace(registry.find(group), group.size(), "{\"key\": \"ui_popup_elsewhere\"");
    game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(registry));
    table->StartCommonLoads();
    try {
        // Starting the loads has not thrown; the error leaves through this poll and RunUntil lets
        // it pass.
        host.RunUntil([&] { return table->AreCommonLoadsDone(); }, 30);
        ADD_FAILURE() << "the wait ended without an error";
    } catch (const game::FileNotFoundException& e) {
        EXPECT_STREQ(e.what(), "No asset registered under group 'ui_popup_backdrop', name 'PopupBackdrop'");
    }

    // A load that ends without its asset: an error naming it, not an endless wait.
    registry = ReadSample("registry.json");
    const std::string frame = "\"ui/sprites/ui_common_sprite/common_frame\"";
    ASSERT_NE(registry.find(frame), std::string::npos);
    // Here the name stays registered and just its address leads nowhere, so the lookup works and
    // the load itself fails.
    registry.replace(registry.find(frame), frame.size(), "\"ui/sprites/none\"");
    game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(registry));
    table->StartCommonLoads();
    EXPECT_THROW(host.RunUntil([&] { return table->AreCommonLoadsDone(); }, 30), eng::IOException);
}

TEST_F(NameMapLoadsTest, TheRunsExtraSpriteGroupsAreLoadedAndAwaited) {
    // Set through a static accessor after the table was built, so the groups are asked for later
    // than the read.
    NameMapTable::ExtraSpriteGroupsSource() = [] { return std::vector<std::string>{"ui_extra"}; };
    table->StartCommonLoads();
    EXPECT_THROW(host.RunUntil([&] { return table->AreCommonLoadsDone(); }, 30), game::FileNotFoundException)
        << "the registry lacks the group";
    std::string registry = ReadSample("registry.json");
    // The last "]}" closes the outer list, so text inserted there becomes its final group. That is
    // why it begins with a comma. The new entry borrows an address that the sample already uses.
    const std::size_t end = registry.rfind("]}");
    registry.insert(end,
                    ", {\"key\": \"ui_extra\", \"value\": {\"entries\": [{\"key\": \"preload\", \"value\": "
                    "\"ui/sprites/ui_choice/choice_yes\"}]}}\n");
    game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(registry));
    // The same table is started again after a failed wait, and the earlier error must not come
    // back.
    table->StartCommonLoads();
    EXPECT_TRUE(CommonDone());
    EXPECT_TRUE(loader->IsLoadedByName("ui_extra", "preload"));
}

TEST_F(NameMapLoadsTest, EveryAssetLoadsAndTheCommonReleaseTakesItsPartOnly) {
    EXPECT_FALSE(table->IsAllLoaded());
    table->LoadAll();
    ASSERT_TRUE(host.RunUntil([&] { return table->IsAllLoaded(); }, 30));
    // Brings in 'ui_common' as well, so that its absence after the release is the release's doing.
    table->StartCommonLoads();
    ASSERT_TRUE(CommonDone());

    // One asset out, anywhere, and not all are loaded; it counts even after other misses.
    loader->UnloadByName("ui_glyph", "glyph_end");
    EXPECT_FALSE(table->IsAllLoaded());
    // Calling this again with nearly everything present is allowed and brings back the missing
    // glyph.
    table->LoadAll();
    ASSERT_TRUE(host.RunUntil([&] { return table->IsAllLoaded(); }, 30));

    table->UnloadCommon();
    // One collection in total is expected by now, however many groups the release has taken out.
    EXPECT_EQ(eng::GC::CollectionCount(), 1);
    for (const std::size_t place : {0u, 1u, 2u})
        EXPECT_FALSE(Loaded(Kind::Prefab, place)) << place;
    EXPECT_FALSE(Loaded(Kind::Sprite, 4));
    EXPECT_FALSE(loader->IsLoadedByName("ui_common", "window_frames"));
    // Everything else stays: the cursor, the windows, the unawaited groups.
    for (const std::size_t place : {3u, 5u, 6u, 13u, 17u})
        EXPECT_TRUE(Loaded(Kind::Prefab, place)) << place;
    EXPECT_TRUE(Loaded(Kind::Sprite, 2));
    EXPECT_TRUE(Loaded(Kind::Atlas, 0));
}

}  // namespace
