// The marker, look and chance conditions: 618 marks a party unit's view and blocks half of the category-1
// blows (the damage rules and the counter roll reach its chance through what the battle's set-up installs),
// 604 turns the body's look and back, 202 decides in a logged rule which commands affect its unit, and 670
// is present and does nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "game/battle/effects/ViewConditionEffectDisplay.h"
#include "game/battle/time/BattleImplementations.h"
#include "game/battle/time/UnitReactionPlayer.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/ConditionBehaviour202.h"
#include "game/battle/units/ConditionBehaviour604.h"
#include "game/battle/units/ConditionBehaviour618.h"
#include "game/battle/units/ConditionBehaviour670.h"
#include "game/battle/units/ConditionBehaviourFactory.h"
#include "game/battle/units/ConditionEffectDisplay.h"
#include "game/battle/units/ConditionTestSupport.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/data/master/TableRecords.h"
#include "game/field/map/FieldMoveContext.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/MenuCommandRules.h"

namespace {

// Records 961 to 965: conditions 618, 604 (its kind column 5 is 1), 202 (its column 10 is 10), 621 and 670.
class MarkerConditionBehavioursTest : public condition_test::ConditionBehaviourTest {
protected:
    // Records 962 and 963 are put in by hand because they need one column more than the key and
    // condition id that SetUpWith takes: column 5 for 604's kind and column 10 for 202's limit.
    void SetUp() override {
        SetUpWith({{961, 618}, {964, 621}, {965, 670}});
        Table()->Put(master_test::MakeRecord<game::ConditionRecord>({{0, 962}, {1, 604}, {5, 1}}));
        Table()->Put(master_test::MakeRecord<game::ConditionRecord>({{0, 963}, {1, 202}, {10, 10}}));
        // Command kinds 950 and 951 are of categories 1 and 2.
        auto* categories = const_cast<game::RecordDictionary<game::Table87Record>*>(
            game::RecordLookup::All<game::Table87Record>());
        // The lookup hands the table out as const, so the cast above is what lets the fixture add
        // rows. The blow carries 950 in its column 4, row 950 carries 1 in its column 2, and so
        // the blow is of category 1; the spell reaches category 2 through 951 in the same way.
        categories->Put(master_test::MakeRecord<game::Table87Record>({{0, 950}, {1, 950}, {2, 1}}));
        categories->Put(master_test::MakeRecord<game::Table87Record>({{0, 951}, {1, 951}, {2, 2}}));
        // Stops here if a command no longer leads to its category, since the chance and kind tests
        // would otherwise fail far from the cause.
        ASSERT_EQ(game::MenuCommandRules::GetCategory(blow.get()), 1);
        ASSERT_EQ(game::MenuCommandRules::GetCategory(spell.get()), 2);
        // RollChance looks at the current map. The tests that expect blocked blows need a map
        // outside kExcludedMaps, and map 1 serves as that.
        game::FieldMoveContext::Instance().SetMapId(1);
    }
    // The map context is one shared instance that outlives the fixture, so the id goes back to 0;
    // a map left set by one test would change the rolls of a later one.
    void TearDown() override {
        game::FieldMoveContext::Instance().SetMapId(0);
        ConditionBehaviourTest::TearDown();
    }

    std::shared_ptr<game::AbilityRecord> blow =
        master_test::MakeRecord<game::AbilityRecord>({{0, 801}, {4, 950}});
    std::shared_ptr<game::AbilityRecord> spell =
        master_test::MakeRecord<game::AbilityRecord>({{0, 802}, {4, 951}});
};

// Each created behaviour is a temporary that lives to the end of its own check, so its pointer is
// only compared with null or asked for its id and never kept. For 13 only the id is checked, not
// the class.
TEST_F(MarkerConditionBehavioursTest, TheFactoryMakesEachConditionsOwnClass) {
    const game::ConditionBehaviourFactory factory;
    EXPECT_NE(dynamic_cast<game::ConditionBehaviour618*>(factory.Create(618).get()), nullptr);
    EXPECT_NE(dynamic_cast<game::ConditionBehaviour604*>(factory.Create(604).get()), nullptr);
    EXPECT_NE(dynamic_cast<game::ConditionBehaviour202*>(factory.Create(202).get()), nullptr);
    EXPECT_EQ(factory.Create(670)->GetConditionId(), 670) << "670's id is set as it is made";
    EXPECT_EQ(factory.Create(13)->GetConditionId(), 13);
}

TEST_F(MarkerConditionBehavioursTest, Condition670IsPresentAndDoesNothing) {
    game::PartyUnitView& view = ViewOn(Ada());
    // The amount and the behaviour count are read before the condition goes on, so the checks
    // compare with what this unit really had and not with assumed defaults.
    const float amount = view.body->GetFloat(game::BattleSpriteRenderer::kStatusAmountProperty);
    const std::size_t before = Ada().GetConditionBehaviours().size();
    Put(Ada(), 965);
    ASSERT_EQ(Ada().GetConditionBehaviours().size(), before + 1);
    auto* marker = Newest<game::ConditionBehaviour670>(Ada());
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->GetConditionId(), 670);
    EXPECT_FALSE(marker->IsWaitingForEffect()) << "no effect is loaded";
    Take(Ada(), 965);
    EXPECT_EQ(Ada().GetConditionBehaviours().size(), before);
    EXPECT_EQ(view.body->GetFloat(game::BattleSpriteRenderer::kStatusAmountProperty), amount);
}

