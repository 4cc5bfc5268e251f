// Variant 6's play-time value and the refresh of a restored character of id 8: the half hours from 1 to
// 199, every other record's own value, and the ability pairs a character gives up and completes.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "game/data/hooks/CharacterRulesProvider.h"
#include "game/data/hooks/HubSlot.h"
#include "game/data/hooks/RecordValueSelectorHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/party/PartyTestSupport.h"
#include "game/state/party/Variant6CharacterSync.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/debug/SharedContext.h"

namespace variant6_character_sync {

using game::OwnedCharacter;
using game::Variant6CharacterSync;

// Sample abilities with ability items: Mend (5), Ember (7), Frost (8); Bite (10) has none.
constexpr int kSyncMend = 5;
constexpr int kEmber = 7;
constexpr int kFrost = 8;
constexpr int kBite = 10;
// SetUp adds this command so that its pair group can serve as the second list of a character.
constexpr int kEntryCommand = 17;

class FullAtHundred final : public game::CharacterRulesProvider {
public:
    std::int32_t VariantId() const override { return 0; }
    std::int32_t GetFullValue() const override { return 100; }
};

class Variant6CharacterSyncTest : public PartyDataTest {
protected:
    void SetUp() override {
        // The command row has to be in the table before Load, and the character comes last because
        // it needs a loaded record.
        Append("command",
               party_test::Line<game::CommandRecord>({{0, kEntryCommand}}, {{0, "command.k"}}) + "\n");
        Load();
        game::ServiceHub::Instance().SetProvider(game::HubSlot::CommonHookC,
                                                 std::make_shared<FullAtHundred>());
        // The test keeps its own pointer to the shared context, so a pair list set later in a test
        // is seen by the refresh.
        context = std::make_shared<game::RunContext>();
        game::SharedContext::Instance().SetCurrent(context);
        synced = MakeCharacter(Variant6CharacterSync::kSyncedCharacter);
    }
    // SharedContext outlives the test, so the context is taken off to keep its pairs from the next
    // test.
    void TearDown() override { game::SharedContext::Instance().SetCurrent(nullptr); }

    // Every character made here gets record 4 and differs by its id. Whether the refresh applies
    // thus depends on the id, not on the record.
    std::shared_ptr<OwnedCharacter> MakeCharacter(std::int32_t characterId) {
        auto character = std::make_shared<OwnedCharacter>();
        character->SetCharacterRecord(data->Get<game::CharacterRecord>(4), true);
        character->SaveBlock().CharacterId = characterId;
        character->SetId(characterId);
        return character;
    }
    // The second record is left null, so an ability item found on an entry afterwards was set by
    // the refresh.
    std::shared_ptr<game::IdPairRecord> Entry(int ability, int progress) const {
        return std::make_shared<game::IdPairRecord>(data->Get<game::AbilityRecord>(ability), nullptr,
                                                    progress);
    }
    // (ability, progress) of each entry, in order.
    static std::vector<std::pair<int, int>> Listed(const OwnedCharacter::PairList& entries) {
        std::vector<std::pair<int, int>> listed;
        for (const auto& entry : entries)
            listed.emplace_back(entry->GetData().FirstId, entry->GetValue());
        return listed;
    }
    // Returns a reference into the character, so an assignment to it changes the list that the
    // refresh works on.
    OwnedCharacter::PairList& CommandList(OwnedCharacter& character) {
        return character.PairGroups()[data->Get<game::CommandRecord>(kEntryCommand)];
    }

