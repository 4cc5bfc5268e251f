/*
 * Checks how the opening kind of a battle is weighted and drawn from the levels of the two sides
 * and the enable flags of a formation record. The fixture writes its own weight constants and two
 * formation rows into a copy of the master data and then loads it. Choose reads the flags and
 * keeps its result until Reset, so a test calls it before ComputeWeights and resets between draws.
 */
#include "game/battle/core/BattleFormationKind.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "game/data/master/FormationRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace {

class LevelStatus final : public game::BattleUnitStatus {
public:
    explicit LevelStatus(std::int32_t level) : level_(level) {}
    std::int32_t GetLevel() const override { return level_; }

private:
    std::int32_t level_;
};

class LevelUnit final : public game::BattleUnit {
public:
    // The base is built with a null status because status_ does not exist yet at that point; the
    // pointer is set in the body. It points into the unit itself, so a unit must not be moved or
    // copied after that.
    explicit LevelUnit(std::int32_t level) : BattleUnit(kPartySide, nullptr), status_(level) {
        SetParametersPointer(&status_);
    }

private:
    LevelStatus status_;
};

// Weight set A is 1 to 6 and set B 10 to 60 (kinds 0 to 5). Formation 20 enables kinds 0 (column 5), 2
// (column 6, value 2), 4 (column 7) and 5 (column 8); column 9 (kind 1) is 0 and column 10 (kind 3) is -1.
// Formation 21 enables nothing.
class BattleFormationKindTest : public CopiedDataTest {
protected:
    void SetUp() override {
        std::string constants = "id,key,value,value2\n";
        for (int k = 0; k < 6; ++k) {
            // Ids 500 to 505 hold set A and 506 to 511 set B. For k = 2 the rows are 502 with
            // value 3 and 508 with value 30.
            constants += std::to_string(500 + k) + ",OpeningWeightA" + std::to_string(k) + "," +
                         std::to_string(k + 1) + ",0\n";
            constants += std::to_string(506 + k) + ",OpeningWeightB" + std::to_string(k) + "," +
                         std::to_string(10 * (k + 1)) + ",0\n";
        }
        WriteTable("game_constant", constants);
        // The header line is taken from the copied table before it is overwritten, so the column
        // names stay as the loader expects them.
        const std::string table = master_test::ReadFile(copy.root() / "master" / "formation.csv");
        std::string rows = table.substr(0, table.find('\n') + 1);
        for (const auto& [id, flags] :
             std::vector<std::pair<int, std::string>>{{20, "1,2,1,1,0,-1"}, {21, "0,0,0,0,0,0"}}) {
            // The id and four fixed values fill columns 0 to 4, the six flags columns 5 to 10, and
            // the loop pads with zeros up to column 50.
            std::string line = std::to_string(id) + ",1,0,0,0," + flags;
            for (int column = 11; column <= 50; ++column)
                line += ",0";
            rows += line + "\n";
        }
        WriteTable("formation", rows);
        ASSERT_TRUE(LoadAll());
    }
    // The owner keeps the units alive while the returned side holds bare pointers. Growth of the
    // owner moves the unique pointers but not the units, so earlier sides stay valid.
    static std::vector<game::BattleUnit*> Side(std::vector<std::unique_ptr<LevelUnit>>& owner,
                                               const std::vector<int>& levels) {
        std::vector<game::BattleUnit*> side;
        for (int level : levels) {
            owner.push_back(std::make_unique<LevelUnit>(level));
            side.push_back(owner.back().get());
        }
        return side;
    }
    const game::FormationRecord& Record(int id) const { return *data->Get<game::FormationRecord>(id); }

    std::vector<std::unique_ptr<LevelUnit>> units;
};

TEST_F(BattleFormationKindTest, TheWeightsComeFromTheStrongerSidesSetAndTheEnableFlags) {
    using Weights = game::BattleFormationKind::Weights;
    // The sides are compared by average level without rounding: 3.5 against 3 picks set A, while a
    // tie picks set B. A flag of 2 leaves kind 2 at its plain weight of 3, and a flag of -1 turns
    // kind 3 into -4. Kind 5 drops out for exactly one party member and kind 4 for exactly one
    // enemy; an empty side averages 0 and keeps both.
    const struct {
        const char* label;
        std::vector<int> party;
        std::vector<int> enemies;
        Weights expected;
    } cases[] = {
        // Flags by kind: 1, 0, 2, -1, 1, 1.
        {"party stronger: set A", {5, 7}, {3, 3}, {1, 0, 3, -4, 5, 6}},
        {"even: set B", {4, 4}, {4, 4}, {10, 0, 30, -40, 50, 60}},
        {"stronger by half a level: set A", {3, 4}, {3, 3}, {1, 0, 3, -4, 5, 6}},
        {"one member: no kind 5", {9}, {1, 1}, {1, 0, 3, -4, 5, 0}},
        {"one enemy: no kind 4", {1, 1}, {9}, {10, 0, 30, -40, 0, 60}},
        {"no enemies average 0", {1, 1}, {}, {1, 0, 3, -4, 5, 6}},
        {"no party averages 0", {}, {2, 2}, {10, 0, 30, -40, 50, 60}},
    };
    for (const auto& c : cases) {
        game::BattleFormationKind kind;
        // The flags are read by Choose; a first choice on formation 20 fills them.
        kind.Choose(Record(20), Side(units, {5, 5}), Side(units, {1, 1}));
        EXPECT_EQ(kind.ComputeWeights(Side(units, c.party), Side(units, c.enemies), 20), c.expected)
            << c.label;
    }
}

TEST_F(BattleFormationKindTest, TheKindIsChosenOnceAndAllZeroWeightsGiveKindZeroWithALogLine) {
    game::BattleFormationKind kind;
    EXPECT_EQ(kind.GetKind(), -1);
    // Cleared first, so that the last entry read below comes from this choice.
    console().Clear();
    EXPECT_EQ(kind.Choose(Record(21), Side(units, {3, 3}), Side(units, {3, 3})), 0);
    ASSERT_FALSE(console().entries().empty());
    EXPECT_NE(console().entries().back().text.find("formation 21"), std::string::npos);

    // A second choice in the battle neither rolls nor reads the record.
    EXPECT_EQ(kind.Choose(Record(20), Side(units, {3}), Side(units, {3})), 0);
    // Formation 20 has 1 in this place, so a 0 shows that the flags of formation 21 are still
    // held.
    EXPECT_EQ(kind.GetEnableFlags()[0], 0) << "formation 20's flags were not read";

    kind.Reset();
    for (int roll = 0; roll < 20; ++roll) {
        // Without a reset in each pass, the first result would be handed back 20 times and nothing
        // new would be drawn.
        kind.Reset();
        // Set A gives 1, 0, 3, -4, 0, 0 here: kinds 4 and 5 fall away with a single unit on each
        // side, and the negative weight of kind 3 must never be drawn.
        const int chosen = kind.Choose(Record(20), Side(units, {9}), Side(units, {1}));
        // One member and one enemy, party stronger: only kinds 0 and 2 weigh above 0.
        EXPECT_TRUE(chosen == 0 || chosen == 2) << chosen;
    }
}

}  // namespace