// What 604's start writes on the body: (party unit, holds 621) -> stone look, combined look, amount.
TEST_F(MarkerConditionBehavioursTest, TheLookOf604DependsOnTheSideAndOn621AndItsEndRestoresTheBody) {
    using Renderer = game::BattleSpriteRenderer;
    struct Case {
        bool party;
        bool with621;
        float stone;
        float combined;
        float amount;
    };
    // A party unit alone gets the stone look and amount 0; a foe gets neither look but amount 0.5;
    // a party unit that also holds 621 gets the combined look in place of the stone one.
    for (const Case& c : {Case{true, false, 1.0f, 0.0f, 0.0f}, Case{false, false, 0.0f, 0.0f, 0.5f},
                          Case{true, true, 0.0f, 1.0f, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << "party " << c.party << ", with 621 " << c.with621);
        game::BattleUnit& unit = c.party ? Ada() : Rat();
        game::PartyUnitView& view = ViewOn(unit);
        Renderer& body = *view.body;
        // The body starts from values that 604 does not write itself (0.25, and an alpha of 0.8),
        // so finding them again after the end proves a restore and not a reset to some default.
        body.SetFloat(Renderer::kStatusAmountProperty, 0.25f);
        body.SetColor(Renderer::kStatusColorProperty, eng::Color(0.2f, 0.4f, 0.6f, 0.8f));
        // 621 has to be on the unit before 604 starts, because the start chooses the look. It is
        // also taken off after 604, so 604's end runs while 621 is still held.
        if (c.with621)
            Put(unit, 964);
        Put(unit, 962);
        EXPECT_EQ(body.GetFloat(Renderer::kStoneLookProperty), c.stone);
        EXPECT_EQ(body.GetFloat(Renderer::kCombinedLookProperty), c.combined);
        EXPECT_EQ(body.GetFloat(Renderer::kStatusAmountProperty), c.amount);
        const eng::Color look = body.GetColor(Renderer::kStatusColorProperty);
        EXPECT_EQ(look.a, 0.0f);
        EXPECT_EQ(look.g, 0.4f) << "the colour keeps its red, green and blue";

        Take(unit, 962);
        // The end treats the values differently: both look switches go to 0, while the amount and
        // the colour's alpha return to what they were before the start.
        EXPECT_EQ(body.GetFloat(Renderer::kStoneLookProperty), 0.0f);
        EXPECT_EQ(body.GetFloat(Renderer::kCombinedLookProperty), 0.0f);
        EXPECT_EQ(body.GetFloat(Renderer::kStatusAmountProperty), 0.25f);
        EXPECT_EQ(body.GetColor(Renderer::kStatusColorProperty).a, 0.8f);
        if (c.with621)
            Take(unit, 964);
    }
}

TEST_F(MarkerConditionBehavioursTest, Condition604LeavesItsListedCommandsOutAndMatchesTheOthersByKind) {
    ViewOn(Ada());
    Put(Ada(), 962);
    auto* look = Newest<game::ConditionBehaviour604>(Ada());
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->CheckCommand(blow.get(), false)) << "category 1 is the record's column 5";
    EXPECT_FALSE(look->CheckCommand(spell.get(), false));
    // The listed record has kind 950 like the blow, so its category alone would let it match. Only
    // the list of excluded ids can turn it down, which shows that the list outranks the category.
    const auto listed =
        master_test::MakeRecord<game::AbilityRecord>({{0, look->GetExcludedIds().front()}, {4, 950}});
    EXPECT_FALSE(look->CheckCommand(listed.get(), false)) << "a listed record is never affected";
}

// 202's rule over (column 22, column 4, column 13) against the condition's column 10 = 10.
TEST_F(MarkerConditionBehavioursTest, Condition202AffectsOnlyKindTwoCommandsBelowItsLimit) {
    Put(Ada(), 963);
    auto* rule = Newest<game::ConditionBehaviour202>(Ada());
    ASSERT_NE(rule, nullptr);
    struct Case {
        int flag22;
        int kind;
        int value;
        bool affects;
    };
    // Each refused case breaks a single condition of the rule: column 22 is set, or column 13 is
    // 10 and so not below the limit of 10, or the kind is 1. With 0, 2 and 9 all three hold and
    // the command affects the unit.
    for (const Case& c :
         {Case{1, 2, 9, false}, Case{0, 2, 10, false}, Case{0, 2, 9, true}, Case{0, 1, 9, false}}) {
        const auto command = master_test::MakeRecord<game::AbilityRecord>(
            {{0, 820}, {4, c.kind}, {13, c.value}, {22, c.flag22}});
        EXPECT_EQ(rule->CheckCommand(command.get(), false), c.affects)
            << "column 22 " << c.flag22 << ", kind " << c.kind << ", column 13 " << c.value;
    }
}

