// The unit view variants' own rules: the foe's sprite-name tags, the sprite view's part offsets, its sizing
// and the follower sprite.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitSpriteAnimator.h"
#include "game/battle/units/EnemyUnitView.h"
#include "game/battle/units/SpriteUnitView.h"
#include "game/battle/units/UnitFollowerSprite.h"
#include "game/data/master/MasterDataTestSupport.h"
#include "game/system/debug/SharedContext.h"
#include "support/EngineTest.h"

namespace {

// Makes a fresh run context the current one, through which the static tag lookup finds the tags a
// test has put into it. The fixture shares ownership, so tests can fill the context after it was
// made current.
class UnitViewVariantsTest : public EngineTest {
protected:
    UnitViewVariantsTest() {
        run = std::make_shared<game::RunContext>();
        game::SharedContext::Instance().SetCurrent(run);
    }
    std::shared_ptr<game::RunContext> run;
};

TEST_F(UnitViewVariantsTest, ASpriteNameWithTwoTagsTakesTheConstantOfTheTagFirstInTheFixedOrder) {
    run->battle.nameOffsetTags = {{"_wide", "offset_wide"}, {"_tall", "offset_tall"}, {"_far", "offset_far"}};
    // In this name _tall stands before _wide, yet the constant of _wide is returned: the order of
    // the tags decides, not their place in the name.
    EXPECT_EQ(game::EnemyUnitView::FindNameOffsetKey("foe_tall_wide"), "offset_wide");
    EXPECT_EQ(game::EnemyUnitView::FindNameOffsetKey("foe_tall"), "offset_tall");
    EXPECT_EQ(game::EnemyUnitView::FindNameOffsetKey("foe_Tall"), "") << "the comparison is ordinal";
    EXPECT_EQ(game::EnemyUnitView::FindNameOffsetKey(""), "");

    // A sprite without a tag leaves the body where it stands.
    eng::GameObject* object = eng::GameObject::Create("foe");
    auto* view = object->AddComponent<game::EnemyUnitView>();
    eng::GameObject* body = eng::GameObject::Create("body");
    body->transform()->SetParent(object->transform(), false);
    view->body = body->AddComponent<game::BattleSpriteRenderer>();
    // A position away from the origin, so that both an added offset and a reset to zero would show
    // up in the check below.
    body->transform()->set_localPosition({2.0f, 5.0f, 1.0f});
    view->SetQuadSprite(eng::Sprite::Create("foe_plain", eng::Rect(0, 0, 4, 4)));
    view->ApplyNameOffset();
    EXPECT_EQ(body->transform()->localPosition(), eng::Vector3(2.0f, 5.0f, 1.0f));
}

TEST_F(UnitViewVariantsTest, PartOffsetsFollowTheFrameAndAFrameBeyondAListLeavesItsOffset) {
    eng::GameObject* object = eng::GameObject::Create("member");
    auto* view = object->AddComponent<game::SpriteUnitView>();
    view->bodyAnimator = std::make_unique<game::BattleUnitSpriteAnimator>();
    game::BattleUnitSpriteAnimator& animator = *view->bodyAnimator;
    std::vector<eng::Sprite*> frames;
    for (int frame = 0; frame < 3; ++frame)
        frames.push_back(eng::Sprite::Create("stand " + std::to_string(frame)));
    animator.AddAnimation("Stand", frames);
    animator.duration = 3.0f;
    // Three frames over a duration of 3 last 1 each, so time 2.5 falls into frame 2, the last one.
    animator.time = 2.5f;
    // An assertion that stops the test, since the expected offsets below hold for frame 2 alone.
    ASSERT_EQ(animator.CurrentFrameIndex(), 2);
    // One list for each part, indexed by frame. The first covers frames 0 to 2 and gives (3, 4)
    // for frame 2; the second ends after frame 0.
    view->clipOffsets["Stand"] = {{{1, 1}, {2, 2}, {3, 4}}, {{9, 9}}};
    // The value (7, 7) occurs in neither list, so it shows whether a sync wrote an offset or left
    // it.
    animator.firstPartOffset = {7.0f, 7.0f};
    animator.secondPartOffset = {7.0f, 7.0f};

    view->SyncPartOffsets();
    EXPECT_EQ(animator.firstPartOffset, eng::Vector2(0.0f, 0.0f)) << "without part layers both are (0, 0)";
    EXPECT_EQ(animator.secondPartOffset, eng::Vector2(0.0f, 0.0f));

    view->hasPartLayers = true;
    // The sync without part layers has set this offset to (0, 0), so the marker is put back before
    // the next one.
    animator.secondPartOffset = {7.0f, 7.0f};
    // Clip and frame are the same as in the first sync, yet the offsets must be applied now. A
    // pass without part layers may therefore not count as having shown them, or this call would be
    // skipped.
    view->SyncPartOffsets();
    EXPECT_EQ(animator.firstPartOffset, eng::Vector2(3.0f, 4.0f));
    EXPECT_EQ(animator.secondPartOffset, eng::Vector2(7.0f, 7.0f)) << "frame 2 lies beyond the second list";
    EXPECT_EQ(view->shownClip, "Stand");
    EXPECT_EQ(view->shownFrame, 2);

    // The same clip and frame apply nothing again.
    animator.firstPartOffset = {5.0f, 5.0f};
    // Applying the frame again would bring back (3, 4). A caller that changes an offset by hand
    // thus keeps it until the clip or frame changes.
    view->SyncPartOffsets();
    EXPECT_EQ(animator.firstPartOffset, eng::Vector2(5.0f, 5.0f));
}

TEST_F(UnitViewVariantsTest, AFollowerTracksItsTargetLessTheBaseOffsetsAndWithoutOneNeverMoves) {
    eng::GameObject* targetObject = eng::GameObject::Create("body");
    auto* target = targetObject->AddComponent<game::BattleSpriteRenderer>();
    target->offsetPair = {2.0f, 3.0f};
    targetObject->transform()->set_position({10.0f, 20.0f, 0.0f});

    eng::GameObject* lonely = eng::GameObject::Create("lonely follower");
    auto* idle = lonely->AddComponent<game::UnitFollowerSprite>();
    idle->renderer = lonely->AddComponent<game::BattleSpriteRenderer>();
    lonely->transform()->set_position({1.0f, 1.0f, 4.0f});
    // No target has been set, so preparing leaves the follower inactive and the two frames below
    // do not move it.
    idle->Prepare();
    EXPECT_FALSE(idle->IsActive());
    Frames(2);
    EXPECT_EQ(lonely->transform()->position(), eng::Vector3(1.0f, 1.0f, 4.0f));

    eng::GameObject* object = eng::GameObject::Create("follower");
    auto* follower = object->AddComponent<game::UnitFollowerSprite>();
    follower->renderer = object->AddComponent<game::BattleSpriteRenderer>();
    // The target has to be in place before Prepare(), which settles whether the follower is
    // active.
    follower->target = target;
    object->transform()->set_position({0.0f, 0.0f, 6.0f});
    follower->Prepare();
    ASSERT_TRUE(follower->IsActive());
    Frames(1);
    // The target's position less its offset pair: 10 - 2 = 8 and 20 - 3 = 17. The depth of 6 is
    // the follower's own, although the target stands at 0.
    EXPECT_EQ(object->transform()->position(), eng::Vector3(8.0f, 17.0f, 6.0f)) << "its own depth stays";
    targetObject->transform()->set_position({0.0f, 0.0f, 0.0f});
    Frames(1);
    // With the target at the origin only the base offsets remain: 0 - 2 = -2 and 0 - 3 = -3.
    EXPECT_FLOAT_EQ(follower->offsetX, -2.0f);
    EXPECT_FLOAT_EQ(follower->offsetY, -3.0f);
}

// The sample's master data: a sprite view's set-up reads the asset path record of its place.
class SampleSpriteViewTest : public MasterDataTestBase {
protected:
    // If the data fails to load, the fatal failure here keeps the test body from running without
    // its records.
    void SetUp() override { ASSERT_TRUE(LoadAll()); }
};

// Sizing a sprite view's quad in a formation of kind 2 shows its body in display mode 0; a new sprite set
// goes to the view's animation, whose playing clip goes on.
TEST_F(SampleSpriteViewTest, SizingInAFormationOfKindTwoDrawsDisplayModeZeroAndANewSetKeepsTheClip) {
    eng::GameObject* object = eng::GameObject::Create("member");
    auto* view = object->AddComponent<game::SpriteUnitView>();
    // Ada's place: the sample's first asset path record.
    view->formationGroupId = 1;
    view->formationId = 1;
    eng::GameObject* body = eng::GameObject::Create("body");
    body->transform()->SetParent(object->transform(), false);
    body->AddComponent<eng::MeshFilter>();
    view->body = body->AddComponent<game::BattleSpriteRenderer>();
    for (auto& list : view->body->overlayTextures)
        list = {eng::Ref<eng::Texture2D>(eng::Texture2D::Create(64, 64))};
    // The kind belongs to the shared BattleManager and is changed through a reference, so it is
    // reset after the sizing to keep kind 2 from reaching other tests.
    game::BattleFormationKind& kind = game::BattleManager::Instance().GetFormationKindHolder();
    kind.SetKind(2);
    // Starts at 1, so the 0 checked below must have been written by the sizing.
    view->body->displayMode = 1;
    view->SetUpSize(8, 12, {0.0f, 0.0f}, {0.0f, 0.0f});
    EXPECT_EQ(view->body->displayMode, 0);
    kind.Reset();

    view->spriteAnimation.Play("Stand");
    // A time other than 0 is needed to tell a clip that goes on from one that was started again.
    view->spriteAnimation.SetTime(0.5f);
    // The count is taken just before the change and compared as a difference, so sets made during
    // the sizing do not matter.
    const int sets = view->spriteAnimation.GetSetCount();
    eng::Sprite* stand = eng::Sprite::Create("stand");
    view->SetSpriteSet({{"body", stand}});
    EXPECT_EQ(view->spriteAnimation.GetSetCount(), sets + 1);
    EXPECT_EQ(view->spriteAnimation.GetPart("body"), stand);
    EXPECT_EQ(view->spriteAnimation.GetClipName(), "Stand");
    EXPECT_FLOAT_EQ(view->spriteAnimation.GetTime(), 0.5f) << "the clip goes on at its time";
}

}  // namespace
