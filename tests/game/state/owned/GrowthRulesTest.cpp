/*
 * Checks the gains that a growth record gives a character: seeded random rolls between two
 * columns, and fixed and extra amounts added to the permanent bonuses. The fixture loads the party
 * data and then gives the owner a character record. That step matters, because adding gains to a
 * character without one throws.
 */
#include "game/state/owned/GrowthRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/core/Errors.h"
#include "engine/math/Random.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/GrowthRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/PartyTestSupport.h"

namespace {

using game::GrowthRules;
using game::ParameterKind;
using K = ParameterKind;
using master_test::MakeRecord;

class GrowthRulesTest : public PartyDataTest {
protected:
    GrowthRulesTest() {
        Load();
        character = MakeRecord<game::CharacterRecord>({{0, 1}});
        owner.SetCharacterRecord(character.get(), true);
    }

    // Declared before the owner and so destroyed after it, which keeps the record alive for as
    // long as the owner that was given its raw pointer.
    std::unique_ptr<game::CharacterRecord> character;
    game::OwnedCharacter owner;
};

TEST_F(GrowthRulesTest, ARollStaysInItsColumnsAndRepeatsWithItsSeed) {
    // Columns 4 and 5 bound the first gain and columns 6 and 7 the second: always 5, and from 2 to
    // 9.
    const auto fixed = MakeRecord<game::GrowthRecord>({{4, 5}, {5, 5}, {6, 2}, {7, 9}});
    for (std::int32_t seed : {0, 1, 999})
        EXPECT_EQ(GrowthRules::RollFirstGain(*fixed, seed), 5) << "seed " << seed;
    for (std::int32_t seed = 0; seed < 50; ++seed) {
        const std::int32_t roll = GrowthRules::RollSecondGain(*fixed, seed);
        EXPECT_GE(roll, 2);
        EXPECT_LE(roll, 9) << "the upper bound is included";
        EXPECT_EQ(GrowthRules::RollSecondGain(*fixed, seed), roll) << "seed " << seed;
    }
    // The roll leaves the engine's generator where the seed put it.
    GrowthRules::RollSecondGain(*fixed, 12);
    // The next draw is compared with a replay of the roll: seed 12, then one draw from Range(2,
    // 10), whose upper end is excluded and so is 9 + 1. An extra draw or a restored state would
    // change it.
    const int next = eng::Random::Range(0, 1000);
    eng::Random::InitState(12);
    eng::Random::Range(2, 10);
    EXPECT_EQ(eng::Random::Range(0, 1000), next);
}

TEST_F(GrowthRulesTest, FixedAndExtraGainsAddToTheBaseValuesAndANegativeOneLowersThem) {
    game::PartyMemberStatus& status = *owner.GetParameters();
    // The order matters: entry i is checked against expected[i], and the kinds follow columns 9 to
    // 15, then 17 and 18.
    const K kinds[] = {K::Strength, K::Kind5,  K::Kind6,   K::Kind8,       K::Kind9,
                       K::Magic,    K::Kind15, K::HitRate, K::MagicEvasion};
    // Starting from 20 and not 0 shows that gains are added to the old value and do not replace
    // it.
    for (K kind : kinds)
        status.SetPermanentBonus(kind, 20);
    const auto record = MakeRecord<game::GrowthRecord>(
        {{9, 1}, {10, 2}, {11, 3}, {12, 4}, {13, 5}, {14, 6}, {15, -7}, {16, 100}, {17, 8}, {18, -9}});
    GrowthRules::AddFixedGains(*record, owner);
    GrowthRules::AddExtraGains(*record, owner);
    // Each is 20 plus its column: column 9 gives 20 + 1 = 21, column 15 gives 20 - 7 = 13, and
    // column 18 gives 20 - 9 = 11.
    const std::int32_t expected[] = {21, 22, 23, 24, 25, 26, 13, 28, 11};
    for (std::size_t i = 0; i < std::size(kinds); ++i)
        EXPECT_EQ(status.GetPermanentBonus(kinds[i]), expected[i]) << "kind " << static_cast<int>(kinds[i]);
    // Column 16 holds 100 so that a gain wrongly taken from it would stand out.
    EXPECT_EQ(status.GetPermanentBonus(K::Kind7), 0) << "int 16 is no gain";

    game::OwnedCharacter bare;
    EXPECT_THROW(GrowthRules::AddFixedGains(*record, bare), eng::NullReferenceException);
}

}  // namespace
