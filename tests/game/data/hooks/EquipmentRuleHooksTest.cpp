/*
 * Checks the equipment rule hooks, first with the game's own answers and then with one provider
 * serving several of them. A single InstallProvider call must reach every hook whose provider base
 * the object implements. Most hooks forward single questions, while EquipmentVariantRule hands out
 * a whole rules object through Rules(), which is a default object until a provider replaces it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/hooks/CharacterConditionRule.h"
#include "game/data/hooks/CharacterRecordRule.h"
#include "game/data/hooks/EquipChangeRule.h"
#include "game/data/hooks/EquipPaneRule.h"
#include "game/data/hooks/EquipmentVariantRule.h"
#include "game/data/hooks/LevelDisplayRule.h"
#include "game/data/hooks/MemberCardRule.h"
#include "game/data/hooks/RecordTextRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "support/EngineTest.h"

namespace {

// One provider of every equipment rule base, as a variant would install it.
class EquipmentVariantProvider final : public game::EquipChangeRuleProvider,
                                       public game::MemberCardRuleProvider,
                                       public game::EquipPaneRuleProvider,
                                       public game::LevelDisplayRuleProvider,
                                       public game::EquipmentVariantRuleProvider {
public:
    // Public and mutable so that a test can change the answer after the provider is installed.
    std::int32_t cards = 3;

    std::int32_t VariantId() const override { return 0; }
    bool ChangesLocked(std::int32_t key) const override { return key == 7; }
    bool ShowsNotice(std::int32_t id) const override { return id == 11; }
    std::int32_t CardsPerPage() const override { return cards; }
    // The overrides here are chosen to contradict the hooks' defaults for the ids the tests ask
    // about. Id 2 is hidden here but shown by default, so a hook that ignored its provider would
    // be noticed.
    bool ShowsCharacter(std::int32_t id) const override { return id != 2; }
    bool JoinsCharacter(std::int32_t key) const override { return key != 3; }
    std::int32_t LinkedRecord(std::int32_t id) const override { return id + 1; }
    // Both arguments enter the result with different weights, so swapping them would show: (5, 0)
    // gives 50, while (0, 5) would give 5.
    std::int32_t LinkedValue(std::int32_t id, std::int32_t value) const override { return id * 10 + value; }
    bool FlagA(std::int32_t id) const override { return id == 1; }
    bool FlagB(std::int32_t id) const override { return id == 2; }
    std::int32_t FlagC(std::int32_t id) const override { return id * 2; }
    bool ShowsLevel(std::int32_t id) const override { return id != 5; }
    // The list is neither sorted nor free of zero, so the test also sees whether the rules pass it
    // on as it is.
    std::vector<std::int32_t> GetEquipmentSlotIds() const override { return {1, 0, 3}; }
};

using EquipmentRuleHooksTest = EngineTest;

TEST_F(EquipmentRuleHooksTest, WithoutAProviderTheHooksAnswerTheGamesOwnRules) {
    const game::ServiceHub& hub = game::ServiceHub::Instance();
    const auto& change = hub.GetSideHook<game::EquipChangeRule>();
    const auto& cards = hub.GetSideHook<game::MemberCardRule>();
    const auto& pane = hub.GetSideHook<game::EquipPaneRule>();
    const auto& level = hub.GetSideHook<game::LevelDisplayRule>();
    EXPECT_FALSE(change.ChangesLocked(7));
    EXPECT_FALSE(change.ShowsNotice(11));
    EXPECT_EQ(cards.CardsPerPage(), 4);
    EXPECT_TRUE(cards.ShowsCharacter(2));
    EXPECT_TRUE(cards.JoinsCharacter(3));
    // Zero is the answer for no linked record. The arguments match those of the provider test,
    // where the same call gives 6.
    EXPECT_EQ(pane.LinkedRecord(5), 0);
    EXPECT_EQ(pane.LinkedValue(5, 0), 0);
    EXPECT_FALSE(pane.FlagA(1));
    EXPECT_FALSE(pane.FlagB(2));
    EXPECT_EQ(pane.FlagC(3), 0);
    EXPECT_TRUE(level.ShowsLevel(5));
    // A null character is not usable for a record, yet the condition rule below counts as met for
    // null. The two defaults point in opposite directions.
    EXPECT_FALSE(hub.GetSideHook<game::CharacterRecordRule>().IsUsable(nullptr, 51));
    EXPECT_TRUE(hub.GetSideHook<game::CharacterConditionRule>().IsMet(nullptr));
    EXPECT_EQ(hub.GetSideHook<game::RecordTextRule>().GetTextKey(51), "");

    const game::EquipmentVariantRuleProvider& rules = hub.GetSideHook<game::EquipmentVariantRule>().Rules();
    // Without a provider, Rules() still refers to a usable object, and its default is the six
    // slots 1 to 6 in ascending order.
    EXPECT_EQ(rules.GetEquipmentSlotIds(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(rules.AllowsEquipmentDetail());
    // The flags are joined with ||, so a single one that is true fails the check, though the
    // failure does not say which one.
    EXPECT_FALSE(rules.UsesEquipmentMemberOrder() || rules.UsesFirstAutoEquip() ||
                 rules.ComparesInModeZero() || rules.ShowsEquipmentClassNote() ||
                 rules.ReturnsThroughFrame() || rules.HasEquipmentParameterPage() ||
                 rules.NamesCardsFromRecords());
}

TEST_F(EquipmentRuleHooksTest, OneInstalledProviderAnswersEveryEquipmentHook) {
    game::ServiceHub& hub = game::ServiceHub::Instance();
    auto provider = std::make_shared<EquipmentVariantProvider>();
    // The provider is kept in a shared pointer on the test's side too, because its card count is
    // changed later while the hub is using it.
    hub.InstallProvider(provider);
    const auto& change = hub.GetSideHook<game::EquipChangeRule>();
    const auto& cards = hub.GetSideHook<game::MemberCardRule>();
    const auto& pane = hub.GetSideHook<game::EquipPaneRule>();
    EXPECT_TRUE(change.ChangesLocked(7));
    // Key 8 is asked as well, to show that the answer depends on the key and is not simply true
    // once a provider exists.
    EXPECT_FALSE(change.ChangesLocked(8));
    EXPECT_TRUE(change.ShowsNotice(11));
    EXPECT_EQ(cards.CardsPerPage(), 3);
    EXPECT_FALSE(cards.ShowsCharacter(2));
    EXPECT_FALSE(cards.JoinsCharacter(3));
    EXPECT_EQ(pane.LinkedRecord(5), 6);
    // LinkedValue computes 5 * 10 + 0 = 50.
    EXPECT_EQ(pane.LinkedValue(5, 0), 50);
    EXPECT_TRUE(pane.FlagA(1));
    EXPECT_TRUE(pane.FlagB(2));
    // FlagC is a number despite its name: 3 * 2 = 6.
    EXPECT_EQ(pane.FlagC(3), 6);
    EXPECT_FALSE(hub.GetSideHook<game::LevelDisplayRule>().ShowsLevel(5));
    const game::EquipmentVariantRuleProvider& variant = hub.GetSideHook<game::EquipmentVariantRule>().Rules();
    EXPECT_EQ(variant.GetEquipmentSlotIds(), (std::vector<std::int32_t>{1, 0, 3}));
    EXPECT_TRUE(variant.AllowsEquipmentDetail()) << "what the variant leaves keeps the default";

    // A page count below one would page nothing: it counts as one card a page.
    provider->cards = 0;
    // The count was changed after installation, so the hook must ask the provider on every call
    // and apply the lower limit to the fresh answer: 0 becomes 1, while the earlier 3 passed
    // through unchanged.
    EXPECT_EQ(cards.CardsPerPage(), 1);
}

}  // namespace
