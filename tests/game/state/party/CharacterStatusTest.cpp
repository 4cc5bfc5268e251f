/*
 * Exercises the operations that change a character's status by its id: permanent bonuses, HP,
 * conditions, the terms added to natural values, and charge pools. The tests hold references to
 * the live parameter object and its condition list, so each call's effect is read straight from
 * the character. Where a result is checked, the call answers the changed character, or null for an
 * id nobody has. The low-HP condition is the shared thread: it is brought in line by setting HP,
 * by damage and by parameter changes, so the tests choose with care whether they set HP or the
 * condition list first.
 */
#include "game/state/party/CharacterStatus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ChargeKind.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/owned/StatusBonusSet.h"
#include "game/state/owned/StatusSaveBlock.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/party/PartyOperationsTestSupport.h"
#include "game/state/party/SamplePartyTestSupport.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

using game::CharacterLookup;
using game::CharacterStatus;
using game::OwnedCharacter;
using game::ParameterKind;
using game::UserDataManager;

class CharacterStatusTest : public party_test::PartyOperationsTest {};

// --- adjustable parameters and the low-HP condition -----------------------------------------------------

TEST_F(CharacterStatusTest, AddToParameterRaisesThePermanentBonusOfItsKindOnly) {
    OwnedCharacter& ada = Create(1);
    game::PartyMemberStatus& status = *ada.GetParameters();
    struct Case {
        // A plain number rather than the enumeration, so that values without a parameter can be
        // tried as well.
        std::int32_t kind;
        bool changes;
    };
    for (const Case c :
         {Case{1, true}, Case{2, true}, Case{11, true}, Case{19, true}, Case{202, true}, Case{0, false},
          Case{20, false}, Case{21, false}, Case{22, false}, Case{203, false}}) {
        // Copied from the current block in each round, so the bonuses added by earlier cases are
        // part of what is expected.
        game::StatusSaveBlock expected = status.GetSaveBlock();
        if (c.changes)
            *expected.PermanentBonusField(static_cast<ParameterKind>(c.kind)) += 5;
        // The character is answered even when the kind changes nothing; null is kept for an id
        // that is not found.
        EXPECT_EQ(CharacterStatus::AddToParameter(1, c.kind, 5), &ada) << c.kind;
        // Comparing the whole block shows that the amount went into one field and left the others
        // alone.
        EXPECT_EQ(status.GetSaveBlock(), expected) << "kind " << c.kind;
    }

    // The first call already reaches 2147483647. The second sum, twice that, would wrap to -2 in
    // 32 bits, so it has to be held at the limit.
    CharacterStatus::AddToParameter(1, 4, std::numeric_limits<std::int32_t>::max());
    CharacterStatus::AddToParameter(1, 4, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(status.GetPermanentBonus(ParameterKind::Strength), std::numeric_limits<std::int32_t>::max())
        << "held at the top of the range, not wrapped";
    EXPECT_EQ(CharacterStatus::AddToParameter(42, 1, 1), nullptr);
}

TEST_F(CharacterStatusTest, AddToParameterChangesEveryCharacterWithTheIdAndAnswersTheLast) {
    OwnedCharacter& ada = Create(1);
    OwnedCharacter& brann = Create(2);
    // Both characters now have id 1. Brann was created later and so comes last in the list, which
    // makes her the one the call must answer.
    brann.SetId(1);
    EXPECT_EQ(CharacterStatus::AddToParameter(1, 6, 3), &brann);
    // Checked on both, because answering the last character could hide that the search stopped at
    // one of them.
    EXPECT_EQ(ada.GetParameters()->GetPermanentBonus(ParameterKind::Kind6), 3);
    EXPECT_EQ(brann.GetParameters()->GetPermanentBonus(ParameterKind::Kind6), 3);
}

TEST_F(CharacterStatusTest, TheLowHpConditionFollowsTheShareOfMaximumHp) {
    OwnedCharacter& ada = Create(1);
    game::PartyMemberStatus& status = *ada.GetParameters();
    // The HP limits in the cases below rest on this maximum, so the test stops here if the sample
    // data differs.
    ASSERT_EQ(status.GetEffectiveValue(ParameterKind::MaxHp), 120);
    // Without a condition record the counts below would compare null pointers and say nothing.
    ASSERT_NE(Critical(), nullptr);
    EXPECT_EQ(game::BattleUtility::FindLowHpCondition(), Critical());
    auto& conditions = status.Conditions();
    struct Case {
        std::int32_t hp;
        // How many copies are in the list before the call. Two is a state set up by hand, to show
        // how many copies one call takes away.
        int heldBefore;
        int heldAfter;
    };
    // With N = 4 and a maximum of 120, 30 HP is low and 31 is not; a fallen character keeps what it has.
    for (const Case c : {Case{30, 0, 1}, Case{30, 1, 1}, Case{31, 1, 0}, Case{31, 2, 1}, Case{31, 0, 0},
                         Case{0, 1, 1}, Case{0, 0, 0}}) {
        // The HP goes first, because setting it also adjusts the condition. The list is then
        // filled by hand, so the call below starts from exactly heldBefore copies.
        status.SetCurrentHp(c.hp);
        conditions.assign(static_cast<std::size_t>(c.heldBefore), Critical());
        // Kind 20 has no parameter here: the call only brings the condition in line.
        CharacterStatus::AddToParameter(1, 20, 7);
        // The case with 31 HP and two copies ends at 1: a call takes away one copy, not all. With
        // 30 HP and one copy no second is added.
        EXPECT_EQ(std::count(conditions.begin(), conditions.end(), Critical()), c.heldAfter)
            << c.hp << " HP, held " << c.heldBefore;
    }

    // Raising the maximum HP through kind 2 makes the same HP low.
    status.SetCurrentHp(40);
    // At 40 of 120 HP the limit is 30, so nothing is held. The clear makes sure the list is empty
    // before the maximum changes.
    conditions.clear();
    // 120 + 60 = 180 raises the limit to 180 / 4 = 45. The unchanged 40 HP now lie below it, so
    // the condition must appear without any change of HP.
    CharacterStatus::AddToParameter(1, 2, 60);
    EXPECT_EQ(status.GetEffectiveValue(ParameterKind::MaxHp), 180);
    EXPECT_EQ(std::count(conditions.begin(), conditions.end(), Critical()), 1);
}

TEST_F(CharacterStatusTest, SettingTheCurrentHpBringsTheLowHpConditionInLine) {
    OwnedCharacter& ada = Create(1);
    game::PartyMemberStatus& status = *ada.GetParameters();
    auto& conditions = status.Conditions();
    struct Case {
        std::int32_t hp;
        int heldBefore;
        int heldAfter;
    };
    // Maximum 120, N = 4: 30 HP is low, 31 is not; HP set to 0 (or below) leaves the conditions alone; a
    // value above the maximum stores the maximum, which is not low.
    for (const Case c : {Case{30, 0, 1}, Case{30, 1, 1}, Case{31, 1, 0}, Case{31, 2, 1}, Case{0, 1, 1},
                         Case{0, 0, 0}, Case{-5, 1, 1}, Case{500, 1, 0}}) {
        // Here the list is filled before the HP is set, since the setter itself is under test.
        conditions.assign(static_cast<std::size_t>(c.heldBefore), Critical());
        status.SetCurrentHp(c.hp);
        EXPECT_EQ(std::count(conditions.begin(), conditions.end(), Critical()), c.heldAfter)
            << c.hp << " HP, held " << c.heldBefore;
    }

    // So healing through the character operations lifts the condition.
    status.SetCurrentHp(20);
    // Makes sure there is a condition to lift, as the check after healing would pass just as well
    // if it had never been set.
    ASSERT_EQ(std::count(conditions.begin(), conditions.end(), Critical()), 1);
    // 20 + 50 = 70 HP is well above the limit of 30, so the condition must go.
    CharacterStatus::RestoreHp(1, 50);
    EXPECT_EQ(std::count(conditions.begin(), conditions.end(), Critical()), 0);
}

TEST_F(CharacterStatusTest, DamageIgnoresTheSignSparesTheFallenAndMarksTheLowHpCondition) {
    OwnedCharacter& ada = Create(1);
    game::PartyMemberStatus& status = *ada.GetParameters();
    ASSERT_EQ(status.GetEffectiveValue(ParameterKind::MaxHp), 120);
    struct Case {
        std::int32_t hp;
        std::int32_t amount;
        // Decides where a heavy hit stops: at 1 when false, at 0 when true. With 10 HP and 999
        // damage the cases expect 1 and 0.
        bool allowZero;
        std::int32_t hpAfter;
        // Whether the list ends up with exactly one low-HP condition. A hit that brings 10 HP down
        // to 0 still marks it, while a character already at 0 is passed over and gains none.
        bool critical;
    };
    // Maximum 120 and N = 4: 30 HP or less is critical.
    const Case cases[] = {
        {120, 90, false, 30, true}, {120, 89, false, 31, false}, {120, -90, false, 30, true},
        {10, 999, false, 1, true},  {10, 999, true, 0, true},    {0, 5, true, 0, false},
        {0, 5, false, 0, false},
    };
    for (const Case& c : cases) {
        status.SetCurrentHp(c.hp);
        // A start of 10 HP is itself low and adds the condition when it is set. Clearing it leaves
        // the hit as its only possible source.
        status.Conditions().clear();
        EXPECT_EQ(CharacterStatus::DamageHp(1, c.amount, c.allowZero), &ada);
        // A character at 0 stays there even when the hit may not reach zero. Applying the floor of
        // 1 to it would bring a fallen character back.
        EXPECT_EQ(status.GetCurrentHp(), c.hpAfter) << c.hp << " HP hit by " << c.amount;
        // Compares the complete list, so a second copy or some other condition fails too.
        EXPECT_EQ(status.Conditions(), c.critical ? game::BattleUtility::ConditionList{Critical()}
                                                  : game::BattleUtility::ConditionList{})
            << c.hp << " HP hit by " << c.amount;
    }
}

TEST_F(CharacterStatusTest, RemoveConditionTakesTheFirstCopyOrEveryCopyOfAHeldCondition) {
    OwnedCharacter& ada = Create(1);
    auto& conditions = ada.GetParameters()->Conditions();
    const game::ConditionRecord* poison = data->Get<game::ConditionRecord>(2);
    const game::ConditionRecord* blind = data->Get<game::ConditionRecord>(3);
    struct Case {
        std::int32_t condition;
        bool all;
        // The order counts: taking the first poison out of poison, blind, poison leaves blind,
        // poison.
        game::BattleUtility::ConditionList left;
    };
    // Conditions 4 and 77 are not in the list, so it stays as it was. The call still answers the
    // character, since only an unknown character gives null.
    const Case cases[] = {
        {2, false, {blind, poison}},
        {2, true, {blind}},
        {4, true, {poison, blind, poison}},
        {77, false, {poison, blind, poison}},
    };
    for (const Case& c : cases) {
        // Filled anew in each round, because the cases before may have removed entries.
        conditions = {poison, blind, poison};
        EXPECT_EQ(CharacterStatus::RemoveCondition(1, c.condition, c.all), &ada);
        EXPECT_EQ(conditions, c.left) << c.condition << (c.all ? " all" : " first");
    }
    EXPECT_EQ(CharacterStatus::RemoveCondition(42, 2, true), nullptr);
}

TEST_F(CharacterStatusTest, TheBonusBlockIsRaisedToARecordAndResetInTheTermsTheNaturalValuesAdd) {
    OwnedCharacter& ada = Create(1);
    game::PartyMemberStatus& status = *ada.GetParameters();
    game::StatusBonusSet& bonus = status.GetNaturalBonusSet();
    // Read before the raise, so that the gain in the natural value can be compared with the term
    // of 7.
    const std::int32_t natural4 = status.GetNaturalValue(ParameterKind::Strength);
    // 20 is more than the record offers for this kind, and Kind7 is a term the bonus block does
    // not cover. The first tests the rule that a raise never lowers, the second that a reset stays
    // within the block.
    bonus.SetTerm(ParameterKind::Kind5, 20);
    bonus.SetTerm(ParameterKind::Kind7, 3);

    // Each term of the block becomes the greater of its present value and the record's. Strength
    // goes from 0 to 7, while Kind5 keeps its 20.
    CharacterStatus::RaiseBonusBlockById(1, data->Get<game::Table38Record>(1));
    EXPECT_EQ(bonus.GetTerm(ParameterKind::Strength), 7);
    EXPECT_EQ(bonus.GetTerm(ParameterKind::Kind5), 20) << "a higher term is kept";
    EXPECT_EQ(bonus.GetTerm(ParameterKind::Kind6), 9);
    EXPECT_EQ(bonus.GetTerm(ParameterKind::Magic), 10);
    EXPECT_EQ(status.GetNaturalValue(ParameterKind::Strength), natural4 + 7);

    const std::size_t errors = Errors();
    CharacterStatus::RaiseBonusBlock(ada, nullptr);
    EXPECT_EQ(bonus.GetTerm(ParameterKind::Strength), 7) << "no record, no change";
    EXPECT_EQ(Errors(), errors + 1);

    CharacterStatus::ResetBonusBlockById(1);
    // Kind5 falls to 0 as well, although its 20 was set by hand: a reset does not ask where a term
    // came from.
    for (ParameterKind kind :
         {ParameterKind::Strength, ParameterKind::Kind5, ParameterKind::Kind6, ParameterKind::Magic})
        EXPECT_EQ(bonus.GetTerm(kind), 0) << game::ToInt(kind);
    EXPECT_EQ(bonus.GetTerm(ParameterKind::Kind7), 3) << "other terms are not the bonus block's";

    CharacterStatus::ResetBonusBlockById(42);
    CharacterStatus::RaiseBonusBlockById(42, data->Get<game::Table38Record>(1));
    // One error from the missing record above and one from each of the two calls for the unknown
    // id 42 make three.
    EXPECT_EQ(Errors(), errors + 3);
}

// --- the sample party -----------------------------------------------------------------------------------

class CharacterStatusSampleTest : public party_test::SamplePartyTest {};

TEST_F(CharacterStatusSampleTest, HpChangesIgnoreTheSignClampAndDoNotWrap) {
    CreateSampleParty();
    game::PartyMemberStatus& ada = *CharacterLookup::Find(1)->GetParameters();
    ASSERT_EQ(ada.GetCurrentHp(), 120);

    // 120 - 999 would be far below zero. Without leave to reach zero, the HP stop at 1, and the
    // next step starts from there: 1 + 30 = 31.
    CharacterStatus::DamageHp(1, 999, false);
    EXPECT_EQ(ada.GetCurrentHp(), 1) << "without allow-zero a heavy hit leaves 1";
    CharacterStatus::RestoreHp(1, -30);
    EXPECT_EQ(ada.GetCurrentHp(), 31) << "the sign of a restore is ignored";
    CharacterStatus::RestoreHp(1, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(ada.GetCurrentHp(), 120) << "a huge restore caps at the maximum instead of wrapping";
    // The size of the smallest 32-bit number is one more than the largest, so dropping its sign in
    // 32 bits would overflow. The restore must still count as a huge gain and stay at 120.
    CharacterStatus::RestoreHp(1, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(ada.GetCurrentHp(), 120);
    // The same edge for damage: the smallest number has to count as an enormous hit and end at 0,
    // not turn into a gain.
    CharacterStatus::DamageHp(1, std::numeric_limits<std::int32_t>::min(), true);
    EXPECT_EQ(ada.GetCurrentHp(), 0);
    // RestoreHp does work on a character at 0 HP, whereas damage passes over one.
    CharacterStatus::RestoreHp(1, 5);
    EXPECT_EQ(ada.GetCurrentHp(), 5);

    CharacterStatus::AddBonusValue(1, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(CharacterLookup::Find(1)->GetBonus(), 99) << "the bonus caps at the constant, no wrap";

    EXPECT_EQ(CharacterStatus::RestoreHp(42, 1), nullptr);
    EXPECT_EQ(CharacterStatus::DamageHp(42, 1, true), nullptr);
}

TEST_F(CharacterStatusSampleTest, AConditionIsHeldOnceAndRemoveAllTakesEveryEntry) {
    CreateSampleParty();
    auto& conditions = CharacterLookup::Find(2)->GetParameters()->Conditions();
    CharacterStatus::AddCondition(2, 2);
    CharacterStatus::AddCondition(2, 2);
    EXPECT_EQ(conditions.size(), 1u) << "a held condition is not added twice";
    // The second copy is pushed in directly, because AddCondition would refuse it. Without two
    // copies, removing all could not be told from removing the first.
    conditions.push_back(conditions.front());
    CharacterStatus::RemoveCondition(2, 2, true);
    EXPECT_TRUE(conditions.empty()) << "remove-all removes every entry";
}

TEST_F(CharacterStatusSampleTest, PoolsRiseToTheirMaximumButHaveNoFloor) {
    CreateSampleParty();
    game::OwnedCharacter& ada = *UserDataManager::Instance().Characters()[0];
    game::PartyMemberStatus& status = *ada.GetParameters();
    // Gives this pool room: the cap of 10 checked below comes from here, and without it there
    // would be no known limit to run into.
    status.ExtraChargeMaximum()[game::ChargeKind::Charge1] = 10;
    status.SetCurrentCharges(game::ChargeKind::Charge1, 0);

    CharacterStatus::AddToPool(ada, 1, 7);
    EXPECT_EQ(status.GetCurrentCharges(game::ChargeKind::Charge1), 7);
    // 7 plus the largest 32-bit number does not fit into 32 bits, so the sum must be capped before
    // it is narrowed.
    CharacterStatus::AddToPool(ada, 1, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(status.GetCurrentCharges(game::ChargeKind::Charge1), 10) << "capped, not wrapped";
    // 10 - 30 = -20 is stored as it is. Only the upper end is limited, so callers cannot rely on a
    // pool being zero or more.
    EXPECT_EQ(CharacterStatus::AddToPoolById(1, 1, -30), &ada);
    EXPECT_EQ(status.GetCurrentCharges(game::ChargeKind::Charge1), -20);

    // A key the pools lack: the by-id form answers null, the direct form throws.
    EXPECT_EQ(CharacterStatus::AddToPoolById(1, 9, 1), nullptr);
    // Null has two causes in the by-id form: a pool key that does not exist and a character id
    // that does not exist.
    EXPECT_EQ(CharacterStatus::AddToPoolById(99, 1, 1), nullptr);
    EXPECT_THROW(CharacterStatus::AddToPool(ada, 9, 1), eng::KeyNotFoundException);

    // Taken before the call, as the expected value of this pool is its old value plus 5, capped at
    // its own maximum.
    const std::int32_t before2 = status.GetCurrentCharges(game::ChargeKind::Charge2);
    EXPECT_EQ(CharacterStatus::AddToAllPools(1, 5), &ada);
    // -20 + 5 = -15: a negative pool is raised by the amount and not first brought up to zero.
    EXPECT_EQ(status.GetCurrentCharges(game::ChargeKind::Charge1), -15);
    EXPECT_EQ(status.GetCurrentCharges(game::ChargeKind::Charge2),
              std::min(before2 + 5, status.GetChargeMaximum(game::ChargeKind::Charge2)));
}

}  // namespace
