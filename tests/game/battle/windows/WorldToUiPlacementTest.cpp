/*
 * Pins down the arithmetic that puts a UI element above, over or beside a unit drawn in the world.
 * A placing call takes a point from the unit's view and sprite, carries it from the battle layer
 * to the screen, adds the host's window offset and writes the element's position, and in some
 * calls its scale. The fixture picks sizes that make the conversion drop out, so an expected value
 * is a plain sum of sprite, element and record numbers. Side offset and facing are tested alone
 * first, then through the placing calls.
 */
#include "game/battle/windows/WorldToUiPlacement.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/RecordTestSupport.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/ScreenManager.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/ui/managers/MenuWindowHost.h"
#include "support/EngineTest.h"

namespace {

using game::WorldToUiPlacement;

// A foe drawn at (100, 40) with a 32 x 48 sprite standing on its bottom centre, a battle layer of the
// screen's own size (the layer-to-screen step is then the identity) and cameras left empty, so a world
// point lands on the host's screen rectangle as it stands and the placements' arithmetic shows plainly.
class WorldToUiPlacementTest : public EngineTest {
protected:
    WorldToUiPlacementTest() {
        eng::Screen::SetDisplay(384, 216, {});
        // This must follow SetDisplay, so that the reference size matches the new 384 x 216.
        game::ScreenManager::Instance().UpdateReferenceSize();
        auto* cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        cameras->cameras.resize(5);
        host = eng::GameObject::CreateUI("Host")->AddComponent<game::MenuWindowHost>();
        host->screenRect =
            dynamic_cast<eng::RectTransform*>(eng::GameObject::CreateUI("Screen")->transform());
        host->windowOffset = {0.0f, 7.0f};

        // Columns 1 and 2 are the offsets that Follow adds, 11 across and 6 down. Two different
        // numbers of opposite sign would show up swapped axes.
        record = master_test::MakeRecord<game::EnemyRecord>({{0, 1}, {1, 11}, {2, -6}});
        foe =
            std::make_unique<game::EnemyBattleUnit>(record.get(), std::make_unique<game::BattleUnitStatus>());
        eng::GameObject* unitObject = eng::GameObject::Create("Foe");
        unitObject->transform()->set_position({100.0f, 40.0f, 0.0f});
        view = unitObject->AddComponent<game::BattleUnitView>();
        // The display point becomes (102, 43), the object's position plus this offset. The above
        // and over placements start from it, while Follow starts from the renderer at (100, 40),
        // so the tests can tell the two apart.
        view->SetOffset(1, {2.0f, 3.0f, 0.0f});
        eng::GameObject* body = eng::GameObject::Create("Body");
        body->transform()->SetParent(unitObject->transform(), false);
        view->body = body->AddComponent<game::BattleSpriteRenderer>();
        // At one unit a pixel the sprite covers x from 84 to 116 and y from 40 to 88.
        view->body->SetSprite(eng::Sprite::Create("foe", eng::Rect(0, 0, 32, 48), {0.5f, 0.0f}, 1.0f));
        foe->SetView(view);

        element = dynamic_cast<eng::RectTransform*>(eng::GameObject::CreateUI("Cursor")->transform());
        // The width of 20 sets the sideways steps: 1.75 widths are 35 and half a width is 10.
        element->set_sizeDelta({20.0f, 10.0f});
    }
    // Gives the foe the condition that lifts its marks. The foe's list takes a plain pointer, so
    // the fixture has to keep the record itself.
    void Raise() {
        raised = master_test::MakeRecord<game::ConditionRecord>(
            {{0, 90}, {1, WorldToUiPlacement::kRaisedConditionId}});
        foe->GetParameters()->Conditions().push_back(raised.get());
    }
    eng::Vector3 Placed() const { return element->localPosition(); }

