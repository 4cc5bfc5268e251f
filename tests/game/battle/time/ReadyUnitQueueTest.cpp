/*
 * Checks the order of the units that are ready to act and how input codes change it. The fixture
 * queues three units and spells the queue as letters, so each case sends codes and compares a
 * short string. Codes 8 and 40 cycle in opposite directions and share the reversed flag, which
 * makes the effect of a code depend on the one before it.
 */
#include "game/battle/time/ReadyUnitQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/battle/units/PartyBattleUnit.h"

namespace {

using game::ReadyUnitQueue;

class ReadyUnitQueueTest : public ::testing::Test {
protected:
    ReadyUnitQueueTest() {
        for (int i = 0; i < 3; ++i)
            units.push_back(std::make_unique<game::PartyBattleUnit>(nullptr));
        for (auto& unit : units)
            queue.Add(unit.get());
    }
    // The queue as the letters A, B, C of the units in it.
    std::string Order() const {
        std::string order;
        for (const game::BattleUnit* unit : queue.Units())
            for (std::size_t i = 0; i < units.size(); ++i)
                if (units[i].get() == unit)
                    order += static_cast<char>('A' + i);
        return order;
    }
    // Declared before the queue and so destroyed after it, because the queue holds plain pointers
    // to these units.
    std::vector<std::unique_ptr<game::PartyBattleUnit>> units;
    ReadyUnitQueue queue;
};

TEST_F(ReadyUnitQueueTest, CyclingReversesOnceThenRotatesInEachDirection) {
    struct Step {
        int code;
        const char* order;
        bool reversed;
    };
    // A code in the current direction moves the first unit to the back, as 8 turns ABC into BCA. A
    // code against it turns the whole order round without rotating, as 40 turns ABC into CBA and
    // the last 8 turns BAC into CAB.
    const std::vector<Step> steps{{8, "BCA", false}, {8, "CAB", false}, {8, "ABC", false},
                                  {40, "CBA", true}, {40, "BAC", true}, {8, "CAB", false}};
    for (const Step& step : steps) {
        queue.HandleInput(step.code, nullptr);
        EXPECT_EQ(Order(), step.order) << "after code " << step.code;
        EXPECT_EQ(queue.IsReversed(), step.reversed);
    }
}

TEST_F(ReadyUnitQueueTest, TheWorkedSequenceFromABC) {
    queue.HandleInput(8, nullptr);
    EXPECT_EQ(Order(), "BCA");
    queue.HandleInput(40, nullptr);
    EXPECT_EQ(Order(), "ACB");
    queue.HandleInput(40, nullptr);
    EXPECT_EQ(Order(), "CBA");
    queue.HandleInput(8, nullptr);
    EXPECT_EQ(Order(), "ABC");
    EXPECT_FALSE(queue.IsReversed());
}

TEST_F(ReadyUnitQueueTest, BringToFrontSwapsWithTheFirstAndIgnoresWhatItCannotMove) {
    // A swap, not a shift: A and C trade places and give CBA, where moving C forward would give
    // CAB.
    queue.HandleInput(41, units[2].get());
    EXPECT_EQ(Order(), "CBA");
    queue.HandleInput(41, units[2].get());
    EXPECT_EQ(Order(), "CBA") << "the first unit stays";
    queue.HandleInput(41, nullptr);
    game::PartyBattleUnit stranger(nullptr);
    queue.HandleInput(41, &stranger);
    queue.HandleInput(7, units[0].get());
    EXPECT_EQ(Order(), "CBA") << "no unit, a unit not queued, another code";
}

TEST_F(ReadyUnitQueueTest, AddKeepsOneEntryAndPruneDropsBusyUnits) {
    queue.Add(units[1].get());
    EXPECT_EQ(Order(), "ABC");
    units[1]->SetBusyCount(1);
    queue.Prune();
    EXPECT_EQ(Order(), "AC");
    EXPECT_FALSE(queue.IsFirst(units[1].get()));
    queue.Clear();
    EXPECT_FALSE(queue.IsFirst(units[0].get())) << "an empty queue has no first unit";
    // Cycling has to cope with an empty queue, which has no first unit to move.
    queue.HandleInput(8, nullptr);
    queue.HandleInput(40, nullptr);
    EXPECT_TRUE(queue.Units().empty());
}

}  // namespace
