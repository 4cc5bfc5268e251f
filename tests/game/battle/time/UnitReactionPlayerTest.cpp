/*
 * Follows a reaction from its mark to what appears on screen. A mark names a set record in
 * table88, whose int01 selects the table52 rows with the same int01 as the set's entries. Setting
 * the marks loads the sets, PlayFirst looks up the index of the mark's set, and ShowFirst places
 * the object by it, so they have to be called in that order. ApplySprite tints the renderer's
 * material by the flash colours that the battle loop seam supplies.
 */
#include "game/battle/time/UnitReactionPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/data/master/MasterDataTestSupport.h"

namespace {

// Reaction sets 1 (two entries, sprites 7 and 8, placements 1 and 2) and 2 (one entry), over a copy of the
// sample data; the player's sprite renderer is a child of its object.
class UnitReactionPlayerTest : public CopiedDataTest {
protected:
    void SetUp() override {
        WriteTable("table88",
                   "id,int01,int02,int03,text0,int04\n"
                   "1,10,0,0,reaction_sprites,0\n"
                   "2,20,0,0,reaction_sprites,0\n");
        // Row 1 reads: group 10, placement 1, sprite 7 (int04), offset (4, -6) and rotation 30
        // (int07).
        WriteTable("table52",
                   "id,int01,int02,int03,int04,int05,int06,int07\n"
                   "1,10,1,5,7,4,-6,30\n"
                   "2,20,9,5,9,1,2,0\n"
                   "3,10,2,5,8,-4,6,90\n");
        ASSERT_TRUE(LoadAll());
        eng::GameObject* view = eng::GameObject::Create("reaction");
        player = view->AddComponent<game::UnitReactionPlayer>();
        eng::GameObject* sprite = eng::GameObject::Create("reaction sprite");
        sprite->transform()->SetParent(view->transform());
        player->spriteRenderer = eng::Ref<eng::SpriteRenderer>(sprite->AddComponent<eng::SpriteRenderer>());
    }
    game::UnitReactionPlayer* player = nullptr;
};

TEST_F(UnitReactionPlayerTest, SettingTheSameMarksAgainKeepsTheLoadedSets) {
    player->SetFirstMarks({1, 2});
    ASSERT_EQ(player->firstSets.size(), 2u);
    EXPECT_EQ(player->firstSets[0].entries.size(), 2u);
    EXPECT_EQ(player->firstSets[1].entries.size(), 1u);
    // A value no load would produce: if the sets were loaded again, it would be overwritten with
    // the table's text.
    player->firstSets[0].group = "kept";
    EXPECT_FALSE(player->FirstMarksDiffer({1, 2}));
    player->SetFirstMarks({1, 2});
    EXPECT_EQ(player->firstSets[0].group, "kept") << "no reload";
    EXPECT_TRUE(player->FirstMarksDiffer({1}));
    // The order of the marks counts, because firstIndex is a position in the list.
    EXPECT_TRUE(player->FirstMarksDiffer({2, 1}));
    player->SetFirstMarks({2, 1});
    EXPECT_EQ(player->firstSets[1].group, "reaction_sprites") << "other marks load anew";

    // No table88 row has id 5. The mark still gets a set, so sets and marks stay in step; it
    // counts as loaded and has no sprites.
    player->SetNoEffectMarks({5});
    ASSERT_EQ(player->noEffectSets.size(), 1u);
    EXPECT_TRUE(player->noEffectSets[0].entries.empty()) << "a mark without a set record";
    EXPECT_TRUE(player->noEffectSets[0].IsLoaded());
    EXPECT_EQ(player->noEffectSets[0].GetSprite(0), nullptr);
}

TEST_F(UnitReactionPlayerTest, AMarkNotInTheTableShowsNothing) {
    player->SetFirstMarks({1});
    player->PlayFirst(1);
    EXPECT_EQ(player->firstIndex, 0);
    // An unknown mark resets the index to -1 instead of leaving the set found before in force.
    player->PlayFirst(2);
    EXPECT_EQ(player->firstIndex, -1);
    EXPECT_EQ(player->spriteRenderer->sprite(), nullptr);
    player->transform()->set_localPosition(eng::Vector3(1.0f, 2.0f, 3.0f));
    player->ShowFirst();
    EXPECT_EQ(player->transform()->localPosition(), eng::Vector3(1.0f, 2.0f, 3.0f)) << "nothing placed";

    player->PlayFirst(1);
    player->ShowFirst();
    // x and y are the offset of the entry with placement 1. z becomes -1 as well, replacing the 3
    // set above.
    EXPECT_EQ(player->transform()->localPosition(), eng::Vector3(4.0f, -6.0f, -1.0f));
    EXPECT_EQ(player->placedRotation, 30);
    // Empties the sets while firstIndex still holds 0, so ShowFirst has to check the index against
    // the list.
    player->SetFirstMarks({});
    player->ShowFirst();  // the old index no longer fits: nothing happens
}

TEST_F(UnitReactionPlayerTest, PlacementsAndSpriteNamesFollowTheEntries) {
    game::ReactionSpriteSet set;
    set.Load(1);
    EXPECT_EQ(set.GetSpriteName(0), "reaction_7");
    EXPECT_EQ(set.GetSpriteName(1), "reaction_8");
    EXPECT_EQ(set.GetSpriteName(5), "reaction_7") << "an index past the entries reads entry 0";
    EXPECT_EQ(set.GetPlacement(2).offset, eng::Vector2(-4.0f, 6.0f));
    EXPECT_EQ(set.GetPlacement(2).rotation, 90);
    EXPECT_THROW(set.GetPlacement(3), eng::NullReferenceException) << "several entries, none placed 3";

    game::ReactionSpriteSet single;
    single.Load(2);
    // Its entry has placement 9, yet a request for 3 finds it; the number matters once a set has
    // several entries.
    EXPECT_EQ(single.GetPlacement(3).offset, eng::Vector2(1.0f, 2.0f))
        << "the only entry serves every number";
}

TEST_F(UnitReactionPlayerTest, AFlashMarkTakesTheColoursOfTheLastEntryListingIt) {
    game::BattleLoopSeams::Current().flashColours = [] {
        return std::vector<game::BattleLoopSeams::FlashColour>{
            {{3, 7}, {255, 0, 0}, {0, 0, 255}},
            {{9}, {1, 2, 3}, {4, 5, 6}},
            {{7}, {0, 255, 0}, {255, 255, 255}},
        };
    };
    eng::Material* material = player->spriteRenderer->material();
    // Mark 7 is in the first and third entries, and the third wins: (0, 255, 0) divided by 255
    // gives (0, 1, 0), with alpha 0.
    player->ApplySprite(nullptr, 7);
    EXPECT_EQ(material->GetColor(game::UnitReactionPlayer::kTintColorA), eng::Color(0.0f, 1.0f, 0.0f, 0.0f));
    EXPECT_EQ(material->GetColor(game::UnitReactionPlayer::kTintColorB), eng::Color(1.0f, 1.0f, 1.0f, 0.0f));
    EXPECT_FLOAT_EQ(material->GetFloat(game::UnitReactionPlayer::kTintAmountA), 1.5f);
    EXPECT_FLOAT_EQ(material->GetFloat(game::UnitReactionPlayer::kTintAmountB), 2.0f);
    // No entry lists mark 0, so the earlier tint is cleared: white with an amount of 0.
    player->ApplySprite(nullptr, 0);
    EXPECT_EQ(material->GetColor(game::UnitReactionPlayer::kTintColorA), eng::Color(1.0f, 1.0f, 1.0f, 0.0f));
    EXPECT_FLOAT_EQ(material->GetFloat(game::UnitReactionPlayer::kTintAmountA), 0.0f);
}

}  // namespace
