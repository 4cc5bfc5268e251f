/*
 * Drives the weapon image of a battle unit through its three jobs: choosing a look from master
 * data, placing frames and running a swing. SetUp writes small equipment, look and frame tables
 * and loads them before the component exists, because SetWeapon resolves its record from them. A
 * weapon id leads to an equipment record, that to a look, and the look to a group of frames with a
 * sprite, an offset and a rotation. Sprites arrive over several frames by polling, whereas a swing
 * only needs its segments and elapsed time.
 */
#include "game/battle/time/BattleWeaponSprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/master/MasterDataTestSupport.h"

namespace {

// An equipment row: the id, int 2 the record kind and int 34 the look.
std::string EquipmentRow(int id, int kind, int look) {
    // The id is column 0 and the loop adds 1 to 39, so a row has to match the header built in
    // SetUp column for column, with the text key last.
    std::string row = std::to_string(id);
    for (int column = 1; column < 40; ++column)
        row += "," + std::to_string(column == 2 ? kind : column == 34 ? look : 0);
    return row + ",equip." + std::to_string(id) + "\n";
}

// Weapons 1 (look 1: frames 7, 8 and 9 of group 10) and 2 (look 2, which has no row); weapon 3 is the
// fallback record (kind 2, look 1).
class BattleWeaponSpriteTest : public CopiedDataTest {
protected:
    void SetUp() override {
        std::string header = "id";
        for (int column = 1; column < 40; ++column)
            header += ",int" + std::string(column < 10 ? "0" : "") + std::to_string(column);
        WriteTable("equipment", header + ",textKey\n" + EquipmentRow(1, 1, 1) + EquipmentRow(2, 1, 2) +
                                    EquipmentRow(3, 2, 1));
        // Only look 1 has a row, pointing to frame group 10. Look 2 is left out to give a weapon
        // with nothing to show.
        WriteTable("table88", "id,int01,int02,int03,text0,int04\n1,10,3,0,weapon_sprites,0\n");
        // Each row is one frame of group 10: int02 numbers the frame, int04 picks the sprite,
        // int05 and int06 are the offset and int07 the angle. The second frame thus shows sprite
        // 8, moved by (1, 2) and turned by 90 degrees.
        WriteTable("table52",
                   "id,int01,int02,int03,int04,int05,int06,int07\n"
                   "1,10,1,5,7,4,-6,30\n"
                   "2,10,2,5,8,1,2,90\n"
                   "3,10,3,5,9,0,0,0\n");
        ASSERT_TRUE(LoadAll());
        eng::GameObject* hand = eng::GameObject::Create("hand");
        weapon = hand->AddComponent<game::BattleWeaponSprite>();
        // The image sits on a child object, so it can be switched off while the weapon's own
        // object stays active.
        weapon->renderer = Renderer("image", hand);
    }
    eng::SpriteRenderer* Renderer(const char* name, eng::GameObject* parent) {
        eng::GameObject* child = eng::GameObject::Create(name);
        child->transform()->SetParent(parent->transform());
        return child->AddComponent<eng::SpriteRenderer>();
    }
    game::BattleWeaponSprite* weapon = nullptr;
};

TEST_F(BattleWeaponSpriteTest, WithoutALookTheKindIsOneAndTheGroupZero) {
    EXPECT_EQ(weapon->GetLookKind(), 1);
    EXPECT_EQ(weapon->GetFrameGroup(), 0);
    // With no weapon set there is nothing to wait for, so the component counts as loaded.
    EXPECT_TRUE(weapon->IsLoaded());
    weapon->ShowFirstFrame(eng::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(weapon->transform()->localPosition(), eng::Vector3(1.0f, 2.0f, 3.0f)) << "a zero layout";
    weapon->SetWeapon(1);
    EXPECT_EQ(weapon->GetLookKind(), 3);
    EXPECT_EQ(weapon->GetFrameGroup(), 10);
}

TEST_F(BattleWeaponSpriteTest, SettingTheSameWeaponClearsTheImageAndStartsNoLoad) {
    weapon->SetWeapon(1);
    const game::ReactionSpriteSet* set = weapon->spriteSet.get();
    // A marker: a new load would replace it, so finding it again shows that none was started.
    weapon->spriteName = "kept";
    auto* shown = eng::Sprite::Create("shown");
    weapon->SetSprite(shown);
    weapon->SetWeapon(1);
    EXPECT_EQ(weapon->renderer->sprite(), nullptr);
    EXPECT_EQ(weapon->spriteSet.get(), set);
    EXPECT_EQ(weapon->spriteName, "kept");
    weapon->SetWeapon(2);
    EXPECT_NE(weapon->spriteSet.get(), set);
    EXPECT_EQ(weapon->spriteName, "");
    EXPECT_TRUE(weapon->spriteSet->entries.empty()) << "look 2 has no row: nothing to show";

    // No equipment row has this id, so the lookup falls back to the record of kind 2, which is row
    // 3.
    weapon->SetWeapon(99);
    ASSERT_NE(weapon->GetWeaponRecord(), nullptr);
    EXPECT_EQ(weapon->GetWeaponRecord()->GetId(), 3) << "an unknown weapon takes the fallback record";
}

TEST_F(BattleWeaponSpriteTest, FramesWrapToTheFirstAndTheSecondFrameUsesItsLayout) {
    weapon->SetWeapon(1);
    // Loading advances only through PollLoading, so it is called each frame, for 30 frames at
    // most.
    ASSERT_TRUE(host.RunUntil(
        [this] {
            weapon->PollLoading();
            return weapon->IsLoaded();
        },
        30));
    // An index past the end goes to the first frame and is not taken modulo the count: 5 modulo 3
    // would be frame 2 and give reaction_9.
    EXPECT_EQ(weapon->spriteSet->GetSpriteName(5), "reaction_7") << "frame 5 of three shows frame 0";
    EXPECT_EQ(weapon->spriteSet->GetSpriteName(1), "reaction_8");
    weapon->ShowSecondFrame(eng::Vector3(10.0f, 20.0f, 5.0f));
    // The layout is added to the given position: (10, 20, 5) plus (1, 2, 0).
    EXPECT_EQ(weapon->transform()->localPosition(), eng::Vector3(11.0f, 22.0f, 5.0f));
    const eng::Quaternion ninety = eng::Quaternion::Euler(0.0f, 0.0f, 90.0f);
    // The dot product of two unit quaternions is 1 when they are equal, which allows for rounding
    // better than comparing components.
    EXPECT_NEAR(eng::Quaternion::Dot(weapon->transform()->localRotation(), ninety), 1.0f, 1e-5f);
    weapon->ShowFirstFrame();
    // Without an argument the base is zero, so only the first frame's offset remains. Nothing
    // carries over from the second frame.
    EXPECT_EQ(weapon->transform()->localPosition(), eng::Vector3(4.0f, -6.0f, 0.0f));
}

TEST_F(BattleWeaponSpriteTest, ASwingOpensOverlappingWindowsAndEndsAfterItsDuration) {
    // Added before StartSwing, which lays out one window per segment.
    for (const char* name : {"s0", "s1", "s2"})
        weapon->segments.emplace_back(Renderer(name, weapon->gameObject()));
    weapon->StartSwing(1.0f);
    // Windows start 0.25 apart and the first two last 0.375, so neighbours overlap by 0.125. The
    // last one is shorter and closes at 0.9375, before the swing ends.
    const std::vector<std::pair<float, float>> expected{
        {0.1875f, 0.5625f}, {0.4375f, 0.8125f}, {0.6875f, 0.9375f}};
    ASSERT_EQ(weapon->GetSegmentWindows().size(), 3u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(weapon->GetSegmentWindows()[i].start, expected[i].first) << "window " << i;
        EXPECT_FLOAT_EQ(weapon->GetSegmentWindows()[i].end, expected[i].second) << "window " << i;
    }
    Frames(15);  // 0.25 s: the first window is open
    EXPECT_TRUE(weapon->segments[0]->gameObject()->activeSelf());
    EXPECT_FALSE(weapon->segments[2]->gameObject()->activeSelf());
    // 15 + 44 = 59 frames, about 0.983 s. All windows are closed by now, yet the swing lasts its
    // full duration.
    Frames(44);  // a frame before 1.0 s: the swing still runs
    EXPECT_TRUE(weapon->IsSwingActive());
    Frames(2);  // 1.0 s, give or take the float sum of the frame times
    EXPECT_FALSE(weapon->IsSwingActive());
    EXPECT_FALSE(weapon->renderer->gameObject()->activeSelf());
    for (const auto& segment : weapon->segments)
        EXPECT_FALSE(segment->gameObject()->activeSelf());
}

}  // namespace
