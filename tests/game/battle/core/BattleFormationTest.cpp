/*
 * Writes small master tables as CSV text, loads them, and checks the two objects that use them to
 * fill a battlefield. The formation object turns one table row into placed monsters: the row's
 * position, or the run's surrounded one, plus a grid offset and a shift on wide screens. The
 * spawner turns the same row into asset requests through a registry given as JSON text, and moves
 * on each time IsReady is asked. Tables have to be written before LoadAll reads them.
 */
#include "game/battle/core/BattleFormation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/core/StopwatchLog.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/FormationRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/field/actors/ScreenManager.h"
#include "game/state/owned/GameRules.h"
#include "game/system/assets/LoadStep.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "game/system/debug/SharedContext.h"

namespace {

// A formation row: slots (enemy id, x, y) for slots 1 to 9; columns 1 to 14 as given.
std::string FormationRow(int id, const std::vector<int>& head, const std::vector<std::array<int, 3>>& slots) {
    // A row comes to 51 columns: the id, 14 head columns, then nine slots of four. A head of {7,
    // 0, 0, 0} puts 7 in column 1 and leaves columns 5 to 14 at 0.
    std::string row = std::to_string(id);
    for (int column = 1; column <= 14; ++column)
        row += "," + std::to_string(column <= static_cast<int>(head.size()) ? head[column - 1] : 0);
    // Nine slots are written however many are given; a missing one gets 0,0,0 and its number, and
    // enemy id 0 reads as an empty slot.
    for (int slot = 0; slot < 9; ++slot) {
        const std::array<int, 3> s =
            slot < static_cast<int>(slots.size()) ? slots[slot] : std::array<int, 3>{};
        row += "," + std::to_string(s[0]) + "," + std::to_string(s[1]) + "," + std::to_string(s[2]) + "," +
               std::to_string(slot + 1);
    }
    return row + "\n";
}

// Takes the column names from the sample table, so the made rows match its layout. The + 1 keeps
// the line break; a text without one gives npos + 1, which wraps to 0 and yields an empty header.
std::string FormationHeader() {
    const std::string table =
        master_test::ReadFile(testing_support::SampleDataRoot() / "master" / "formation.csv");
    return table.substr(0, table.find('\n') + 1);
}

// Formation 10 fills every slot but 2 (no monster) and 5 (a monster id without a record) with Mire Rats at
// (10 x slot, slot).
class BattleFormationTest : public CopiedDataTest {
protected:
    void SetUp() override {
        std::vector<std::array<int, 3>> slots;
        for (int slot = 1; slot <= 9; ++slot)
            slots.push_back({slot == 2 ? 0 : slot == 5 ? 99 : 1, 10 * slot, slot});
        WriteTable("formation", FormationHeader() + FormationRow(10, {}, slots));
        ASSERT_TRUE(LoadAll());
        run = std::make_shared<game::RunContext>();
        game::SharedContext::Instance().SetCurrent(run);
    }
    // The singletons outlive the test: the run is taken out again, and the kind goes back to -1
    // because the surrounded test leaves it at 4.
    void TearDown() override {
        game::SharedContext::Instance().SetCurrent(nullptr);
        game::BattleManager::Instance().SetFormationKind(-1);
    }
    game::BattleFormation Formation() const {
        return game::BattleFormation(data->Get<game::FormationRecord>(10));
    }

