/*
 * Checks where the default rules of RecordFieldProvider get their answers, through a small
 * subclass that supplies a variant id and a map the test fills. Rules 1 to 5, 10 and 11 are read
 * from the entry under key 4, while rules 6 to 9 answer false.
 */
#include "game/data/hooks/RecordFieldProvider.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <unordered_map>

#include "engine/core/Errors.h"

namespace {

class Fields final : public game::RecordFieldProvider {
public:
    std::unordered_map<std::int32_t, game::RecordFieldEntry> entries;
    std::int32_t VariantId() const override { return 6; }
    const std::unordered_map<std::int32_t, game::RecordFieldEntry>& Entries() const override {
        return entries;
    }
};

TEST(RecordFieldProviderTest, DefaultsReadTheEntryWithKeyFour) {
    Fields fields;
    const int referenceA = 0;
    const int referenceB = 0;
    // Entry 3 differs in each field, so a default that read the wrong key would answer 1 or null
    // here.
    fields.entries[3] = {1, 1, 1, 1, nullptr, nullptr};
    fields.entries[4] = {0x21, 7, 8, 9, &referenceA, &referenceB};
    EXPECT_EQ(fields.Rule1(), 0x21u);
    EXPECT_EQ(fields.Rule2(), 0x21u);
    EXPECT_EQ(fields.Rule3(), 7);
    EXPECT_EQ(fields.Rule4(), 8);
    EXPECT_EQ(fields.Rule5(), 9);
    EXPECT_EQ(fields.Rule10(), &referenceA);
    EXPECT_EQ(fields.Rule11(), &referenceB);
    EXPECT_FALSE(fields.Rule6() || fields.Rule7() || fields.Rule8() || fields.Rule9());
}

TEST(RecordFieldProviderTest, NoEntryFourIsTheKeyNotFoundError) {
    Fields fields;
    fields.entries[3] = {};
    EXPECT_THROW(fields.Rule1(), eng::KeyNotFoundException);
    EXPECT_THROW(fields.Rule5(), eng::KeyNotFoundException);
    EXPECT_THROW(fields.Rule11(), eng::KeyNotFoundException);
    EXPECT_FALSE(fields.Rule6()) << "the plain defaults need no entry";
}

}  // namespace
