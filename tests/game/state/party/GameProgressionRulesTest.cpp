/*
 * Checks how GameProgressionRules turns experience and battle rewards into levels, parameter
 * growth and learned abilities. Most tests prepare Ada, call LevelUp with a seed and an optional
 * reward, and then read her parameters, ability entries and marks; the foe-ability test calls its
 * two methods directly. Learning is driven by learn records that the tests add to the master data,
 * and the value at which an ability counts as mastered comes from a provider in the ServiceHub.
 * That hub is a singleton shared between tests, so the fixtures install their providers after the
 * base set-up and remove them before the base tear-down.
 */
#include "game/state/party/GameProgressionRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Console.h"
#include "engine/math/Random.h"
#include "game/data/hooks/CharacterListProvider.h"
#include "game/data/hooks/ItemPointHook.h"
#include "game/data/hooks/MarkCheckHook.h"
#include "game/data/hooks/MarkHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/GrowthRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/LearnRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleReward.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/PartyRules.h"
#include "game/state/party/SamplePartyTestSupport.h"
#include "game/state/userdata/UserDataManager.h"

namespace {

using game::GameProgressionRules;
using game::LearnRecord;
using game::OwnedCharacter;
using game::ParameterKind;
using master_test::PutRecord;

// The ceiling for an ability's points in these tests: 300 or 400 earned points are both stored as
// 255.
constexpr std::int32_t kMastery = 255;

// Supplies the mastery value through the hub, so the expectations can be written against kMastery.
class Mastery final : public game::CharacterListProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    std::int32_t LimitValue() const override { return kMastery; }
};

// Ada as the sample makes her: job 1, growth id 1 in level group 2 (level 2 at 23 experience, 3 at 36, 4 at
// 48), experience 10 at level 1; she learns Cleave (ability 18) at level 3.
class GameProgressionRulesTest : public party_test::SamplePartyTest {
protected:
    // The base set-up and the sample party come first; Ada() has no character to return before
    // that.
    void SetUp() override {
        SamplePartyTest::SetUp();
        CreateSampleParty();
        game::ServiceHub::Instance().SetProvider(game::HubSlot::MenuHookH, std::make_shared<Mastery>());
    }
    // Clears the slot because the hub outlives the test and would otherwise hand this provider to
    // the next one.
    void TearDown() override {
        game::ServiceHub::Instance().SetProvider(game::HubSlot::MenuHookH, nullptr);
        SamplePartyTest::TearDown();
    }

    OwnedCharacter& Ada() { return *game::UserDataManager::Instance().Characters()[0]; }
    static game::PartyMemberStatus& Status(OwnedCharacter& character) { return *character.GetParameters(); }
    static std::int32_t Level(OwnedCharacter& character) {
        return Status(character).GetPermanentBonus(ParameterKind::Level);
    }
    // Experience (the capped value) through the bonus, as the rewards store it.
    static void SetExperience(OwnedCharacter& character, std::int32_t experience) {
        // Takes the old bonus out before working out the new one, so repeated calls replace it and
        // do not add up. With 10 experience and no bonus, a target of 36 gives 36 - (10 - 0) = 26.
        character.SetBonus(experience - (character.GetCappedValue() - character.GetBonus()));
    }
    // Passes over null entries and entries without an ability, and returns null when the ability
    // is not held. Tests use that null as the proof that nothing was learned.
    static std::shared_ptr<game::IdPairRecord> Entry(const OwnedCharacter& character,
                                                     std::int32_t abilityId) {
        for (const auto& entry : character.Pairs())
            if (entry != nullptr && entry->GetFirst() != nullptr && entry->GetFirst()->GetId() == abilityId)
                return entry;
        return nullptr;
    }
    // Looks in the character's list of new ids, which is separate from the entries: an ability can
    // have an entry and points without being listed here.
    static bool NewlyLearned(const OwnedCharacter& character, std::int32_t abilityId) {
        const auto& ids = character.IdListC();
        return std::find(ids.begin(), ids.end(), abilityId) != ids.end();
    }
    // A learn record of our own (id 50 and above), teaching through the item.
    static void Learn(std::int32_t id, std::int32_t type, std::int32_t key, std::int32_t perPoint,
                      std::int32_t group, std::int32_t itemId) {
        // The meaning of key depends on the type: a level for kByLevel, a job for kByJobPoints and
        // a worn item for kByEquippedItem. The last column names an item, not an ability, so item
        // 24 leads to ability 4 and item 23 to ability 3.
        PutRecord<LearnRecord>({{0, id}, {1, type}, {2, key}, {3, perPoint}, {4, group}, {5, itemId}});
    }

