/*
 * Checks the set that keeps a viewer's sprites under integer keys, next to its names, title and
 * selection. GetSprites turns a kind into a fixed, ordered list of keys and returns the sprites
 * present under them. The fixture creates the sprites and remembers them by key, so expected lists
 * can be written as keys.
 */
#include "game/system/assets/ViewerSpriteSet.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "game/system/assets/ViewerLayoutRecord.h"
#include "support/EngineTest.h"

namespace {

using game::ViewerSpriteSet;

class ViewerSpriteSetTest : public EngineTest {
protected:
    // Sprites under the keys, made for the test.
    void Fill(ViewerSpriteSet& set, const std::vector<int>& keys) {
        for (const int key : keys) {
            // The array has ten slots, so keys must lie between 0 and 9. Filling a key again, even
            // for another set, replaces the remembered sprite.
            made[key] = eng::Sprite::Create("sprite " + std::to_string(key));
            set.AddSprite(key, made[key]);
        }
    }
    std::vector<eng::Sprite*> Made(const std::vector<int>& keys) {
        std::vector<eng::Sprite*> sprites;
        for (const int key : keys)
            sprites.push_back(made[key]);
        return sprites;
    }
    eng::Sprite* made[10] = {};
};

TEST_F(ViewerSpriteSetTest, EachKindTakesItsKeysInOrderAndDropsTheMissingOnes) {
    ViewerSpriteSet full;
    Fill(full, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    // The comparison is ordered, and some kinds do not go by rising key: kind 8 is 5 then 1, kind
    // 9 is 6, 8, 0. Kinds 12 and -1 lie outside the known ones and give an empty list, not an
    // error.
    const struct {
        int kind;
        std::vector<int> keys;
    } kinds[] = {{0, {0, 1}},  {1, {2}},       {2, {3, 4}},    {3, {5}},    {4, {6, 7}},
                 {5, {8, 9}},  {6, {0, 6, 8}}, {7, {0, 6, 8}}, {8, {5, 1}}, {9, {6, 8, 0}},
                 {10, {5, 0}}, {11, {5, 0}},   {12, {}},       {-1, {}}};
    for (const auto& kind : kinds)
        EXPECT_EQ(full.GetSprites(kind.kind), Made(kind.keys)) << "kind " << kind.kind;

    ViewerSpriteSet sparse;
    // New sprites take over made[0] and made[8] here, so the checks on the full set have to come
    // first.
    Fill(sparse, {0, 8});
    EXPECT_EQ(sparse.GetSprites(7), Made({0, 8}));
    EXPECT_TRUE(sparse.GetSprites(3).empty()) << "key 5 has no sprite: no list";
    eng::Object::DestroyImmediate(made[8]);
    EXPECT_EQ(sparse.GetSprites(7), Made({0})) << "a destroyed sprite counts as missing";
    // Kind 5 takes keys 8 and 9: one was just destroyed and the other never added.
    EXPECT_FALSE(sparse.HasSprites(5));
}

TEST_F(ViewerSpriteSetTest, TheNamesFollowTheViewerOrderAndACopySharesNothing) {
    game::ViewerLayoutRecord layout{"one", "two",   "three", "four", "five",
                                    "six", "seven", "eight", "nine", "ten"};
    ViewerSpriteSet set(layout);
    // The constructor reorders the record's fields to 1, 2, 7, 8, 9, 10, 5, 6, 3, 4, so index 9 is
    // "four". An index past the end gives an empty name, but a negative one throws.
    EXPECT_EQ(set.names, (std::vector<std::string>{"one", "two", "seven", "eight", "nine", "ten", "five",
                                                   "six", "three", "four"}));
    EXPECT_EQ(set.GetName(9), "four");
    EXPECT_EQ(set.GetName(10), "");
    EXPECT_THROW(set.GetName(-1), eng::ArgumentOutOfRangeException);
    EXPECT_EQ(ViewerSpriteSet().GetName(0), "") << "no names until set";

    set.title = "Mire Rat";
    set.selectedIndex = 3;
    set.extraValue = 7;
    Fill(set, {0});
    ViewerSpriteSet copy(set);
    Fill(copy, {1});
    copy.names[0] = "changed";
    copy.title = "Thornling";
    EXPECT_EQ(set.GetSprite(1), nullptr) << "the copy's map is its own";
    // The map is copied but the sprites are not: both sets point at the same object under key 0.
    EXPECT_EQ(copy.GetSprite(0), made[0]);
    EXPECT_EQ(set.names[0], "one");
    EXPECT_EQ(set.title, "Mire Rat");
    EXPECT_EQ(copy.selectedIndex, 3);
    EXPECT_EQ(copy.extraValue, 7);
    EXPECT_EQ(copy.names.size(), 10u);
}

TEST_F(ViewerSpriteSetTest, AKeyHoldsOneSpriteAndATextureGivesASpriteOverAllOfIt) {
    ViewerSpriteSet set;
    Fill(set, {2});
    EXPECT_THROW(set.AddSprite(2, eng::Sprite::Create("again")), eng::ArgumentException);
    // The refused second add leaves the first sprite in place.
    EXPECT_EQ(set.GetSprite(2), made[2]);
    EXPECT_THROW(set.AddSprite(3, nullptr), eng::NullReferenceException);

    eng::Texture2D* texture = eng::Texture2D::Create(48, 32, "portrait");
    set.AddTextureSprite(4, texture);
    const eng::Sprite* sprite = set.GetSprite(4);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect(), eng::Rect(0.0f, 0.0f, 48.0f, 32.0f));
    EXPECT_EQ(sprite->pivot(), eng::Vector2(0.0f, 0.0f));
    EXPECT_EQ(sprite->pixelsPerUnit(), 100.0f);
    EXPECT_EQ(sprite->texture(), texture);
    EXPECT_THROW(set.AddTextureSprite(4, texture), eng::ArgumentException);
    EXPECT_THROW(set.AddTextureSprite(5, nullptr), eng::NullReferenceException);
    // The failed call must not leave an entry behind under key 5.
    EXPECT_EQ(set.GetSprite(5), nullptr);
}

}  // namespace