    // The context holds the same object, so a test changes the settings the formation reads by
    // writing through this pointer.
    std::shared_ptr<game::RunContext> run;
};

TEST_F(BattleFormationTest, EmptySlotsAreLeftOutAndTheOthersKeepTheirNumbersAndGridPlaces) {
    const game::BattleFormation formation = Formation();
    std::vector<int> numbers;
    for (const game::MonsterData& slot : formation.GetSlots())
        numbers.push_back(slot.slotNumber);
    EXPECT_EQ(numbers, (std::vector<int>{1, 3, 4, 6, 7, 8, 9}));
    // GetSlot takes a place in the shortened list, not a slot number: slot 2 is gone, so index 1
    // is slot 3. Its y is 3 - 35 = -32.
    const game::MonsterData third = formation.GetSlot(1);
    EXPECT_EQ(third.slotNumber, 3);
    EXPECT_FLOAT_EQ(third.x, 30.0f + 27.0f);
    EXPECT_FLOAT_EQ(third.y, 3.0f - 35.0f);
    EXPECT_EQ(third.extra, 3) << "the slot's value column";
    ASSERT_NE(third.monster, nullptr);
    EXPECT_EQ(third.monster->GetId(), 1);
    EXPECT_THROW(formation.GetSlot(7), eng::IndexOutOfRangeException);
}

TEST_F(BattleFormationTest, TheGridOffsetsFollowTheThreeByThreeGrid) {
    const game::BattleFormation formation = Formation();
    // Slots run in threes: x starts from 35, 0 or -35 for each three, and inside a three it gains
    // 8, 0 or -8 while y goes 35, 0, -35. Slot 1 is 35 + 8 = 43 and slot 6 is 0 - 8 = -8. Numbers
    // 0 and 10 lie just outside the grid.
    const struct {
        int slot;
        float x, y;
    } cases[] = {{1, 43, 35},  {2, 35, 0},  {3, 27, -35},  {4, 8, 35}, {5, 0, 0}, {6, -8, -35},
                 {7, -27, 35}, {8, -35, 0}, {9, -43, -35}, {0, 0, 0},  {10, 0, 0}};
    for (const auto& c : cases) {
        const eng::Vector2 offset = formation.GetGridOffset(c.slot);
        EXPECT_FLOAT_EQ(offset.x, c.x) << c.slot;
        EXPECT_FLOAT_EQ(offset.y, c.y) << c.slot;
        if (c.slot < 1 || c.slot > 9) {
            EXPECT_FLOAT_EQ(formation.GetSlotBasePosition(c.slot).x, 0.0f) << c.slot;
            EXPECT_FLOAT_EQ(formation.GetSurroundedBasePosition(c.slot).y, 0.0f) << c.slot;
        }
    }
}

TEST_F(BattleFormationTest, OnlyAScreenWiderThanNineteenByNineMovesAListedMonster) {
    run->battle.wideScreenOffsets = {{2, 5.0f}, {1, 12.5f}};
    const struct {
        int width, height;
        float shift;
    } cases[] = {{2560, 1080, 12.5f}, {1920, 1080, 0.0f}, {1900, 900, 0.0f}};
    // 2560 / 1080 is about 2.37 and passes 19 / 9, about 2.11, while 1920 / 1080 is about 1.78.
    // 1900 / 900 is exactly 19 / 9 and pins the limit itself as not wide.
    for (const auto& c : cases) {
        eng::Screen::SetResolution(c.width, c.height, eng::FullScreenMode::Windowed);
        Frames(1);
        game::ScreenManager::Instance().UpdateReferenceSize();
        EXPECT_FLOAT_EQ(game::BattleFormation::GetWideScreenOffset(1).x, c.shift) << c.width;
        EXPECT_FLOAT_EQ(game::BattleFormation::GetWideScreenOffset(3).x, 0.0f) << "not listed";
        const game::BattleFormation formation = Formation();
        EXPECT_FLOAT_EQ(formation.GetSlot(0).x, 10.0f + 43.0f + c.shift) << c.width;
    }
}

TEST_F(BattleFormationTest, TheSurroundedKindTakesTheRunsLayoutForTheFormation) {
    game::BattleContextData::SurroundedLayout layout;
    layout.formationId = 10;
    for (int slot = 0; slot < 9; ++slot)
        layout.positions[slot] = {100 + slot, 200 + slot};
    run->battle.surroundedLayouts = {layout};
    game::BattleFormation formation = Formation();

    formation.RefreshPositions();
    EXPECT_FLOAT_EQ(formation.GetSlot(2).x, 40.0f + 8.0f) << "another kind: the slot's own columns";

    // Kind 4 switches to the layout, where entry n - 1 belongs to slot n, so slot 4 takes (103,
    // 203). The grid offset is still added: 103 + 8 = 111 and 203 + 35 = 238.
    game::BattleManager::Instance().SetFormationKind(4);
    formation.RefreshPositions();
    const game::MonsterData fourth = formation.GetSlot(2);
    EXPECT_EQ(fourth.slotNumber, 4);
    EXPECT_FLOAT_EQ(fourth.x, 103.0f + 8.0f);
    EXPECT_FLOAT_EQ(fourth.y, 203.0f + 35.0f);
    // Slot 5 holds no monster in this formation, yet its base position can be asked for, since
    // this lookup goes by slot number.
    EXPECT_FLOAT_EQ(formation.GetSlotBasePosition(5).x, 104.0f) << "the fifth pair plus (0, 0)";

    // The layout is matched by formation id. With 11 it no longer fits formation 10, and the call
    // sees that without a refresh.
    run->battle.surroundedLayouts[0].formationId = 11;
    EXPECT_FLOAT_EQ(formation.GetSurroundedBasePosition(4).x, 40.0f + 8.0f) << "no entry: the columns";
}

}  // namespace