    GameProgressionRules rules;
};

TEST_F(GameProgressionRulesTest, TwoLevelsGainedApplyBothGrowthRowsAndTheLevelsLearningFromOneSeed) {
    OwnedCharacter& ada = Ada();
    ASSERT_EQ(Level(ada), 1);
    const std::int32_t hp = Status(ada).GetPermanentBonus(ParameterKind::MaxHp);
    const std::int32_t mp = Status(ada).GetPermanentBonus(ParameterKind::MaxMp);
    // Exactly the threshold of level 3 and short of the 48 for level 4, so two levels are gained
    // in one call.
    SetExperience(ada, 36);
    // Copied once the experience is set and before the first LevelUp, because the comparison at
    // the end needs a second run from the same starting state.
    OwnedCharacter copy(ada);
    eng::Random::InitState(5);
    // Recorded to show that the seed 77 passed to LevelUp does not disturb the global generator:
    // its state must be the same afterwards.
    const eng::Random::State game = eng::Random::state();

    rules.LevelUp(ada, 77, nullptr);
    EXPECT_EQ(eng::Random::state(), game) << "the game's own sequence goes on where it was";
    EXPECT_EQ(Level(ada), 3);
    EXPECT_EQ(Status(ada).GetPermanentBonus(ParameterKind::MaxHp), hp + 2 * 8)
        << "the rows of levels 2 and 3";
    EXPECT_EQ(Status(ada).GetPermanentBonus(ParameterKind::MaxMp), mp + 2 * 1);
    ASSERT_NE(Entry(ada, 18), nullptr) << "Cleave, taught at level 3";
    EXPECT_EQ(Entry(ada, 18)->GetValue(), kMastery);
    EXPECT_TRUE(NewlyLearned(ada, 18));

    // The same character, data and seed grow the same.
    rules.LevelUp(copy, 77, nullptr);
    EXPECT_EQ(Level(copy), Level(ada));
    EXPECT_EQ(Status(copy).GetPermanentBonus(ParameterKind::MaxHp),
              Status(ada).GetPermanentBonus(ParameterKind::MaxHp));
    EXPECT_EQ(copy.IdListC(), ada.IdListC());
}

TEST_F(GameProgressionRulesTest, ExperienceShortOfTheNextLevelStillRunsThePointLearning) {
    OwnedCharacter& ada = Ada();
    const std::int32_t hp = Status(ada).GetPermanentBonus(ParameterKind::MaxHp);
    // Job 1's points: 10 a reward point teach Flee (item 24); a record whose item is no ability item
    // (the Herb Tonic) is passed over and the one after it still teaches Pilfer (item 23).
    Learn(50, LearnRecord::kByJobPoints, 1, 2, 0, 1);
    // With 30 reward points this record earns 30 * 10 = 300, above the ceiling, and the next one
    // 30 * 1 = 30, below it. The two cover both sides of the cap in one call.
    Learn(51, LearnRecord::kByJobPoints, 1, 10, 0, 24);
    Learn(52, LearnRecord::kByJobPoints, 1, 1, 0, 23);
    // A by-level record for level 1 (already reached) teaches nothing.
    Learn(53, LearnRecord::kByLevel, 1, 0, 1, 25);
    game::BattleReward reward;
    reward.rewardPoints = 30;
    ASSERT_NE(Entry(ada, 1), nullptr);
    // The Herb Tonic's item id equals Slash's ability id, so Slash's value is kept to show that
    // the two ids are not mixed up.
    const std::int32_t slash = Entry(ada, 1)->GetValue();

    // Her 10 experience is short of the 23 for level 2, so whatever changes here comes from the
    // reward alone.
    rules.LevelUp(ada, 5, &reward);
    EXPECT_EQ(Level(ada), 1);
    EXPECT_EQ(Status(ada).GetPermanentBonus(ParameterKind::MaxHp), hp);
    EXPECT_EQ(Entry(ada, 5), nullptr) << "no by-level learning without a level gained";
    ASSERT_NE(Entry(ada, 4), nullptr);
    EXPECT_EQ(Entry(ada, 4)->GetValue(), kMastery) << "300 points, held at the mastery value";
    EXPECT_TRUE(NewlyLearned(ada, 4));
    ASSERT_NE(Entry(ada, 3), nullptr);
    EXPECT_EQ(Entry(ada, 3)->GetValue(), 30) << "below the mastery value";
    EXPECT_EQ(Entry(ada, 1)->GetValue(), slash) << "the Herb Tonic record left Slash alone";
}

