/*
 * Checks the predicates that pick out entries and records by progress, id, column or text. Most
 * are factories: the first call fixes the wanted value and the returned test is applied to a
 * record. A missing record fails every record test tried here.
 */
#include "game/state/owned/Variant6EntryPredicates.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/data/master/AbilityRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/RecordTestSupport.h"

namespace {

using P = game::Variant6EntryPredicates;

TEST(Variant6EntryPredicatesTest, AnEntryIsCompleteAboveProgress99) {
    // 99 and 100 sit on either side of the limit, and 250 shows that progress beyond 100 still
    // counts as complete.
    for (const auto& [progress, complete] : {std::pair{100, true}, {99, false}, {250, true}, {0, false}})
        EXPECT_EQ(P::IsCompleteEntry(game::IdPairRecord(nullptr, nullptr, progress)), complete) << progress;
}

TEST(Variant6EntryPredicatesTest, RecordTestsReadTheirColumnAndNeverMatchAMissingRecord) {
    const auto thing =
        master_test::MakeRecord<game::AbilityRecord>({{0, 12}, {2, 4}, {3, 30}}, {{0, "entry.Name"}});
    const auto other = master_test::MakeRecord<game::AbilityRecord>({{0, 13}, {2, 3}, {3, 31}});
    EXPECT_TRUE(P::IsThingRecord(thing.get()));
    EXPECT_FALSE(P::IsThingRecord(other.get()));
    EXPECT_TRUE(P::IdIs(12)(thing.get()));
    EXPECT_FALSE(P::IdIs(12)(other.get()));
    EXPECT_TRUE(P::Column3Is(30)(thing.get()));
    EXPECT_FALSE(P::Column3Is(30)(other.get()));
    EXPECT_TRUE(P::TextIs("entry.Name")(thing.get()));
    EXPECT_FALSE(P::TextIs("entry.name")(thing.get())) << "the text compares exactly";
    // Here the roles are reversed: the record is fixed first and the ids are tested against it.
    EXPECT_TRUE(P::EqualsIdOf(thing.get())(12));
    EXPECT_FALSE(P::EqualsIdOf(thing.get())(13));
    // Zero is asked for on purpose: a null record must not pass as one whose columns read 0.
    for (const P::RecordTest& test : {P::IdIs(0), P::Column3Is(0), P::TextIs("")})
        EXPECT_FALSE(test(nullptr));
    EXPECT_FALSE(P::IsThingRecord(nullptr));
    EXPECT_FALSE(P::EqualsIdOf(nullptr)(0));
    EXPECT_FALSE(P::CharacterIdIs(0)(nullptr));
}

}  // namespace