namespace {

// Formation 10 (background 7, no battle asset) with a Mire Rat (sprite record 1) and a Thornling (sprite
// record 2, which the table lacks); the registry lists what the spawner asks for, built by code.
class BattleObjectSpawnerLoadTest : public CopiedDataTest {
protected:
    void SetUp() override {
        WriteTable("formation",
                   FormationHeader() + FormationRow(10, {7, 0, 0, 0}, {{1, 40, 60}, {2, 80, 60}}));
        WriteTable("battle_graphic", "id,assetGroup,assetName,int01,int02,int03,int04\n1,Rat,View,1,2,3,4\n");
        WriteTable("asset", "id,assetGroup,int01,int02,int03,int04,int05\n7,bg_seven,0,0,0,0,0\n");
        WriteTable("asset_name", "id,assetName\n");
        ASSERT_TRUE(LoadAll());
        game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(Registry(true)));
    }
    // The registry of the fixed objects, the rat's sprites (its second suffix only), the background and the
    // default stage; without the cursor when asked.
    static std::string Registry(bool withCursor) {
        // Makes one group of the registry text, with a made path as each entry's value: group
        // battle_marker with key cursor gives test/battle_marker/cursor.
        const auto group = [](const std::string& name, const std::vector<std::string>& keys) {
            std::string text = R"({"key": ")" + name + R"(", "value": {"entries": [)";
            for (std::size_t i = 0; i < keys.size(); ++i)
                text += std::string(i > 0 ? ", " : "") + R"({"key": ")" + keys[i] + R"(", "value": "test/)" +
                        name + "/" + keys[i] + R"("})";
            return text + "]}}";
        };
        std::vector<std::string> markers{"marker"};
        if (withCursor)
            markers.push_back("cursor");
        return R"({"entries": [)" + group("battle_unit", {"party_view", "enemy_view"}) + ", " +
               group("battle_marker", markers) + ", " + group("Rat", {"rat_view", "rat_body_b"}) + ", " +
               group("bg_seven", {"stage"}) + ", " + group("battle_stage_default", {"default"}) + ", " +
               group("battle_enemy", {"default", "rat_extra"}) + "]}";
    }
    // IsReady does the polling itself, so asking it again and again is what moves the load
    // forward; the limit ends a wait that would not finish.
    bool WaitReady(game::BattleObjectSpawner& spawner) {
        return host.RunUntil([&] { return spawner.IsReady(); }, 60);
    }
};

