/*
 * Exercises using abilities outside battle: previewing, applying, paying by MP or charges, and the
 * errors for missing data. The first fixture appends its own abilities, effect sets and a
 * condition to copied tables, loads them and creates four characters who each know the three
 * abilities; the second runs on the sample data unchanged. Tests hurt a member first, because a
 * heal on full HP is refused and would hide the cause under test. Several replace a seam or a
 * service provider to watch the effect level, the formula context or the cost mode.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/battle/apply/SavedCharacterEffect.h"
#include "game/data/hooks/HubSlot.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantRules.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/CalcInfo.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/party/CommandEffectRules.h"
#include "game/state/party/ItemUseSeams.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

using game::CommandEffectRules;
using game::PartyMemberStatus;
using party_test::Line;

// Abilities: 90 heals 30 HP (effect set 90: the restoring kind on HP) for 5, paid from pool 1 in cost mode
// 1; 91's set names two effect kinds that do not exist; 92 heals 30 HP, then restores MP (two effects).
constexpr int kHeal = 90;
constexpr int kBroken = 91;
constexpr int kHealBoth = 92;
constexpr int kCost = 5;

// Switches the cost from MP to charges; it takes effect only once a test registers it with the
// service hub.
class ChargeCostRules final : public game::VariantRules {
public:
    std::int32_t VariantId() const override { return 0; }
    std::int32_t GetAbilityCostMode() const override { return 1; }
};

class AbilityUseTest : public CopiedDataTest {
protected:
    void SetUp() override {
        // Only the first ability sets column 2, its charge pool, to 1. The other two stay at pool
        // 0, which charge mode does not charge.
        Append("ability", Line<game::AbilityRecord>({{0, kHeal}, {2, 1}, {8, kCost}, {28, 90}}) + "\n" +
                              Line<game::AbilityRecord>({{0, kBroken}, {8, kCost}, {28, 91}}) + "\n" +
                              Line<game::AbilityRecord>({{0, kHealBoth}, {8, kCost}, {28, 92}}) + "\n");
        Append(
            "effect_set",
            "90,1,30,2,0,0,0,0,0,0,0,0,0\n91,900,30,2,0,901,0,0,0,0,0,0,0\n92,1,30,2,0,1,10,3,0,0,0,0,0\n");
        // Condition 90 is of kind 1 (int 5), one the ability formula excludes.
        Append("condition",
               "90,90,0,0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,condition.test,condition.test,0,0,0,0,0,0\n");
        // Loading must follow the appends, and the characters must follow the loading, since they
        // are built from the loaded records.
        ASSERT_TRUE(LoadAll());
        game::UserDataManager::Instance().Clear();
        for (int id = 1; id <= 4; ++id)
            game::CharacterCreation::CreateFromMaster(data->Get<game::CharacterRecord>(id), "Named");
        game::SavedCharacterEffect::Install();
        // The order of these entries matters: the both-effects ability goes in last, and the
        // charge test takes it with back() as its example of pool 0.
        for (int id = 1; id <= 4; ++id)
            for (int ability : {kHeal, kBroken, kHealBoth})
                Member(id).Pairs().push_back(std::make_shared<game::IdPairRecord>(
                    data->Get<game::AbilityRecord>(ability), nullptr, 0));
        // Four uses' worth, 4 * 5 = 20, so a refusal in a test that leaves this alone is not
        // caused by a lack of MP.
        Status(1).SetCurrentMp(kCost * 4);
    }
    static game::OwnedCharacter& Member(int id) {
        // Ids start at 1 and follow creation order, so id 1 is index 0. An id with no character
        // makes at() throw.
        return *game::UserDataManager::Instance().Characters().at(static_cast<std::size_t>(id - 1));
    }
    static PartyMemberStatus& Status(int id) { return *Member(id).GetParameters(); }
    // Counts down from the maximum, not from the current HP, so repeated calls do not add up:
    // Hurt(2, 1) twice still leaves one HP missing.
    static void Hurt(int id, int by) { Status(id).SetCurrentHp(Status(id).GetMaxHp() - by); }
    std::size_t Errors(const char* text = "") { return console().Count(eng::LogType::Error, text); }
};

TEST_F(AbilityUseTest, AHealIsRefusedAtFullHpAndAllowedOneBelow) {
    EXPECT_FALSE(CommandEffectRules::CanUseAbilityOn(kHeal, 1, 2, false));
    Hurt(2, 1);
    EXPECT_TRUE(CommandEffectRules::CanUseAbilityOn(kHeal, 1, 2, false));
    // Two effects: the first one's preview has the last word, so a full HP refuses whatever the MP.
    Status(3).SetCurrentMp(0);
    // MP is 0 and could be restored, but HP is full, so the refusal shows that the second effect
    // is not enough.
    EXPECT_FALSE(CommandEffectRules::CanUseAbilityOn(kHealBoth, 1, 3, false));
    Hurt(3, 1);
    EXPECT_TRUE(CommandEffectRules::CanUseAbilityOn(kHealBoth, 1, 3, false));
    // Ability 0, an unknown one, and a member out of the party's standing.
    Hurt(2, 1);
    // Member 2 is one HP short here, so these refusals come from the ability id and, further down,
    // from the inactive state, not from full HP.
    EXPECT_FALSE(CommandEffectRules::CanUseAbilityOn(0, 1, 2, false));
    EXPECT_FALSE(CommandEffectRules::CanUseAbilityOn(999, 1, 2, false));
    Member(2).SetActive(false);
    EXPECT_FALSE(CommandEffectRules::CanUseAbilityOn(kHeal, 1, 2, false));
}

TEST_F(AbilityUseTest, EffectKindsThatNameNoRecordMakeEveryOperationAnswerFalse) {
    Hurt(2, 20);
    // Taken before the calls to show that a failed use neither heals nor charges; member 2 lacks
    // 20 HP and member 1 can afford the cost.
    const int hp = Status(2).GetCurrentHp();
    const int mp = Status(1).GetCurrentMp();
    EXPECT_FALSE(CommandEffectRules::CanUseAbilityOn(kBroken, 1, 2, false));
    EXPECT_FALSE(CommandEffectRules::UseAbilityOnCharacter(kBroken, 1, 2, 1, false));
    EXPECT_FALSE(CommandEffectRules::UseAbilityFromMenu(1, kBroken, {2}, false));
    EXPECT_FALSE(CommandEffectRules::PreviewAbilityEffect(*data->Get<game::AbilityRecord>(kBroken), Member(1),
                                                          Member(2), false));
    EXPECT_EQ(Status(2).GetCurrentHp(), hp);
    EXPECT_EQ(Status(1).GetCurrentMp(), mp);
}

TEST_F(AbilityUseTest, TheEnhancedFlagBuildsTheEffectsAtLevel2) {
    std::vector<std::int32_t> levels;
    // Keeps the installed factory so that the wrapper below can record the level and still build
    // real effects.
    auto real = game::ItemUseSeams::Current().createHandler;
    game::ItemUseSeams::Current().createHandler = [&](std::int32_t kind, std::int32_t a, std::int32_t b,
                                                      std::int32_t c, std::int32_t level) {
        levels.push_back(level);
        return real(kind, a, b, c, level);
    };
    EXPECT_EQ(CommandEffectRules::BuildEffects(90, true).size(), 1u);
    EXPECT_EQ(CommandEffectRules::BuildEffects(92, false).size(), 2u);
    // The leading 2 comes from set 90's single effect, built enhanced; the two 1s come from set
    // 92's two effects, built plain.
    EXPECT_EQ(levels, (std::vector<std::int32_t>{2, 1, 1}));
    EXPECT_TRUE(CommandEffectRules::BuildEffects(12345, false).empty());
}

TEST_F(AbilityUseTest, AUseOnSeveralTargetsHealsWhoNeedsItAndPaysOnce) {
    // The gap of 40 is wider than the heal of 30, so the full amount shows without being cut off
    // at the maximum. Members 2 and 4 are at full HP and do not make the whole use fail.
    Hurt(3, 40);
    const int mp = Status(1).GetCurrentMp();
    const int before = Status(3).GetCurrentHp();
    EXPECT_TRUE(CommandEffectRules::UseAbilityFromMenu(1, kHeal, {2, 3, 4}, false));
    EXPECT_EQ(Status(3).GetCurrentHp(), before + 30);
    EXPECT_EQ(Status(2).GetCurrentHp(), Status(2).GetMaxHp());
    // Three targets still cost 5 in all, not 15.
    EXPECT_EQ(Status(1).GetCurrentMp(), mp - kCost);
}

TEST_F(AbilityUseTest, EachUsePreparesTheFormulaContextWithTheTargetsTheFormulaDoesNotExclude) {
    // Member 4 holds condition 90, of a kind the ability formula excludes.
    game::BattleUtility::AddConditionByKey(&Status(4), 90, false);
    std::vector<game::CalcInfo> prepared;
    // Passes each context through unchanged, so the use runs on while every context it prepares is
    // recorded.
    game::BattleSeams::Current().completeCalcInfo = [&](const game::CalcInfo& info) {
        prepared.push_back(info);
        return info;
    };
    Hurt(2, 40);
    Hurt(3, 40);
    EXPECT_TRUE(CommandEffectRules::UseAbilityFromMenu(1, kHeal, {2, 3, 4}, false));
    ASSERT_EQ(prepared.size(), 3u) << "one context a target";
    for (const game::CalcInfo& info : prepared) {
        // Targets 2 and 3 count and 4 does not, yet member 4 still gets a context of its own:
        // three contexts, each with a count of 2.
        EXPECT_EQ(info.targetCount, 2) << "member 4 is not counted";
        ASSERT_NE(info.command, nullptr);
        EXPECT_EQ(info.command->GetId(), kHeal);
        ASSERT_NE(info.character, nullptr);
        EXPECT_EQ(info.character->GetId(), Member(1).GetId());
    }
    // Contexts come in the order of the target list, so index 1 belongs to member 3, the second
    // target.
    EXPECT_EQ(prepared[1].extra, &Member(3));

    // A preview counts its level: 2 when enhanced.
    prepared.clear();
    // Member 2 was 40 short and is healed by less than that, so the preview still finds something
    // to restore.
    EXPECT_TRUE(CommandEffectRules::CanUseAbilityOn(kHeal, 1, 2, true));
    ASSERT_FALSE(prepared.empty());
    EXPECT_EQ(prepared.back().targetCount, 2);
}

TEST_F(AbilityUseTest, TheWholeMpMayBeSpentAndNoMore) {
    Hurt(2, 40);
    // Exactly the cost, the lowest amount that must be accepted; it leaves 0.
    Status(1).SetCurrentMp(kCost);
    EXPECT_TRUE(CommandEffectRules::UseAbilityFromMenu(1, kHeal, {2}, false));
    EXPECT_EQ(Status(1).GetCurrentMp(), 0);
    // After 30 of the missing 40 HP, member 2 still needs healing, so the second refusal can only
    // come from the empty MP.
    const int hp = Status(2).GetCurrentHp();
    EXPECT_FALSE(CommandEffectRules::UseAbilityFromMenu(1, kHeal, {2}, false));
    EXPECT_EQ(Status(2).GetCurrentHp(), hp);
}

TEST_F(AbilityUseTest, InChargeModeACostAboveThePoolsChargesLeavesThemAt0) {
    game::ServiceHub::Instance().SetProvider(game::HubSlot::VariantRules,
                                             std::make_shared<ChargeCostRules>());
    // Three charges against a cost of 5: paying has to stop at 0 and not go to -2.
    Status(1).SetCurrentCharges(game::ChargeKind::Charge1, kCost - 2);
    const int mp = Status(1).GetCurrentMp();
    game::CommandEffectRules::SpendAbilityCost(Member(1), *Member(1).Pairs().back());  // pool 0: nothing
    EXPECT_EQ(Status(1).GetCurrentCharges(game::ChargeKind::Charge1), kCost - 2);
    // The callback may be null. Paying does not refuse when charges run short, unlike
    // UseAbilityWithCharges further down.
    CommandEffectRules::PayAbilityCost(1, kHeal, nullptr);
    EXPECT_EQ(Status(1).GetCurrentCharges(game::ChargeKind::Charge1), 0);
    EXPECT_EQ(Status(1).GetCurrentMp(), mp);
    // The charge use compares the base cost with the pool's charges.
    Hurt(2, 40);
    // The pool is at 0 after the payment, below the cost of 5, so the use is refused; with exactly
    // 5 it goes through and empties the pool.
    EXPECT_FALSE(CommandEffectRules::UseAbilityWithCharges(1, kHeal, {2}));
    Status(1).SetCurrentCharges(game::ChargeKind::Charge1, kCost);
    EXPECT_TRUE(CommandEffectRules::UseAbilityWithCharges(1, kHeal, {2}));
    EXPECT_EQ(Status(1).GetCurrentCharges(game::ChargeKind::Charge1), 0);
}

TEST_F(AbilityUseTest, PayingWithoutTheLearnEntryCallsBackFalseAndChangesNothing) {
    Member(1).Pairs().clear();
    const int mp = Status(1).GetCurrentMp();
    std::vector<bool> answers;
    // Two ways to lack an entry: member 1 exists but has just lost its entries, and user 9 does
    // not exist. Each call must answer exactly once, and before it returns, as the list is read
    // right after.
    CommandEffectRules::PayAbilityCost(1, kHeal, [&](bool paid) { answers.push_back(paid); });
    CommandEffectRules::PayAbilityCost(9, kHeal, [&](bool paid) { answers.push_back(paid); });
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(Status(1).GetCurrentMp(), mp);
}

TEST_F(AbilityUseTest, AMissingUserTargetOrEntryIsAnErrorNamingIt) {
    Hurt(2, 40);
    struct Case {
        int user;
        std::vector<std::int32_t> targets;
        const char* named;
    };
    // Leaves member 3 as a user who exists but does not know the ability, which sets the third
    // case apart from the unknown user in the first.
    Member(3).Pairs().clear();
    // The second case mixes a valid target with a missing one. Member 2 must stay unhealed, so
    // every target has to be found before any effect is applied.
    for (const Case& c : {Case{9, {2}, "id 9"}, Case{1, {2, 8}, "id 8"}, Case{3, {2}, "ability 90"}}) {
        // The console keeps its errors from case to case, so the difference is checked, not the
        // total.
        const std::size_t before = Errors(c.named);
        const int hp = Status(2).GetCurrentHp();
        EXPECT_FALSE(CommandEffectRules::UseAbilityFromMenu(c.user, kHeal, c.targets, false)) << c.named;
        EXPECT_EQ(Errors(c.named) - before, 1u) << c.named;
        EXPECT_EQ(Status(2).GetCurrentHp(), hp) << c.named;
    }
}

}  // namespace

namespace {

// The sample as it ships, with the effect factory start-up installs: Cela's Mend heals 30 HP outside battle.
class SampleAbilityUseTest : public MasterDataTestBase {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadAll());
        game::UserDataManager::Instance().Clear();
        for (int id = 1; id <= 4; ++id)
            game::CharacterCreation::CreateFromMaster(data->Get<game::CharacterRecord>(id), "Named");
        game::SavedCharacterEffect::Install();
    }
};

TEST_F(SampleAbilityUseTest, CelasMendHealsAHurtMemberAndCostsItsMpOnce) {
    constexpr int kAda = 1, kCela = 3, kMend = 5;
    auto& characters = game::UserDataManager::Instance().Characters();
    PartyMemberStatus& ada = *characters.at(kAda - 1)->GetParameters();
    PartyMemberStatus& cela = *characters.at(kCela - 1)->GetParameters();
    EXPECT_FALSE(CommandEffectRules::CanUseAbilityOn(kMend, kCela, kAda, false)) << "Ada is unhurt";
    // A known starting point for the heal: 50 + 30 = 80.
    ada.SetCurrentHp(50);
    const int mp = cela.GetCurrentMp();
    ASSERT_TRUE(CommandEffectRules::CanUseAbilityOn(kMend, kCela, kAda, false));
    // Cela is a target as well as the user, and the cost must still be taken once.
    EXPECT_TRUE(CommandEffectRules::UseAbilityFromMenu(kCela, kMend, {kAda, kCela}, false));
    EXPECT_EQ(ada.GetCurrentHp(), 80);
    // The cost is read from the record, so a change of the sample's price does not break the test.
    EXPECT_EQ(cela.GetCurrentMp(), mp - data->Get<game::AbilityRecord>(kMend)->GetCost());
}

// A party strike whose record names no effect set (int 29) is emptied when it is submitted and plays as a
// notice: nothing lands. The sample's strikes the party orders (Slash, Attack and Slash's heavier Cleave)
// each name the physical hit's set.
TEST_F(SampleAbilityUseTest, ThePartysStrikesNameAnEffectSetSoThatTheirHitLands) {
    constexpr int kEffectSetColumn = 29;
    for (const int id : {1, 14, 18}) {
        const game::AbilityRecord* strike = data->Get<game::AbilityRecord>(id);
        ASSERT_NE(strike, nullptr) << id;
        const int set = strike->GetInt(kEffectSetColumn);
        EXPECT_NE(set, 0) << "ability " << id << " names no effect set";
        // A number other than 0 may still lead to no record, so the set itself is looked up too.
        EXPECT_NE(data->Get<game::EffectSetRecord>(set), nullptr) << "ability " << id << ", set " << set;
    }
}

}  // namespace