TEST_F(GameProgressionRulesTest, AMissingGrowthRowStopsTheLevelUpWithAnErrorKeepingTheLevelsBefore) {
    OwnedCharacter& ada = Ada();
    const std::int32_t hp = Status(ada).GetPermanentBonus(ParameterKind::MaxHp);
    // Growth id 1's row of level 3 (record 2) now belongs to another growth id.
    PutRecord<game::GrowthRecord>({{0, 2}, {1, 99}, {2, 3}, {4, 50}});
    // Enough for level 4, so the rows of levels 2, 3 and 4 are due in that order. Growth ends at
    // the gap: the 8 points of level 2 stay and level 4's row is not applied either.
    SetExperience(ada, 48);

    rules.LevelUp(ada, 1, nullptr);
    EXPECT_EQ(Status(ada).GetPermanentBonus(ParameterKind::MaxHp), hp + 8) << "only level 2 grew";
    // The level does not depend on the rows having been applied, so after the error it can be
    // ahead of the growth received.
    EXPECT_EQ(Level(ada), 4) << "the level reached stays";
    EXPECT_EQ(Entry(ada, 18), nullptr) << "level 3's learning never ran";
    EXPECT_EQ(console().Count(eng::LogType::Error, "for level 3"), 1u);
}

TEST_F(GameProgressionRulesTest, OnlyACharacterWithAbility74LearnsWhatAFlaggedFoeUsed) {
    OwnedCharacter& ada = Ada();
    // Ability 74 (what lets a character learn from foes), foe ability 80 (group 504) and its ability item.
    PutRecord<game::AbilityRecord>({{0, 74}});
    PutRecord<game::AbilityRecord>({{0, 80}, {4, 504}});
    // Shares group 504 with ability 80, so the difference between the two foes below lies in the
    // flag and not in the group.
    PutRecord<game::AbilityRecord>({{0, 81}, {4, 504}});
    PutRecord<game::ContentRecord>({{0, 80}, {2, 4}, {3, 80}});
    const auto* used = game::RecordLookup::Find<game::AbilityRecord>(80);
    const auto* unflaggedUse = game::RecordLookup::Find<game::AbilityRecord>(81);
    game::BattleReward reward;
    // Each defeated foe is a flag followed by the abilities it used; only the first foe has the
    // flag set.
    reward.defeated = {{true, {used}}, {false, {unflaggedUse}}};

    EXPECT_TRUE(rules.CollectEnemySkillIds(ada, &reward).empty());
    EXPECT_FALSE(rules.LearnEnemySkills(ada, &reward));
    EXPECT_EQ(Entry(ada, 80), nullptr);

    // The entry has no item and a value of 0, so holding ability 74 is enough and it need not be
    // mastered.
    ada.Pairs().push_back(
        std::make_shared<game::IdPairRecord>(game::RecordLookup::Find<game::AbilityRecord>(74), nullptr, 0));
    EXPECT_EQ(rules.CollectEnemySkillIds(ada, &reward), (std::vector<std::int32_t>{80}))
        << "the unflagged foe's ability is not collected";
    // A missing reward is valid input and gives an empty list.
    EXPECT_TRUE(rules.CollectEnemySkillIds(ada, nullptr).empty());
    EXPECT_TRUE(rules.LearnEnemySkills(ada, &reward));
    ASSERT_NE(Entry(ada, 80), nullptr);
    // A foe's ability goes straight to the mastery value, with no points to collect over several
    // battles.
    EXPECT_EQ(Entry(ada, 80)->GetValue(), kMastery);
}

// Ten learn points a reward point for the Bronze Sword (item 11), the marks it is told of, and job 1 exempt
// while `exempt` is set.
class EquipmentLearning final : public game::ItemPointProvider,
                                public game::MarkProvider,
                                public game::MarkCheckProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    // Item 12 gets 0 here, so even if its record were read it would earn no points.
    std::int32_t GetMultiplier(std::int32_t itemId) const override { return itemId == 11 ? 10 : 0; }
    void NotifyMarkAdded(OwnedCharacter& /*character*/) const override { ++notified; }
    bool IsExempt(std::int32_t job) const override { return exempt && job == 1; }

    // Mutable because the notification arrives through a const method.
    mutable int notified = 0;
    bool exempt = false;
};