    std::shared_ptr<game::RunContext> context;
    std::shared_ptr<OwnedCharacter> synced;
};

TEST_F(Variant6CharacterSyncTest, RecordOneFiftyFourCountsThePlayTimesHalfHoursFromOneTo199) {
    const Variant6CharacterSync sync;
    // Seconds over 1800, rounded down and kept within 1 to 199: 3599.9 gives 1, 10799 gives 5, and
    // 360000 gives 200, cut to 199. The 1.0e300 is far outside int, so the bound has to apply
    // before the conversion.
    const std::vector<std::pair<double, int>> cases{{0.0, 1},     {3599.9, 1},     {3600.0, 2},
                                                    {10799.0, 5}, {360000.0, 199}, {1.0e300, 199}};
    for (const auto& [seconds, halfHours] : cases) {
        game::UserDataManager::Instance().SetPlayTime(seconds);
        EXPECT_EQ(sync.SelectValue(154, 3), halfHours) << seconds;
        EXPECT_EQ(sync.SelectValue(155, 17), 17) << "any other record keeps its value, at " << seconds;
    }
}

TEST_F(Variant6CharacterSyncTest, APairGivesUpAnEntryOfTheFirstAndCompletesTheSecondInBothLists) {
    context->abilityRefreshPairs = {{kSyncMend, kEmber}, {kFrost, kFrost}};
    // In the main list the first pair drops the Mend at 40 and adds Ember at 100, then the second
    // drops Frost at 20 and adds Frost at 100. One pair removes one entry, so the Mend at 60
    // stays.
    synced->Pairs() = {Entry(kSyncMend, 40), Entry(kFrost, 20), Entry(kSyncMend, 60)};
    // The command's list holds the same entry objects as the main list but is a list of its own,
    // so each needs its own removal and addition.
    CommandList(*synced) = {synced->Pairs()[0], synced->Pairs()[1]};
    Variant6CharacterSync::RefreshCharacter(*synced);
    // Frost's pair of equal ids takes its one entry off and adds a complete one at the end.
    EXPECT_EQ(Listed(synced->Pairs()),
              (std::vector<std::pair<int, int>>{{kSyncMend, 60}, {kEmber, 100}, {kFrost, 100}}));
    EXPECT_EQ(Listed(CommandList(*synced)), (std::vector<std::pair<int, int>>{{kEmber, 100}, {kFrost, 100}}));
    EXPECT_EQ(synced->Pairs()[1]->GetSecond()->GetId(), 27) << "Ember's ability item";
    EXPECT_EQ(game::UserDataManager::Instance().HeldAbilityItemIds(), (std::vector<std::int32_t>{27, 28}))
        << "the second abilities' items are known party-wide";
}

TEST_F(Variant6CharacterSyncTest, AHeldSecondAbilityIsCompletedInPlace) {
    context->abilityRefreshPairs = {{kSyncMend, kEmber}};
    // Ember is held at 30, so its value rises to 100 and no second Ember is added; Mend is given
    // up all the same.
    synced->Pairs() = {Entry(kEmber, 30), Entry(kSyncMend, 10)};
    Variant6CharacterSync::RefreshCharacter(*synced);
    EXPECT_EQ(Listed(synced->Pairs()), (std::vector<std::pair<int, int>>{{kEmber, 100}}));
}

TEST_F(Variant6CharacterSyncTest, OtherCharactersAndPairsWithoutAnAbilityItemStayAsTheyAre) {
    // Bite has no ability item, so the whole pair is passed over, the removal of Mend included.
    context->abilityRefreshPairs = {{kSyncMend, kBite}};
    synced->Pairs() = {Entry(kSyncMend, 40)};
    Variant6CharacterSync::RefreshCharacter(*synced);
    EXPECT_EQ(Listed(synced->Pairs()), (std::vector<std::pair<int, int>>{{kSyncMend, 40}}))
        << "a pair that cannot be completed loses nothing";

    context->abilityRefreshPairs = {{kSyncMend, kEmber}};
    const auto other = MakeCharacter(4);
    other->Pairs() = {Entry(kSyncMend, 40)};
    Variant6CharacterSync::RefreshCharacter(*other);
    EXPECT_EQ(Listed(other->Pairs()), (std::vector<std::pair<int, int>>{{kSyncMend, 40}}));
}

TEST_F(Variant6CharacterSyncTest, RestoringTheCharacterRefreshesItThroughTheHook) {
    game::ServiceHub::Instance().SetProvider(game::HubSlot::PartyHookE,
                                             std::make_shared<Variant6CharacterSync>());
    context->abilityRefreshPairs = {{kSyncMend, kEmber}};
    synced->Pairs() = {Entry(kSyncMend, 40)};
    // The test does not call RefreshCharacter itself: the restore reaches it through the provider,
    // which has to be in the slot before.
    game::CharacterCreation::RestoreSaved(synced, false);
    EXPECT_EQ(Listed(synced->Pairs()), (std::vector<std::pair<int, int>>{{kEmber, 100}}));
}

}  // namespace variant6_character_sync
