// The unit view variants as the sample's battle spawner sets them up: a foe's view rebuilt from its sprite
// record, and a member's sprite view that condition 607 gives its part layers in build variant 6.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/app/SamplePrefabs.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/battle/units/UnitFollowerSprite.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/BuildVariantSource.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/data/master/RecordTestSupport.h"

namespace {

// Answers 6 whatever the data says, which puts the condition test in the variant it needs.
class SixthVariant final : public game::BuildVariantSource {
public:
    std::int32_t VariantId() const override { return 6; }
};

// Gives each test loaded master data and a spawner that has finished loading, so a test can spawn
// units at once.
class SampleUnitViewsTest : public MasterDataTestBase {
protected:
    void SetUp() override {
        // A fatal failure here or in the wait below keeps the test body from running on a spawner
        // that is not ready.
        ASSERT_TRUE(LoadAll());
        game::SamplePrefabs::RegisterBattle();
        spawner.Setup(1, 0);
        spawner.Load();
        // Load finishes over later frames, so the host has to run until the spawner reports ready,
        // for 200 frames at most.
        ASSERT_TRUE(host.RunUntil([&] { return spawner.IsReady(); }, 200));
    }
    game::BattleObjectSpawner spawner;
};

TEST_F(SampleUnitViewsTest, AFoesLookOfZeroRebuildsItFromItsSpriteRecord) {
    eng::GameObject* enemies = eng::GameObject::Create("Enemies");
    game::EnemyUnitView* view = spawner.Spawn(*data->Get<game::EnemyRecord>(1), enemies->transform());
    ASSERT_NE(view, nullptr);
    // With the sprite cleared first, the check for a sprite below can pass only if RefreshLook
    // puts one back.
    view->body->SetSprite(nullptr);
    view->RefreshLook(spawner, nullptr, 0, 2);
    ASSERT_NE(view->body->GetSprite(), nullptr) << "rebuilt from sprite record " << view->spriteRecordId;
    EXPECT_FLOAT_EQ(view->body->GetSprite()->rect().width, 32.0f);
    EXPECT_EQ(view->body->displayMode, 1) << "formation kind 2 shows the body in display mode 1";
}

TEST_F(SampleUnitViewsTest, Condition607InVariantSixShowsTheFollowerOnce) {
    // Installed before the member is spawned, so both the set-up and the later refreshes run under
    // variant 6.
    game::BuildVariantHolder::Instance().Install(std::make_unique<SixthVariant>());
    eng::GameObject* party = eng::GameObject::Create("Party");
    game::PartyUnitView* view = spawner.SpawnAt(0, 0, 1, party->transform(), false);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->followerSprite) << "the set-up gives the view its follower";
    EXPECT_FALSE(view->followerSprite->gameObject()->activeSelf()) << "hidden until a condition shows it";

    // The record's owner stays in a local because the list below holds only a raw pointer to it;
    // it must outlive both refreshes.
    const auto record = master_test::MakeRecord<game::ConditionRecord>({{0, 990}, {1, 607}});
    const std::vector<const game::ConditionRecord*> conditions{record.get()};
    // Any value other than -1 would do: the check for -1 below then shows that the refresh reset
    // it.
    view->shownFrame = 3;
    view->RefreshLook(&conditions, 0);
    EXPECT_TRUE(view->hasPartLayers);
    EXPECT_TRUE(view->followerSprite->gameObject()->activeSelf());
    EXPECT_EQ(view->shownFrame, -1) << "the first frame after applies its offsets";
    EXPECT_EQ(view->followerSprite->target.get(), view->body.get()) << "it follows the body";
    // The same conditions are applied a second time, to show that a repeat does not switch the
    // follower off again.
    view->RefreshLook(&conditions, 0);
    EXPECT_TRUE(view->followerSprite->gameObject()->activeSelf()) << "a later rebuild keeps it shown";
}

}  // namespace
