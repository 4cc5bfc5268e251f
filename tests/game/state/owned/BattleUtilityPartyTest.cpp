/*
 * Checks two BattleUtility queries on real engine and save-data objects: how many party characters
 * can act, and whether a sprite is impossible to see. AddMember registers each character in the
 * shared user data and in the active party entry, and Party reads the result back for the count.
 * The fixture owns the condition records, since the characters hold only pointers to them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/master/CharacterSaveBlock.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/state/userdata/UserDataManager.h"
#include "support/EngineTest.h"

namespace {

using game::BattleUtility;

class BattleUtilityPartyTest : public EngineTest {
protected:
    // The singleton outlives each test, so characters left by an earlier one would otherwise join
    // this party and change the counts.
    BattleUtilityPartyTest() { game::UserDataManager::Instance().Clear(); }

    // A party character of the id in the slot, holding a base condition of each category given.
    void AddMember(std::int32_t id, std::int32_t slot, const std::vector<std::int32_t>& categories) {
        game::CharacterSaveBlock block;
        block.Id = id;
        block.Active = true;
        auto character = std::make_shared<game::OwnedCharacter>(std::move(block));
        character->SetParameters(game::PartyMemberStatus(character.get(), {}));
        for (std::int32_t category : categories) {
            records.push_back(
                master_test::MakeRecord<game::ConditionRecord>({{0, 1}, {1, 1}, {18, category}}));
            // The list takes a raw pointer. The records vector may grow and move its unique_ptrs,
            // yet the records themselves keep their addresses, so pointers handed to earlier
            // members stay valid.
            character->GetParameters()->Conditions().push_back(records.back().get());
        }
        game::UserDataManager::Instance().Characters().push_back(character);
        game::PartyFacade::Instance().SetActiveEntry(slot, id, 1);
    }
    static std::vector<std::shared_ptr<game::OwnedCharacter>> Party() {
        return game::UserDataManager::Instance().GetPartyCharacters();
    }
    std::vector<std::unique_ptr<game::ConditionRecord>> records;
};

TEST_F(BattleUtilityPartyTest, CharactersWithACategory1Or3BaseConditionAreNotCounted) {
    AddMember(1, 0, {});
    AddMember(2, 1, {1});
    AddMember(3, 2, {3});
    // Two conditions, neither of category 1 or 3, do not bar this member, so ids 1 and 4 are the
    // two counted below.
    AddMember(4, 3, {2, 0});
    EXPECT_EQ(BattleUtility::CountCharactersAbleToAct(Party(), {1, 2, 3, 4}), 2);
    // Id 1 can act and each mention of it adds one, so the result follows the id list, not the
    // distinct characters.
    EXPECT_EQ(BattleUtility::CountCharactersAbleToAct(Party(), {1, 1}), 2)
        << "an id named twice counts twice";
    EXPECT_EQ(BattleUtility::CountCharactersAbleToAct(Party(), {}), 0);
    EXPECT_THROW(BattleUtility::CountCharactersAbleToAct(Party(), {1, 9}), eng::NullReferenceException)
        << "no character has id 9";
}

TEST_F(BattleUtilityPartyTest, ASpriteIsInvisibleWhenEitherSwitchAndColourPairHidesIt) {
    EXPECT_FALSE(BattleUtility::IsSpriteInvisible(nullptr));
    auto* object = eng::GameObject::Create("sprite");
    auto* renderer = object->AddComponent<eng::SpriteRenderer>();
    EXPECT_FALSE(BattleUtility::IsSpriteInvisible(renderer)) << "no material";
    struct Case {
        int switchValue;
        float firstAlpha;
        float amount;
        float secondAlpha;
        bool invisible;
    };
    // With switch 0 the first colour decides: alpha 0 hides, 0.5 does not. With switch 1 the
    // amount and the second alpha must both be 0, so a second alpha of 0.2 or an amount of 0.01
    // keeps the sprite visible.
    for (const Case& c : std::vector<Case>{{0, 0.0f, 1.0f, 1.0f, true},
                                           {1, 0.0f, 1.0f, 1.0f, false},
                                           {0, 0.5f, 1.0f, 1.0f, false},
                                           {1, 1.0f, 0.0f, 0.0f, true},
                                           {1, 1.0f, 0.0f, 0.2f, false},
                                           {1, 1.0f, 0.01f, 0.0f, false}}) {
        eng::Material* material = renderer->material();
        material->SetFloat(BattleUtility::kSpriteSwitchProperty, static_cast<float>(c.switchValue));
        material->SetColor(BattleUtility::kSpriteColourProperty, eng::Color{1.0f, 1.0f, 1.0f, c.firstAlpha});
        material->SetFloat(BattleUtility::kSpriteAmountProperty, c.amount);
        material->SetColor(BattleUtility::kSpriteSecondColourProperty,
                           eng::Color{1.0f, 1.0f, 1.0f, c.secondAlpha});
        EXPECT_EQ(BattleUtility::IsSpriteInvisible(renderer), c.invisible)
            << c.switchValue << " " << c.firstAlpha << " " << c.amount << " " << c.secondAlpha;
    }
}

}  // namespace
