/*
 * Uses restoring items on a saved party member through PartyRules and checks HP, MP, conditions
 * and item counts afterwards. SetUp builds the user data first and then installs the
 * saved-character handlers that carry the effects out. The helpers look the first character up
 * again on each call, so a test reads what the use left behind. Most of the flow is add a copy,
 * set the member's state, ask IsUsableOn, then use; the closing test instead drives one handler
 * directly through Prepare, GetOutcome and Finish.
 */
#include "game/battle/apply/SavedCharacterEffect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/menu/owned/SlotListFixture.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/PartyRules.h"

#include "game/data/master/ConditionRecord.h"
#include "game/state/party/CharacterStatus.h"

namespace {

constexpr std::int32_t kHerbTonic = 1;
constexpr std::int32_t kManaDraught = 2;
constexpr std::int32_t kClearwater = 3;
constexpr std::int32_t kSmellingSalts = 4;
// The poison's condition record.
constexpr std::int32_t kPoison = 2;

// The sample's restoring items used on a saved member with the handlers start-up installs, as the item screen
// uses them on the field.
class SampleItemUseTest : public slot_list_test::SlotListFixture {
protected:
    void SetUp() override {
        SlotListFixture::SetUp();
        game::SavedCharacterEffect::Install();
    }
    static game::OwnedCharacter& Ada() { return *game::UserDataManager::Instance().Characters().front(); }
    static game::PartyMemberStatus& Status() { return *Ada().GetParameters(); }
    static bool Poisoned() {
        const auto& held = Status().Conditions();
        // A null entry in the held conditions is skipped before its id is read.
        return std::any_of(held.begin(), held.end(), [](const game::ConditionRecord* record) {
            return record != nullptr && record->GetId() == kPoison;
        });
    }
    // Gives the count of the first entry with this id, or 0 when there is none, so a used-up item
    // reads 0 whether its entry is gone or merely empty.
    static std::int32_t Count(std::int32_t itemId) {
        for (const auto& item : game::UserDataManager::Instance().GetItemsA())
            if (item->GetId() == itemId)
                return item->GetCount();
        return 0;
    }
    static bool UseOnAda(std::int32_t itemId) {
        const std::array<std::int32_t, 1> ids{Ada().GetId()};
        return game::PartyRules::UseItem(itemId, ids);
    }
};

TEST_F(SampleItemUseTest, TheHerbTonicRestoresItsAmountUpToTheMaximumAndOneCopyGoes) {
    const std::int32_t max = Status().GetMaxHp();
    // With a maximum above 60 the first case, 10 to 60, stays clear of the cap, and max - 50 is
    // still above 10, so no case starts from a fallen member.
    ASSERT_GT(max, 60);
    const struct {
        std::int32_t before;
        std::int32_t after;
    } cases[] = {{10, 60}, {max - 1, max}, {max - 50, max}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        // Each pass brings its own copy, so a count of 0 at its end shows that exactly this one
        // was taken.
        game::PartyRules::AddItemById(kHerbTonic, 1);
        Status().SetCurrentHp(c.before);
        ASSERT_TRUE(game::PartyRules::IsUsableOn(kHerbTonic, Ada().GetId()));
        ASSERT_TRUE(UseOnAda(kHerbTonic));
        EXPECT_EQ(Status().GetCurrentHp(), c.after);
        EXPECT_EQ(Count(kHerbTonic), 0) << "the only copy is used up";
    }
}

TEST_F(SampleItemUseTest, ATonicIsNotUsableOnAMemberAtFullHpOrFallenAndUsingItAnywayChangesNothing) {
    game::PartyRules::AddItemById(kHerbTonic, 2);
    for (const std::int32_t hp : {Status().GetMaxHp(), 0}) {
        SCOPED_TRACE(hp);
        Status().SetCurrentHp(hp);
        EXPECT_FALSE(game::PartyRules::IsUsableOn(kHerbTonic, Ada().GetId()));
        // The result is not checked here; what counts is that HP stays at the maximum or at 0.
        UseOnAda(kHerbTonic);
        EXPECT_EQ(Status().GetCurrentHp(), hp);
    }
}

TEST_F(SampleItemUseTest, TheDraughtRestoresMpTheClearwaterCuresPoisonAndTheSaltsReviveTheFallen) {
    game::PartyRules::AddItemById(kManaDraught, 1);
    Status().SetCurrentMp(0);
    ASSERT_TRUE(game::PartyRules::IsUsableOn(kManaDraught, Ada().GetId()));
    const std::int32_t hp = Status().GetCurrentHp();
    ASSERT_TRUE(UseOnAda(kManaDraught));
    EXPECT_EQ(Status().GetCurrentMp(), std::min(30, Status().GetMaxMp()));
    EXPECT_EQ(Status().GetCurrentHp(), hp) << "MP only";

    // Two copies, so that the count of 1 below shows a single use takes a single copy.
    game::PartyRules::AddItemById(kClearwater, 2);
    EXPECT_FALSE(game::PartyRules::IsUsableOn(kClearwater, Ada().GetId())) << "not poisoned";
    game::CharacterStatus::AddCondition(Ada().GetId(), kPoison);
    ASSERT_TRUE(Poisoned());
    ASSERT_TRUE(game::PartyRules::IsUsableOn(kClearwater, Ada().GetId()));
    ASSERT_TRUE(UseOnAda(kClearwater));
    EXPECT_FALSE(Poisoned());
    EXPECT_EQ(Count(kClearwater), 1);

    game::PartyRules::AddItemById(kSmellingSalts, 1);
    EXPECT_FALSE(game::PartyRules::IsUsableOn(kSmellingSalts, Ada().GetId())) << "not fallen";
    Status().SetCurrentHp(0);
    ASSERT_TRUE(game::PartyRules::IsUsableOn(kSmellingSalts, Ada().GetId()));
    ASSERT_TRUE(UseOnAda(kSmellingSalts));
    // The division is whole-numbered with a floor of 1: a maximum of 3 gives 0 and so revives with
    // 1 HP.
    EXPECT_EQ(Status().GetCurrentHp(), std::max(Status().GetMaxHp() / 4, 1)) << "a quarter of the maximum";
    EXPECT_EQ(Count(kSmellingSalts), 0);
}

TEST_F(SampleItemUseTest, AnMpEffectIsCarriedOutOnce) {
    game::PartyRules::AddItemById(kManaDraught, 1);
    Status().SetCurrentMp(0);
    game::SavedCharacterEffect mp(20, 3);
    // HP is low but not 0, so an effect that wrongly touched HP would show in the check at the
    // end.
    Status().SetCurrentHp(1);
    mp.Prepare(Ada(), *game::UserDataManager::Instance().GetItemsA().front());
    ASSERT_NE(mp.GetOutcome(), game::ItemEffectHandler::kNoChange);
    mp.Finish();
    // MP started at 0, so with a maximum of 40 a second helping would read 40 instead of 20.
    mp.Finish();
    EXPECT_EQ(Status().GetCurrentMp(), std::min(20, Status().GetMaxMp())) << "carried out once";
    EXPECT_EQ(Status().GetCurrentHp(), 1);
}

}  // namespace