TEST_F(BattleObjectSpawnerLoadTest, LoadRequestsEachAssetOnceUnderItsKeyAndNamesWhatIsMissing) {
    game::BattleObjectSpawner spawner;
    spawner.Setup(10, 0);
    // Leaves a stopwatch running in the spawner's own group, which Load has to replace rather than
    // report beside its own.
    game::StopwatchLog::Instance().Restart("stale", "BattleObjectSpawner");
    spawner.Load();
    EXPECT_EQ(spawner.GetStageId(), 7) << "0 takes the formation's background";
    // The load is timed afresh and reported as its group's one stopwatch.
    EXPECT_EQ(console().Count(eng::LogType::Log, "BattleObjectSpawner / Load: "), 1u);
    EXPECT_EQ(console().Count(eng::LogType::Log, "stale"), 0u);
    // Each key maps to a registry group and name. Keys are built from ids or names, such as
    // background_ with stage 7 or sprite_ with rat_view, and can differ from the name:
    // battle_cursor stands for cursor.
    const struct {
        const char* key;
        const char* group;
        const char* name;
    } keys[] = {
        {"background_7", "bg_seven", "stage"},       {"party_view", "battle_unit", "party_view"},
        {"enemy_view", "battle_unit", "enemy_view"}, {"battle_cursor", "battle_marker", "cursor"},
        {"sprite_rat_view", "Rat", "rat_view"},      {"sprite_rat_body_b", "Rat", "rat_body_b"},
        {"enemy_1", "battle_enemy", "default"},      {"battle_stage", "battle_stage_default", "default"}};
    for (const auto& k : keys) {
        const auto pair = spawner.FindKey(k.key);
        ASSERT_TRUE(pair.has_value()) << k.key;
        EXPECT_EQ((*pair)[0], k.group) << k.key;
        EXPECT_EQ((*pair)[1], k.name) << k.key;
    }
    // A sprite name the group does not list is passed over without a key and, as the single error
    // below shows, without a message.
    EXPECT_FALSE(spawner.FindKey("sprite_rat_body").has_value()) << "the group does not list the base sprite";
    EXPECT_FALSE(spawner.FindKey("sprite_rat_body_a").has_value());

    const std::size_t requests = spawner.GetStageRequests(2).size();
    spawner.RequestSpriteRecord(1);
    spawner.RequestEnemy(*data->Get<game::EnemyRecord>(1));
    EXPECT_EQ(spawner.GetStageRequests(2).size(), requests) << "a key is requested once";

    ASSERT_EQ(spawner.GetErrors().size(), 1u);
    EXPECT_NE(spawner.GetErrors()[0].find("'battle_graphic'"), std::string::npos) << spawner.GetErrors()[0];
    EXPECT_NE(spawner.GetErrors()[0].find("id 2"), std::string::npos) << spawner.GetErrors()[0];
    EXPECT_TRUE(WaitReady(spawner)) << "the wait ends although the Thornling's sprite is missing";
}

TEST_F(BattleObjectSpawnerLoadTest, AMissingRecordOrRegistryNameEndsTheWaitWithAnErrorNamingIt) {
    const struct {
        const char* label;
        int formationId;
        int backgroundId;
        bool withCursor;
        std::vector<std::string> named;
    } cases[] = {
        {"formation without record", 77, 7, true, {"'formation'", "77"}},
        {"background without record", 10, 8, true, {"'asset'", "8"}},
        {"registry without the cursor", 10, 0, false, {"'cursor'", "'battle_marker'"}},
    };
    // Each case breaks one thing: background 8 has no asset row, while background 0 in the last
    // case takes the formation's 7, which has one, leaving the cursor as the gap.
    for (const auto& c : cases) {
        game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(Registry(c.withCursor)));
        game::BattleObjectSpawner spawner;
        spawner.Setup(c.formationId, c.backgroundId);
        spawner.Load();
        // Ready means the wait is over, not that the load went well, so a caller has to ask
        // HasFailed as well.
        EXPECT_TRUE(WaitReady(spawner)) << c.label;
        ASSERT_TRUE(spawner.HasFailed()) << c.label;
        // Formation 10 can also bring the Thornling's sprite error, so the messages are joined and
        // searched for the case's own names.
        std::string all;
        for (const std::string& error : spawner.GetErrors())
            all += error + "\n";
        for (const std::string& part : c.named)
            EXPECT_NE(all.find(part), std::string::npos) << c.label << ": " << all;
    }
}

// A load step that finishes on its n-th poll and counts its polls.
class CountingStep final : public game::LoadStep {
public:
    explicit CountingStep(int pollsToFinish) : left_(pollsToFinish) {}
    // With 3 polls to finish, left_ goes 2, 1, 0 and the third call returns true. IsFinished reads
    // the same counter without polling.
    bool Poll() override {
        ++polls;
        return --left_ <= 0;
    }
    bool IsFinished() const override { return left_ <= 0; }
    void Abandon() override { left_ = 0; }
    int polls = 0;

private:
    int left_;
};

