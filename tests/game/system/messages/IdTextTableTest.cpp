/*
 * Boots the sample data and checks that ids lead to message texts, some ids sharing one.
 */
#include "game/system/messages/IdTextTable.h"

#include <gtest/gtest.h>

#include "game/app/BootTestSupport.h"
#include "game/system/messages/MessageTable.h"
#include "support/EngineTest.h"

namespace {

using game::IdTextTable;

class IdTextTableTest : public EngineTest {};

TEST_F(IdTextTableTest, ElevenIdsShowTheSampleTextsWithTheSharedOnes) {
    EXPECT_EQ(IdTextTable::GetText(401), "") << "no message tables yet";
    boot_test::Boot(host);
    // The limit of 900 frames turns a load that never ends into a failed test.
    ASSERT_TRUE(host.RunUntil([] { return boot_test::DataReady(); }, 900));
    EXPECT_EQ(IdTextTable::Keys().size(), 11u);
    EXPECT_EQ(IdTextTable::GetText(401), "Slowed");
    EXPECT_EQ(IdTextTable::GetText(666), IdTextTable::GetText(665));
    EXPECT_EQ(IdTextTable::GetText(681), IdTextTable::GetText(665));
    EXPECT_EQ(IdTextTable::GetText(684), IdTextTable::GetText(621));
    EXPECT_EQ(IdTextTable::GetText(665), "Marked");
    // Each listed id must have a text, as the loop below checks, so this empty answer means that 7
    // is not listed.
    EXPECT_EQ(IdTextTable::GetText(7), "");
    for (const auto& [id, key] : IdTextTable::Keys())
        EXPECT_FALSE(IdTextTable::GetText(id).empty()) << id;
}

}  // namespace
