/*
 * Runs the loading of the master tables from end to end, on the sample set and on copies of it
 * that the failure tests damage. Initialize registers the tables, LoadRoutine requests their texts
 * and parses them a frame after the last has arrived, and only then do lookups by record class and
 * id answer. A bad line, an unregistered name or a missing folder ends the load as failed, while a
 * missing file leaves just its own table without records. LoadAll reports that the load has ended,
 * not that it succeeded, so IsLoaded or HasFailed has to be checked as well.
 */
#include "game/data/master/MasterData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/data/master/ContentKind.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/MasterTableCatalogue.h"
#include "game/system/assets/FileNotFoundException.h"

namespace {

using game::MasterData;

// A record class that no table holds.
class StrayRecord final : public game::MasterRecordOf<StrayRecord> {
public:
    // Having a layout and a table number is not enough to be found: the tests below show lookups
    // by this class failing, because no registered table is made for it.
    static constexpr game::RecordLayout kLayout{
        "StrayRecord", static_cast<game::TableId>(13), 1, 0, "int 0", ""};
};

using MasterDataTest = MasterDataTestBase;
using MasterDataFailureTest = CopiedDataTest;

TEST_F(MasterDataTest, TheSampleSetLoadsEveryTableAndReleasesTheTexts) {
    ASSERT_TRUE(LoadAll());
    // LoadAll is also true after a failed load, and the record lists read below would then be
    // null.
    ASSERT_TRUE(data->IsLoaded());
    EXPECT_FALSE(data->HasFailed());
    EXPECT_EQ(data->TableCount(), 108u);
    // Null records mean that a table was never filled; a table without rows has a list of length 0
    // instead.
    for (const auto& table : data->Tables())
        EXPECT_NE(table->records, nullptr) << table->Describe();

    // The counts follow the sample data: a row added there needs the number here raised and, for
    // the reader, the message extended.
    EXPECT_EQ(data->GetAll<game::CharacterRecord>()->size(), 23u)
        << "the party, the three people of Emberford, the road watch's scout, the sparring master's hand, "
           "the hall's hirelings and the sundial's gnomon";
    EXPECT_EQ(data->GetAll<game::EnemyRecord>()->size(), 118u)
        << "the six foes, the four items' picture sets, the variant's shared one, the script battles' "
           "sparring foe and the side fights' one hundred and six foes (the curio keeper, the tourney's "
           "champion, "
           "the two Bellwardens, the dusk moth, the drill master, the ring warden and its puffcap, the "
           "ember idol, the shrine echo, the loom wraith, the loom spirit and its loose thread, the tide "
           "oracle, the marsh wisp, the gale drummer, the kiln sprite and the kiln cinder, the frost "
           "lantern, the vigil keeper, the bellows keeper, the patchwork doll and the mended doll, the "
           "puppet master, the mirror juggler, the clockwork sentry, the ember alchemist, the shrine "
           "tumbler, the shrine tinker and her cogwork, the chorus lantern, the siege captain and his ram, "
           "the siege's herald and sapper, the chronicler's founders' shade, the thornback and its bramble "
           "sprite, the warband's chief, raider and drummer, the blade dancer, the duelist and his second, "
           "the mummer lead, the armoury's straw dummy, the twin wardens, the town herald and his seven "
           "players, the muster's turncoat sergeant and pike, the shrine's three trickster spirits, the "
           "gauntlet bell, the sparring master's post, the augury stone, the omen raven, the veiled seer, "
           "the hedge fox, the orchard scarecrow, the noon shade, the quarry's rubble golem, the hive queen, "
           "the tannery's rawhide bull, the brook spirit, the cartwright's runaway wheel and rolling hub, "
           "the knucklebone player's bone rival, the cairn's guard and watcher, the pawnbroker's strongbox "
           "guardian, "
           "the forge's scrap-iron dummy, the tollgate's keeper and crow, the pageant's seven players, the "
           "ferryman's loose raft, the crossroads' brigand and cutthroat, the reed piper, the "
           "wickerwright's four straw figures and his Harvest Queen and her two maidens and the tin troop's "
           "drummer and shieldman and his tin knight and Kat's Old Flail and the Lure Wisp and the Turnglass "
           "Sprite)";
    EXPECT_EQ(data->GetAll<game::FormationRecord>()->size(), 77u)
        << "six battles, the solo trial's, the sixty-six side fights', the mended doll's, the siege's "
           "reserves', the muster's pikes' and the omen seer's";
    EXPECT_EQ(data->GetAll<game::ItemRecord>()->size(), 18u)
        << "the four items, the herbalist's basket's three, the mender's three, the apiary's two honey pots, "
           "the ferryman's rope and knot, the ledger's leaf and seal, the knife thrower's knife and the "
           "carter's parcel";
    EXPECT_EQ(data->GetAll<game::EquipmentRecord>()->size(), 17u)
        << "the six of the shops and the start, the armoury's four lent weapons, the augury stone's raven "
           "blade, the orchard keeper's charm and hook, the falconer's mantle and hood, the knucklebone "
           "player's dice and the forge's hammer";
    EXPECT_EQ(data->GetAll<game::SoundRecord>()->size(), 17u)
        << "with the music cue's lantern music, 68, cut-scene 200's music (91, 92) and closing music (37), "
           "cut-scene 301's opening tune (38) and narration (98, 99) and cut-scene 101's music (84, 85)";
    EXPECT_EQ(data->GetAll<game::Table86Record>()->size(), 1u)
        << "the frost lantern's chill's attribute group";
    EXPECT_TRUE(data->GetAll<game::Table19Record>()->empty());  // a header-only table loads empty
    std::size_t records = 0;
    // The total is summed table by table, so RecordCount is checked against the lists themselves
    // and not against a number to keep up to date.
    for (const auto& table : data->Tables())
        records += table->records->size();
    EXPECT_EQ(data->RecordCount(), records);
    EXPECT_GT(records, 100u);

    EXPECT_EQ(loader->LoadedCount(), 0u) << "every table text is released after parsing";
    EXPECT_EQ(loader->PendingRequestCount(), 0u);
    // A whole sample set loads silently, so a new warning in it fails this test.
    EXPECT_EQ(console().Count(eng::LogType::Warning), 0u);
    EXPECT_EQ(console().Count(eng::LogType::Error), 0u);
}

TEST_F(MasterDataTest, TheSampleRowsReadThroughTheirNamedColumns) {
    ASSERT_TRUE(LoadAll());
    const auto* dorn = data->Get<game::CharacterRecord>(4);
    ASSERT_NE(dorn, nullptr);
    EXPECT_EQ(dorn->GetNameKey(), "chara.dorn");
    EXPECT_EQ(dorn->GetClassKind(), 4);

    // The ids chain from table to table: formation 6 has enemy 6 in slot 1, and that id finds the
    // enemy's record.
    const auto& boss = *data->Get<game::FormationRecord>(6);
    EXPECT_EQ(boss.GetSlotEnemy(1), 6);
    EXPECT_EQ(data->Get<game::EnemyRecord>(boss.GetSlotEnemy(1))->GetNameKey(), "enemy.hollow_warden");
    EXPECT_EQ(data->Get<game::SoundRecord>(69)->GetCueReference(), "music_title.title");
    EXPECT_EQ(data->Get<game::Table42Record>(902)->GetString1(), "se_cancel");

    // The content index finds the content record of an item and of an ability.
    const auto& index = data->GetGroupIndex();
    // The second argument is the id the content refers to, not the id of the content record
    // itself.
    EXPECT_EQ(index.Find(static_cast<std::int32_t>(game::ContentKind::Item), 1)->GetNameKey(),
              "item.herb_tonic");
    EXPECT_EQ(index.Find(static_cast<std::int32_t>(game::ContentKind::Ability), 7)->GetNameKey(),
              "ability.ember");
    EXPECT_EQ(index.Find(static_cast<std::int32_t>(game::ContentKind::Item), 99), nullptr);
    EXPECT_EQ(index.GetIndex().size(), game::kContentKinds.size());
    // The contents of kind 9 are the heroes' four option items the member command page hands out; the Ember
    // Stone refers to nothing, the others to their own ids.
    EXPECT_EQ(index.GetIndex().at(static_cast<std::int32_t>(game::ContentKind::Unlock)).size(), 4u);
    EXPECT_EQ(index.Find(static_cast<std::int32_t>(game::ContentKind::Unlock), 53)->GetNameKey(),
              "item.spark_stone");
    EXPECT_EQ(index.Find(static_cast<std::int32_t>(game::ContentKind::Unlock), 0)->GetNameKey(),
              "item.ember_stone");
}

// Two kinds of missing are kept apart: a registered class whose table is not loaded, or an id that
// is not there, answers null, while a class without a table throws. GetTable is the exception and
// answers null for such a class as well.
TEST_F(MasterDataTest, LookupsAnswerNoneUntilLoadedAndThrowForAClassWithoutATable) {
    data->Initialize();
    EXPECT_FALSE(data->IsLoaded());
    EXPECT_EQ(data->GetAll<game::ItemRecord>(), nullptr);
    EXPECT_EQ(data->Get<game::ItemRecord>(1), nullptr);
    EXPECT_THROW(data->GetAll<StrayRecord>(), eng::KeyNotFoundException);
    EXPECT_THROW(data->Get<StrayRecord>(1), eng::KeyNotFoundException);
    EXPECT_EQ(data->GetTable<StrayRecord>(), nullptr);

    data->StartCoroutine(data->LoadRoutine());
    ASSERT_TRUE(host.RunUntil([this] { return data->IsLoaded(); }, 30));
    EXPECT_NE(data->Get<game::ItemRecord>(1), nullptr);
    EXPECT_EQ(data->Get<game::ItemRecord>(0), nullptr);  // no record has id 0
    EXPECT_EQ(data->Get<game::ItemRecord>(999), nullptr);
}

// GetRequired is static and reads the loaded master data without being handed it. With a function
// it returns that function's result, here the price 80, and without one the record itself.
TEST_F(MasterDataTest, GetRequiredAnswersTheSelectionOrNamesTheClassBeforeTheId) {
    ASSERT_TRUE(LoadAll());
    EXPECT_EQ(
        MasterData::GetRequired<game::ItemRecord>(2, [](const game::ItemRecord& r) { return r.GetPrice(); }),
        80);
    EXPECT_EQ(MasterData::GetRequired<game::EnemyRecord>(3).GetNameKey(), "enemy.ash_wisp");
    try {
        MasterData::GetRequired<game::ItemRecord>(42);
        ADD_FAILURE() << "a missing record was answered";
    } catch (const game::DataNotFoundException& e) {
        // The whole text is compared, so the class name and the id are both part of what callers
        // can rely on.
        EXPECT_EQ(std::string(e.what()), "ItemRecord has no record with id 42");
    }
}

TEST_F(MasterDataTest, StatesAdvanceOneStepPerFrameAndParsingWaitsForTheNextFrame) {
    data->Initialize();
    EXPECT_EQ(data->LoadState(), MasterData::kRegistered);
    data->StartCoroutine(data->LoadRoutine());
    // Starting the coroutine runs its first step at once: the state is already kRequested with no
    // frame run in between.
    EXPECT_EQ(data->LoadState(), MasterData::kRequested);
    // Waits for any state other than kRequested instead of for kAssetsPresent, so a load that
    // skipped that state would be caught by the next check.
    ASSERT_TRUE(host.RunUntil([this] { return data->LoadState() != MasterData::kRequested; }, 30));
    // The frame that saw the last request finish only moved the state on.
    EXPECT_EQ(data->LoadState(), MasterData::kAssetsPresent);
    EXPECT_EQ(data->GetAll<game::ItemRecord>(), nullptr);
    // Exactly one more frame must be enough for the parsing of all tables.
    host.RunFrame();
    EXPECT_EQ(data->LoadState(), MasterData::kLoaded);
}

// Initialize is a full reset: it takes the state back to kRegistered and drops the records, and a
// second load must then work as the first did.
TEST_F(MasterDataTest, InitializingAgainDropsTheTablesUntilTheNextLoad) {
    ASSERT_TRUE(LoadAll());
    data->Initialize();
    EXPECT_EQ(data->LoadState(), MasterData::kRegistered);
    EXPECT_EQ(data->Get<game::ItemRecord>(1), nullptr);
    EXPECT_EQ(data->RecordCount(), 0u);
    ASSERT_TRUE(LoadAll());
    EXPECT_NE(data->Get<game::ItemRecord>(1), nullptr);
}

TEST_F(MasterDataTest, RequestingBeforeInitializeIsRefusedRatherThanWaitingForEver) {
    EXPECT_THROW(data->RequestAllTables(), eng::InvalidOperationException);
}

TEST_F(MasterDataFailureTest, ABadLineEndsTheLoadWithOneErrorNamingTableLineAndProblem) {
    WriteTable("item",
               "id,header,is,ignored\n1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,0,30,0,0\n"
               "2,1,one,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,0,30,0,0\n");
    console().Clear();
    ASSERT_TRUE(LoadAll()) << "the load must end, not wait";
    EXPECT_TRUE(data->HasFailed());
    EXPECT_FALSE(data->IsLoaded());
    EXPECT_EQ(data->LoadError(),
              "master table 8 'item' (ItemRecord) line 3: field 3 (category) is not a whole number: \"one\"");
    EXPECT_EQ(console().Count(eng::LogType::Error, "master table 8 'item' (ItemRecord) line 3"), 1u);
    // The tables before the failing one keep their records; the others never got any.
    EXPECT_NE(data->GetAll<game::ContentRecord>(), nullptr);
    EXPECT_EQ(data->GetAll<game::ItemRecord>(), nullptr);
    EXPECT_EQ(data->GetAll<game::EquipmentRecord>(), nullptr);
    EXPECT_EQ(loader->LoadedCount(), 0u) << "the texts are released when the load ends";
}

TEST_F(MasterDataFailureTest, AWrongFieldCountEndsTheLoadTheSameWay) {
    // The record stops after value, so it has 3 fields where 4 are needed.
    WriteTable("game_constant", "id,key,value,value2\n1,MaxHp,9999\n");
    ASSERT_TRUE(LoadAll());
    EXPECT_TRUE(data->HasFailed());
    EXPECT_EQ(data->LoadError(),
              "master table 47 'game_constant' (GameConstantRecord) line 2: 3 fields, but a "
              "GameConstantRecord line "
              "has 4");
}

TEST_F(MasterDataFailureTest, ANameTheRegistryDoesNotListEndsTheLoadNamingTheTable) {
    std::string registry = master_test::ReadFile(copy.root() / "registry.json");
    const std::string entry = R"({"key": "sound", "value": "master/sound"},)";
    ASSERT_NE(registry.find(entry), std::string::npos);
    // The entry goes with its comma, which keeps the rest valid JSON. The assertion before it
    // matters, because erase throws when it is given npos.
    registry.erase(registry.find(entry), entry.size());
    master_test::WriteFile(copy.root() / "registry.json", registry);
    // The changed registry is installed before the load, so that the load looks names up in it.
    master_test::InstallRegistry(copy.root());

    ASSERT_TRUE(LoadAll());
    EXPECT_TRUE(data->HasFailed());
    // rfind with position 0 finds the text only at the very start, so this compares the beginning
    // of the message and leaves the rest open.
    EXPECT_EQ(data->LoadError().rfind("master table 41 'sound' (SoundRecord): No asset registered", 0), 0u)
        << data->LoadError();
}

TEST_F(MasterDataFailureTest, ATableWhoseTextIsMissingStaysEmptyWhileTheOthersLoad) {
    // Only the file goes; its registry entry stays. That makes it a table without records and a
    // warning, where an unregistered name fails the whole load.
    std::filesystem::remove(copy.root() / "master" / "table44.csv");
    ASSERT_TRUE(LoadAll());
    EXPECT_TRUE(data->IsLoaded());
    EXPECT_EQ(data->GetAll<game::Table44Record>(), nullptr);
    EXPECT_EQ(data->Get<game::Table44Record>(1), nullptr);
    EXPECT_EQ(data->GetAll<game::CharacterRecord>()->size(), 23u)
        << "the party, the three people of Emberford, the road watch's scout, the sparring master's hand, "
           "the hall's hirelings and the sundial's gnomon";
    // One warning naming the table and its file; the missing file is not asked of the loader at all.
    EXPECT_EQ(console().Count(eng::LogType::Warning), 1u);
    EXPECT_EQ(console().Count(eng::LogType::Warning,
                              "Master data: master table 44 'table44' (Table44Record) has no records: "
                              "'master/table44.csv' is missing from the data folder '" +
                                  copy.root().string() + "'"),
              1u);
}

TEST_F(MasterDataFailureTest, EveryTableFileMissingLoadsNoRecordsWithAWarningEachAndEnds) {
    // The files go but the folder stays, which is what separates this load from the failing one in
    // the next test.
    for (const auto& entry : std::filesystem::directory_iterator(copy.root() / "master"))
        std::filesystem::remove(entry.path());
    ASSERT_TRUE(LoadAll(5)) << "nothing to wait for must not mean waiting for ever";
    EXPECT_TRUE(data->IsLoaded());
    EXPECT_EQ(data->RecordCount(), 0u);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "has no records"), data->TableCount());
}

TEST_F(MasterDataFailureTest, AMissingFolderOfTablesFailsTheLoadNamingTheFolder) {
    std::filesystem::remove_all(copy.root() / "master");
    console().Clear();
    ASSERT_TRUE(LoadAll(5));
    EXPECT_TRUE(data->HasFailed());
    // 108 is the number of tables registered, the same as TableCount gives for the sample set.
    EXPECT_EQ(data->LoadError(), "the folder 'master/' is missing from the data folder '" +
                                     copy.root().string() + "' (108 master tables are read from it)");
    EXPECT_EQ(
        console().Count(eng::LogType::Error, "Master data failed to load: the folder 'master/' is missing"),
        1u);
    EXPECT_EQ(console().Count(eng::LogType::Warning), 0u) << "one error for the folder, not one per table";
    EXPECT_EQ(data->RecordCount(), 0u);
}

}  // namespace
