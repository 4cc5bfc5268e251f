/*
 * Checks how worn items change the amounts and rates passed to the selector: some halve, some
 * double, and some shift a rate or set it to zero. The fixture gives each test two characters and
 * a selector; a test reads a result with nothing worn, puts items on with Wear and reads it again.
 * Items stay on for the rest of a test, so later expectations include the earlier ones. The last
 * test asks through the service hub's hook, before and after a provider is installed.
 */
#include "game/battle/ai/ConditionAiSelector.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Console.h"
#include "game/battle/formulas/FormulaTestSupport.h"
#include "game/core/log/Log.h"
#include "game/data/hooks/BattleUnitRuleHook.h"
#include "game/data/hooks/ServiceHub.h"

namespace {

using game::ConditionAiSelector;

class ConditionAiSelectorTest : public FormulaTest {
protected:
    ConditionAiSelectorTest() {
        Load();
        first = Character();
        second = Character();
    }
    // An item of the id in the character's next free slot from 1 (its kind does not matter to the rules).
    void Wear(game::OwnedCharacter& character, std::int32_t itemId) {
        // The size is read before the new entry is added, so the first item goes to 0 + 1 = slot 1
        // and the next to slot 2. This finds a free slot only while slots are filled from 1
        // without gaps.
        character.Equipment()[static_cast<std::int32_t>(character.Equipment().size()) + 1] =
            Accessory(itemId);
    }
    // Borrowed pointers; the fixture keeps ownership of both characters.
    std::vector<const game::OwnedCharacter*> Party() const { return {first.get(), second.get()}; }

    ConditionAiSelector selector;
    std::unique_ptr<game::OwnedCharacter> first;
    std::unique_ptr<game::OwnedCharacter> second;
};

TEST_F(ConditionAiSelectorTest, HalvingItemsHalveAPositiveAmountAwayFromZeroOrMakeItOne) {
    EXPECT_EQ(selector.ApplyHalvingItems(first.get(), 3), 3) << "nothing worn";
    EXPECT_EQ(selector.ApplyHalvingItems(nullptr, 3), 3);
    Wear(*first, 304);
    struct Case {
        std::int32_t amount;
        std::int32_t halved;
    };
    // Odd amounts round up: 3 / 2 = 1.5 gives 2 and 9999 / 2 = 4999.5 gives 5000. Zero and
    // negative amounts come back unchanged.
    for (const Case c : {Case{3, 2}, Case{4, 2}, Case{1, 1}, Case{9999, 5000}, Case{0, 0}, Case{-5, -5}})
        EXPECT_EQ(selector.ApplyHalvingItems(first.get(), c.amount), c.halved) << c.amount;
    Wear(*first, 305);
    EXPECT_EQ(selector.ApplyHalvingItems(first.get(), 3), 1) << "item 305 wins over 304";
    EXPECT_EQ(selector.ApplyHalvingItems(first.get(), -2), -2);
}

TEST_F(ConditionAiSelectorTest, RateItemsZeroOrMoveTheRateByThirteenWithinZeroAndAHundred) {
    // The two lists differ only at index 1, which is where the rate switch sits.
    const std::vector<std::int32_t> on{0, 1};
    const std::vector<std::int32_t> off{0, 0};
    const auto party = Party();
    EXPECT_EQ(selector.ApplyRateItems(party, 1, 95, on, false), 95) << "nothing worn";
    // Worn by the second member only, so a changed rate shows that one wearer is enough for the
    // whole party.
    Wear(*second, 325);
    struct Case {
        std::int32_t type;
        std::int32_t amount;
        std::int32_t rate;
    };
    // Type 1 adds 13 and type 0 takes 13 away: 95 + 13 = 108 is cut to 100, and 10 - 13 = -3 is
    // raised to 0. Type 2 is not touched by item 325.
    for (const Case c :
         {Case{1, 95, 100}, Case{1, 50, 63}, Case{0, 10, 0}, Case{0, 50, 37}, Case{2, 50, 50}}) {
        EXPECT_EQ(selector.ApplyRateItems(party, c.type, c.amount, on, false), c.rate) << "type " << c.type;
        EXPECT_EQ(selector.ApplyRateItems(party, c.type, c.amount, off, false), c.amount) << "switch off";
    }
    Wear(*first, 324);
    EXPECT_EQ(selector.ApplyRateItems(party, 2, 50, on, false), 0);
    EXPECT_EQ(selector.ApplyRateItems(party, 4, 50, off, false), 0);
    EXPECT_EQ(selector.ApplyRateItems(party, 2, 50, on, true), 50) << "item 324 ignored";
    // Item 325 is still worn, so this is 95 + 13 cut to 100.
    EXPECT_EQ(selector.ApplyRateItems(party, 1, 95, on, false), 100) << "324 leaves types 0 and 1 alone";
}

// Settings without the rate switch are the caller's fault: a line in the battle log, and the switch is off.
TEST_F(ConditionAiSelectorTest, SettingsWithoutTheRateSwitchAreLoggedAndCountAsOff) {
    Wear(*first, 325);
    Wear(*first, 324);
    game::Log::Instance().SetEnabled(game::LogLevel::Battle, true);
    // One value means index 1 does not exist, so the rate stays 95 where a set switch would have
    // given 100.
    const std::vector<std::int32_t> shortSettings{1};
    const auto party = Party();
    EXPECT_EQ(selector.ApplyRateItems(party, 1, 95, shortSettings, false), 95);
    EXPECT_EQ(console().Count(eng::LogType::Error, "ApplyRateItems: the battle settings hold 1 value(s)"),
              1u);
    EXPECT_EQ(selector.ApplyRateItems(party, 2, 50, {}, false), 0) << "item 324 needs no settings";
}

TEST_F(ConditionAiSelectorTest, DoublingItemsDoubleForTheWearerOrForThePartyWhenAnyoneWearsIt) {
    const auto party = Party();
    EXPECT_EQ(selector.ApplyDoublingItem327(first.get(), 7), 7);
    EXPECT_EQ(selector.ApplyPartyDoublingItem239(party, 7), 7);
    EXPECT_EQ(selector.ApplyDoublingItem327(nullptr, 7), 7);
    EXPECT_EQ(selector.ApplyPartyDoublingItem239({}, 7), 7);
    Wear(*second, 327);
    Wear(*second, 239);
    // Item 327 counts for the one character passed in, item 239 for every list that contains a
    // wearer.
    EXPECT_EQ(selector.ApplyDoublingItem327(first.get(), 7), 7) << "the other member wears it";
    EXPECT_EQ(selector.ApplyDoublingItem327(second.get(), 7), 14);
    EXPECT_EQ(selector.ApplyPartyDoublingItem239(party, 7), 14);
}

// The hub's hook answers the amounts as they are without a provider and asks the selector once installed.
TEST_F(ConditionAiSelectorTest, TheHubsUnitRuleHookForwardsToTheInstalledSelector) {
    Wear(*first, 327);
    // The reference is taken once, before the install, and gives 5 and then 10: the hook looks for
    // its provider at the call, not when it is fetched.
    auto& hook = game::ServiceHub::Instance().GetSideHook<game::BattleUnitRuleHook>();
    EXPECT_EQ(hook.ApplyDoublingItem327(first.get(), 5), 5);
    game::ServiceHub::Instance().InstallProvider(std::make_shared<ConditionAiSelector>());
    EXPECT_EQ(hook.ApplyDoublingItem327(first.get(), 5), 10);
    EXPECT_EQ(hook.ApplyHalvingItems(first.get(), 5), 5);
}

}  // namespace
