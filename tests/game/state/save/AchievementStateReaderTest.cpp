/*
 * Puts two characters and an integer list into the user data singleton and checks the plain values
 * the reader hands out for them. The reader is given no data of its own; it finds the characters
 * and the list through the singleton, so these must be in place before it is asked. What was not
 * supplied, such as mark rows or a constant, must come back empty or as 0.
 */
#include "game/state/save/AchievementStateReader.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "game/data/master/AbilityRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/ProgressEntry.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "support/EngineTest.h"

namespace {

using game::AchievementStateReader;
using game::OwnedCharacter;
using game::UserDataManager;

// What the checks read of a stored character: its character id, its learn entries as (ability id, learn
// value), its job entries as (job id, counter B) and its table of values; the available ones only, unless
// all are asked for.
class AchievementStateReaderTest : public EngineTest {};

TEST_F(AchievementStateReaderTest, CharactersAreReadAsTheChecksSeeThem) {
    // The learn entry below is given only a raw pointer to this record, so the record has to stay
    // alive until the reads are done.
    const auto ability = master_test::MakeRecord<game::AbilityRecord>({{0, 31}});
    auto member = std::make_shared<OwnedCharacter>();
    member->SaveBlock().CharacterId = 3;
    member->SetActive(true);
    // The null second entry stands for an empty place: two places go in and the single pair (31,
    // 7) comes out.
    member->Pairs() = {std::make_shared<game::IdPairRecord>(ability.get(), nullptr, 7), nullptr};
    // Of the three numbers 2, 5 and 40 the reader returns the first and the last, as (2, 40); the
    // 5 must not turn up in their place.
    member->ProgressEntries() = {std::make_shared<game::ProgressEntry>(
        std::make_shared<game::ProgressEntryData>(game::ProgressEntryData{2, 5, 40}))};
    member->Values() = {{1, 9}};
    // This character is never set active, so Characters(false) leaves it out and Characters(true)
    // counts it.
    auto resting = std::make_shared<OwnedCharacter>();
    resting->SaveBlock().CharacterId = 4;
    UserDataManager::Instance().Characters() = {member, resting};
    UserDataManager::Instance().IntListA() = {86, 1};

    const AchievementStateReader reader;
    const auto available = reader.Characters(false);
    ASSERT_EQ(available.size(), 1u);
    EXPECT_EQ(available[0].characterId, 3);
    EXPECT_EQ(available[0].learnEntries, (std::vector<std::pair<std::int32_t, std::int32_t>>{{31, 7}}))
        << "an empty place is left out";
    EXPECT_EQ(available[0].jobEntries, (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 40}}));
    EXPECT_EQ(available[0].counters, (std::map<std::int32_t, std::int32_t>{{1, 9}}));
    EXPECT_EQ(reader.Characters(true).size(), 2u);
    EXPECT_EQ(reader.IntListA(), (std::vector<std::int32_t>{86, 1}));
    // The block has its full length even though the test sets no flag.
    EXPECT_EQ(reader.FlagBlock().size(), 1024u);
    EXPECT_TRUE(reader.MarkRows().empty()) << "no mark table given";
    EXPECT_TRUE(reader.Kind20Rows().empty());
    EXPECT_EQ(reader.Threshold(10), 0) << "an absent constant";
}

}  // namespace