TEST_F(BattleObjectSpawnerLoadTest, PhaseZeroWaitsForPhaseTwoAndAStepDoneInItsPollCountsOnTheNextCheck) {
    game::BattleObjectSpawner spawner;
    spawner.Setup();
    auto sprite = std::make_shared<CountingStep>(1);
    auto slow = std::make_shared<CountingStep>(3);
    auto sound = std::make_shared<CountingStep>(1);
    spawner.AddToPhase(sprite, 2);
    spawner.AddToPhase(slow, 2);
    spawner.AddToPhase(sound, 0);

    // Each IsReady call is one pass. Passes 1 to 3 poll slow down to 0, while sprite is skipped
    // after the first; pass 4 finds phase 2 done, empties it and polls sound; pass 5 finds sound
    // finished and answers true.
    EXPECT_FALSE(spawner.IsReady());
    EXPECT_EQ(sprite->polls, 1);
    EXPECT_EQ(slow->polls, 1) << "every step is visited";
    EXPECT_EQ(sound->polls, 0) << "phase 0 is not polled while phase 2 is not done";
    EXPECT_FALSE(spawner.IsReady());
    EXPECT_EQ(sprite->polls, 1) << "a finished step is not polled again";
    EXPECT_FALSE(spawner.IsReady()) << "the slow step finished inside this poll";
    EXPECT_EQ(spawner.GetStageRequests(2).size(), 2u);
    EXPECT_FALSE(spawner.IsReady()) << "phase 2 is done now, phase 0's step finishes inside its poll";
    EXPECT_TRUE(spawner.GetStageRequests(2).empty());
    EXPECT_TRUE(spawner.IsReady());
    EXPECT_EQ(sound->polls, 1);
}

// The game rules' common sprite set lists no sprite for common id 1 and the Rat's sprite record for id 2;
// rule text 665 is a name part.
class BattleCommonSpritesTest : public BattleObjectSpawnerLoadTest {
protected:
    // The rows are added before the base SetUp because that is where LoadAll reads the tables.
    void SetUp() override {
        const auto sample = [](const char* table) {
            return master_test::ReadFile(testing_support::SampleDataRoot() / "master" / table);
        };
        WriteTable("game_constant", sample("game_constant.csv") + "990,BattleCommonSpriteSet,990,0\n");
        // Both rows belong to set 990 and count from common id 1: the first names sprite record 0,
        // the second record 1.
        WriteTable("table79", sample("table79.csv") + "990,990,0,0,0\n991,990,1,0,0\n");
        WriteTable("table02", sample("table02.csv") + "665,_shade\n");
        BattleObjectSpawnerLoadTest::SetUp();
    }
};

TEST_F(BattleCommonSpritesTest, CommonSpritesAreTheRulesSetsRecordsAndNamesTakeTheRulesTextForTheirId) {
    EXPECT_EQ(game::GameRules::MapSpriteId(1), 0);
    EXPECT_EQ(game::GameRules::MapSpriteId(2), 1);
    EXPECT_EQ(game::GameRules::MapSpriteId(3), 0) << "past the set";
    game::BattleObjectSpawner spawner;
    spawner.Setup();
    spawner.RequestCommonSprites();
    ASSERT_TRUE(spawner.FindKey("sprite_rat_view").has_value()) << "common id 2's sprite record";
    EXPECT_TRUE(spawner.FindKey("sprite_rat_body_b").has_value());
    EXPECT_TRUE(spawner.GetErrors().empty()) << "ids mapping to none are skipped";
    EXPECT_TRUE(WaitReady(spawner));

    // The text goes between the id and the name and brings its own underscore: unit_2, then
    // _shade, then _walk.
    EXPECT_EQ(game::BattleObjectSpawner::BuildName(2, "walk", 665), "unit_2_shade_walk");
    EXPECT_EQ(game::BattleObjectSpawner::BuildName(2, "walk", 17), "unit_2_walk") << "no text of its own";
}

}  // namespace
