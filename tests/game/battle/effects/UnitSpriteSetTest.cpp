/*
 * Checks how a unit's look becomes a set of named sprites and how a view takes over such a set. A
 * pair of group and id is turned into a sprite group name, the group maps part names to asset
 * paths, and the sprites already loaded from those paths fill the set. The fixture supplies each
 * of these stages: files on disk, the registry, the part list and the path lookup. The tests read
 * the set directly first, then apply it to a view whose clip is playing.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/system/assets/AssetPreloader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "game/system/debug/SharedContext.h"

namespace {

using game::BattleObjectSpawner;

// A private copy of the sample with two of a unit's three parts in the sprite group `unit_hero` (24 by 32 and
// 8 by 8), which the asset path table names for (1, 2), loaded.
class UnitSpriteSetTest : public CopiedDataTest {
protected:
    // The sprites are loaded last and waited for, because the tests compare the set with what the
    // loader already holds.
    void SetUp() override {
        // The copy's master data: a sprite view's set-up reads the asset path record of its place.
        ASSERT_TRUE(LoadAll());
        master_test::WriteFile(copy.root() / "battle" / "hero_hit.sprite.json",
                               R"({"x":0,"y":0,"width":24,"height":32})");
        master_test::WriteFile(copy.root() / "battle" / "hero_flash.sprite.json",
                               R"({"x":0,"y":0,"width":8,"height":8})");
        game::ObjectRegistry::Instance().SetStore(game::RegistryTable::Parse(R"({"entries": [
            {"key": "unit_hero", "value": {"entries": [{"key": "hit", "value": "battle/hero_hit"},
                                                       {"key": "flash", "value": "battle/hero_flash"}]}}]})"));
        // The run's part list: the three parts of every look group.
        context.assetSets.push_back({});
        // The order counts: "hit" comes first, so its sprite gives the view its size. "shadow" is
        // left out of the registry group on purpose, to show a part without a sprite.
        context.assetSets.back().groupNames = {"hit", "flash", "shadow"};
        game::AssetPreloader::AssetSets() = [this] { return &context.assetSets; };
        // Replaces the path lookup so that only (1, 2) has a group; another pair yields an empty
        // name, which stands for no group.
        game::BattleLoopSeams::Current().assetPathName = [](std::int32_t group, std::int32_t id) {
            return group == 1 && id == 2 ? std::string("unit_hero") : std::string();
        };
        loader->LoadAs<eng::Sprite>("battle/hero_hit");
        loader->LoadAs<eng::Sprite>("battle/hero_flash");
        // Loading runs over frames, so the host is stepped until both sprites are in, and the
        // set-up fails if they do not arrive within the limit.
        ASSERT_TRUE(host.RunUntil(
            [&] { return loader->IsLoaded("battle/hero_hit") && loader->IsLoaded("battle/hero_flash"); },
            10));
    }

    // Makes a view whose body starts as a 5 by 5 quad, a size none of the sprites has, so a resize
    // to a sprite is unmistakable.
    game::PartyUnitView* MakeView() {
        eng::GameObject* object = eng::GameObject::Create("view");
        auto* view = object->AddComponent<game::PartyUnitView>();
        view->body = object->AddComponent<game::BattleSpriteRenderer>();
        view->body->overlayTextures[0] = {eng::Ref<eng::Texture2D>(eng::Texture2D::Create(64, 64))};
        view->body->BuildQuad(5, 5);
        // Placed where the sample's asset path table has a record (its set-up reads the record's key).
        view->formationGroupId = 1;
        view->formationId = 1;
        return view;
    }
    // The asset set hook returns a pointer into this member, so the part list has to be filled in
    // here to be seen by the spawner.
    game::RunContext context;
};

TEST_F(UnitSpriteSetTest, TheSetHoldsEveryPartNameWithTheLoadedSpritesOfTheUnitsGroup) {
    const BattleObjectSpawner::SpriteSet set = BattleObjectSpawner::GetSpriteSet(1, 2, 0);
    // The part list decides the size of the set, not the registry group: two sprites are
    // registered, yet three names come back.
    ASSERT_EQ(set.size(), 3u);
    EXPECT_EQ(set.at("hit"), loader->Get<eng::Sprite>("battle/hero_hit"));
    EXPECT_EQ(set.at("flash"), loader->Get<eng::Sprite>("battle/hero_flash"));
    EXPECT_EQ(set.at("shadow"), nullptr) << "the group does not list it";
    for (const auto& [name, sprite] : BattleObjectSpawner::GetSpriteSet(3, 3, 0))
        EXPECT_EQ(sprite, nullptr) << name << ": a pair the path table does not name has no group";

    EXPECT_EQ(BattleObjectSpawner::UnitSpriteGroup(1, 2, 0), "unit_hero");
    EXPECT_EQ(BattleObjectSpawner::UnitSpriteGroup(3, 3, 0), "");
    EXPECT_EQ(BattleObjectSpawner::UnitSpriteGroup(3, 3, 681), "unit_common")
        << "an override look asks the battle rules, whose default group is never empty";
}

TEST_F(UnitSpriteSetTest, ARebuiltSetResizesTheViewAndKeepsThePlayingClipAndItsTime) {
    game::PartyUnitView* view = MakeView();
    view->spriteAnimation.Play("walk");
    // Moves the clip off its start, so that a restart during the rebuild would show as time 0
    // instead of 0.4.
    view->spriteAnimation.Advance(0.4f);
    BattleObjectSpawner::SetUnitSprites(*view, 1, 2, 0);
    // The width goes from 5 to 24, the width of "hit"; taking "flash" would have given 8.
    EXPECT_EQ(view->body->GetQuadWidth(), 24) << "the first part's size";
    EXPECT_EQ(view->spriteAnimation.GetPart("hit"), loader->Get<eng::Sprite>("battle/hero_hit"));
    EXPECT_TRUE(view->spriteAnimation.IsPlaying());
    EXPECT_EQ(view->spriteAnimation.GetClipName(), "walk");
    EXPECT_FLOAT_EQ(view->spriteAnimation.GetTime(), 0.4f);

    view->spriteAnimation.Stop();
    // The pair (3, 3) has no group, so its parts are null: the old "hit" sprite is dropped, while
    // the quad keeps the 24 it got from the first set.
    BattleObjectSpawner::SetUnitSprites(*view, 3, 3, 0);
    EXPECT_EQ(view->body->GetQuadWidth(), 24) << "a set without its first part keeps the quad";
    EXPECT_EQ(view->spriteAnimation.GetPart("hit"), nullptr);
    EXPECT_FALSE(view->spriteAnimation.IsPlaying()) << "a stopped clip is not started again";
    // Each of the two SetUnitSprites calls counts as one set, the one without sprites included.
    EXPECT_EQ(view->spriteAnimation.GetSetCount(), 2);
}

}  // namespace
