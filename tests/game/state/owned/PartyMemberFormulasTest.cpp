/*
 * Runs the parameter formulas of a party member's status against a table of cases, then checks the
 * parts that need more than one number. A case names the terms to set, the provider's answers, the
 * constants and the variant, and the one parameterized test loads these, fills a fresh status and
 * compares its natural and effective values. The later tests cover provider calls with a context,
 * a missing provider, the joining of lists and tables, the two flags and the hand equipment rule,
 * which multiplies kind 10. Data must be loaded and providers set before a value is asked for.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/hooks/CharacterBuildProvider.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/ParamRules.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/PartyTestSupport.h"

namespace {

using game::ParameterKind;
using game::PartyMemberStatus;
using K = ParameterKind;

// Two of these plus 10 make 4294967304, which 32-bit wrapping would turn into 8. That is below the
// cap of 255, so a narrow sum would look like a valid result instead of failing visibly.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Where a term of a formula is held: the permanent bonus, the base value, the battle modifier, the refresh
// bonus set or the natural bonus set.
enum class Piece { P, B, M, R, L };
// One number to place in the status before the formula runs. A piece left out of a case stays at
// 0.
struct Term {
    Piece piece;
    K kind;
    std::int32_t value;
};
using Terms = std::vector<Term>;

// Cases are built by position, so a field added or moved here must be changed in every row of the
// table.
struct FormulaCase {
    const char* name;
    K kind;
    // True asks for the plain value, false for the percent form. A base of 100 for kind 18 under a
    // cap of 200 is 50 percent naturally; the effective form takes that share of itself, 50
    // percent of 50, and gives 25. Kind 19 gives the percent figures even when this is true.
    bool asValue;
    Terms terms;
    // Changes the numbers the rules provider returns. Kinds 10, 13, 16, 17, 19 and 24 take their
    // main number from there in these cases, not from a term.
    std::function<void(party_test::TestRules&)> rules;
    // Overrides by constant name for this case alone. Setting ParameterCap24 to 50 brings the
    // effective 80 of kind 24 down to 50; without that entry the optional cap is 0, which means no
    // cap.
    std::map<std::string, std::int32_t> constants;
    // Matters for kind 10: 200 + 500 stops at 255 in variant 0 and stays 700 in variant 6.
    std::int32_t variant;
    // Expected value without battle modifier and refresh bonus. Maximum HP gives 10 + 500 = 510,
    // and kind 5 also adds its natural set: 3 + 10 + 20 = 33.
    std::int32_t natural;
    // Expected value with every part that counts for the kind. Where the cap sits differs: kind 1
    // sums first, 150 - 60 = 90, and ignores its base of 40, while kind 203 first stops 100 + 50
    // at 100 and then adds 5 to reach 105.
    std::int32_t effective;
};

// gtest prints a case in listings and failures; its name says more than its bytes.
void PrintTo(const FormulaCase& c, std::ostream* out) {
    *out << c.name;
}

// Stands in for cases that leave the provider alone. The test calls the function without checking
// it, and an empty std::function would throw.
void NoRules(party_test::TestRules&) {}

// The caps of the party tests (PartyTestSupport.h): kind 1 99, HP and MP 999, most kinds 255, kind 14 100
// and 150, kinds 13 and 16 to 19 200, kind 22 10, the optional caps 0, every percent ceiling 100.
const FormulaCase kCases[] = {
    {"MaxHpCapsTheSum",
     K::MaxHp,
     true,
     {{Piece::P, K::MaxHp, 10},
      {Piece::B, K::MaxHp, 500},
      {Piece::M, K::MaxHp, 450},
      {Piece::R, K::MaxHp, 100}},
     NoRules,
     {},
     0,
     510,
     999},
    {"MaxHpHasNoLowerBound",
     K::MaxHp,
     true,
     {{Piece::B, K::MaxHp, 100}, {Piece::M, K::MaxHp, -300}},
     NoRules,
     {},
     0,
     100,
     -200},
    {"Kind1UsesOnlyItsPermanentBonus",
     K::Level,
     true,
     {{Piece::P, K::Level, 150}, {Piece::B, K::Level, 40}, {Piece::M, K::Level, -60}},
     NoRules,
     {},
     0,
     99,
     90},
    {"Kind5AddsTheNaturalBonusSet",
     K::Kind5,
     true,
     {{Piece::P, K::Kind5, 3}, {Piece::B, K::Kind5, 10}, {Piece::R, K::Kind5, 7}, {Piece::L, K::Kind5, 20}},
     NoRules,
     {},
     0,
     33,
     40},
    {"Kind7IsNeverCappedOrClamped",
     K::Kind7,
     true,
     {{Piece::P, K::Kind7, -5}, {Piece::B, K::Kind7, -3}, {Piece::M, K::Kind7, -1}, {Piece::R, K::Kind7, -2}},
     NoRules,
     {},
     0,
     -8,
     -11},
    {"Kind14PassesItsNaturalCapUpToTheSecond",
     K::Magic,
     true,
     {{Piece::P, K::Magic, 120}, {Piece::R, K::Magic, 80}},
     NoRules,
     {},
     0,
     100,
     150},
    {"Kind10IsCappedOutsideVariant6",
     K::Attack,
     true,
     {},
     [](auto& r) { r.base10 = 200, r.bonus10 = 500; },
     {},
     0,
     200,
     255},
    {"Kind10PassesItsCapInVariant6",
     K::Attack,
     true,
     {},
     [](auto& r) { r.base10 = 200, r.bonus10 = 500; },
     {},
     6,
     200,
     700},
    {"Kind13AsValue",
     K::MagicEvasion,
     true,
     {{Piece::R, K::MagicEvasion, 20}},
     [](auto& r) { r.base13 = 100; },
     {},
     0,
     100,
     120},
    {"Kind13AsPercent",
     K::MagicEvasion,
     false,
     {{Piece::R, K::MagicEvasion, 20}},
     [](auto& r) { r.base13 = 100; },
     {},
     0,
     50,
     35},
    {"Kind17HasNoLowerBoundNaturally", K::Evasion, true, {}, [](auto& r) { r.base17 = -20; }, {}, 0, -20, 0},
    {"Kind18PercentUsesBothCeilings",
     K::Kind18,
     false,
     {{Piece::B, K::Kind18, 100}},
     NoRules,
     {{"PercentCeiling18b", 20}},
     0,
     50,
     20},
    {"Kind18PercentOfThePercent", K::Kind18, false, {{Piece::B, K::Kind18, 100}}, NoRules, {}, 0, 50, 25},
    {"Kind19IsAlwaysAPercentage", K::CriticalRate, true, {}, [](auto& r) { r.base19 = 100; }, {}, 0, 50, 25},
    {"Kind22IsClampedAndHasNoNaturalValue",
     K::Kind22,
     true,
     {{Piece::M, K::Kind22, 20}},
     NoRules,
     {},
     0,
     0,
     10},
    {"Kind24WithoutItsCapIsTheFullSum",
     K::Kind24,
     true,
     {{Piece::P, K::Kind24, 20}, {Piece::M, K::Kind24, 30}},
     [](auto& r) { r.value24 = 30; },
     {},
     0,
     30,
     80},
    {"Kind24WithItsCap",
     K::Kind24,
     true,
     {{Piece::P, K::Kind24, 20}, {Piece::M, K::Kind24, 30}},
     [](auto& r) { r.value24 = 30; },
     {{"ParameterCap24", 50}},
     0,
     30,
     50},
    {"Kind203NaturalStopsAt100",
     K::Kind203,
     true,
     {{Piece::P, K::Kind203, 100}, {Piece::B, K::Kind203, 50}, {Piece::M, K::Kind203, 5}},
     NoRules,
     {},
     0,
     100,
     105},
    // Sums are taken wide: in 32 bits these terms would wrap around before the cap.
    {"ASumPastTheIntRangeStillMeetsItsCap",
     K::Kind5,
     true,
     {{Piece::B, K::Kind5, 10}, {Piece::M, K::Kind5, kMax}, {Piece::R, K::Kind5, kMax}},
     NoRules,
     {},
     0,
     10,
     255},
    {"AnUncappedSumSaturates",
     K::Kind7,
     true,
     {{Piece::P, K::Kind7, kMax}, {Piece::B, K::Kind7, kMax}},
     NoRules,
     {},
     0,
     kMax,
     kMax},
    // A percent form needs a positive cap; without one it is 0 rather than undefined.
    {"APercentWithoutACapIsZero",
     K::HitRate,
     false,
     {},
     [](auto& r) { r.base16 = 50; },
     {{"ParameterCap16", 0}},
     0,
     0,
     0},
};

// Takes its data setup from one base and its case from the other. It does not load in a
// constructor, because the constants differ from case to case.
class PartyMemberFormulasTest : public PartyDataTest, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(PartyMemberFormulasTest, NaturalAndEffectiveValues) {
    const FormulaCase& c = GetParam();
    // Constants, variant and provider numbers all have to be in place before the two values are
    // read at the end.
    Load(c.constants);
    RunAsVariant(c.variant);
    c.rules(*rules);

    PartyMemberStatus status(nullptr, PartyMemberStatus::BaseValues{});
    status.SetBaseValue(K::Kind22, 0);
    for (const Term& term : c.terms) {
        // There is no default branch: a new piece without its own case here would be skipped at
        // run time, and its term would be missing from the sum.
        switch (term.piece) {
            case Piece::P:
                status.SetPermanentBonus(term.kind, term.value);
                break;
            case Piece::B:
                status.SetBaseValue(term.kind, term.value);
                break;
            case Piece::M:
                status.SetBattleModifier(term.kind, term.value);
                break;
            case Piece::R:
                status.SetRefreshBonus(term.kind, term.value);
                break;
            case Piece::L:
                // The natural set has no shortcut on the status like the other pieces, so the term
                // is written into the set itself.
                status.GetNaturalBonusSet().SetTerm(term.kind, term.value);
                break;
        }
    }

    // The natural value can have looser bounds than the effective one: a kind 17 base of -20 stays
    // -20 here and becomes 0 below.
    EXPECT_EQ(status.GetNaturalValue(c.kind, c.asValue), c.natural);
    // Caps can also differ between the two calls: kind 14 with 120 and 80 gives 100 naturally and
    // 150 here, since the sum of 200 meets the second cap.
    EXPECT_EQ(status.GetEffectiveValue(c.kind, c.asValue), c.effective);
}

// gtest makes these names part of the test names, so they must be unique and consist of letters
// and digits.
std::string CaseName(const ::testing::TestParamInfo<FormulaCase>& caseInfo) {
    return caseInfo.param.name;
}

INSTANTIATE_TEST_SUITE_P(Kinds, PartyMemberFormulasTest, ::testing::ValuesIn(kCases), CaseName);

class PartyMemberFormulaRulesTest : public PartyDataTest {
protected:
    // These tests share the default constants, so loading once in the constructor is enough; what
    // varies is set on the provider afterwards.
    PartyMemberFormulaRulesTest() { Load(); }
};

TEST_F(PartyMemberFormulaRulesTest, TheContextFormsTakeTheProvidersTermForTheContext) {
    rules->base10 = 100;
    // The 1 makes it visible which term was used: 101 without a context, but 140 and not 141 for
    // context 40, so the context's term replaces this bonus.
    rules->bonus10 = 1;
    PartyMemberStatus status(nullptr, PartyMemberStatus::BaseValues{});
    EXPECT_EQ(status.GetEffectiveValue(K::Attack), 101);
    // The test provider answers the context itself as the term.
    EXPECT_EQ(status.GetEffectiveValueFor(K::Attack, 40), 140);
    // The context form still meets the cap: 100 + 400 stops at 255.
    EXPECT_EQ(status.GetEffectiveValueFor(K::Attack, 400), 255);
    EXPECT_EQ(status.GetCombinedListAFor(9), (std::vector<std::int32_t>{9}));
    // Kind 5 does not ask the provider for a context term, so the context changes nothing.
    EXPECT_EQ(status.GetEffectiveValueFor(K::Kind5, 40), status.GetEffectiveValue(K::Kind5));
}

TEST_F(PartyMemberFormulaRulesTest, WithoutARulesProviderTheProviderKindsFailNamingTheSlot) {
    // Only the kinds that ask the provider depend on this slot, so kind 5 still answers 0 from the
    // status alone.
    game::ServiceHub::Instance().SetProvider(game::HubSlot::RulesProviderA, nullptr);
    PartyMemberStatus status(nullptr, PartyMemberStatus::BaseValues{});
    EXPECT_THROW(status.GetEffectiveValue(K::Attack), eng::NullReferenceException);
    EXPECT_EQ(status.GetEffectiveValue(K::Kind5), 0);
}

TEST_F(PartyMemberFormulaRulesTest, CombinedListsAndTablesJoinBaseBonusAndBattleParts) {
    PartyMemberStatus status(nullptr, PartyMemberStatus::BaseValues{});
    status.BaseListA() = {1, 2};
    status.GetRefreshBonusSet().SetListAPart({2, 3});
    status.ModifierListA() = {1};
    // The parts are appended in the order base, refresh, battle, with repeats kept: 2 stays twice,
    // and 1 comes back at the end.
    EXPECT_EQ(status.GetCombinedListA(), (std::vector<std::int32_t>{1, 2, 2, 3, 1}));

    // Table A merges by the value priority: a value earlier in it replaces a later one; table B keeps the
    // first value of a key.
    game::ParamRules::SetValuePriority({7, 5, 3});
    status.BaseTableA() = {{1, 3}, {2, 5}};
    status.GetRefreshBonusSet().SetTableAPart({{1, 5}, {3, 9}});
    status.ModifierTableA() = {{2, 7}};
    // Key 1 goes from 3 to 5 and key 2 from 5 to 7, since 7 ranks before 5 and 5 before 3. The 9
    // is not in the priority list but has no rival for key 3, so it stays.
    EXPECT_EQ(status.GetCombinedTableA(), (PartyMemberStatus::IdTable{{1, 5}, {2, 7}, {3, 9}}));
    status.BaseTableB() = {{1, 1}};
    status.GetRefreshBonusSet().SetTableBPart({{1, 2}, {2, 2}});
    status.ModifierTableB() = {{3, 3}};
    // Key 1 is in both the base and the refresh part; the base part is read first, so 1 stays and
    // 2 is ignored.
    EXPECT_EQ(status.GetCombinedTableB(), (PartyMemberStatus::IdTable{{1, 1}, {2, 2}, {3, 3}}));
    // The group table joins the base and battle parts of table B and leaves out the refresh part,
    // which is why key 2 is missing.
    EXPECT_EQ(status.GetGroupTable(), (PartyMemberStatus::IdTable{{1, 1}, {3, 3}}));
}

TEST_F(PartyMemberFormulaRulesTest, FlagAComesFromTheTraitTheOwnFlagConditionThirtyFourOrTheProvider) {
    // Column 1, the condition id, is what counts: row 1 carries 34 and raises the flag, row 2
    // carries 33 and does not.
    const auto condition34 = master_test::MakeRecord<game::ConditionRecord>({{0, 1}, {1, 34}});
    const auto other = master_test::MakeRecord<game::ConditionRecord>({{0, 2}, {1, 33}});
    PartyMemberStatus status(nullptr, PartyMemberStatus::BaseValues{});
    EXPECT_FALSE(status.IsFlagA());
    status.Conditions() = {other.get()};
    EXPECT_FALSE(status.IsFlagA());
    status.Conditions().push_back(condition34.get());
    EXPECT_TRUE(status.IsFlagA());
    // Each source is taken away before the next is tried, so a true answer can come from one
    // source only.
    status.Conditions().clear();
    rules->flagA = true;
    EXPECT_TRUE(status.IsFlagA());
    rules->flagA = false;
    status.SetFlagA(true);
    EXPECT_TRUE(status.IsFlagA());
    // Flag A does not raise flag B, which needs its own trait.
    EXPECT_FALSE(status.IsFlagB());
    status.SetTraitB(true);
    EXPECT_TRUE(status.IsFlagB());
}

// A variant provider that accepts every item and character and multiplies kind 10 by two.
class DoublingBuild final : public game::CharacterBuildProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    // The factor applied when the hand rule holds: a kind 10 base of 50 becomes 100.
    std::int32_t GrowthFactor() const override { return 2; }
    // Ignores the character, so the outcome of the rule rests on the equipment in the two hands.
    bool UsesAltSetup(const game::OwnedCharacter*) const override { return true; }
    bool TestRecord(std::int32_t) const override { return true; }
};

TEST_F(PartyMemberFormulaRulesTest, TheHandRuleMultipliesKind10AndAnEmptyHandNeverFails) {
    const auto content = master_test::MakeRecord<game::ContentRecord>({{0, 11}, {2, 2}});
    // Column 2 is the sub-kind: 1 for the blade and 2 for the guard. The rule needs one of each
    // here.
    const auto blade = master_test::MakeRecord<game::EquipmentRecord>({{0, 1}, {2, 1}});
    const auto guard = master_test::MakeRecord<game::EquipmentRecord>({{0, 2}, {2, 2}});
    const auto character = master_test::MakeRecord<game::CharacterRecord>({{0, 1}});
    rules->base10 = 50;

    // Declared after the records, so the owner and its items, which were given raw pointers to
    // them, are destroyed first.
    game::OwnedCharacter owner;
    owner.SetCharacterRecord(character.get(), true);
    // Without a build provider in this slot the rule does not hold, as the last check shows, so it
    // is set before the first one.
    game::ServiceHub::Instance().SetProvider(game::HubSlot::PartyHookG, std::make_shared<DoublingBuild>());
    owner.Equipment()[1] = std::make_shared<game::OwnedItem>(content.get(), guard.get(), 1, nullptr);
    // One hand empty: the rule does not hold, and asking for kind 10 does not fail.
    EXPECT_FALSE(owner.CheckHandEquipmentRule());
    EXPECT_EQ(owner.GetParameters()->GetEffectiveValue(K::Attack), 50);

    // Slots 1 and 2 are the hands; with the guard in one and the blade in the other, the factor
    // applies.
    owner.Equipment()[2] = std::make_shared<game::OwnedItem>(content.get(), blade.get(), 1, nullptr);
    EXPECT_TRUE(owner.CheckHandEquipmentRule());
    EXPECT_EQ(owner.GetParameters()->GetEffectiveValue(K::Attack), 100);

    // Both hands of sub-kind 2: the rule does not hold.
    owner.Equipment()[2] = std::make_shared<game::OwnedItem>(content.get(), guard.get(), 1, nullptr);
    EXPECT_FALSE(owner.CheckHandEquipmentRule());
    // The blade goes back in afterwards, so the missing provider is the one reason left for the
    // rule to fail.
    game::ServiceHub::Instance().SetProvider(game::HubSlot::PartyHookG, nullptr);
    owner.Equipment()[2] = std::make_shared<game::OwnedItem>(content.get(), blade.get(), 1, nullptr);
    EXPECT_FALSE(owner.CheckHandEquipmentRule());
}

}  // namespace