    game::MenuWindowHost* host = nullptr;
    // Both records are declared before foe, which points at them: members are destroyed in reverse
    // order, so foe goes first.
    std::unique_ptr<game::EnemyRecord> record;
    std::unique_ptr<game::ConditionRecord> raised;
    std::unique_ptr<game::EnemyBattleUnit> foe;
    game::BattleUnitView* view = nullptr;
    eng::RectTransform* element = nullptr;
};

TEST_F(WorldToUiPlacementTest, TheLayerStepIsTheIdentityForEqualSizesAndScalesOtherwise) {
    EXPECT_EQ(WorldToUiPlacement::LayerToScreenSpace({10.0f, 20.0f, 1.0f}),
              (eng::Vector3{10.0f, 20.0f, 1.0f}));
    // A 1920 x 1080 screen over the 384 x 216 battle layer: five times, moved to the screen's centre.
    eng::Screen::SetDisplay(1920, 1080, {});
    game::ScreenManager::Instance().UpdateReferenceSize();
    // The point is scaled, then moved by half the screen less half the layer: x is 10 * 5 + 960 -
    // 192 = 818 and y is 20 * 5 + 540 - 108 = 532. Depth is scaled but not moved. With equal sizes
    // the two halves cancel, which gives the identity above.
    EXPECT_EQ(WorldToUiPlacement::LayerToScreenSpace({10.0f, 20.0f, 1.0f}),
              (eng::Vector3{50.0f + 960.0f - 192.0f, 100.0f + 540.0f - 108.0f, 5.0f}));
}

TEST_F(WorldToUiPlacementTest, SideOffsetAndFacingFollowTheTypeAndTheUnitsSide) {
    struct Case {
        int type;
        int side;
        float offset;
        float facing;
    };
    // Type 5 turns on the side: side 0 gives half a width, side 1 the mirrored 1.75 widths and
    // side 2 no offset. Type 2 is mirrored on side 0, while types 0 and 3 give half a width,
    // unmirrored, on the sides tried here.
    for (const Case c : {Case{2, 0, -35.0f, -1.0f}, Case{5, 1, -35.0f, -1.0f}, Case{5, 0, 10.0f, 1.0f},
                         Case{5, 2, 0.0f, 1.0f}, Case{0, 1, 10.0f, 1.0f}, Case{3, 0, 10.0f, 1.0f}}) {
        foe->SetSideKind(c.side);
        EXPECT_FLOAT_EQ(WorldToUiPlacement::GetSideOffset(element, foe.get(), c.type), c.offset) << c.type;
        EXPECT_FLOAT_EQ(WorldToUiPlacement::GetFacing(foe.get(), c.type), c.facing) << c.type;
    }
    // Without a unit the answers are neutral, no offset and no mirroring, even for type 5, which
    // depends on the side.
    EXPECT_FLOAT_EQ(WorldToUiPlacement::GetSideOffset(element, nullptr, 5), 0.0f);
    EXPECT_FLOAT_EQ(WorldToUiPlacement::GetFacing(nullptr, 5), 1.0f);
}

TEST_F(WorldToUiPlacementTest, OverTheTargetType2IsMirroredAndMovedRightAndSide2HasNoOffset) {
    // The display point is (102, 43): the sprite's upper quarter starts at (94, 55).
    WorldToUiPlacement::PlaceOverTarget(element, foe.get(), 2);
    // The corner lies a quarter of the sprite left of and above the display point: 102 - 32 / 4 =
    // 94 and 43 + 48 / 4 = 55. An offset of -35 moves the element 35 to the right, to x = 129, and
    // the host's 7 makes y 62.
    EXPECT_EQ(Placed(), (eng::Vector3{94.0f + 35.0f, 55.0f + 7.0f, 0.0f})) << "1.75 widths to the right";
    EXPECT_EQ(element->localScale(), (eng::Vector3{-1.0f, 1.0f, 1.0f}));

    foe->SetSideKind(2);
    WorldToUiPlacement::PlaceOverTarget(element, foe.get(), 5);
    EXPECT_EQ(Placed(), (eng::Vector3{94.0f, 62.0f, 0.0f}));
    // The second placing writes the scale afresh, so the mirroring left by type 2 is gone.
    EXPECT_EQ(element->localScale(), (eng::Vector3{1.0f, 1.0f, 1.0f}));
}

TEST_F(WorldToUiPlacementTest, ARaisedUnitIsMarkedHalfTheSpriteHigherAboveAndAQuarterOver) {
    WorldToUiPlacement::PlaceAboveTarget(element, foe.get());
    // The full sprite height goes on top of the display point, 43 + 48 + 7 = 98. Once raised, half
    // the height more makes it 122.
    EXPECT_EQ(Placed(), (eng::Vector3{102.0f, 43.0f + 48.0f + 7.0f, 0.0f}));
    WorldToUiPlacement::PlaceOverTarget(element, foe.get(), 0);
    // Taken before Raise, so that the last check measures the lift alone: 48 / 4 = 12.
    const float over = Placed().y;

    Raise();
    WorldToUiPlacement::PlaceAboveTarget(element, foe.get());
    EXPECT_EQ(Placed(), (eng::Vector3{102.0f, 43.0f + 48.0f + 24.0f + 7.0f, 0.0f}));
    WorldToUiPlacement::PlaceOverTarget(element, foe.get(), 0);
    EXPECT_FLOAT_EQ(Placed().y, over + 12.0f);
}

TEST_F(WorldToUiPlacementTest, FollowTakesTheSpritesCornerAndTheRecordsOffsets) {
    // A mirrored and stretched scale is set first, to show that Follow puts it back to one.
    element->set_localScale({-1.0f, 2.0f, 1.0f});
    WorldToUiPlacement::Follow(element, foe.get());
    // The renderer sits at (100, 40): its upper-left corner is (84, 64); centred on the element's width, then
    // the record's columns 1 and 2 (11, -6).
    EXPECT_EQ(Placed(), (eng::Vector3{84.0f - 10.0f + 11.0f, 64.0f - 6.0f + 7.0f, 0.0f}));
    EXPECT_EQ(element->localScale(), (eng::Vector3{1.0f, 1.0f, 1.0f}));

    // The battle's units hold their view's object rather than the view: placed the same.
    const eng::Vector3 byView = Placed();
    foe->SetView(eng::Ref<eng::Object>(view->gameObject()));
    // The position is cleared so that a match can come from the second Follow alone.
    element->set_localPosition({});
    WorldToUiPlacement::Follow(element, foe.get());
    EXPECT_EQ(Placed(), byView);
    EXPECT_EQ(WorldToUiPlacement::FindSpriteView(foe.get()), view);
    // A view whose body shows no sprite counts as no view, since there is nothing to measure.
    view->body->SetSprite(nullptr);
    EXPECT_EQ(WorldToUiPlacement::FindSpriteView(foe.get()), nullptr) << "no sprite shown";
}

TEST_F(WorldToUiPlacementTest, NoUnitHidesTheElementAndNoHostLeavesItAlone) {
    element->set_localPosition({5.0f, 5.0f, 0.0f});
    WorldToUiPlacement::PlaceAboveTarget(element, nullptr);
    EXPECT_FALSE(element->gameObject()->activeSelf());
    // Switched on again so that the last check can show that the element was not hidden a second
    // time.
    element->gameObject()->SetActive(true);
    WorldToUiPlacement::Follow(nullptr, foe.get());

    // DestroyImmediate takes the host away at once, with no frame to wait for. A missing host
    // outranks a missing unit: the null unit below neither hides nor moves the element, though
    // with a host it was hidden.
    eng::Object::DestroyImmediate(host->gameObject());
    WorldToUiPlacement::PlaceOverTarget(element, foe.get(), 2);
    WorldToUiPlacement::PlaceAboveTarget(element, nullptr);
    EXPECT_EQ(Placed(), (eng::Vector3{5.0f, 5.0f, 0.0f}));
    EXPECT_TRUE(element->gameObject()->activeSelf());
}

}  // namespace
