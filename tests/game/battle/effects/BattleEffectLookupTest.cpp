/*
 * Checks the stateless lookups that place and orient an effect: anchor offsets on a sprite, world
 * anchors by mode, side and layout codes, and mirroring. The codes come from an info component or
 * are parsed from the object's name, and the layout code in turn decides how mirroring is done.
 * The expected values follow from one sprite of known size, so they can be worked out by hand.
 */
#include "game/battle/effects/BattleEffectLookup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/core/MirrorGroup.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/EffectObjectInfo.h"
#include "support/EngineTest.h"

namespace {

using game::BattleEffectLookup;

// A unit object at (100, 50) whose child sprite is 32 x 48 pixels at 1 pixel per unit.
class BattleEffectLookupTest : public EngineTest {
protected:
    BattleEffectLookupTest() {
        unit = eng::GameObject::Create("unit");
        unit->transform()->set_position({100.0f, 50.0f, 0.0f});
        eng::GameObject* body = eng::GameObject::Create("body");
        // The parent is set without keeping the world position, so the body lands on the unit at
        // (100, 50).
        body->transform()->SetParent(unit->transform(), false);
        renderer = body->AddComponent<game::BattleSpriteRenderer>();
        // The pivot is the middle of the bottom edge, so the sprite reaches from -16 to 16 across
        // and from 0 to 48 upwards, and an anchor at its foot has y = 0.
        renderer->SetSprite(
            eng::Sprite::Create("s", eng::Rect(0, 0, 32, 48), eng::Vector2(0.5f, 0.0f), 1.0f));
    }
    eng::GameObject* unit = nullptr;
    game::BattleSpriteRenderer* renderer = nullptr;
};

TEST_F(BattleEffectLookupTest, AnchorCodesMirrorThenLowerARaisedSprite) {
    struct Case {
        int code;
        bool mirrored;
        bool raised;
        eng::Vector3 expected;
    };
    const float w = 32.0f;
    const float h = 48.0f;
    // Mirroring negates x, and raising lowers y in proportion to the anchor's height. Code 1 gives
    // (16, 48), and mirrored and raised (-16, 40). At half height code 5 drops by 4, from 24 to
    // 20, and code 9 at the foot does not drop. Codes 0, 6 and 12 give zero.
    const std::vector<Case> cases{
        {1, false, false, {w / 2, h, 0}},      {1, true, true, {-w / 2, h - 8, 0}},
        {5, false, true, {0, h / 2 - 4, 0}},   {8, true, false, {w / 2, h / 2, 0}},
        {9, false, true, {-w / 2, 0, 0}},      {6, true, true, {0, 0, 0}},
        {10, false, false, {3, h / 2 + 2, 0}}, {10, true, false, {-3, h / 2 + 2, 0}},
        {11, false, true, {-1, h / 2 + 5, 0}}, {0, false, true, {0, 0, 0}},
        {12, false, false, {0, 0, 0}},
    };
    // Codes 10 and 11 use these two, measured from half the sprite's height: A gives (3, 24 + 2)
    // and B gives (-1, 24 + 5). The raised case of code 11 still expects 29, so custom anchors are
    // not lowered.
    renderer->customAnchorA = {3.0f, 2.0f};
    renderer->customAnchorB = {-1.0f, 5.0f};
    for (const Case& c : cases) {
        renderer->raised = c.raised;
        EXPECT_EQ(BattleEffectLookup::GetAnchorOffset(*renderer, c.code, c.mirrored), c.expected)
            << "code " << c.code << (c.mirrored ? ", mirrored" : "") << (c.raised ? ", raised" : "");
    }
}

TEST_F(BattleEffectLookupTest, WorldAnchorsByModeAndTheirMissingObjects) {
    eng::GameObject* source = eng::GameObject::Create("source");
    // Mode 2 reads the first object and mode 5 the second. Anchor code 5 is half the height, so y
    // is 50 + 24 = 74.
    EXPECT_EQ(BattleEffectLookup::GetWorldAnchor(2, 5, unit, nullptr, false),
              eng::Vector3(100.0f, 74.0f, 0.0f));
    EXPECT_EQ(BattleEffectLookup::GetWorldAnchor(5, 5, nullptr, unit, false),
              eng::Vector3(100.0f, 74.0f, 0.0f));
    // Modes 1 and 7 give the origin even though both objects are present.
    EXPECT_EQ(BattleEffectLookup::GetWorldAnchor(1, 5, unit, unit, false), eng::Vector3::zero());
    EXPECT_EQ(BattleEffectLookup::GetWorldAnchor(7, 5, unit, unit, false), eng::Vector3::zero());
    EXPECT_THROW(BattleEffectLookup::GetWorldAnchor(3, 5, nullptr, unit, false), eng::NullReferenceException);
    // Written out as a try block because the message is checked too: it has to quote the name of
    // the object that lacks a sprite.
    try {
        BattleEffectLookup::GetWorldAnchor(4, 5, unit, source, false);
        ADD_FAILURE() << "a source without a sprite";
    } catch (const eng::NullReferenceException& error) {
        EXPECT_NE(std::string(error.what()).find("\"source\""), std::string::npos) << error.what();
    }
}

TEST_F(BattleEffectLookupTest, CodesComeFromTheInfoComponentElseFromTheName) {
    struct Case {
        const char* name;
        int side;
        int layout;
    };
    // The letter after the underscore gives the side: a, b and c are 1, 2 and 3, and other names
    // fall to 4, as with "burst_q_007" and "x1". The digits at the end give the layout, so "00" is
    // 0 and "007" is 7.
    const std::vector<Case> cases{{"slash_a_x_3", 1, 3},
                                  {"slash_bxyz4", 2, 4},
                                  {"burst_cx_00", 3, 0},
                                  {"burst_q_007", 4, 7},
                                  {"x1", 4, 1}};
    for (const Case& c : cases) {
        eng::GameObject* object = eng::GameObject::Create(c.name);
        EXPECT_EQ(BattleEffectLookup::GetSideCode(*object), c.side) << c.name;
        EXPECT_EQ(game::BattleUtility::GetLayerNumber(*object), c.side) << c.name;
        EXPECT_EQ(BattleEffectLookup::GetLayoutCode(*object), c.layout) << c.name;
    }
    // By its name this object would give 1 and 3. The component says 2 and 4, so the checks can
    // tell which source was used.
    eng::GameObject* named = eng::GameObject::Create("slash_a_x_3");
    auto* info = named->AddComponent<game::EffectObjectInfo>();
    info->targetKind = 2;
    info->layerKind = 4;
    EXPECT_EQ(BattleEffectLookup::GetSideCode(*named), 2);
    EXPECT_EQ(BattleEffectLookup::GetLayoutCode(*named), 4);
    EXPECT_EQ(BattleEffectLookup::ParseLayoutCode(*named), 3) << "the parse reads the name only";
    EXPECT_EQ(info->anchorKind, 5);

    // No digit stands at the end, and the lookup throws instead of falling back to a default code.
    eng::GameObject* bad = eng::GameObject::Create("slash_a_x");
    try {
        BattleEffectLookup::GetLayoutCode(*bad);
        ADD_FAILURE() << "a name without a layout digit";
    } catch (const eng::FormatException& error) {
        EXPECT_NE(std::string(error.what()).find("\"slash_a_x\""), std::string::npos) << error.what();
    }
}

TEST_F(BattleEffectLookupTest, MirroringFlipsScaleForLayoutFourAndPositionOtherwise) {
    eng::GameObject* flipped = eng::GameObject::Create("fx_4");
    eng::GameObject* moved = eng::GameObject::Create("fx_2");
    for (eng::GameObject* object : {flipped, moved})
        object->transform()->set_localPosition({5.0f, 1.0f, 0.0f});
    // Layout 4 negates the x scale and stays in place, while layout 2 negates the local x
    // position, from 5 to -5.
    BattleEffectLookup::MirrorObject(*flipped, true);
    BattleEffectLookup::MirrorObject(*moved, true);
    EXPECT_EQ(flipped->transform()->localScale(), eng::Vector3(-1.0f, 1.0f, 1.0f));
    EXPECT_EQ(flipped->transform()->localPosition(), eng::Vector3(5.0f, 1.0f, 0.0f));
    EXPECT_EQ(moved->transform()->localPosition(), eng::Vector3(-5.0f, 1.0f, 0.0f));
    // False means do nothing, not mirror back, so x stays at -5 from the call before.
    BattleEffectLookup::MirrorObject(*moved, false);
    EXPECT_EQ(moved->transform()->localPosition(), eng::Vector3(-5.0f, 1.0f, 0.0f));

    auto* group = moved->AddComponent<game::MirrorGroup>();
    // The group holds the other object's transform, which still has x scale -1. Its return to 1
    // shows that the scale is applied to the group's members. The call also returns the layout
    // code.
    group->transforms.emplace_back(flipped->transform());
    EXPECT_EQ(BattleEffectLookup::ApplyLayoutScale(*moved, group, false), 2);
    EXPECT_EQ(flipped->transform()->localScale().x, 1.0f);
    // A null group is accepted here because layout 4 does not use it.
    EXPECT_EQ(BattleEffectLookup::ApplyLayoutScale(*flipped, nullptr, true), 4) << "code 4 leaves the group";
}

TEST_F(BattleEffectLookupTest, PropertyNamesAndSmallAnswers) {
    EXPECT_FALSE(BattleEffectLookup::Find(0).empty());
    EXPECT_FALSE(BattleEffectLookup::Find(20).empty());
    EXPECT_EQ(BattleEffectLookup::Find(21), "");
    EXPECT_EQ(BattleEffectLookup::Find(-1), "");
    // The direction runs from the second point to the first, here straight up, which is 90
    // degrees. With the points exchanged it would be -90.
    EXPECT_NEAR(BattleEffectLookup::GetFacingAngle({0, 1, 0}, {0, 0, 0}).z, 90.0f, 1e-4f);
    EXPECT_TRUE(BattleEffectLookup::TestPairState(0, 1));
    EXPECT_TRUE(BattleEffectLookup::TestPairState(1, 2));
    EXPECT_FALSE(BattleEffectLookup::TestPairState(0, 2));
    EXPECT_THROW(BattleEffectLookup::GetCameraAnchor(5), eng::ArgumentOutOfRangeException);
}

}  // namespace
