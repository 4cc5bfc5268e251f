/*
 * Checks how a sprite turns the conditions its unit holds into a look id, and that id into a
 * drawing offset. UpdateLookId writes lookId, and the offset methods then search the look table by
 * that id, a kind and a frame, so a changed id alone leads them to other records. The table
 * belongs to the caller and the sprite keeps only a pointer to it, along with the last record it
 * found. A copy takes over the base look, the current look and the same table pointer.
 */
#include "game/battle/units/StatusLookSprite.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/RecordTestSupport.h"

namespace {

using game::StatusLookSprite;

// The seven look constants: A 50, B 3, C 70, D 81, E 82, F 83, G 86.
class StatusLookSpriteTest : public CopiedDataTest {
protected:
    // The constants are appended before LoadAll, because the load is what brings them into the
    // master data. In Setup, 10 is the base look, 1 the kind used for ordinary motions and 2 the
    // kind of the guard motion.
    void SetUp() override {
        Append("game_constant",
               "9901,StatusLookShade,50,0\n9902,StatusLookShift,3,0\n9903,StatusLookPaired,70,0\n"
               "9904,StatusLook401,81,0\n9905,StatusLook402,82,0\n9906,StatusLook403,83,0\n"
               "9907,StatusLook601,86,0\n");
        ASSERT_TRUE(LoadAll());
        sprite = eng::GameObject::Create("look")->AddComponent<StatusLookSprite>();
        sprite->Setup(10, 1, 2);
    }

    // The list holds plain pointers while the fixture's records vector owns the objects. Because
    // it owns them through unique_ptr, growing the vector does not move the records, and lists
    // made earlier stay valid.
    StatusLookSprite::ConditionList Holding(const std::vector<std::int32_t>& ids) {
        StatusLookSprite::ConditionList list;
        for (const std::int32_t id : ids) {
            records.push_back(master_test::MakeRecord<game::ConditionRecord>({{0, 500 + id}, {1, id}}));
            list.push_back(records.back().get());
        }
        return list;
    }

    // Columns 7 and 8 are ten times columns 5 and 6, so an offset shows which pair it was read
    // from: 3 and 5, or 30 and 50 for the hurt motion.
    std::unique_ptr<game::ConditionRecord> Look(std::int32_t look, std::int32_t frame, std::int32_t kind,
                                                std::int32_t x, std::int32_t y) {
        return master_test::MakeRecord<game::ConditionRecord>(
            {{0, 1}, {1, look}, {2, frame}, {3, kind}, {5, x}, {6, y}, {7, x * 10}, {8, y * 10}});
    }

    StatusLookSprite* sprite = nullptr;
    std::vector<std::unique_ptr<game::ConditionRecord>> records;
};

TEST_F(StatusLookSpriteTest, TheLookIdFollowsTheConditionsInTheirOrder) {
    struct Case {
        std::vector<std::int32_t> held;
        std::int32_t defaultId;
        std::int32_t look;
    };
    // The default condition id stands when the list holds none of the look-priority conditions.
    const std::vector<Case> cases{
        {{}, 0, 10},               // nothing held: the base look
        {{681}, 0, 50},            // the shade replaces the base (681 is also the priority fallback)
        {{607}, 0, 13},            // base + B
        {{681, 607}, 0, 53},       // the shaded base + B
        {{607, 601}, 0, 70},       // C
        {{681, 607, 601}, 0, 70},  // C whatever 681
        {{}, 401, 81},
        {{}, 402, 82},
        {{}, 403, 83},
        {{}, 601, 86},
        {{3}, 401, 10},  // a look-priority condition comes first: no look of its own, the base
    };
    // One sprite runs through all cases without a reset, so each update must start again from the
    // base look. The third case expects 13 right after the second left 50; building on the old id
    // would give 53.
    for (const Case& entry : cases) {
        SCOPED_TRACE(testing::PrintToString(entry.held) + " default " + std::to_string(entry.defaultId));
        sprite->UpdateLookId(Holding(entry.held), entry.defaultId);
        EXPECT_EQ(sprite->lookId, entry.look);
    }
}

TEST_F(StatusLookSpriteTest, TheOffsetComesFromTheLookTableByKindAndFrame) {
    EXPECT_EQ(sprite->ComputeOffset(0, "idle"), eng::Vector2(0.0f, 0.0f)) << "no look table";

    const auto plain = Look(10, 4, 1, 3, 5);
    const auto guard = Look(10, 4, 2, 7, 9);
    const auto other = Look(20, 4, 1, 1, 1);
    StatusLookSprite::LookTable table;
    // The table is keyed by look, then by kind, and the frame is searched among the records of
    // that entry.
    table[10][1] = {plain.get()};
    table[10][2] = {guard.get()};
    table[20][1] = {other.get()};
    sprite->SetLookTable(&table);

    EXPECT_EQ(sprite->ComputeOffset(4, "idle"), eng::Vector2(3.0f, 5.0f));
    EXPECT_EQ(sprite->ComputeOffset(4, StatusLookSprite::kGuardMotionName), eng::Vector2(7.0f, 9.0f));
    EXPECT_EQ(sprite->ComputeOffset(4, StatusLookSprite::kHurtMotionName), eng::Vector2(30.0f, 50.0f))
        << "the hurt motion reads ints 7 and 8 of the default kind";
    EXPECT_EQ(sprite->ComputeOffset(5, "idle"), eng::Vector2(0.0f, 0.0f)) << "no record for the frame";

    sprite->StoreOffset(4, "idle");
    EXPECT_EQ(sprite->GetOffset(), eng::Vector2(3.0f, 5.0f));
    sprite->lookId = 30;  // a look the table lacks
    // The record found before has the same frame and kind, so only the look id shows that it no
    // longer fits. A cache checked by frame and kind alone would return it here.
    EXPECT_EQ(sprite->FindLook(4, 1), nullptr) << "no stale look after the id changed";
    EXPECT_EQ(sprite->ComputeOffset(4, "idle"), eng::Vector2(0.0f, 0.0f));
    sprite->lookId = 20;
    EXPECT_EQ(sprite->FindLook(4, 1), other.get());
    sprite->ClearLookTable();
    // The cached record came from the table, so it must go when the table does.
    EXPECT_EQ(sprite->cachedLook, nullptr);
}

TEST_F(StatusLookSpriteTest, ACopyTakesTheOthersLookAndTable) {
    StatusLookSprite::LookTable table;
    auto* source = eng::GameObject::Create("source")->AddComponent<StatusLookSprite>();
    source->Setup(40, 0, 0);
    source->SetLookTable(&table);
    // The sprite was set up with base 10, so a 40 can only have come from the source.
    sprite->CopyFrom(*source);
    EXPECT_EQ(sprite->baseLookId, 40);
    EXPECT_EQ(sprite->lookId, 40);
    EXPECT_EQ(sprite->lookTable, &table);
}

}  // namespace