TEST_F(MarkerConditionBehavioursTest, TheChanceMarksAPartyViewWhileItHolds) {
    // The display goes in before the condition starts, since the start and the end reach the
    // view's player through it.
    game::ConditionEffectDisplay::Install(std::make_shared<game::ViewConditionEffectDisplay>());
    game::PartyUnitView& view = ViewOn(Ada());
    auto* player = view.gameObject()->AddComponent<game::UnitReactionPlayer>();
    Put(Ada(), 961);
    // The answer is false for {86} while the condition is held and false for the empty list once
    // it is gone, so the player's marks must have changed in between.
    EXPECT_FALSE(player->FirstMarksDiffer({86}));
    Take(Ada(), 961);
    EXPECT_FALSE(player->FirstMarksDiffer({}));
    // The installed display is shared by the whole program, so it is removed here to keep later
    // tests from marking views through it.
    game::ConditionEffectDisplay::Install(nullptr);
}

TEST_F(MarkerConditionBehavioursTest, TheChanceBlocksAboutHalfOfTheCategoryOneBlowsOnly) {
    Put(Ada(), 961);
    game::ConditionBehaviour618* block = game::ConditionBehaviour618::Of(Ada());
    ASSERT_NE(block, nullptr);
    EXPECT_FALSE(block->IsChanceActive()) << "a fresh condition has no active chance";
    int blocked = 0;
    for (int roll = 0; roll < 400; ++roll) {
        const bool hit = block->RollChance(blow.get());
        // Every roll overwrites the active flag with its own result, so a miss also switches off
        // the chance that an earlier hit left on.
        EXPECT_EQ(hit, block->IsChanceActive());
        blocked += hit ? 1 : 0;
    }
    // At one half, 400 rolls give about 200 blocks with a standard deviation of 10. The bounds lie
    // eight deviations away, so random failures are practically ruled out while a clearly
    // different rate still shows.
    EXPECT_GT(blocked, 120);
    EXPECT_LT(blocked, 280);
    // The last blow may have been blocked and left the flag on. Clearing it lets the check after
    // the spell rolls show that none of those rolls switched it on.
    block->ClearChance();
    EXPECT_FALSE(block->IsChanceActive());
    for (int roll = 0; roll < 100; ++roll)
        ASSERT_FALSE(block->RollChance(spell.get())) << "a command of another category is never blocked";
    EXPECT_FALSE(block->IsChanceActive());
}

TEST_F(MarkerConditionBehavioursTest, OnAnExcludedMapTheChanceNeverApplies) {
    Put(Ada(), 961);
    game::ConditionBehaviour618* block = game::ConditionBehaviour618::Of(Ada());
    ASSERT_NE(block, nullptr);
    // The map changes only after the condition has started, so the exclusion must be read at each
    // roll. The blow is of category 1 and would otherwise be blocked about half of the time; 100
    // misses in a row cannot be luck.
    game::FieldMoveContext::Instance().SetMapId(game::ConditionBehaviour618::kExcludedMaps.front());
    for (int roll = 0; roll < 100; ++roll)
        ASSERT_FALSE(block->RollChance(blow.get()));
}

// The battle's set-up installs the damage rules' roll; it reaches the unit's condition 618, and a unit
// without it never blocks. A blocked blow leaves the chance active for its readers.
TEST_F(MarkerConditionBehavioursTest, TheBattleSetUpReachesTheUnitsChance) {
    game::BattleImplementations::InitAtBattleStart();
    // Stops before the calls below if the set-up left no roll installed.
    ASSERT_TRUE(game::BattleSeams::Current().rollBlockChance);
    EXPECT_FALSE(game::BattleSeams::Current().rollBlockChance(Ada(), blow.get()));

    Put(Ada(), 961);
    game::ConditionBehaviour618* block = game::ConditionBehaviour618::Of(Ada());
    ASSERT_NE(block, nullptr);
    bool blocked = false;
    // The loop ends at the first block, because one more roll could miss and clear the flag that
    // is checked below. That flag is read from the behaviour found on Ada, which proves the
    // installed roll used the same object.
    for (int roll = 0; roll < 200 && !blocked; ++roll)
        blocked = game::BattleSeams::Current().rollBlockChance(Ada(), blow.get());
    ASSERT_TRUE(blocked);
    EXPECT_TRUE(block->IsChanceActive());
}

}  // namespace