class EquipmentLearningTest : public GameProgressionRulesTest {
protected:
    // One object serves all three hooks, so a test can change its exemption and read its count
    // through the provider member.
    void SetUp() override {
        GameProgressionRulesTest::SetUp();
        provider = std::make_shared<EquipmentLearning>();
        Hub().GetSideHook<game::ItemPointHook>().SetProvider(provider);
        Hub().GetSideHook<game::MarkHook>().SetProvider(provider);
        Hub().GetSideHook<game::MarkCheckHook>().SetProvider(provider);
        // Worn the Bronze Sword teaches Flee (item 24); its own record (the sword, equipment) and one of a
        // sword not worn (item 12) teach nothing.
        Learn(60, LearnRecord::kByEquippedItem, 11, 0, 0, 11);
        Learn(61, LearnRecord::kByEquippedItem, 11, 0, 0, 24);
        Learn(62, LearnRecord::kByEquippedItem, 12, 0, 0, 23);
        game::PartyRules::AddItemById(11, 1);
        // The sword is put straight into slot 1 of the equipment map, using the store's own item
        // object and bypassing the equip rules. It has to be added to the store first or the loop
        // finds nothing.
        for (const auto& item : game::UserDataManager::Instance().GetItemsA())
            if (item != nullptr && item->GetId() == 11)
                Ada().Equipment()[1] = item;
    }
    // The three side hooks belong to the same lasting hub, so each is emptied before the base
    // fixture is taken down.
    void TearDown() override {
        Hub().GetSideHook<game::ItemPointHook>().SetProvider(nullptr);
        Hub().GetSideHook<game::MarkHook>().SetProvider(nullptr);
        Hub().GetSideHook<game::MarkCheckHook>().SetProvider(nullptr);
        GameProgressionRulesTest::TearDown();
    }
    static game::ServiceHub& Hub() { return game::ServiceHub::Instance(); }
    static game::BattleReward Reward(std::int32_t points) {
        game::BattleReward reward;
        reward.rewardPoints = points;
        return reward;
    }

    std::shared_ptr<EquipmentLearning> provider;
};

TEST_F(EquipmentLearningTest, AWornItemTeachesByItsPointsAndTheFirstMasteryGivesTheMarkOnce) {
    OwnedCharacter& ada = Ada();
    ASSERT_EQ(Entry(ada, 4), nullptr);
    const game::BattleReward few = Reward(10);
    // 10 reward points times the multiplier 10 give 100, which creates the entry but leaves it
    // short of 255.
    rules.LevelUp(ada, 3, &few);
    ASSERT_NE(Entry(ada, 4), nullptr);
    EXPECT_EQ(Entry(ada, 4)->GetValue(), 100) << "10 points a reward point, below the mastery value";
    EXPECT_TRUE(ada.Marks().empty());
    EXPECT_EQ(Entry(ada, 3), nullptr) << "Pilfer's record names a sword Ada does not wear";
    EXPECT_EQ(Entry(ada, 11), nullptr) << "the sword's own record teaches nothing";

    const game::BattleReward many = Reward(30);
    // Points add up over calls: 100 + 30 * 10 = 400, stored as 255. Reaching that value is what
    // lists the ability as new, adds mark 7 and sends one notification.
    rules.LevelUp(ada, 3, &many);
    EXPECT_EQ(Entry(ada, 4)->GetValue(), kMastery) << "400 points, held at the mastery value";
    EXPECT_TRUE(NewlyLearned(ada, 4));
    EXPECT_EQ(ada.Marks(), (std::vector<std::int32_t>{7}));
    EXPECT_EQ(provider->notified, 1);

    // The ability is already at the ceiling, so the same reward must bring neither a second mark
    // nor a second notification.
    rules.LevelUp(ada, 3, &many);
    EXPECT_EQ(ada.Marks(), (std::vector<std::int32_t>{7})) << "the mark is given once";
    EXPECT_EQ(provider->notified, 1);
}

TEST_F(EquipmentLearningTest, AnExemptJobOrAHeldSecondMarkKeepsTheMarkBack) {
    OwnedCharacter& ada = Ada();
    const game::BattleReward many = Reward(30);
    provider->exempt = true;
    // The reward would be enough for mastery at once, so the missing entry can only come from the
    // exemption.
    rules.LevelUp(ada, 3, &many);
    EXPECT_EQ(Entry(ada, 4), nullptr) << "job 1 learns nothing from what it wears";

    provider->exempt = false;
    // Set before mastery is reached. Mark 31 does not hinder the learning itself; it only keeps
    // mark 7 from being added, and its notification with it.
    ada.Marks() = {31};
    rules.LevelUp(ada, 3, &many);
    EXPECT_EQ(Entry(ada, 4)->GetValue(), kMastery);
    EXPECT_EQ(ada.Marks(), (std::vector<std::int32_t>{31})) << "mark 31 stands for it";
    EXPECT_EQ(provider->notified, 0);
}

}  // namespace
